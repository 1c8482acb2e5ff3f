/*
 * Sends real requests to a loopback server and checks what `HttpManager` logs or hands to its
 * callback. `Serve` picks the answer by path, and a post gets a 200 only if its content type and
 * body fit a default `Score`. The calls return tasks, so a test passes each to `Finish` before it
 * looks at the results.
 */
#include "framework/http_manager.h"

#include <thread>

#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/save_tools.h"

namespace {

using testing::ElementsAre;

struct Score : BaseData {
  std::string Serlize() const override { return ToJson(*this); }

  int points = 30;
  // Base fields come first, which gives the order id, name, points that `Serve` compares as text.
  FIELDS_AFTER(BaseData, points)
};

/// Answers a post of a whole `Score` by the path that it goes to.
LoopbackServer::Answer Serve(const std::string& request) {
  if (request.starts_with("GET /text ")) return {200, "hello"};
  const bool isScore = request.find("Content-Type: application/json") != std::string::npos &&
                       request.ends_with(R"({"id":0,"name":"","points":30})");
  if (isScore && request.starts_with("POST /good ")) return {200, R"({"id": 7, "name": "城墙"})"};
  if (isScore && request.starts_with("POST /garbled ")) return {200, "<html>"};
  return {404, ""};
}

class HttpManagerTest : public EngineTest {
 protected:
  /// The network takes real time, which the virtual clock knows nothing of.
  void Finish(const Task<>& request) {
    // The comma operator sleeps one real millisecond at each check, then asks whether the request
    // is done.
    RunUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), request.IsDone(); });
  }

  LoopbackServer server{Serve};
};

TEST_F(HttpManagerTest, AGetLogsItsReplyOrItsFailure) {
  const LogSpy log;
  Finish(HttpManager::Instance()->CallGet(server.Url("/text")));
  Finish(HttpManager::Instance()->CallGet(server.Url("/missing")));
  EXPECT_EQ(log.Count("Received: hello"), 1);
  EXPECT_EQ(log.Count("Error: "), 1);
}

TEST_F(HttpManagerTest, APostHandsBackTheDecodedReplyOrNothing) {
  std::vector<std::string> replies;
  const auto note = [&](const std::shared_ptr<BaseData>& reply) { replies.push_back(reply ? reply->name : "none"); };
  // A reply that came with 200 but is no JSON counts like a 404: the callback still runs, with
  // null.
  for (const char* path : {"/good", "/garbled", "/missing"}) {
    Finish(HttpManager::Instance()->CallPost(server.Url(path), Score(), note));
  }
  EXPECT_THAT(replies, ElementsAre("城墙", "none", "none"));
}

TEST_F(HttpManagerTest, APostStillUnderWayAnswersToTheLatestCallback) {
  std::vector<std::string> replies;
  const Task<> first = HttpManager::Instance()->CallPost(
      server.Url("/good"), Score(), [&](const std::shared_ptr<BaseData>&) { replies.emplace_back("first"); });
  // Replaces the callback of the post still running, so both replies arrive here and "first" is
  // never noted. Which reply comes first is open, hence the unordered match.
  const Task<> second = HttpManager::Instance()->CallPost(
      server.Url("/missing"), Score(),
      [&](const std::shared_ptr<BaseData>& reply) { replies.push_back(reply ? reply->name : "none"); });
  Finish(first);
  Finish(second);
  EXPECT_THAT(replies, testing::UnorderedElementsAre("城墙", "none"));
}

}  // namespace
