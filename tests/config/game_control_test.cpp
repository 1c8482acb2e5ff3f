/*
 * Checks how weapon levels and assistant shards change the cached game data and how those changes
 * reach the saved lists. The fixtures write small lists first, because LoadCaches reads them; the
 * tests then act through GameControl calls and events. A Restart followed by another LoadCaches
 * shows what was saved, and SavedText shows the stored list itself.
 */
#include "config/game_control.h"

#include "config/global_base_data.h"
#include "config/progress_cells.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/events/lobby_events.h"
#include "framework/global_event_data.h"
#include "support/config_test.h"
#include "support/save_tools.h"

namespace {

using namespace GameControl;
using testing::ElementsAre;
using testing::Field;

class WeaponLevelTest : public ConfigTest {
 protected:
  WeaponLevelTest() {
    SetList("Skill", R"([{"ID": 1, "DamageValue": 20, "SkillCooldown": 1, "FoundationGrade": 1}])");
    SetList("AdvancedSkill", R"([{"ID": 1}, {"ID": 12000, "Name": "uncached"},
        {"ID": 1001, "Name": "a", "AdaptiveSkill": 1, "PreSkillLevel": 1, "PercentageChange": 30},
        {"ID": 1002, "Name": "b", "AdaptiveSkill": 1}, {"ID": 2000, "Name": "c", "AdaptiveSkill": 1, "PreSkillLevel": 1}])");
    level.BasicSkill = 1;
    level.PostUpgradeLevel = 2;
  }

  SkillUpgrading level;
};

TEST_F(WeaponLevelTest, ALevelIsThereAfterARestart) {
  LoadCaches();
  // Damage -100 leaves the weapon's 20 as it is, while 0.5 of cooling turns 1 into 1.5 and the
  // grade becomes 2. Upgrade 1001 has its percentage of 30 set to 0. The save is not awaited, so
  // Restart must let it finish.
  level.Damage = -100;
  level.Cooling = 0.5f;
  level.PenetrationNumber = 1;
  level.AdvancedSkillChangeEffect = 1001;
  level.ChangeEffectEnumeration = 1;
  level.EffectiveEffect = 1002;
  SetSkillDataInExcel(level);
  Restart();

  LoadCaches();
  const Skill& skill = *GlobalCacheData::GetCurrentSkill(1);
  EXPECT_EQ(std::tuple(skill.DamageValue, skill.SkillCooldown, skill.PenetrationQuantity, skill.FoundationGrade),
            std::tuple(20, 1.5f, 1, 2));
  const auto rows = FromJson<std::vector<AdvanceSkillBase>>(SavedText("AdvancedSkill"));
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[1].Name, "uncached");
  EXPECT_EQ(rows[2].PercentageChange, 0);
  EXPECT_THAT(ExcelUtility::GetSkillValidationInExcel(), testing::Optional(ElementsAre("1002")));
}

TEST_F(WeaponLevelTest, ALevelThatCannotBeSavedChangesNothing) {
  const std::string before = SavedText("Skill");
  EXPECT_THROW(Await(SetSkillDataInExcel(level)), Error) << "nothing is loaded";
  // Loads the weapons but not the upgrades. The level names an upgrade, so it must fail as a
  // whole: the grade stays 1 and the saved list keeps its text.
  Await(SingleLoadJson());
  level.AdvancedSkillChangeEffect = 1001;
  EXPECT_THROW(Await(SetSkillDataInExcel(level)), Error) << "the upgrades are not loaded";
  EXPECT_EQ(GlobalCacheData::GetCurrentSkill(1)->FoundationGrade, 1);
  EXPECT_EQ(SavedText("Skill"), before);
}

TEST_F(WeaponLevelTest, TheWorkbookFormFailsBeforeAnyChange) {
  LoadCaches();
  level.AdvancedSkillChangeEffect = 1001;
  level.EffectiveEffect = 1002;
  const std::string before = SavedText("Skill");
  EXPECT_THROW(Await(ExcelUtility::SetSkillDataInExcel(level)), Error) << "no folder holds the workbook \"Skill\"";
  EXPECT_EQ(GlobalCacheData::GetCurrentSkill(1)->FoundationGrade, 1);
  EXPECT_EQ(SavedText("Skill"), before);
  EXPECT_EQ(ExcelUtility::GetSkillValidationInExcel(), std::nullopt);
}

