/*
 * Plays battles from hand-written wave rows, a set number of frames or seconds at a time, and
 * checks what spawning, the end report and the experience rules leave in the battle globals.
 * StartWaves, StartEndless or StartArena begins a battle; a test then moves time on and reads
 * GlobalData, the player or the reports it collected. Expected counts depend on exact frames, so a
 * changed interval in Wave shifts them. Tests that listen for reports end with Quit while the list
 * captured by reference still exists.
 */
#include "battle/ai_create_manager.h"
#include "battle/wall.h"
#include "config/global_cache_data.h"
#include "config/grants.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/render/renderers.h"
#include "framework/global_event_data.h"
#include "support/battle_test.h"

namespace {

constexpr int kBoss = 101;

// The middle group has a negative monster id and is passed over together with its interval of 50.
// A row therefore waits 2 seconds after the first group and 1 after the third before the boss
// comes, and waits even where a group has a total of 0.
WavePick Wave(int lanes, int first, int second = 0, int boss = 0) {
  return {.NumberCount = lanes,
          .StageMonstersOne = 1,
          .TotalityOne = first,
          .StageIntervalOne = 2,
          .StageMonstersTwo = -100,
          .StageIntervalTwo = 50,
          .StageMonstersThree = 1,
          .TotalityThree = second,
          .StageIntervalThree = 1,
          .Boss = boss};
}

class WavesTest : public BattleTest {
 protected:
  static int Enemies() { return static_cast<int>(GlobalData::AiPool.size()); }
  static int Exp(int id) { return GlobalCacheData::GetAIData(id)->EXP; }
  static Player& Commander() { return *GlobalData::PlayerData; }
};

TEST_F(WavesTest, LanesShareEachGroupAndTheBossEndsTheWave) {
  StartWaves({Wave(3, 7, 2, kBoss), Wave(1, 1)});
  Disarm();
  RunFrames();
  EXPECT_EQ(Enemies(), 7);
  // Five seconds of frames at scale 0 must not use up the 2-second interval. At 60 frames a second
  // it ends on frame 120: after 119 there are still 7 enemies, and the next frame brings the 2 of
  // the third group.
  Time::SetScale(0);
  RunSeconds(5);
  Time::SetScale(1);
  RunFrames(119);
  EXPECT_EQ(Enemies(), 7);
  RunFrames();
  EXPECT_EQ(Enemies(), 9);
  RunSeconds(1);
  EXPECT_TRUE(GlobalData::AiPool.back()->ai->IsBoss);
  EXPECT_EQ(GlobalData::GetWaveNumber(), 1);
  RunFrames();
  EXPECT_EQ(GlobalData::GetWaveNumber(), 2);
  EXPECT_EQ(Enemies(), 11);
}

TEST_F(WavesTest, AFailedLaneIsAFaultAndTheNextWaveStillStarts) {
  // Nothing can be loaded from this path, so the boss due at 3 seconds fails. The wave must still
  // end: its 2 enemies and 1 from wave 2 make 3 by 3.5 seconds.
  GlobalCacheData::GetALLAI()[kBoss]->AIPath = "Prefab/AI/nothing";
  StartWaves({Wave(2, 2, 0, kBoss), Wave(1, 1)});
  Disarm();
  RunSeconds(3.5f);
  ExpectFault("a spawn lane");
  EXPECT_EQ(GlobalData::GetWaveNumber(), 2);
  EXPECT_EQ(Enemies(), 3);
}

TEST_F(WavesTest, TheBossStandsAtASecondPointDrawnAfterItsHandOut) {
  StartWaves(
      {{.NumberCount = 1, .StageMonstersOne = -1, .StageMonstersTwo = -1, .StageMonstersThree = -1, .Boss = kBoss}});
  Disarm();
  int draws = 0;
  // The first three draws give 0 and later ones about 0.75 of the range. A boss left where the
  // early draws put it would stand at min.z; three quarters of the depth needs a later draw.
  Random::SetSource([&draws] { return draws++ < 3 ? 0u : UINT32_MAX / 4 * 3; });
  RunFrames();
  ASSERT_EQ(Enemies(), 1);
  const Vec3 boss = GlobalData::AiPool[0]->Position();
  const auto [min, max] = GlobalData::AiCreate->BoosPoint->WorldBounds();
  EXPECT_NEAR(boss.z, min.z + (max.z - min.z) * 0.75f, 1e-3);
  EXPECT_FLOAT_EQ(boss.y, -0.57f);
}

TEST_F(WavesTest, TheDepthSortOrdersEachLivingEnemyOnceAndLeavesTheBossInFront) {
  StartWaves({Wave(1, 4, 0, kBoss), Wave(1, 4)});
  Disarm();
  RunFrames();
  // Loops over a copy because a kill takes the enemy out of AiPool. The boss and the four of wave
  // 2 then make 5, with the boss in front as the oldest.
  for (const Enemy& enemy : std::vector(GlobalData::AiPool)) Hit(enemy, enemy->ai->HP);
  RunUntil([] { return Enemies() == 5; });
  const float interval = GlobalCacheData::GetFloatConstant(GameConstants::kDepthSortSeconds);
  RunSeconds(interval + 0.1f);
  std::vector<Enemy> enemies = GlobalData::AiPool;
  ASSERT_TRUE(enemies.front()->ai->IsBoss);
  EXPECT_EQ(enemies.front()->Picture()->sortingOrder, 1000);
  enemies.erase(enemies.begin());
  std::ranges::sort(enemies, std::greater(), [](const Enemy& enemy) { return enemy->Position().z; });
  std::vector<int> orders;
  for (const Enemy& enemy : enemies) orders.push_back(enemy->Picture()->sortingOrder);
  EXPECT_THAT(orders, testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(WavesTest, AtSpeedTheWavesGoOnAndTheLastEnemyWinsNothingBeforeTheBoss) {
  std::vector<ShowOverUIEvent> reports;
  EventCenter::StartListenToEvent<ShowOverUIEvent>([&](const ShowOverUIEvent& report) { reports.push_back(report); });
  StartWaves({Wave(1, 1, 0, kBoss)});
  Disarm();
  Time::SetScale(1.8f);
  RunFrames();
  Hit(GlobalData::AiPool.at(0), 1'000'000);
  // 1.5 seconds at scale 1.8 are 2.7 of game time, short of the boss at 3; another 0.3 make 3.24.
  // The empty field in between must not count as a victory.
  RunSeconds(1.5f);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(Enemies(), 0);
  RunSeconds(0.3f);
  ASSERT_EQ(Enemies(), 1);
  Hit(GlobalData::AiPool.at(0), 1'000'000);
  RunSeconds(3);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].IsWin);
  Quit();
}

TEST_F(WavesTest, TheReportDividesTheDamageByWholeSecondsAndByNoneInTheFirst) {
  std::vector<ShowOverUIEvent> reports;
  EventCenter::StartListenToEvent<ShowOverUIEvent>([&](const ShowOverUIEvent& report) { reports.push_back(report); });
  StartArena();
  const SkillPtr weapon = Give(1);
  weapon->SetAttNumber(5900);
  // Whole seconds divide: 0.5 counts as 0 and reports 0 instead of dividing by zero, 59.9 counts
  // as 59 and gives 5900 / 59 = 100, and 60 gives 98.
  for (const auto& [seconds, perSecond] : {std::pair{0.5f, 0}, {59.9f, 100}, {60.f, 98}}) {
    GlobalData::GlobalTime = seconds;
    GlobalData::RaiseEndReport(true);
    EXPECT_THAT(reports.back().AttNumber.At(weapon->ID), testing::ElementsAre(5900, perSecond)) << seconds;
  }
  Quit();
}

TEST_F(WavesTest, VictoryIsReportedOnceWithTheDamageTable) {
  std::vector<ShowOverUIEvent> reports;
  EventCenter::StartListenToEvent<ShowOverUIEvent>([&](const ShowOverUIEvent& report) { reports.push_back(report); });
  // A wave without enemies still waits 2 + 1 seconds and then wins, so 100 damage over three whole
  // seconds is reported as 33.
  StartWaves({Wave(1, 0)});
  Commander().BaseSkills.at(0)->SetAttNumber(100);
  Wall::Instance().HP = Wall::Instance().MaxHP / 2;
  RunSeconds(5);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].IsWin);
  EXPECT_EQ(reports[0].PlayHP, 50);
  EXPECT_THAT(reports[0].AttNumber.At(1), testing::ElementsAre(100, 33));
  Quit();
}

