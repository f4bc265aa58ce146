#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/network.h"
#include "platform/workers.h"

namespace platform::headless {

// A request fails unless its address has been given an answer by the time it completes.
class ScriptedNetwork final : public Network {
 public:
  explicit ScriptedNetwork(Workers& workers) : workers_(workers) {}

  void Answer(const std::string& url, std::optional<std::string> body) {
    answers_[url] = std::move(body);
  }
  const std::vector<std::string>& requests() const { return requests_; }

  void Get(const std::string& url, std::function<void(std::optional<std::string>)> done) override {
    requests_.push_back(url);
    workers_.Run([] {}, [this, url, done = std::move(done)] { done(answers_[url]); });
  }

 private:
  Workers& workers_;
  std::map<std::string, std::optional<std::string>> answers_;
  std::vector<std::string> requests_;
};

}  // namespace platform::headless