TEST_F(WeaponLevelTest, TheLevelDecidesPassiveAndUnlocks) {
  const std::string gap(15, '|');
  // The separators put the last two values into columns 18 and 19, counted from 0. Weapon 1 has
  // rows for levels 2 and 3, and a level takes in the rows up to it: none at 1, one at 2, two at
  // 3, the second null because no upgrade has id 77.
  SetSheet("SkillUpgrading.xlsx",
           {"ID", "1|1|2" + gap + "||1001", "2|1|3" + gap + "|1002|77", "3|2|1" + gap + "|5|1002"});
  LoadCaches();
  using Row = AdvanceSkillBase;
  EXPECT_THAT(GetAllSkillToAdvance(1), ElementsAre(Pointee(Field(&Row::ID, 1001))));
  EXPECT_TRUE(SetGameNeedPassiveSkill<Row>(1, 1).empty());
  EXPECT_EQ(SetGameNeedPassiveSkill<Row>(1, 2).size(), 1);
  // The passive list is filled by the SetGameNeedPassiveSkill calls, so the order counts: it is
  // still empty after level 2 and has its entry after level 3.
  EXPECT_TRUE(GetAllPassiveSkill<Row>(1).empty());
  EXPECT_THAT(SetGameNeedPassiveSkill<Row>(1, 3), ElementsAre(Pointee(Field(&Row::ID, 1001)), nullptr));
  EXPECT_THAT(GetAllPassiveSkill<Row>(1), ElementsAre(Pointee(Field(&Row::ID, 1))));
  SetGameNeedPassiveSkill<Row>(2, 1);
  EXPECT_TRUE(GetAllPassiveSkill<Row>(2).empty());
}

TEST_F(WeaponLevelTest, AQueuedLevelUpAsksForAFreshOffer) {
  const auto offers = Listen<LevelUpEvent>();
  GlobalEventData::Instance().ToLevelQueueAddData(1);
  // One level is queued, so the first call takes it and the second finds the queue empty and
  // raises no event.
  ComeSkillUpraQueue();
  ComeSkillUpraQueue();
  EXPECT_THAT(*offers, ElementsAre(Field(&LevelUpEvent::index, 1)));
}

class ShardTest : public ConfigTest {
 protected:
  ShardTest() {
    // Running totals per star: recruiting at two stars costs 30, and each further star costs the
    // difference, such as 80 - 30 = 50 for the third and 150 - 80 = 70 for the fourth.
    SetList("GameConstants", R"([{"ID": 8, "ConstantsData": "10, 30, 80, 150, 300"}])");
    SetList("PlayData", R"([{"ID": 101, "InitialStar": 2}, {"ID": 102, "InitialStar": 1, "CurrentStar": 1},
                            {"ID": 103, "InitialStar": 1, "CurrentStar": 5}])");
    SetList("AssistantRisingStar", R"([{"RoleID": 101}, {"RoleID": 102}, {"RoleID": 103, "CurrDebrisCount": 999}])");
    // These globals outlive a single test, so leftovers would change the notices and counts of the
    // next one.
    GlobalBaseData::alreadyPlayerId.clear();
    GlobalBaseData::UpLevelDic.Clear();
    GlobalBaseData::UpBattleCount = 0;
    GlobalData::AssistantArray.Clear();
  }

  static void Gain(int id, int count) { EventCenter::TriggerEvent(AssistantRisingStarEvent{id, count}); }
  /// The stars after a rise, or 0.
  static int Rise(int id) {
    // -1 remains if the callback never runs, which keeps that case apart from a refused rise,
    // reported as 0.
    int stars = -1;
    RisingStarFunction([&](auto assistant, auto) { stars = assistant ? assistant->CurrentStar : 0; }, id);
    return stars;
  }
};

