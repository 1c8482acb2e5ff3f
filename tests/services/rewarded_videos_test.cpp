/*
 * Checks the rewarded videos that play from a bundled clip: who may start one, when it pays and
 * what happens if it is dropped, closed early or cannot be loaded. LoadReward tells by its result
 * whether the request was accepted. Rewards arrive later, as events or through a callback, so the
 * tests let time run past the clip before they look.
 */
#include "services/rewarded_videos.h"

#include "config/game_control.h"
#include "engine/core/game_time.h"
#include "framework/events/lobby_events.h"
#include "services/providers.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kLongerThanTheClip = 6;

class BundledVideoTest : public TitleTest {
 protected:
  // Listens from construction on, so the list holds the events of the whole test in their order.
  BundledVideoTest() { EventCenter::StartListenToEvent<LottyEvent>({this, &BundledVideoTest::Hear}); }
  void Hear(const LottyEvent& event) { heard.emplace_back(event.this_type, event.this_OneNum); }

  std::vector<std::pair<int, int>> heard;
};

TEST_F(BundledVideoTest, AUseHasOneVideoWhichPaysOnceAndThenClosesEvenInAPause) {
  // The game stands still throughout, so the countdown and the payment must go by a time that
  // ignores the scale.
  Time::SetScale(0);
  LotteryAd chips, fragments;
  EXPECT_TRUE(chips.LoadReward(1, 2));
  // While one video is under way, both another object and the same one are refused. Afterwards the
  // refused object gets its turn.
  EXPECT_FALSE(fragments.LoadReward(2, 1));
  RunSeconds(2.5f);
  EXPECT_FALSE(chips.LoadReward(1, 1));
  EXPECT_EQ(TextOf("Countdown"), "3 秒后获得奖励");
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(kLongerThanTheClip);
  EXPECT_THAT(heard, ElementsAre(std::pair(1, 2), std::pair(0, 2)));
  EXPECT_EQ(SceneObject::Count(), 0);
  EXPECT_TRUE(fragments.LoadReward(2, 1));
}

TEST_F(BundledVideoTest, ADroppedRequestShowsAndGrantsNothing) {
  LotteryAd video;
  // The drop comes once right after the request and once a second later. The long wait at the end
  // would reveal a reward that was only delayed.
  for (const float seconds : {0.f, 1.f}) {
    EXPECT_TRUE(video.LoadReward(1, 1));
    RunSeconds(seconds);
    video.Drop();
    RunFrames(3);
    EXPECT_FALSE(IsShown("CloseVideo"));
  }
  RunSeconds(kLongerThanTheClip);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(BundledVideoTest, OnlyAWatchedVideoRevives) {
  YesReviveAd video;
  int revives = 0;
  video.LoadReward([&] { ++revives; });
  // The tap closes the clip before its end, so the callback is not run. The same object can then
  // load again and pays after a full showing.
  hands.TapWhenReady("CloseVideo");
  RunSeconds(kLongerThanTheClip);
  EXPECT_EQ(revives, 0);
  video.LoadReward([&] { ++revives; });
  RunSeconds(kLongerThanTheClip);
  EXPECT_EQ(revives, 1);
}

/// The engine's test assets have no clip.
using MissingClipTest = EngineTest;

TEST_F(MissingClipTest, TheLoadIsRetriedUntilItIsDropped) {
  std::vector<int> failures;
  EventCenter::StartListenToEvent<RewardLoadEvent>(
      [&](const RewardLoadEvent& event) { failures.push_back(event.RewardIndex); });
  EventCenter::StartListenToEvent<LevelUpEvent>([] { ADD_FAILURE() << "re-rolled without a video"; });
  RefreshAd video;
  video.LoadReward();
  // Each failed load is announced with index 4 and tried again. The request counts as open in
  // between, so a second LoadReward is refused. After the drop the list must stay at three.
  RunUntil([&] { return failures.size() == 3; });
  EXPECT_FALSE(video.LoadReward());
  video.Drop();
  RunSeconds(kLongerThanTheClip);
  EXPECT_THAT(failures, ElementsAre(4, 4, 4));
}

}  // namespace
