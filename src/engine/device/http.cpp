/*
 * Runs each request as a curl transfer of its own, moved on once per frame by a task. `Get` and
 * `Post` build a `Transfer` and hand it to `Run`, which calls `Advance` after each `NextFrame`
 * until a reply or an error comes out. They are no coroutines themselves, so a transfer that
 * cannot be created throws at the call and not in the task.
 */
#include "engine/device/http.h"

#include <curl/curl.h>

#include "engine/core/errors.h"
#include "engine/core/game_time.h"

namespace Http {
namespace {

/// How long a frame waits for the network for each request: not at all on a real clock, where the frame has better
/// things to do. Frames on the virtual clock take no time, and would else outrun any server.
constexpr int kVirtualPollMilliseconds = 1;
constexpr long kMaxRedirects = 8;
constexpr size_t kMaxReplyBytes = 64 << 20;

// Curl keeps pointers to `reason_` and `reply_.text`, so a transfer must stay at one address while
// it runs.
class Transfer {
 public:
  explicit Transfer(const std::string& url) {
    if (!multi_ || !easy_) throw Error("cannot start a request");
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Makes a status of 400 or above end as a curl error, which `Advance` then reports like a
    // broken connection.
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ERRORBUFFER, reason_);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &reply_.text);
    curl_multi_add_handle(multi_.get(), easy_.get());
  }
  ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  void SetBody(const std::string& contentType, const std::string& body) {
    headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
    Set(CURLOPT_HTTPHEADER, headers_.get());
    // The size must be set before the body: curl then copies just that many bytes, and a zero byte
    // inside does not cut the body short.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  /// The reply, once there is one.
  std::optional<Reply> Advance() {
    int count = 0;
    curl_multi_poll(multi_.get(), nullptr, 0, Time::IsVirtual() ? kVirtualPollMilliseconds : 0, nullptr);
    if (const CURLMcode code = curl_multi_perform(multi_.get(), &count))
      return Reply{.error = curl_multi_strerror(code)};
    const CURLMsg* end = curl_multi_info_read(multi_.get(), &count);
    if (!end) return std::nullopt;
    if (end->data.result != CURLE_OK) reply_.error = *reason_ ? reason_ : curl_easy_strerror(end->data.result);
    // This moves the reply out, so `Advance` must not be called again once it has returned one.
    return std::move(reply_);
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  static size_t Receive(const char* bytes, size_t, size_t count, void* text) {
    // Taking fewer bytes than were offered makes curl abort the transfer, so a reply above 64 MiB
    // ends as an error.
    return static_cast<std::string*>(text)->append(bytes, count).size() <= kMaxReplyBytes ? count : 0;
  }

  Reply reply_;
  char reason_[CURL_ERROR_SIZE] = {};
  // Curl does not copy the header list. Members are destroyed from last to first, so the list
  // outlives the handle that uses it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  // Made first, since it sets the library up.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

// The coroutine owns the transfer, so when its frame is destroyed the handle is detached and the
// connection work stops.
Task<Reply> Run(std::unique_ptr<Transfer> transfer, CancelToken token) {
  co_await EndsWith(token);
  for (;;) {
    co_await NextFrame();
    if (auto reply = transfer->Advance()) co_return std::move(*reply);
  }
}

}  // namespace

Task<Reply> Get(std::string url, CancelToken token) { return Run(std::make_unique<Transfer>(url), std::move(token)); }

Task<Reply> Post(std::string url, std::string contentType, std::string body, CancelToken token) {
  auto transfer = std::make_unique<Transfer>(url);
  transfer->SetBody(contentType, body);
  return Run(std::move(transfer), std::move(token));
}

}  // namespace Http