TEST_F(ShardTest, ShardsRecruitAndRaiseAndLastOverARestart) {
  LoadCaches();
  Gain(101, 29);
  EXPECT_EQ(Rise(101), 0);
  Gain(101, 1);
  EXPECT_EQ(Rise(101), 2);
  // The third star takes 50 of these 53 and leaves 3, the number expected after the restart.
  // Assistant 103 is at five stars and cannot rise despite 999 shards, and 104 does not exist.
  Gain(101, 53);
  EXPECT_EQ(Rise(101), 3);
  EXPECT_EQ(Rise(103), 0);
  EXPECT_EQ(Rise(104), 0);
  GameQuitEvent();
  Restart();

  LoadCaches();
  EXPECT_EQ(GetAssistantStar(101)->CurrDebrisCount, 3);
  EXPECT_EQ(GetShardRequirement(*GlobalCacheData::GetPlayerBaseTypeData(101)), 70);
  StopAssistantStarEvent();
  Gain(101, 1);
  EXPECT_EQ(GetAssistantStar(101)->CurrDebrisCount, 3);
}

TEST_F(ShardTest, ASavedCountOfStarsBelowOneCountsAsOne) {
  SetList("PlayData",
          R"([{"ID": 101, "InitialStar": -7, "CurrentStar": -7}, {"ID": 102, "InitialStar": -7, "CurrentStar": -9}])");
  LoadCaches();
  EXPECT_EQ(GetShardRequirement(*GlobalCacheData::GetPlayerBaseTypeData(101)), 20) << "recruited, at one star";
  EXPECT_EQ(GetShardRequirement(*GlobalCacheData::GetPlayerBaseTypeData(102)), 10) << "to be recruited at one star";
}

TEST_F(ShardTest, NoticesFollowTheShardsAndAnAssistantIsAnnouncedOnce) {
  LoadCaches();
  const auto announced = Listen<RoleUpStarEvent>();
  const auto dots = Listen<PointNoticeEvent>();
  Gain(101, 30);
  EXPECT_EQ(GlobalBaseData::DnqueueData(6), 1);
  // Assistant 102 needs 30 - 10 = 20 for the second star, so 19 give no notice and one more raises
  // both dots.
  Gain(102, 19);
  EXPECT_EQ(GlobalBaseData::DnqueueData(6), -1);
  EXPECT_TRUE(dots->empty());
  Gain(102, 1);
  EXPECT_THAT(*dots, ElementsAre(Field(&PointNoticeEvent::Num, 4), Field(&PointNoticeEvent::Num, 1)));
  GlobalData::AssistantArray[103] = 0;
  Gain(103, 1);
  EXPECT_EQ(announced->size(), 1);
  EXPECT_EQ(GlobalBaseData::UpBattleCount, 1);
}

TEST_F(ShardTest, ListsThatDidNotLoadAreNotSavedAtQuit) {
  // Role 101 appears twice, which makes the load fail. The cache is then given an entry by hand,
  // so the quit has something it could write, and must still leave both lists untouched.
  const std::string shards = R"([{"RoleID": 101, "CurrDebrisCount": 7}, {"RoleID": 101}])";
  const std::string characters = SavedText("PlayData");
  SetList("AssistantRisingStar", shards);
  EXPECT_THROW(Await(AddGameCacheData(true)), DamagedFileError);
  GlobalCacheData::AddPlayerBaseData(1, std::make_shared<PlayerBase>());
  GameQuitEvent();
  EXPECT_EQ(SavedText("AssistantRisingStar"), shards);
  EXPECT_EQ(SavedText("PlayData"), characters);
}

using JsonTextTest = ConfigTest;

TEST_F(JsonTextTest, AnyTextSavedAsJsonStaysInTheDataFolder) {
  const LogSpy log;
  const Task<> save = SaveJsonData("Notes", "[1]");
  EXPECT_FALSE(save.IsDone());
  Await(save);
  // A name that leads outside the folder is reported in the log and not thrown, so this Await
  // returns normally.
  Await(SaveJsonData("../Notes", "[2]"));
  EXPECT_EQ(ReadFile(Folders::Data() / "Notes.json"), "[1]");
  EXPECT_EQ(log.Count("Failed to write JSON data to file: ../Notes is outside"), 1);
}

}  // namespace
