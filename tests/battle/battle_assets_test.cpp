#include "driver/pilot.h"
#include "engine/storage/assets.h"
#include "framework/event_center.h"
#include "framework/events/battle_events.h"
#include "support/game_test.h"

namespace {

class BattleAssetsTest : public GameTest {};

/// Everything a battle can reach is loaded while its stage is entered, so none of its frames before the one with the
/// end report reads a file: not the first spawn of an enemy kind, its walk, a blast, a status effect, a chain, nor the
/// cards of an offer. The report's own frame fills the end page.
TEST_F(BattleAssetsTest, NoFrameOfABattleReadsAFile) {
  std::optional<size_t> atStart, atEnd;
  size_t beforeFrame = 0;
  Hands playing([&] {
    beforeFrame = Assets::ReadCount();
    RunFrames();
  });
  EventCenter::StartListenToEvent<EnterBattleEvent>([&](const EnterBattleEvent&) { atStart = Assets::ReadCount(); });
  EventCenter::StartListenToEvent<ShowOverUIEvent>([&](const ShowOverUIEvent& report) {
    if (report.IsOn && atStart && !atEnd) atEnd = beforeFrame;
  });
  for (const int stage : {1, 2, 3}) {
    atStart = atEnd = std::nullopt;
    const Pilot::Outcome outcome = Pilot::Play(playing, stage);
    ASSERT_TRUE(atStart && atEnd) << "stage " << stage;
    EXPECT_EQ(*atEnd, *atStart) << "stage " << stage << ", " << outcome.result << " after " << outcome.seconds << " s";
  }
}

}  // namespace
