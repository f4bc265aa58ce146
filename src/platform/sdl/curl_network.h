#pragma once

#include <cstddef>
#include <memory>
#include <stop_token>

#include "platform/network.h"
#include "platform/posix/thread_pool.h"

namespace platform::sdl {

// Destroying it abandons the requests under way, without waiting for their servers.
class CurlNetwork final : public Network {
 public:
  static constexpr std::size_t kMaxBodySize = 8 << 20;

  // Servers are checked against the certificates in that file, or else against the system's.
  explicit CurlNetwork(std::string trusted_certificates = "");
  ~CurlNetwork() override;

  void Get(const std::string& url, std::function<void(std::optional<std::string>)> done) override;
  // Runs the completions of the requests that have ended.
  void Update() { fetchers_.Complete(); }

 private:
  std::optional<std::string> Fetch(const std::string& url) const;

  std::string trusted_certificates_;
  std::stop_source closing_;
  posix::ThreadPool fetchers_{1};
};

}  // namespace platform::sdl
