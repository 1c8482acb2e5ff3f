// The rules that the shipped tables and lists must meet. A new one is a line of `Rules`.

#include "content_check/tables.h"

#include "config/chip_plan.h"
#include "config/excel_data_utility.h"
#include "config/global_const_data.h"
#include "config/records/game_constants.h"
#include "config/records/level.h"
#include "config/records/skill.h"
#include "content_check/checks.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "engine/storage/workbook.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kLastStarTier = 120;
constexpr int kQualities = 7;
constexpr int kAttributes = 6;
constexpr int kChipLibraries = 100;
constexpr std::string_view kEveryWeapon = "所有武器";

/// 10000 + 100 x quality + kind: 1 every weapon, 1 + a the damage attribute a, 10 + w the weapon w.
int ChipId(int quality, int attribute, int weapon = 0) {
  return 10000 + 100 * quality + (weapon > 0 ? 10 + weapon : 1 + attribute);
}

Check DropRowOfItsStage() {
  return {"4 * (ID - 1) + 1",
          [](const Cell& cell) { return cell.Text() == std::to_string(4 * (cell.row.Int("ID") - 1) + 1); }};
}

Check InChapterOrder() {
  return {"the chapter of the stage before, or the next", [](const Cell& cell) {
            if (&cell.row == cell.table.data()) return cell.Text() == "1";
            const int step = cell.row.Int("Chapter") - (&cell.row)[-1].Int("Chapter");
            return step == 0 || step == 1;
          }};
}

Check HasWaves(int least, int most) {
  return {fmt::format("a stage of {} to {} waves", least, most), [=](const Cell& cell) {
            const auto waves =
                std::ranges::count_if(cell.tables.rows.At("WavePick"), WhereText("AdaptiveLevel", cell.Text()));
            return waves >= least && waves <= most;
          }};
}

const std::vector<std::string> kWaveEnemies = {"StageMonstersOne", "StageMonstersTwo", "StageMonstersThree", "Boss"};

/// The ids in `fields` of the waves of one stage, or of all stages.
std::set<std::string> EnemiesOfWaves(const ContentTables& tables, const std::vector<std::string>& fields,
                                     const RowFilter& stages = nullptr) {
  std::set<std::string> ids;
  for (const ContentRow& wave : tables.rows.At("WavePick")) {
    if (stages && !stages(wave)) continue;
    for (const std::string& field : fields) {
      if (TryParseInt(wave.Text(field)).value_or(0) > 0) ids.insert(wave.Text(field));
    }
  }
  return ids;
}

/// What level select shows of a stage is what its waves bring, neither more nor less.
Check TheEnemiesOfItsWaves(std::vector<std::string> fields) {
  return {"the enemies of its waves", [=](const Cell& cell) {
            std::set<std::string> named;
            for (const std::string& id : Split(cell.Text(), ',')) {
              if (TryParseInt(id).value_or(0) > 0) named.emplace(Trim(id));
            }
            return named == EnemiesOfWaves(cell.tables, fields, WhereText("AdaptiveLevel", cell.row.Text("ID")));
          }};
}

Check BossOfItsChapter() {
  return {"its chapter's boss, 100 + Chapter",
          [](const Cell& cell) { return cell.Text() == std::to_string(100 + cell.row.Int("Chapter")); }};
}

Check EndsInABossStage() {
  return {"a chapter whose last stage has a boss", [](const Cell& cell) {
            const ContentRows& stages = cell.tables.rows.At("LevelData");
            const auto last = std::ranges::find_if(stages.rbegin(), stages.rend(), WhereText("Chapter", cell.Text()));
            return last->Int("MatchingBOSS") > 0;
          }};
}

Check NamedByWaves(std::string waves, RowFilter stages) {
  return {"named by " + waves,
          [=](const Cell& cell) { return EnemiesOfWaves(cell.tables, kWaveEnemies, stages).contains(cell.Text()); }};
}

Check QualityOfItsChip() {
  return {"the chip's ComposeID", [](const Cell& cell) {
            const ContentRow* chip = cell.tables.Find("Equipment", "ID", cell.row.Text("ID"));
            return !chip || chip->Text("ComposeID") == cell.Text();
          }};
}

