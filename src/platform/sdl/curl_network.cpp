/*
 * Fetches addresses with curl on a single background thread, so requests run one after another.
 * Get queues a job that runs Fetch and leaves the result in a shared slot; the completion hands it
 * on when Update is called. A failure at any step, a stop or a status other than 200 gives an
 * empty result.
 */
#include "platform/sdl/curl_network.h"

#include <curl/curl.h>

#include <utility>

#include "platform/sdl/handles.h"

namespace platform::sdl {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr long kStatusOk = 200;
constexpr int kStopCheckMilliseconds = 20;

// Taking less than was offered ends the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* into) {
  std::string& body = *static_cast<std::string*>(into);
  // A body of exactly 8,388,608 bytes still fits. One byte more makes curl report a write error,
  // and Perform then returns false.
  if (body.size() + size * count > CurlNetwork::kMaxBodySize) return 0;
  body.append(data, size * count);
  return size * count;
}

// Verifying the certificate and its host name is curl's default.
void Configure(CURL* request, const std::string& url, std::string& body) {
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "https");  // holds for redirects too
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
  // Keeps curl from using signals for its timeouts, which would be unsound beside other threads.
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // never wait for a slow name server
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

// As curl_easy_perform, but it can be stopped.
bool Perform(CURL* request, const std::stop_token& stop) {
  const Handle<CURLM, curl_multi_cleanup> transfers(curl_multi_init());
  if (!transfers || curl_multi_add_handle(transfers.get(), request) != CURLM_OK) return false;
  int running = 0;
  while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 &&
         !stop.stop_requested()) {
    // Waits for network activity, but at most 20 ms, so that a stop is soon noticed.
    curl_multi_poll(transfers.get(), nullptr, 0, kStopCheckMilliseconds, nullptr);
  }
  int queued = 0;
  // Must be read before the handle is removed, which makes the message invalid. A stopped transfer
  // has no message and so counts as failed.
  const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &queued);
  const bool succeeded = outcome && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(transfers.get(), request);
  return succeeded;
}

}  // namespace

CurlNetwork::CurlNetwork(std::string trusted_certificates)
    : trusted_certificates_(std::move(trusted_certificates)) {
  // A static is initialized once per process, even if several objects are made, and before this
  // one can start a request.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

// The members go in reverse order after this: the pool first, waiting for its job, while the stop
// source and certificate path that Fetch uses still exist.
CurlNetwork::~CurlNetwork() { closing_.request_stop(); }

void CurlNetwork::Get(const std::string& url,
                      std::function<void(std::optional<std::string>)> done) {
  // Shared by the job, which fills it, and the completion, which runs only after the job has
  // finished.
  const auto body = std::make_shared<std::optional<std::string>>();
  fetchers_.Run([this, url, body] { *body = Fetch(url); },
                [body, done = std::move(done)] { done(std::move(*body)); });
}

std::optional<std::string> CurlNetwork::Fetch(const std::string& url) const {
  std::string body;
  const Handle<CURL, curl_easy_cleanup> request(curl_easy_init());
  if (!request) return std::nullopt;
  Configure(request.get(), url, body);
  if (!trusted_certificates_.empty()) {
    curl_easy_setopt(request.get(), CURLOPT_CAINFO, trusted_certificates_.c_str());
  }
  if (!Perform(request.get(), closing_.get_token())) return std::nullopt;

  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  // For curl a 404 page is a successful transfer, so the status needs a check of its own.
  if (status != kStatusOk) return std::nullopt;
  return body;
}

}  // namespace platform::sdl
