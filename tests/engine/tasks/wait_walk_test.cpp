// The walk of timed waits passes over the blocks of those that go on: it must still reach every one that ends.
#include "engine/core/game_time.h"
#include "support/engine_test.h"

namespace {

struct Woken {
  int id;
  long frame;
  double waited;
};

Task<> NoteWhenWoken(float seconds, int id, std::shared_ptr<std::vector<Woken>> woken) {
  const double start = Time::Now();
  co_await Seconds(seconds);
  woken->push_back({id, Time::Frame(), Time::Now() - start});
}

Task<> WaitLong(CancelToken token) {
  co_await EndsWith(token);
  co_await Seconds(100);
}

class WaitWalkTest : public EngineTest {};

TEST_F(WaitWalkTest, EveryTimedWaitEndsInItsFrameInTheOrderItBegan) {
  constexpr int kCount = 90;
  const auto woken = std::make_shared<std::vector<Woken>>();
  SceneObject& bound = *SceneObject::Create("Bound");
  std::optional<Task<>> cancelled;
  std::vector<float> seconds;
  for (int id = 0; id < kCount; ++id) {
    // Scattered lengths, long ones among them, and one that ends with an object, among the long ones.
    seconds.push_back(id % 3 == 0 ? 50.0f : static_cast<float>((id * 37) % 50) / 20);
    NoteWhenWoken(seconds.back(), id, woken);
    if (id == kCount / 2) cancelled = WaitLong(bound);
  }
  RunSeconds(1);
  bound.DestroyNow();
  EXPECT_FALSE(cancelled->IsDone());
  RunFrames();
  EXPECT_TRUE(cancelled->IsDone());
  RunSeconds(2);

  ASSERT_EQ(woken->size(), kCount - kCount / 3);
  constexpr double kFrame = 1.0 / Time::kFramesPerSecond;
  for (size_t i = 0; i < woken->size(); ++i) {
    const Woken& wake = (*woken)[i];
    EXPECT_GE(wake.waited, seconds[wake.id] - Time::kFrameSlack) << wake.id;
    EXPECT_LT(wake.waited, std::max(seconds[wake.id], 0.0f) + kFrame + Time::kFrameSlack) << wake.id;
    // Those that end in one frame go in the order in which they began.
    if (i > 0 && (*woken)[i - 1].frame == wake.frame) EXPECT_LT((*woken)[i - 1].id, wake.id);
  }
}

}  // namespace