Check IdOfItsQualityAndKind() {
  return {"10000 + 100 x ComposeID + its kind", [](const Cell& cell) {
            const ContentRow& chip = cell.row;
            return cell.Text() == std::to_string(ChipId(chip.Int("ComposeID"), chip.Int("AdaptProperty"),
                                                        chip.Int("AdaptationSkills")));
          }};
}

/// A chip's raise beats that of its kind one quality lower, and one for every weapon raises less than one for a
/// damage attribute of the same quality.
Check RaiseInOrder() {
  return {"above its kind's of a lower quality, and for every weapon below each attribute's", [](const Cell& cell) {
            const auto beats = [](const ContentRow& chip, const ContentRow& other) {
              const int quality = chip.Int("ComposeID"), otherQuality = other.Int("ComposeID");
              const bool isGeneral = chip.Int("AdaptProperty") == 0, isOtherGeneral = other.Int("AdaptProperty") == 0;
              if (chip.Int("AdaptProperty") == other.Int("AdaptProperty")) return otherQuality < quality;
              return quality == otherQuality && isOtherGeneral && !isGeneral;
            };
            return std::ranges::none_of(cell.table, [&](const ContentRow& other) {
              if (other.Int("AdaptationSkills") > 0) return false;
              const int raise = cell.row.Int("PercentChangeDamage"), otherRaise = other.Int("PercentChangeDamage");
              return (beats(cell.row, other) && raise <= otherRaise) || (beats(other, cell.row) && otherRaise <= raise);
            });
          }};
}

/// An item's text for its chip: what it strengthens and by how much, as the pop-up and the bonus list show it.
Check SaysWhatItsChipRaises() {
  return {"what its chip raises, and by how much", [](const Cell& cell) {
            const ContentRow* chip = cell.tables.Find("Equipment", "ID", cell.row.Text("ID"));
            if (!chip) return true;
            const int attribute = chip->Int("AdaptProperty");
            const std::string what =
                attribute == 0 ? std::string(kEveryWeapon) : QueryTypeName::GetDamageAtfloattribute(attribute) + "武器";
            const std::string raise = fmt::format("+{}%", chip->Text("PercentChangeDamage"));
            return (chip->Int("AdaptationSkills") > 0 || cell.Text().starts_with(what)) &&
                   cell.Text().find(raise) != std::string::npos;
          }};
}

/// A chip for one damage attribute raises some weapon of the commander's.
Check AttributeOfAWeapon() {
  return {"0 or the attribute of a weapon", [](const Cell& cell) {
            return cell.Text() == "0" ||
                   std::ranges::any_of(cell.tables.rows.At("Skill"), [&](const ContentRow& skill) {
                     return skill.Int("ID") <= 100 && skill.Text("DamageAtfloattribute") == cell.Text();
                   });
          }};
}

/// A chip library 100 + q pays only chips of quality q.
Check ChipOfItsLibrarysQuality() {
  return {"a chip of the library's quality", [](const Cell& cell) {
            const ContentRow* chip = cell.tables.Find("Equipment", "ID", cell.Text());
            return chip && chip->Int("ComposeID") == cell.row.Int("RandomLibraryID") - kChipLibraries;
          }};
}

Check OneForAChip() {
  return {"1 for a chip", [](const Cell& cell) {
            return cell.Text() == "1" || !cell.tables.Find("Equipment", "ID", cell.row.Text("Item"));
          }};
}

Check AscendingTotals() {
  return {"five ascending totals", [](const Cell& cell) {
            std::vector<int> totals;
            for (const std::string& total : Split(cell.Text(), ',')) totals.push_back(TryParseInt(total).value_or(0));
            return totals.size() == 5 && totals[0] > 0 && std::ranges::is_sorted(totals);
          }};
}

