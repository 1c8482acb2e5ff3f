/*
 * Checks what a start of the game does with the calendar: it counts a new date towards the sign-in
 * week, grants daily revives and credits stamina for the time away. The tests set a virtual clock
 * and restart against the same stored data, so what one start saved decides what the next one
 * does. Time stamps are kept in the preferences as ticks, ten million to the second.
 */
#include "services/init_excel_data.h"

#include "config/game_currency.h"
#include "config/grants.h"
#include "engine/core/game_time.h"
#include "engine/core/numbers.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"
#include "support/save_tools.h"

namespace {

using namespace std::chrono_literals;
using GlobalData::SignArray;
using GlobalData::SignCount;

class CalendarTest : public TitleTest {
 protected:
  // Restarts the game at the given local time. The revive count is zeroed first, so any other
  // value afterwards was granted by this very start.
  void StartAt(std::string_view time) {
    options.virtualStart = ParseLocalTime(time);
    GlobalData::ReviveCount = 0;
    RestartAndEnter();
  }
  static int Stamina() { return GameCurrency::Live().Ap; }
};

TEST_F(CalendarTest, EachNewDateCountsOnceAndTheEighthBeginsANewWeek) {
  StartAt("2026-03-01T12:00:00");
  EXPECT_EQ(SignCount, 1);
  EXPECT_EQ(GlobalData::ReviveCount, 0);
  SignArray[1] = true;
  Await(GlobalData::SaveSignArray());

  // Nineteen days have passed, yet the count rises by one only: dates with a start are counted,
  // not days elapsed. The start an hour later falls on the same date and grants nothing.
  StartAt("2026-03-20T12:00:00");
  EXPECT_EQ(SignCount, 2);
  EXPECT_EQ(GlobalData::ReviveCount, 5);
  StartAt("2026-03-20T13:00:00");
  EXPECT_EQ(SignCount, 2);
  EXPECT_EQ(GlobalData::ReviveCount, 0);

  SignCount = 6;
  // The clock has gone back a day. A date that merely differs from the last one counts, so 6
  // becomes 7, and the start after that would make 8 and opens a new week with its signs cleared.
  StartAt("2026-03-19T12:00:00");
  EXPECT_EQ(SignCount, 7);
  EXPECT_TRUE(SignArray[1]);
  StartAt("2026-03-22T12:00:00");
  EXPECT_EQ(SignCount, 1);
  EXPECT_FALSE(SignArray[1]);
}

TEST_F(CalendarTest, ANewWeekThatIsNotSavedBeginsAtTheNextStart) {
  StartAt("2026-03-01T12:00:00");
  SignArray[1] = true;
  Await(GlobalData::SaveSignArray());
  SignCount = 6;
  StartAt("2026-03-02T12:00:00");
  {
    // The start on the 3rd raises the count from 7 to 8, but the new week cannot be written to the
    // file. The old signs stay, and the next start, with room on the disk again, begins the week
    // at 1.
    const FullDisk disk("Sign.xlsx");
    StartAt("2026-03-03T12:00:00");
    RunFrames(3);
  }
  EXPECT_EQ(SignCount, 8);
  EXPECT_TRUE(SignArray[1]) << "the old week, as the file holds it";
  StartAt("2026-03-04T12:00:00");
  EXPECT_EQ(SignCount, 1);
  EXPECT_FALSE(SignArray[1]);
}

TEST_F(CalendarTest, ADayThatBeganDuringPlayIsCountedAtTheNextStart) {
  StartAt("2026-03-01T23:59:55");
  // Play runs five seconds past midnight. The start in the morning still has to see the 2nd as a
  // new date.
  RunSeconds(10);
  StartAt("2026-03-02T08:00:00");
  EXPECT_EQ(SignCount, 2);
}

TEST_F(CalendarTest, StampsThatAreNoNumbersReadAsAFirstStartAndAreReplacedAtOnce) {
  Preferences::SetString("LastOfflineTime", "yesterday");
  Preferences::SetString("Data", "third");
  StartAt("1970-01-01T00:00:00");
  EXPECT_EQ(SignCount, 1);
  EXPECT_FALSE(GlobalData::Exchange.empty());
  // Ticks count from the year 1, and 1970 begins at 621355968000000000.
  EXPECT_THAT(ReadFile(dataFolder.Path() / "preferences.json"), testing::HasSubstr("\"6213559680"));
}

TEST_F(CalendarTest, TimeWithoutFramesIsCreditedOnce) {
  StartAt("2026-03-01T12:00:00");
  Await(GameCurrency::Live().SetStamina(0));
  Behaviour::AnnouncePause(true);
  // The clock jumps 35 minutes between pause and resume without a frame being run. At one point
  // for ten minutes that gives 3. The restart a minute later would give 6 if the same time were
  // credited again.
  Time::Start(std::make_unique<VirtualClock>(Time::Calendar() + 35min));
  Behaviour::AnnouncePause(false);
  RunFrames(2);
  EXPECT_EQ(Stamina(), 3);
  StartAt("2026-03-01T12:36:00");
  EXPECT_EQ(Stamina(), 3);
}

TEST_F(CalendarTest, EachOnlinePointIsStampedAtOnceAndAQuitBeforeTheStartKeepsTheStamps) {
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // Reads the stored stamp back; value() throws if the text is not a number.
  const auto stamp = [] { return TryParseInt64(Preferences::GetString(InitExcelData::LastOfflineTimeKey)).value(); };
  StartAt("2026-03-01T12:00:00");
  Await(GameCurrency::Live().SetStamina(0));
  const std::int64_t started = stamp();
  // One second more than the ten minutes that a point takes. The stamp must have moved on by then,
  // both in memory and in the file.
  RunSeconds(601);
  EXPECT_EQ(Stamina(), 1);
  EXPECT_GE(stamp() - started, 600 * kTicksPerSecond);
  EXPECT_THAT(ReadFile(dataFolder.Path() / "preferences.json"), testing::HasSubstr(std::to_string(stamp())));

  // Quit at the title, an hour later, and then start.
  options.virtualStart = ParseLocalTime("2026-03-01T13:10:30");
  // This run reaches the title only and is then ended by StartAt. The hour since the last stamp is
  // worth 6 points, which make 7 with the one from play. Had the title moved the stamp, they would
  // be lost.
  Restart();
  ShowTitle();
  StartAt("2026-03-01T13:10:30");
  EXPECT_EQ(Stamina(), 7);
  EXPECT_EQ(SignCount, 1);
}

TEST_F(CalendarTest, TheSignInWeekIsShownAsTheDayRollOverLeftIt) {
  StartAt("2026-03-01T12:00:00");
  StartAt("2026-03-02T12:00:00");
  Tap("SignBtn");
  EXPECT_TRUE(IsShown("Day1/Claim") && IsShown("Day2/Claim"));
  EXPECT_TRUE(IsShown("Day3/Lock"));
}

}  // namespace
