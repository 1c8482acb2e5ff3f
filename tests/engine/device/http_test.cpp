/*
 * Sends real HTTP requests to a server on the loopback interface and checks the replies, including
 * how failures, cancellation and quitting come out. The fixture's server sends each request back
 * as the body of its answer, so a test can read in the reply what went over the wire.
 */
#include "engine/device/http.h"

#include <latch>

#include "support/engine_test.h"
#include "support/loopback_server.h"

using testing::AllOf, testing::HasSubstr, testing::StartsWith;

namespace {

class HttpTest : public EngineTest {
 protected:
  LoopbackServer echo{[](const std::string& request) {
    return LoopbackServer::Answer{request.starts_with("GET /missing") ? 404 : 200, request};
  }};
};

TEST_F(HttpTest, GetsAndPosts) {
  // Both requests are started before either is awaited, so they are under way together.
  const auto get = Http::Get(echo.Url("/skill.txt"));
  const auto post = Http::Post(echo.Url(), "application/json", R"({"name":"城墙"})");
  EXPECT_THAT(Await(get).text, StartsWith("GET /skill.txt "));
  EXPECT_TRUE(Await(post).Succeeded());
  EXPECT_THAT(post.Result().text, AllOf(StartsWith("POST / "), HasSubstr("Content-Type: application/json\r\n"),
                                        testing::EndsWith(R"({"name":"城墙"})")));
}

TEST_F(HttpTest, AFailureIsAReplyWithItsReason) {
  EXPECT_THAT(Await(Http::Get(echo.Url("/missing"))).error, HasSubstr("404"));
  // An empty address, a port where no server is expected and a scheme other than HTTP each end as
  // a reply with an empty text, not as an exception.
  for (const char* url : {"", "http://127.0.0.1:1/", "file:///etc/passwd"}) {
    const Http::Reply reply = Await(Http::Get(url));
    EXPECT_FALSE(reply.Succeeded()) << url;
    EXPECT_EQ(reply.text, "");
  }
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherACancellationNorTheQuit) {
  // Keeps the server's handlers waiting, so neither request can get an answer until the count goes
  // down at the end. It is declared before the server and so outlives it.
  std::latch isOver(1);
  const LoopbackServer silent([&](const std::string&) {
    isOver.wait();
    return LoopbackServer::Answer();
  });
  CancelSource source;
  const auto cancelled = Http::Get(silent.Url(), source.Token());
  const auto abandoned = Http::Get(silent.Url());
  RunFrames(5);
  source.Cancel();
  EXPECT_THROW(Await(cancelled), Cancelled);
  Quit();
  EXPECT_FALSE(abandoned.IsDone());
  isOver.count_down();
}

}  // namespace