std::vector<Rule> Rules() {
  const RowFilter ordinary = Where("Type", 1), boss = Not(ordinary);
  const RowFilter fragment = Where("Type", 1), chip = Where("Type", 8);
  const RowFilter plainItem = [=](const ContentRow& row) { return !fragment(row) && !chip(row); };
  const RowFilter commander = Where("ID", 1), assistant = Not(commander);
  const RowFilter passive = WhereText("Name", ""), weapon = Where("ID", 1, 100), ultimate = Where("ID", 1001, 1003);
  const RowFilter endless = Where("AdaptiveLevel", WavePick::kEndlessStage);
  const RowFilter namesUpgrades = WhereText("ScriptsName", "ThunderPassiveFour");
  const RowFilter starTier = [](const ContentRow& row) {
    return row.Int("ID") <= kLastStarTier && row.Int("ID") % 4 != 1;
  };
  const RowFilter gift = Where("ID", kLastStarTier + 1, kNoLimit);
  const auto constant = [](GameConstants::Id id) { return Where("ID", id); };
  const std::string monsters = "StageMonstersOne StageMonstersTwo StageMonstersThree";
  const std::string items = "ItemOne ItemTwo ItemThree";
  const std::string starSkills = "StarSkillOne StarSkillTwo StarSkillThree StarSkillFour StarSkillFive";

  return {
      {"LevelData", "ID", Counting()},
      {"LevelData", "ID", HasWaves(10, 20)},
      {"LevelData", "Chapter", InChapterOrder()},
      {"LevelData", "Texture DisableTexture ChapterTexture BattleBg", SpritePath()},
      {"LevelData", "SubtractiveForce", Between(1, 30)},
      {"LevelData", "HealthConditionOne StarCount", Is("0")},
      {"LevelData", "HealthConditionTwo HealthConditionThree", Between(1, 100)},
      {"LevelData", "CompanionMonster", EmptyOr(IdOf("AI", ordinary))},
      {"LevelData", "MatchingBOSS", EmptyOr(IdOf("AI", boss))},
      {"LevelData", "MatchingBOSS", EmptyOr(BossOfItsChapter())},
      {"LevelData", "CompanionMonster",
       TheEnemiesOfItsWaves({"StageMonstersOne", "StageMonstersTwo", "StageMonstersThree"})},
      {"LevelData", "MatchingBOSS", TheEnemiesOfItsWaves({"Boss"})},
      {"LevelData", "Chapter", EndsInABossStage()},
      {"LevelData", "DropData", DropRowOfItsStage()},
      {"LevelData", "DropData", IdOf("Rewards")},

      {"WavePick", "AdaptiveLevel", IdOf("LevelData"), Not(endless)},
      {"WavePick", "AdaptiveLevel", HasWaves(11, kNoLimit), endless},
      {"WavePick", "NumberCount", Positive()},
      {"WavePick", monsters, Optional(IdOf("AI", ordinary)), Not(endless)},
      {"WavePick", monsters, IdOf("AI", ordinary), endless},
      {"WavePick", "TotalityOne TotalityTwo TotalityThree", Between(0, kNoLimit)},
      {"WavePick", "Boss", EmptyOr(IdOf("AI", boss))},

      {"AI", "ID", Unique()},
      {"AI", "ID", Between(1, 99), ordinary},
      {"AI", "ID", Between(101, 199), boss},
      {"AI", "ID", NamedByWaves("a stage's wave", Not(endless))},
      {"AI", "ID", NamedByWaves("an endless wave", endless)},
      {"AI", "HP Speed AttackFrequency ZoomRatio", Positive()},
      {"AI", "TexturePath", SpritePath()},
      {"AI", "AIPath", TemplatePath()},
      {"AI", "FlightEntity", Either(Is(""), TemplatePath())},
      {"AI", "AttackDistance", Between(7, kNoLimit), Not(WhereText("FlightEntity", ""))},
      {"AI", "BekeAttributeOne BekeAttributeTwo", Between(0, 6)},
      {"AI", "ScriptName", Optional(ClassName())},

      {"Rewards", "ID", Unique()},
      {"Rewards", "ID", Counting(), Not(Where("ID", 10000, kNoLimit))},
      {"Rewards", items, EmptyOr(IdOf("Property")), Not(starTier)},
      {"Rewards", items, EmptyOr(IdOf("Property", Not(fragment))), gift},
      {"Rewards", "ItemOne ItemOneCount ItemTwo ItemTwoCount", Between(0, kNoLimit), starTier},
      {"Rewards", "ItemOne", Optional(IdOf("Property", Not(chip))), starTier},
      {"Rewards", "ItemTwo", Optional(IdOf("Property", fragment)), starTier},
      {"SignIn", "ID", Counting()},
      {"SignIn", "RewardID", IdOf("Rewards", gift)},

      {"Property", "ID RewardID", Unique()},
      {"Property", "TexturePath", SpritePath()},
      {"Property", "ID", Between(1, 30), fragment},
      {"Property", "RewardID", IdOf("PlayData", assistant), fragment},
      {"Property", "ID", Between(31, 10000), plainItem},
      {"Property", "ID", IdOf("Equipment"), chip},
      {"Property", "RewardID", SameAs("ID"), chip},
      {"Property", "Quality", QualityOfItsChip(), chip},
      {"Property", "Description", SaysWhatItsChipRaises(), chip},
      {"Equipment", "ID", Unique()},
      {"Equipment", "ID", Between(10001, kNoLimit)},
      {"Equipment", "ID", IdOf("Property", chip)},
      {"Equipment", "ComposeID", Between(1, 7)},
      {"Equipment", "AdaptProperty", Between(0, 6)},
      {"Equipment", "AdaptProperty", AttributeOfAWeapon()},
      {"Equipment", "AdaptationSkills", Optional(IdOf("Skill", weapon))},
      {"Equipment", "ID", IdOfItsQualityAndKind()},
      {"Equipment", "ID", IdOf("TreasureChestPool", nullptr, "Item")},
      {"Equipment", "PercentChangeDamage", Positive()},
      {"Equipment", "PercentChangeDamage", RaiseInOrder(), Where("AdaptationSkills", 0)},

      {"PlayData", "ID", Unique()},
      {"PlayData", "RolePath", TemplatePath()},
      {"PlayData", "Icon", Optional(SpritePath())},
      {"PlayData", starSkills, Optional(IdOf("Skill"))},
      {"PlayData", "StarSkillOne", IdOf("Skill", Where("SkillType", 1))},
      {"PlayData", "BlackShadowTexture", Is(""), commander},
      {"PlayData", "BlackShadowTexture", SpritePath(), assistant},
      {"PlayData", "ID", IdOf("AssistantRisingStar", nullptr, "RoleID"), assistant},
      {"PlayData", "ID", IdOf("Property", fragment, "RewardID"), assistant},
      {"PlayData", "InitialStar", Between(1, 5), assistant},
      {"PlayData", "Sex", Between(1, 4), assistant},
      {"PlayData", "Ability1 Ability2", Between(1, 6), assistant},
      {"AssistantRisingStar", "RoleID", Unique()},
      {"AssistantRisingStar", "RoleID", IdOf("PlayData", assistant)},

      {"Skill", "ID", Unique()},
      {"Skill", "TexturePath", Optional(SpritePath())},
      {"Skill", "SkillPath", Optional(TemplatePath())},
      {"Skill", "ScriptName", Optional(ClassName())},
      {"Skill", "FoundationGrade", Is("1"), weapon},
      {"Skill", "ReleaseType", Between(1, 9), weapon},
      {"Skill", "DamageAtfloattribute", Between(1, 6), weapon},
      {"Skill", "UnlockStages", Optional(IdOf("LevelData"))},
      {"Skill", "SkillEffectID", Optional(IdOf("Skill", Not(weapon)))},
      {"Skill", "TriggerEffect", Optional(IdOf("Effect"))},

      {"AdvancedSkill", "ID", Unique()},
      {"AdvancedSkill", "ID", IdOf("Skill"), passive},
      {"AdvancedSkill", "ID", Between(20, 1999), Not(passive)},
      {"AdvancedSkill", "AdaptiveSkill", IdOf("Skill"), Not(passive)},
      {"AdvancedSkill", "PreSkillLevel", Positive(), Not(passive)},
      {"AdvancedSkill", "ScriptsName", ClassName()},
      {"AdvancedSkill", "ScriptsName", UniqueWithin("AdaptiveSkill")},
      {"AdvancedSkill", "TexturePath", SpritePath(), Not(passive)},
      {"AdvancedSkill", "DerivedEntity", Optional(TemplatePath())},
      {"AdvancedSkill", "PreAdvancedSkills", Either(Is(""), IdOf("AdvancedSkill"))},
      {"AdvancedSkill", "PreFoundationSkills", Optional(IdOf("Skill"))},
      {"AdvancedSkill", "AffectSkill", Optional(IdOf("Skill")), Not(namesUpgrades)},
      {"AdvancedSkill", "AffectSkill", IdOf("AdvancedSkill"), namesUpgrades},
      {"AdvancedSkill", "TriggerSkill", Optional(IdOf("Skill", Not(weapon)))},
      {"AdvancedSkill", "TriggerEffect AffectEffect", Optional(IdOf("Effect"))},

      {"Effect", "ID", Unique()},
      {"Effect", "ID", Between(1, 9999)},
      {"Effect", "ObjPath", TemplatePath()},
      {"Effect", "ScriptName", ClassName()},

      {"SkillUpgrading", "ID", Unique()},
      {"SkillUpgrading", "BasicSkill", IdOf("Skill")},
      {"SkillUpgrading", "PostUpgradeLevel", UniqueWithin("BasicSkill"), Where("BasicSkill", 1, 100)},
      {"SkillUpgrading", "CostItemTypes", IdOf("Property")},
      {"SkillUpgrading", "SpendGameCurrency ConsumedNumber", Positive()},
      {"SkillUpgrading", "Cooling ChangeEffectEnumeration", Is("-100")},
      {"SkillUpgrading", "AdvancedSkillChangeEffect EffectiveEffect UnlockAdvance", EmptyOr(IdOf("AdvancedSkill"))},
      {"SkillUpgrading", "EffectiveEffect", Is("-100"), Where("BasicSkill", 1001, 1003)},
      {"SkillUpgrading", "PostUpgradeLevel", Between(2, 10), Where("BasicSkill", 1, 100)},
      {"PrimaryCannonUpgrade", "BasicSkills", IdOf("Skill", ultimate)},
      {"PrimaryCannonUpgrade", "NumberOfColumn", Between(4, 6)},
      {"PrimaryCannonUpgrade", "CoreUpgrade Location1Upgrade Location2Upgrade Location3Upgrade",
       IdOf("SkillUpgrading")},
      {"PrimaryCannonUpgrade", "Location4Upgrade Location5Upgrade", Optional(IdOf("SkillUpgrading"))},
      {"RoleUpgrading", "BeforeLevel", Counting()},
      {"RoleUpgrading", "CostItem", IdOf("Property"), Where("CostItemCount", 1, kNoLimit)},

      {"TreasureChest", "Type Level", Between(1, 2)},
      {"TreasureChest", "Level", UniqueWithin("Type")},
      {"TreasureChest", "RandomLibrary1 RandomLibrary2 RandomLibrary3 RandomLibrary4 RandomLibrary5",
       Optional(IdOf("TreasureChestPool", nullptr, "RandomLibraryID"))},
      {"TreasureChestPool", "Item", IdOf("Property")},
      {"TreasureChestPool", "Num Weight", Positive()},
      {"TreasureChestPool", "Num", OneForAChip()},
      {"TreasureChestPool", "Item", ChipOfItsLibrarysQuality(),
       Where("RandomLibraryID", kChipLibraries + 1, kChipLibraries + kQualities)},

      {"GameConstants", "ID", Unique()},
      {"GameConstants", "ConstantsData", AscendingTotals(), constant(GameConstants::kStarShards)},
      {"GameConstants", "ConstantsData", Positive(), Not(constant(GameConstants::kStarShards))},
      {"GameConstants", "ConstantsData", Is("4"), constant(GameConstants::kDailyStaminaVideos)},
      {"GameConstants", "ConstantsData", Is("4"), constant(GameConstants::kDailyStaminaPurchases)},
      {"GameConstants", "ConstantsData", Is("50"), constant(GameConstants::kStaminaPrice)},

      {"Mail", "M_ID", Counting()},
      {"RoleCulture", "TexturePath", SpritePath()},
      {"Diamond", "VipTexture PlayerTexture", SpritePath()},
      {"Diamond", "MaxAp", Is("30")},
      {"Diamond", "PropsID", EmptyOr(IdOf("Property"))},
  };
}

