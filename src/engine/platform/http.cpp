/*
 * Runs https requests side by side without blocking, on one shared curl multi handle. An HttpCall
 * owns an HttpTransfer, which joins the multi handle when constructed; poll_http() moves the
 * transfers along and calls finish() on those that ended, after which take() gives the reply.
 * Nothing progresses unless poll_http() or finish_http() is called. The multi handle and the
 * counter have no lock, so all of this belongs on one thread.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <strings.h>

#include <optional>
#include <string_view>

#include "engine/base/text.h"
#include "engine/platform/encoding.h"
#include "engine/platform/settings.h"
#include "engine/platform/shared_library.h"

inline namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kLongestWaitMs = 100;

int transfers_under_way = 0;

// libcurl, with the many libraries that it brings, is opened for the first request: a launch does not wait for it,
// and an offline game never loads it.
struct Curl {
  SharedLibrary library{"libcurl.so.4"};
  decltype(&curl_global_init) global_init = library.function("curl_global_init");
  decltype(&curl_version_info) version_info = library.function("curl_version_info");
  decltype(&curl_easy_init) easy_init = library.function("curl_easy_init");
  decltype(&curl_easy_setopt) easy_setopt = library.function("curl_easy_setopt");
  decltype(&curl_easy_getinfo) easy_getinfo = library.function("curl_easy_getinfo");
  decltype(&curl_easy_strerror) easy_strerror = library.function("curl_easy_strerror");
  decltype(&curl_easy_cleanup) easy_cleanup = library.function("curl_easy_cleanup");
  decltype(&curl_multi_init) multi_init = library.function("curl_multi_init");
  decltype(&curl_multi_add_handle) multi_add_handle = library.function("curl_multi_add_handle");
  decltype(&curl_multi_remove_handle) multi_remove_handle = library.function("curl_multi_remove_handle");
  decltype(&curl_multi_perform) multi_perform = library.function("curl_multi_perform");
  decltype(&curl_multi_info_read) multi_info_read = library.function("curl_multi_info_read");
  decltype(&curl_multi_poll) multi_poll = library.function("curl_multi_poll");
};

const Curl& curl() { return opened<Curl>(); }

// Made on first use, so that an offline game never pays for it, and never freed, so that no call can outlive it.
CURLM* all_transfers() {
  // If opening the library throws, the static stays uninitialised and the next request runs this
  // again.
  static CURLM* const multi = [] {
    curl().global_init(CURL_GLOBAL_DEFAULT);
    return curl().multi_init();
  }();
  return multi;
}

// curl would take the first folder of "https:///folder/page" for the host.
bool names_https_host(const std::string& url) {
  constexpr std::string_view kScheme = "https://";
  return url.size() > kScheme.size() && strncasecmp(url.c_str(), kScheme.data(), kScheme.size()) == 0 &&
         !contains("/?#:", url.substr(kScheme.size(), 1));
}

std::string encode_form(const FormFields& form) {
  std::vector<std::string> pairs;
  // A field q with the value "a b&c" becomes "q=a%20b%26c", so a value cannot break up the pairs.
  for (const auto& [name, value] : form) pairs.push_back(percent_encode(name) + "=" + percent_encode(value));
  return join(pairs, "&");
}

}  // namespace

// One request. A non-null handle_ means it is under way, and a null one that reply_ is final,
// including when the constructor gave up early. curl keeps pointers to this object and to its
// body, so it must not move; HttpCall moves only the pointer to it.
class HttpTransfer {
 public:
  HttpTransfer(const std::string& url, const std::optional<std::string>& form, std::chrono::milliseconds time_limit) {
    if (!names_https_host(url)) {
      reply_.error = "the address names no https host";
      return;
    }
    CURLM* multi = nullptr;
    try {
      multi = all_transfers();
    } catch (const std::runtime_error& error) {
      reply_.error = error.what();
      return;
    }
    handle_ = curl().easy_init();
    // Counted before the setup, because a failed setup ends in stop(), which counts down.
    ++transfers_under_way;
    // COPYPOSTFIELDS makes curl keep its own copy, so `form` may go once the constructor returns.
    if (!configure(url, time_limit) || !configure_trust() || (form && !set(CURLOPT_COPYPOSTFIELDS, form->c_str())) ||
        curl().multi_add_handle(multi, handle_) != CURLM_OK) {
      finish(CURLE_FAILED_INIT);
    }
  }

  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer() {
    if (!done()) stop();
  }

  bool done() const { return handle_ == nullptr; }
  HttpReply take() { return std::move(reply_); }

  void finish(CURLcode result) {
    if (result == CURLE_OK) {
      reply_.status = static_cast<int>(info(CURLINFO_RESPONSE_CODE));
    } else {
      // receive() causes the write error, by refusing bytes beyond the limit.
      reply_.error = result == CURLE_WRITE_ERROR ? "the reply is too long" : curl().easy_strerror(result);
    }
    if (result == CURLE_OPERATION_TIMEDOUT) {
      // Once any request bytes have gone out, the wait was for the reply. The handle is asked here
      // because stop() frees it.
      reply_.timeout = info(CURLINFO_REQUEST_SIZE) > 0 ? HttpTimeout::kAwaitingReply : HttpTimeout::kConnecting;
    }
    if (!reply_.ok()) reply_.body.clear();
    stop();
  }

 private:
  template <class Value>
  bool set(CURLoption option, Value value) {
    return curl().easy_setopt(handle_, option, value) == CURLE_OK;
  }

  long info(CURLINFO what) const {
    long value = 0;
    curl().easy_getinfo(handle_, what, &value);
    return value;
  }

  bool configure(const std::string& url, std::chrono::milliseconds time_limit) {
    // curl_easy_setopt is variadic and reads numbers as long, so each one must be passed as a
    // long.
    return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PRIVATE, this) &&
           set(CURLOPT_WRITEFUNCTION, &HttpTransfer::receive) && set(CURLOPT_WRITEDATA, &reply_.body) &&
           set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMaxRedirects) &&
           set(CURLOPT_TIMEOUT_MS, static_cast<long>(time_limit.count())) &&
           // Requests are rare, so no connection is kept open between them.
           set(CURLOPT_FORBID_REUSE, 1L) &&
           // Cancelling must not wait for a slow name look-up.
           set(CURLOPT_QUICK_EXIT, 1L);
  }

  bool configure_trust() {
    // The system's folder of certificates is searched on demand; its bundle would be parsed whole, within one frame.
    const bool has_system_folder = curl().version_info(CURLVERSION_NOW)->capath != nullptr;
    const std::filesystem::path& extra = settings().ca_file;
    // An extra file takes the bundle's place. Without one, the bundle is switched off if there is
    // a system folder, and otherwise curl's default stays.
    if (!extra.empty() || has_system_folder) {
      if (!set(CURLOPT_CAINFO, extra.empty() ? nullptr : extra.c_str())) return false;
    }
    // Redirects are held to https as well. An option that the opened libcurl does not know fails
    // the request rather than being skipped.
    return set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_PROTOCOLS_STR, "https") &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  }

  static size_t receive(char* bytes, size_t /*always_one*/, size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    // Checked before appending, so the body never grows past the limit.
    if (body.size() + count > kMaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  void stop() {
    // The handle must leave the multi handle before it is freed. Nulling it makes done() true and
    // keeps the destructor from stopping twice.
    curl().multi_remove_handle(all_transfers(), handle_);
    curl().easy_cleanup(std::exchange(handle_, nullptr));
    --transfers_under_way;
  }

  CURL* handle_ = nullptr;
  HttpReply reply_;
};

