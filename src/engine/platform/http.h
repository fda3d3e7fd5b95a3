// The HTTPS client. No call waits for the network: the frame loop polls, and a routine awaits its HttpCall.
// Certificate and host name are always verified, and only https is spoken, in redirects too. Main thread only.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline namespace engine {

inline constexpr size_t kMaxReplyBytes = size_t{4} << 20;
inline constexpr std::chrono::milliseconds kHttpTimeLimit = std::chrono::seconds(15);

enum class HttpTimeout { kNone, kConnecting, kAwaitingReply };

struct HttpReply {
  int status = 0;     // 0 unless a whole reply came
  std::string body;   // empty unless ok(), so that an error page is never read as an answer
  std::string error;  // why no whole reply came
  HttpTimeout timeout = HttpTimeout::kNone;

  bool ok() const { return error.empty() && status >= 200 && status <= 299; }
};

class HttpTransfer;

// A request under way. Dropping it cancels the request.
class [[nodiscard]] HttpCall {
 public:
  explicit HttpCall(std::unique_ptr<HttpTransfer> transfer);
  HttpCall(HttpCall&&) noexcept;
  HttpCall& operator=(HttpCall&&) noexcept;
  ~HttpCall();

  bool done() const;
  // Once, when done().
  HttpReply take();

 private:
  std::unique_ptr<HttpTransfer> transfer_;
};

// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// A URL that is not https or has no host is done at once, with an error.
HttpCall http_get(const std::string& url, std::chrono::milliseconds time_limit = kHttpTimeLimit);
HttpCall http_post(const std::string& url, const FormFields& form,
                   std::chrono::milliseconds time_limit = kHttpTimeLimit);

// Moves every request on. Call it once a frame.
void poll_http();

// Whether any request is under way.
bool http_busy();

// Blocks until no request is under way. For scripted runs and tests.
void finish_http();

}  // namespace engine