class ContentCheckTables : public EngineTest {
 protected:
  ContentCheckTables() : EngineTest("assets") {}

  void ExpectRow(const std::string& table, int id) {
    EXPECT_TRUE(tables.Find(table, "ID", std::to_string(id))) << table << " has no row " << id;
  }

  ContentTables tables = ContentTables::Load();
};

TEST_F(ContentCheckTables, MeetEveryRule) {
  for (const std::string& finding : FindBrokenRules(tables, Rules())) ADD_FAILURE() << finding;
}

TEST_F(ContentCheckTables, AMistakeIsNamedByFileRowAndField) {
  for (const auto& [table, field, text] : std::vector<std::array<std::string, 3>>{
           {"LevelData", "CompanionMonster", "1,4242"},
           {"LevelData", "CompanionMonster", "1"},
           {"LevelData", "MatchingBOSS", "102"},
           {"LevelData", "MatchingBOSS", "1"},
           {"LevelData", "Texture", "Testure/nothing"},
           {"WavePick", "NumberCount", "0"},
           {"WavePick", "Boss", "0"},
           {"Skill", "ScriptName", "Nothing"},
           {"Skill", "SkillPath", "Prefab/Nothing"},
           {"Mail", "M_ID", "2"},
       }) {
    ContentTables broken = tables;
    ContentRow& row = broken.rows[table].front();
    row.cells[field] = text;
    EXPECT_THAT(FindBrokenRules(broken, Rules()),
                AllOf(testing::Not(IsEmpty()), Each(HasSubstr(row.place + ": " + field))));
  }
}