TEST_F(WavesTest, TeardownLeavesNothingForTheLobbyOrTheNextBattle) {
  StartWaves({Wave(1, 0)});
  EndBattle();
  RunSeconds(2);
  const int lobbyObjects = SceneObject::Count();
  StartWaves({Wave(2, 20, 20, kBoss)});
  RunSeconds(1.5f);
  GlobalEventData::Instance().ToTakeCardQueueAddData(1);
  const int weapon = Commander().BaseSkills.at(0)->ID;
  GlobalCacheData::EditSkillForBattle(weapon)->DamageValue += 1000;
  EndBattle();
  EXPECT_EQ(GlobalEventData::Instance().ComeTakeCardQueueTakeData(), -1);
  EXPECT_EQ(GlobalCacheData::GetCurrentSkill(weapon), GlobalCacheData::GetAllBasicSkillData().At(weapon));

  // The battle ended above had its second group of 20 due half a second later. A lane still
  // running would add them here within 1.9 seconds, before this battle's own next interval ends.
  StartWaves({Wave(1, 1)});
  Disarm();
  RunSeconds(1.9f);
  EXPECT_EQ(Enemies(), 1);
  EndBattle();
  RunSeconds(2);
  EXPECT_EQ(SceneObject::Count(), lobbyObjects);
}