// These members are defined here because destroying the unique_ptr needs the complete
// HttpTransfer. Assigning over a call under way cancels it.
HttpCall::HttpCall(std::unique_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
HttpCall::HttpCall(HttpCall&&) noexcept = default;
HttpCall& HttpCall::operator=(HttpCall&&) noexcept = default;
HttpCall::~HttpCall() = default;

bool HttpCall::done() const { return !transfer_ || transfer_->done(); }

HttpReply HttpCall::take() {
  // Taking empties the call. A transfer not yet done is destroyed on return, which cancels it, and
  // a second take() also reports a cancelled request.
  const std::unique_ptr<HttpTransfer> transfer = std::move(transfer_);
  return transfer && transfer->done() ? transfer->take() : HttpReply{.error = "the request was cancelled"};
}

HttpCall http_get(const std::string& url, std::chrono::milliseconds time_limit) {
  return HttpCall(std::make_unique<HttpTransfer>(url, std::nullopt, time_limit));
}

HttpCall http_post(const std::string& url, const FormFields& form, std::chrono::milliseconds time_limit) {
  return HttpCall(std::make_unique<HttpTransfer>(url, encode_form(form), time_limit));
}

void poll_http() {
  // Returning here keeps an idle game from loading libcurl.
  if (!http_busy()) return;
  int count = 0;
  curl().multi_perform(all_transfers(), &count);
  while (const CURLMsg* const message = curl().multi_info_read(all_transfers(), &count)) {
    void* transfer = nullptr;
    curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // finish() frees the handle and with it the message, so the result is passed by value and
    // `message` is not used afterwards.
    if (message->msg == CURLMSG_DONE) static_cast<HttpTransfer*>(transfer)->finish(message->data.result);
  }
}

bool http_busy() { return transfers_under_way > 0; }

void finish_http() {
  // Sleeps until there is network activity or the wait runs out, then polls again, until no
  // transfer is left.
  for (poll_http(); http_busy(); poll_http()) curl().multi_poll(all_transfers(), nullptr, 0, kLongestWaitMs, nullptr);
}

}  // namespace engine