TEST_F(ContentCheckTables, HoldTheRowsThatTheCodeNames) {
  ExpectRow("PlayData", 1);
  ExpectRow("SignIn", 7);
  for (const int id : {16, 19, 30}) ExpectRow("Effect", id);
  for (const int id : {8, 12, 13, 14, 15, 16, 25, 26, 27}) ExpectRow("GameConstants", id);
  for (const auto& [id, waves] : GlobalConstData::EndLessCount) ExpectRow("Rewards", id);
  for (const auto& [code, id] : GlobalConstData::Exchange) ExpectRow("Rewards", id);
  EXPECT_EQ(tables.rows["TreasureChest"].size(), 4);

  ContentRows endless = tables.rows["WavePick"];
  std::erase_if(endless, Not(Where("AdaptiveLevel", WavePick::kEndlessStage)));
  ASSERT_FALSE(endless.empty());
  EXPECT_GT(endless.back().Int("Boss"), 0);
}

TEST_F(ContentCheckTables, HoldAChipOfEveryKindInEveryQuality) {
  for (int quality = 1; quality <= kQualities; ++quality) {
    for (int attribute = 0; attribute <= kAttributes; ++attribute) {
      const ContentRow* chip = tables.Find("Equipment", "ID", std::to_string(ChipId(quality, attribute)));
      EXPECT_TRUE(chip && chip->Int("ComposeID") == quality && chip->Int("AdaptProperty") == attribute)
          << "no chip of quality " << quality << " for attribute " << attribute;
    }
  }
}

