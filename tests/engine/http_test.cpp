/*
 * Runs the HTTP client against HTTPS servers started inside the test process. A call is only
 * queued when made; it moves on when poll_http or finish_http drives it, and take then hands over
 * the reply. The servers record the requests that reach them, which lets a test show that a
 * refused connection carried none.
 */
#include "engine/platform/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "support/test_server.h"

namespace {

using testing::HasSubstr;

// Drives all pending calls to their end, not just this one, before taking the reply.
HttpReply await(HttpCall call) {
  finish_http();
  return call.take();
}

// Answers "/?status=404", "/?size=10" and "/?to=URL" as they ask, and anything else with "hello".
ServerReply obliging(const ServerRequest& request) {
  // A copy, because operator[] cannot be used on the const request.
  auto fields = request.fields;
  if (fields.contains("status")) return {"an error page", std::stoi(fields["status"])};
  if (fields.contains("size")) return {std::string(std::stoi(fields["size"]), 'x')};
  if (fields.contains("to")) return {.status = 302, .location = fields["to"]};
  return {"hello"};
}

TEST(Http, GetsAndPostsSideBySide) {
  const TestServer server(obliging);
  const std::string long_text(100'000, 'A');
  HttpCall get = http_get(server.url("/list?elem=3"));
  HttpCall post = http_post(server.url("/up"), {{"z", "a+b &c=é"}, {"save", long_text}});
  // Nothing has driven the calls yet, so the reply cannot be there.
  EXPECT_FALSE(get.done());
  finish_http();
  EXPECT_EQ(get.take().body, "hello");
  EXPECT_TRUE(post.take().ok());

  ASSERT_EQ(server.requests().size(), 2);
  // The two requests may arrive in either order, so they are told apart by method.
  for (const ServerRequest& request : server.requests()) {
    if (request.method == "GET") {
      EXPECT_EQ(request.target, "/list?elem=3");
    } else {
      // Fields keep the order given, z before save. A space becomes %20 and é its two UTF-8 bytes,
      // and the & and = inside the value are escaped so that they do not split it.
      EXPECT_EQ(request.body, "z=a%2Bb%20%26c%3D%C3%A9&save=" + long_text);
      EXPECT_EQ(request.fields.at("z"), "a+b &c=é");
    }
  }
}

TEST(Http, AnErrorPageIsNoAnswer) {
  const TestServer server(obliging);
  const HttpReply reply = await(http_get(server.url("/?status=500")));
  EXPECT_FALSE(reply.ok());
  EXPECT_EQ(reply.status, 500);
  // The server did send a body, but it is dropped so that no caller takes an error page for data.
  EXPECT_EQ(reply.body, "");
}

TEST(Http, FailsAtOnceWithoutAnHttpsHost) {
  for (const char* url : {"https:///CHN/VERC/VGET.php", "https://", "", "http://127.0.0.1/", "file:///etc/passwd"}) {
    HttpCall call = http_get(url);
    // The call is done without being driven.
    EXPECT_TRUE(call.done()) << url;
    EXPECT_NE(call.take().error, "") << url;
  }
}

TEST(Http, RefusesAnUntrustedCertificate) {
  const TestServer stranger(obliging);
  // The server made last is the one whose certificate is trusted, so the order of these two
  // matters.
  const TestServer trusted(obliging);
  EXPECT_THAT(await(http_get(stranger.url("/"))).error, HasSubstr("certificate"));
  // Having no CA file must not turn the check off.
  settings().ca_file.clear();
  EXPECT_THAT(await(http_get(stranger.url("/"))).error, HasSubstr("certificate"));
  EXPECT_TRUE(stranger.requests().empty());
}

TEST(Http, RefusesATrustedCertificateOfAnotherHost) {
  const TestServer server(obliging, {.certified_names = "DNS:elsewhere.invalid"});
  EXPECT_THAT(await(http_get(server.url("/"))).error, HasSubstr("certificate"));
  EXPECT_TRUE(server.requests().empty());
}

TEST(Http, FollowsOnlyHttpsRedirects) {
  const TestServer server(obliging);
  EXPECT_EQ(await(http_get(server.url("/?to=/next"))).body, "hello");
  EXPECT_EQ(await(http_get(server.url("/?to=http://" + settings().server_host))).error, "Unsupported protocol");
}

TEST(Http, CapsTheBodyAtFourMebibytes) {
  const TestServer server(obliging);
  EXPECT_EQ(await(http_get(server.url("/?size=4194304"))).body.size(), 4194304);
  // 4194304 is 4 * 1024 * 1024. One byte more fails the call and leaves no partial body.
  const HttpReply reply = await(http_get(server.url("/?size=4194305")));
  EXPECT_THAT(reply.error, HasSubstr("too long"));
  EXPECT_TRUE(reply.body.empty());
}

TEST(Http, GivesUpOnASilentServer) {
  // Declared before the server, whose handler uses it. The handler can answer one request only, as
  // get_future may be called once.
  std::promise<void> may_answer;
  const TestServer server([&](const ServerRequest&) {
    may_answer.get_future().wait();
    return ServerReply{};
  });
  const HttpReply reply = await(http_get(server.url("/"), std::chrono::milliseconds(300)));
  // Releases the handler, and only after the client has given up, so that no answer can beat the
  // timeout.
  may_answer.set_value();
  EXPECT_FALSE(reply.ok());
  EXPECT_NE(reply.timeout, HttpTimeout::kNone);
}

TEST(Http, DroppingACallCancelsOnlyThatOne) {
  const TestServer server(obliging);
  {
    const HttpCall dropped = http_get(server.url("/"));
    poll_http();
  }
  EXPECT_FALSE(http_busy());
  HttpCall call = http_get(server.url("/?status=500"));
  // Assigning over the first call drops it while the new one is queued; "hello" shows that the new
  // one survived.
  call = http_get(server.url("/"));
  EXPECT_EQ(await(std::move(call)).body, "hello");
}

}  // namespace
