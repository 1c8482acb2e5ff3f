/*
 * Checks the tables that GlobalCacheData builds from JSON lists and one workbook. Each test writes
 * its lists first, then loads them with LoadCaches or InitAllConfigData, and then asks by key for
 * shared rows, private copies or battle copies. Shared rows can be changed in place and reach
 * later copies, whereas battle copies lie over them until they are dropped. The tests also cover
 * clearing and reloading, where a reader may need a table before the background load is done, and
 * lists that fail to load.
 */
#include "config/global_cache_data.h"

#include "config/game_control.h"
#include "engine/storage/files.h"
#include "support/config_test.h"

namespace {

using namespace GlobalCacheData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Stands in for a battle's class.
template <class Stored>
struct Readied : Stored {
  void Init() { isReady = true; }
  bool isReady = false;
};

class CacheTest : public ConfigTest {
 protected:
  // Skill 5 appears twice on purpose: the row with damage 10 must replace the one with damage 1.
  CacheTest() { SetList("Skill", R"([{"ID": 5, "DamageValue": 1}, {"ID": 6}, {"ID": 5, "DamageValue": 10}])"); }

  // Takes a fresh copy on each call, so it shows what a battle would get at that moment.
  static int DamageOfCopy() { return GetBasicsSkillData<Skill>(5, false)->DamageValue; }
};

TEST_F(CacheTest, CopiesArePrivateAndReadiedOnRequest) {
  SetList("Effect", R"([{"ID": 16, "Duration": 2.5}])");
  LoadCaches();
  const auto copy = GetBasicsSkillData<Readied<Skill>>(5, true);
  EXPECT_TRUE(copy->isReady);
  EXPECT_FALSE(GetBasicsSkillData<Readied<Skill>>(5, false)->isReady);
  // Effects take no flag: their copy has had Init called, while a skill's copy has it only when
  // the second argument is true.
  EXPECT_TRUE(GetBasicsEffectData<Readied<EffectBase>>(16)->isReady);

  copy->DamageValue = 99;
  EXPECT_EQ(DamageOfCopy(), 10) << "the later of two rows wins";
  // The table hands out its own row, not a copy, so this edit is seen by the next copy.
  GetAllBasicSkillData()[5]->DamageValue = 11;
  EXPECT_EQ(DamageOfCopy(), 11);

  EXPECT_EQ(GetBasicsSkillData<Skill>(7, true), nullptr);
  // An unknown player type gives a blank row with ID 0, unlike an unknown skill, which gives null.
  EXPECT_EQ(GetPlayerBaseTypeData(7)->ID, 0);
  EXPECT_EQ(GetPlayerBaseTypeData(1)->Name, GetAllPlayerBaseData()[1]->Name);
}

TEST_F(CacheTest, ABattlesRaisesReachCopiesButNoSave) {
  LoadCaches();
  EditSkillForBattle(5)->DamageValue += 5;
  // The second call must return the same battle copy as the first; only then do the raises add up,
  // 10 + 5 + 5 = 20.
  EditSkillForBattle(5)->DamageValue += 5;
  EXPECT_EQ(DamageOfCopy(), 20);
  EXPECT_EQ(EditSkillForBattle(7), nullptr);

  Await(Save(SavedList::Skills));
  // The save writes the shared row, not the battle copy, so the raises of one battle do not become
  // permanent.
  EXPECT_EQ(FromJson<std::vector<Skill>>(SavedText("Skill"))[0].DamageValue, 10);
  DropBattleSkills();
  EXPECT_EQ(DamageOfCopy(), 10);
}

TEST_F(CacheTest, UpgradeRowsAreSortedByNameAndId) {
  SetList("AdvancedSkill", R"([{"ID": 12000}, {"ID": 12001, "Name": "a"}, {"ID": 9999, "Name": "b"}])");
  LoadCaches();
  EXPECT_EQ(GetIdToPassiveAdvanceData<AdvanceSkillBase>("12000")->ID, 12000);
  EXPECT_EQ(GetIdToPassiveAdvanceData<AdvanceSkillBase>("9999")->ID, 0);
  // Only 9999 is listed here: neither 12000, which has no name, nor 12001, which has one. Asking
  // for 9999 by id gives a blank row.
  EXPECT_THAT(GetAllAdvanceSkill(), ElementsAre(testing::Key("9999")));
}

TEST_F(CacheTest, TheReloadAfterADefeatIsFinishedByItsFirstReader) {
  SetList("Effect", R"([{"ID": 16, "Duration": 2}])");
  LoadCaches();
  GetAllEffectData()[16]->Duration = 9;
  const auto cleared = Listen<GameCacheClearedEvent>();
  GameControl::ClearGameCacheData();
  EXPECT_EQ(cleared->size(), 1);
  // While the caches are cleared a save is refused, since it would write a list without its rows.
  EXPECT_THROW(Save(SavedList::Skills), Error);

  const Task<> reload = InitAllConfigData();
  RunFrames(1);
  // The reload has not been awaited, so this read has to complete the table itself. It gives 2
  // from the file, not the 9 set before the clearing.
  EXPECT_EQ(GetAllEffectData().At(16)->Duration, 2);
  GetAllBasicSkillData().At(5)->DamageValue = 12;
  Await(reload);
  EXPECT_EQ(DamageOfCopy(), 12) << "the overtaken background read must not replace the table";
}

TEST_F(CacheTest, ADamagedListFailsItsChainAndIsNeverSaved) {
  const std::string damaged = R"([{"ID": 1001, "Name": "a"}, {"ID": "x"}])";
  SetList("AdvancedSkill", damaged);
  const Task<> load = InitAllConfigData();
  // Reading a list that failed gives an empty table and does not throw; the error reaches whoever
  // awaits the load.
  EXPECT_TRUE(GetAllAdvanceSkill().empty());
  EXPECT_THAT([&] { Await(load); }, ThrowsMessage<DamagedFileError>(HasSubstr("AdvancedSkill.json")));
  // The refusal matters because the table in memory is empty and saving it would wipe the good row
  // 1001 too.
  EXPECT_THROW(Save(SavedList::Upgrades), Error);
  EXPECT_EQ(SavedText("AdvancedSkill"), damaged);
}

TEST_F(CacheTest, ItemsChipsChestsAndCannonsAreFoundByTheirKeys) {
  SetSheet("Property.xlsx", {"ID", "3|old||||1||101", "4|new||||1||101"});
  SetList("Equipment", R"([{"ID": 9, "ComposeID": 2}, {"ID": 8, "ComposeID": 1}, {"ID": 7, "ComposeID": 2}])");
  SetList("TreasureChest", R"([{"Type": 1, "Level": 2, "Price1": 5}, {"Type": 2, "Level": 1, "Price1": 6}])");
  SetList("TreasureChestPool",
          R"([{"RandomLibraryID": 1, "Item": 8}, {"RandomLibraryID": 2}, {"RandomLibraryID": 1}])");
  SetList("PrimaryCannonUpgrade", R"([{"BasicSkills": 1001, "CoreUpgrade": 10, "Location3Upgrade": 13},
                                      {"BasicSkills": 1001, "Location5Upgrade": 25}])");
  LoadCaches();
  EXPECT_EQ(GetBasicPropertyData(101)->Name, "new");
  // Items are keyed by column 8, not by their ID in column 1, so 4 finds nothing. Both rows share
  // key 101 and the later one, "new", wins.
  EXPECT_EQ(GetBasicPropertyData(4), nullptr);
  EXPECT_THAT(GetIdToEquipQuality(2), ElementsAre("9", "7"));
  EXPECT_EQ(GetTreasureChest(2, 1)->Price1, 6);
  EXPECT_THROW(GetTreasureChest(2, 2), DataError);
  EXPECT_EQ(GetTreasureChestRandomLibrary(1)->size(), 2);
  EXPECT_EQ(GetTreasureChestRandomLibrary(1)->front()->Item, 8);
  EXPECT_EQ(GetTreasureChestRandomLibrary(3), nullptr);
  // The level counts the rows of one basic skill from 0, and the location picks the column, with 0
  // for CoreUpgrade. So 3 at level 0 reads 13 in the first row and 5 at level 1 reads 25 in the
  // second. A location or level out of range gives 0.
  for (const auto [location, level, step] :
       {std::array{0, 0, 10}, {3, 0, 13}, {5, 1, 25}, {6, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 2, 0}}) {
    EXPECT_EQ(GetPrimaryCannonSkillId(1001, location, level), step) << location << ", " << level;
  }
  EXPECT_EQ(GetPrimaryCannonSkillId(1002, 0, 0), 0);
}

}  // namespace