// Five spare chips of a quality that synthesis takes make one of the next quality, and every chip of that quality
// can be the one made.
TEST_F(ContentCheckTables, LetSynthesisMakeEveryChipOfTheQualitiesItReaches) {
  const auto chipsOf = [&](int quality) {
    std::vector<std::string> ids;
    for (const ContentRow& chip : tables.rows["Equipment"]) {
      const ContentRow* item = tables.Find("Property", "ID", chip.Text("ID"));
      if (chip.Int("ComposeID") == quality && item && item->Int("Quality") == quality) ids.push_back(chip.Text("ID"));
    }
    return ids;
  };
  std::vector<int> reached;
  for (int quality = 1; quality <= kQualities; ++quality) {
    const std::vector<ChipPlan::Chip> five(5, {chipsOf(quality).at(0), quality});
    const std::vector<std::string> next = chipsOf(quality + 1);
    std::vector<std::string> made;
    for (int draw = 0; draw < std::max<int>(1, std::ssize(next)); ++draw) {
      const ChipPlan::Synthesis plan = ChipPlan::Plan(five, chipsOf, [&](int count) { return draw % count; });
      made.insert(made.end(), plan.made.begin(), plan.made.end());
    }
    if (made.empty()) continue;
    reached.push_back(quality + 1);
    EXPECT_EQ(made, next) << "from quality " << quality;
  }
  // Qualities 6 and 7 are never consumed, so synthesis stops at 6; the chests pay the 7th.
  EXPECT_THAT(reached, ElementsAre(2, 3, 4, 5, 6));
}