TEST_F(WavesTest, EndlessRerollsItsRowsAndGrowsHealth) {
  StartEndless();
  Disarm();
  auto& rows = GlobalData::WavePickArray;
  rows = {Wave(1, 1), Wave(1, 1), Wave(1, 2, 0, kBoss)};
  RunUntil([] { return GlobalData::EndLessCount == 3; });
  EXPECT_FLOAT_EQ(GlobalData::AiCreate->HpUp, 1.2f);
  const AI& enemy = *GlobalData::AiPool.back()->ai;
  EXPECT_EQ(enemy.HP, TruncateToInt(enemy.MaxHP * 1.2f));
  EXPECT_EQ(rows[0].TotalityOne, 2);
  EXPECT_GT(rows[0].StageMonstersTwo, 0);
  EXPECT_EQ(rows[0].Boss, -1);
  EXPECT_GT(rows[2].Boss, 0);
  EndBattle();
  StartArena();
  EXPECT_EQ(GlobalData::AiCreate->HpUp, 1);
}

TEST_F(WavesTest, EachRequirementIsAShareOfOneWaveAndEarnsOneLevel) {
  StartWaves({Wave(1, 10), Wave(1, 20, 0, kBoss)});
  GlobalData::IsEnterLottery = true;
  const auto& queue = GlobalEventData::Instance().LevelQueue;
  EXPECT_EQ(Commander().RequiredExperience, 10 * Exp(1));
  // Experience is ignored while time stands still. Afterwards the first 9999 meets the requirement
  // and queues one level; the second adds none, because a new requirement starts with SetValue,
  // which also drops the surplus to 0.
  Time::SetScale(0);
  Commander().SetCurrentExp(9999);
  Time::SetScale(1);
  EXPECT_TRUE(queue.empty());
  Commander().SetCurrentExp(9999);
  Commander().SetCurrentExp(9999);
  EXPECT_EQ(queue.size(), 1u);
  Commander().SetValue();
  EXPECT_FLOAT_EQ(Commander().RequiredExperience, (20 * Exp(1) + Exp(kBoss)) * 0.85f);
  EXPECT_EQ(Commander().CurrentExp, 0);

  GlobalData::IsRepleaseMasteron = true;
  Commander().SetCurrentExp(1);
  EXPECT_EQ(queue.size(), 1u);
  Commander().SetCurrentExp(9999);
  Commander().SetCurrentExp(9999);
  EXPECT_EQ(queue.size(), 2u);
  EXPECT_EQ(Commander().Level, Player::kMaxLevel);
  EXPECT_EQ(Commander().MatesLevel, Player::kMaxLevel);
}

TEST_F(WavesTest, EndlessRequirementsCycleThroughTheRowsAtEightyPercent) {
  StartEndless();
  Disarm();
  auto& rows = GlobalData::WavePickArray;
  rows.clear();
  for (int i = 0; i < 11; ++i) rows.push_back(Wave(1, i + 1));
  // Row sizes differ, so the requirement tells which row was used. Levels 3 and 13 share row 3,
  // ten levels apart although there are 11 rows; its 4 enemies ask for 4 * 0.8 = 3.2 times the EXP
  // of one.
  for (const auto& [level, row] : {std::pair{13, 3}, {10, 10}, {3, 3}}) {
    Commander().Level = level;
    Commander().SetValue();
    EXPECT_FLOAT_EQ(Commander().RequiredExperience, (row + 1) * Exp(1) * 0.8f) << level;
  }
}

TEST_F(WavesTest, AssistantsStandAroundTheCommander) {
  // Id 999 has no assistant and uses up no place: the commander stands on Point2 and the others
  // take 1, 3, 0 and 4 in the order given.
  StartArena({103, 999, 101, 104, 102});
  std::vector<std::string> places;
  for (const auto& [player, point] : GlobalData::playerPoint)
    places.push_back(fmt::format("{} {}", player->ID, point->Name()));
  EXPECT_THAT(places, testing::ElementsAre("1 Point2", "103 Point1", "101 Point3", "104 Point0", "102 Point4"));
}

}  // namespace