/// An enemy's template, as the code finds its parts: a body to push and a trigger on the root, the sprite and the
/// animator on child 0, the shots' origin in child 1, and a death that ends by itself, a boss's after its prize draw.
TEST_F(ContentCheckTables, EnemiesHaveThePartsThatTheCodeFinds) {
  constexpr float kPrizeDrawSeconds = 0.72f;
  const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
  shelf->SetActive(false);
  for (const ContentRow& row : tables.rows["AI"]) {
    SCOPED_TRACE(row.place);
    SceneObject& enemy = *Instantiate(Assets::Require<Template>(row.Text("AIPath")), *shelf);
    ASSERT_GE(enemy.ChildCount(), 2);
    EXPECT_TRUE(enemy.Get<RigidBody>());
    ASSERT_TRUE(enemy.Get<Collider>());
    EXPECT_TRUE(enemy.Get<Collider>()->IsTrigger());
    EXPECT_TRUE(enemy.Child(0).Get<SpriteRenderer>());
    const Ref<Animator> animator = enemy.Child(0).Get<Animator>();
    ASSERT_TRUE(animator && animator->controller);
    const AnimationController& controller = *animator->controller;
    EXPECT_NE(controller.ParameterBit("Attack"), 0u);
    ASSERT_NE(controller.ParameterBit("Death"), 0u);
    const AnimationState& death = controller.State("Death");
    EXPECT_THAT(death.behaviours, testing::Contains("AIDeath"));
    EXPECT_TRUE(death.next && death.next != &death) << "the death must lead out of itself";
    if (row.Int("Type") != 1) EXPECT_GT(death.seconds / (death.speed * animator->speed), kPrizeDrawSeconds);
    if (!row.Text("FlightEntity").empty()) {
      SceneObject& shot = *Instantiate(Assets::Require<Template>(row.Text("FlightEntity")), *shelf);
      EXPECT_TRUE(shot.GetByClassName("AI_bullte"));
      EXPECT_TRUE(shot.Get<RigidBody>());
      ASSERT_TRUE(shot.Get<Collider>());
      EXPECT_TRUE(shot.Get<Collider>()->IsTrigger());
    }
  }
  shelf->DestroyNow();
}

TEST_F(ContentCheckTables, MakeAFreshSave) {
  for (const auto& group : ExcelDataUtility::Datas()) {
    for (const auto& file : group) EXPECT_NO_THROW(Workbook::Decode(ReadFile(file))) << file;
  }
  for (const auto* path : {"EquipmentLocker/SkillValidation", "EquipmentLocker/EquipmentMatchingGem", "Play/Sign",
                           "Play/BattleAssistant", "Globals/EndLessData"}) {
    EXPECT_EQ(ShippedWorkbook(path).LastRow(), 0) << path;
  }
  EXPECT_EQ(ShippedWorkbook("Play/PlayGemstone").LastRow(), 1);
  EXPECT_EQ(ShippedWorkbook("Globals/Global").Text(3, 1), "1");
  EXPECT_EQ(tables.rows["Diamond"].size(), 1);
}

}  // namespace
