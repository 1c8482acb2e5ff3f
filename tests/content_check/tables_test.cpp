// The rules that the shipped tables and lists must meet. A new one is a line of `Rules`.

#include "content_check/tables.h"

#include "config/chip_plan.h"
#include "config/excel_data_utility.h"
#include "config/game_currency.h"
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
#include "framework/class_factory.h"
#include "skills/skill_interfaces.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Chip qualities run from 1 to this, and so the chip libraries that are checked by quality run
// from 101 to 107.
constexpr int kQualities = 7;
// Damage attributes run from 1 to this. With 0, which stands for every weapon, a quality has seven
// kinds of chip that are not bound to one weapon.
constexpr int kAttributes = 6;
// A library's quality is its id less this number, so library 103 is the one for quality 3.
constexpr int kChipLibraries = 100;
/// The rewards of the gift codes start here.
constexpr int kFirstGiftReward = 12401;
/// The level that every weapon's lobby steps reach.
constexpr int kTopWeaponLevel = 10;
// The words that the description of a chip with AdaptProperty 0 has to start with;
// SaysWhatItsChipRaises compares them exactly.
constexpr std::string_view kEveryWeapon = "所有武器";

/// 10000 + 100 x quality + kind: 1 every weapon, 1 + a the damage attribute a, 10 + w the weapon w.
int ChipId(int quality, int attribute, int weapon = 0) {
  // A weapon above 0 decides the kind and the attribute is then ignored. Quality 3 with attribute
  // 2 gives 10000 + 300 + 3 = 10303, and quality 3 with weapon 4 gives 10000 + 300 + 14 = 10314.
  // An empty weapon column, 0 or -100, falls back to the attribute.
  return 10000 + 100 * quality + (weapon > 0 ? 10 + weapon : 1 + attribute);
}

// Every stage owns four rewards in a row and its drop is the first of them, so stage 1 wants 1,
// stage 2 wants 5 and stage 3 wants 9.
Check DropRowOfItsStage() {
  return {"4 * (ID - 1) + 1",
          [](const Cell& cell) { return cell.Text() == std::to_string(4 * (cell.row.Int("ID") - 1) + 1); }};
}

// The first stage must be in chapter 1. After it the number may stay or grow by one, so chapters
// have no gaps and the stages of a chapter stand together, which NoneOrTheLastStageOfAChapter
// relies on.
Check InChapterOrder() {
  return {"the chapter of the stage before, or the next", [](const Cell& cell) {
            if (&cell.row == cell.table.data()) return cell.Text() == "1";
            // The row before is reached by stepping back from the row's own address. That works
            // only while the cell refers to an element of the table's vector and not to a copy,
            // and the test for the first row above keeps the step inside the vector.
            const int step = cell.row.Int("Chapter") - (&cell.row)[-1].Int("Chapter");
            return step == 0 || step == 1;
          }};
}

// Counts the WavePick rows whose AdaptiveLevel has the same text as the cell. Both bounds are
// included: with 10 and 20, a stage of 9 waves or of 21 fails. A stage without waves counts 0.
Check HasWaves(int least, int most) {
  return {fmt::format("a stage of {} to {} waves", least, most), [=](const Cell& cell) {
            const auto waves =
                std::ranges::count_if(cell.tables.rows.At("WavePick"), WhereText("AdaptiveLevel", cell.Text()));
            return waves >= least && waves <= most;
          }};
}

// The WavePick columns that hold enemy ids. Another column of enemies has to be added here, or
// NamedByWaves would not see the ids in it.
const std::vector<std::string> kWaveEnemies = {"StageMonstersOne", "StageMonstersTwo", "StageMonstersThree", "Boss"};

/// The ids in `fields` of the waves of one stage, or of all stages.
std::set<std::string> EnemiesOfWaves(const ContentTables& tables, const std::vector<std::string>& fields,
                                     const RowFilter& stages = nullptr) {
  // A set, so that an enemy in many waves counts once and two results can be compared without
  // regard to order.
  std::set<std::string> ids;
  for (const ContentRow& wave : tables.rows.At("WavePick")) {
    // A null filter means the waves of all stages, and it has to be tested first because calling
    // an empty std::function throws.
    if (stages && !stages(wave)) continue;
    for (const std::string& field : fields) {
      // A column that names no enemy holds 0 or -100, and text that is no number counts as 0 here.
      // None of these enters the set.
      if (TryParseInt(wave.Text(field)).value_or(0) > 0) ids.insert(wave.Text(field));
    }
  }
  return ids;
}

/// What level select shows of a stage is what its waves bring, neither more nor less.
Check TheEnemiesOfItsWaves(std::vector<std::string> fields) {
  // Both sides become sets without the ids of 0 or less, so order and repeats in the cell do not
  // matter. Waves that bring 1, 2 and 1 again are met by "1,2" and by "2,1", but not by "1" or
  // "1,2,3". A cell of -100 becomes an empty set and meets a stage whose waves name nobody in
  // these columns.
  return {"the enemies of its waves", [=](const Cell& cell) {
            std::set<std::string> named;
            for (const std::string& id : Split(cell.Text(), ',')) {
              if (TryParseInt(id).value_or(0) > 0) named.emplace(Trim(id));
            }
            return named == EnemiesOfWaves(cell.tables, fields, WhereText("AdaptiveLevel", cell.row.Text("ID")));
          }};
}

// Chapter 2 wants 102. A stage without a boss fails this check by itself, so the rule wraps it in
// EmptyOr.
Check BossOfItsChapter() {
  return {"its chapter's boss, 100 + Chapter",
          [](const Cell& cell) { return cell.Text() == std::to_string(100 + cell.row.Int("Chapter")); }};
}

// Searches the stages from the back, so the first match is the chapter's last stage. The result is
// used without a test for the end, so the check may be put only to a chapter that LevelData holds,
// as its own Chapter column does.
Check EndsInABossStage() {
  return {"a chapter whose last stage has a boss", [](const Cell& cell) {
            const ContentRows& stages = cell.tables.rows.At("LevelData");
            const auto last = std::ranges::find_if(stages.rbegin(), stages.rend(), WhereText("Chapter", cell.Text()));
            return last->Int("MatchingBOSS") > 0;
          }};
}

// Looks the cell up among the ids of the waves that `stages` lets through, bosses included.
// `waves` goes only into the message. The rules use it twice, so an enemy has to appear both in a
// stage's wave and in an endless one.
Check NamedByWaves(std::string waves, RowFilter stages) {
  return {"named by " + waves,
          [=](const Cell& cell) { return EnemiesOfWaves(cell.tables, kWaveEnemies, stages).contains(cell.Text()); }};
}

// An item with no chip row passes here, as the rule that looks its ID up in Equipment reports that
// one already. One mistake thus gives one finding and not two.
Check QualityOfItsChip() {
  return {"the chip's ComposeID", [](const Cell& cell) {
            const ContentRow* chip = cell.tables.Find("Equipment", "ID", cell.row.Text("ID"));
            return !chip || chip->Text("ComposeID") == cell.Text();
          }};
}

// Builds the id again from the row's other columns. ComposeID 1 with AdaptProperty 0 and no weapon
// gives 10101. Changing any of the three columns without renumbering the chip breaks the rule.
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
            // Says whether the first chip has to raise more than the second. With the same
            // attribute the higher quality does. With different ones the chips are compared only
            // inside one quality, and there an attribute's chip beats the one for every weapon.
            // Two different attributes of one quality are not ranked, and a chip never beats
            // itself.
            const auto beats = [](const ContentRow& chip, const ContentRow& other) {
              const int quality = chip.Int("ComposeID"), otherQuality = other.Int("ComposeID");
              const bool isGeneral = chip.Int("AdaptProperty") == 0, isOtherGeneral = other.Int("AdaptProperty") == 0;
              if (chip.Int("AdaptProperty") == other.Int("AdaptProperty")) return otherQuality < quality;
              return quality == otherQuality && isOtherGeneral && !isGeneral;
            };
            // Each pair is tried both ways, so a wrong raise shows at the weaker chip and at the
            // stronger one. Equal raises break the order too: if quality 1 raises 10 for every
            // weapon, quality 2 must raise at least 11 in whole numbers.
            return std::ranges::none_of(cell.table, [&](const ContentRow& other) {
              // Chips for a single weapon stand outside the ranking. The rule's filter keeps them
              // from being the cell, and this keeps them from being the other side.
              if (other.Int("AdaptationSkills") > 0) return false;
              const int raise = cell.row.Int("PercentChangeDamage"), otherRaise = other.Int("PercentChangeDamage");
              return (beats(cell.row, other) && raise <= otherRaise) || (beats(other, cell.row) && otherRaise <= raise);
            });
          }};
}

/// An item's text for its chip: what it strengthens and by how much, as the pop-up and the bonus list show it.
Check SaysWhatItsChipRaises() {
  // For a chip with AdaptProperty 0 that raises 15, the text must start with the words for every
  // weapon and contain "+15%". For a chip of a single weapon only the "+15%" is looked for,
  // anywhere in the text. Without a chip row the item passes, and the rule on its ID reports the
  // gap.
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
  // The commander's weapons are the Skill rows with an ID up to 100, the same range as the filter
  // `weapon` in Rules. An attribute that only assistants' skills have does not count.
  return {"0 or the attribute of a weapon", [](const Cell& cell) {
            return cell.Text() == "0" ||
                   std::ranges::any_of(cell.tables.rows.At("Skill"), [&](const ContentRow& skill) {
                     return skill.Int("ID") <= 100 && skill.Text("DamageAtfloattribute") == cell.Text();
                   });
          }};
}

/// A chip library 100 + q pays only chips of quality q.
Check ChipOfItsLibrarysQuality() {
  // Library 103 takes chips whose ComposeID is 3. Unlike QualityOfItsChip this fails when there is
  // no chip row, so fragments and other items cannot stand in these libraries.
  return {"a chip of the library's quality", [](const Cell& cell) {
            const ContentRow* chip = cell.tables.Find("Equipment", "ID", cell.Text());
            return chip && chip->Int("ComposeID") == cell.row.Int("RandomLibraryID") - kChipLibraries;
          }};
}

// Items that have no row in Equipment may have another count; that it is above 0 is left to the
// rule with Positive.
Check OneForAChip() {
  return {"1 for a chip", [](const Cell& cell) {
            return cell.Text() == "1" || !cell.tables.Find("Equipment", "ID", cell.row.Text("Item"));
          }};
}

// A part that is no number becomes 0, which fails as the first total and breaks the order further
// on. The size is tested first, so totals[0] is read only when it exists. Equal neighbours pass:
// "10,10,20,30,40" is accepted.
Check AscendingTotals() {
  return {"five ascending totals", [](const Cell& cell) {
            std::vector<int> totals;
            for (const std::string& total : Split(cell.Text(), ',')) totals.push_back(TryParseInt(total).value_or(0));
            return totals.size() == 5 && totals[0] > 0 && std::ranges::is_sorted(totals);
          }};
}

/// A reward's count beside its item: none beside none, and otherwise a count of 1 or more or "lo,hi", which draws lo
/// to hi - 2.
Check CountOfItsItem() {
  return {"empty beside an empty item, else 1 or more, or \"lo,hi\" with hi at least lo + 2", [](const Cell& cell) {
            // The item's column is the cell's own column without "Count", so "ItemOneCount" looks
            // at "ItemOne". The check fits only fields whose name ends that way.
            const std::string item = cell.field.substr(0, cell.field.size() - std::string_view("Count").size());
            // With an empty item the count must be empty as well. With an item, an empty count
            // goes on to the tests below and fails there, as -100 is less than 1.
            if (cell.row.Text(item) == kEmptyCellText) return cell.Text() == kEmptyCellText;
            const std::vector<std::string> bounds = Split(cell.Text(), ',');
            const std::optional<int> low = TryParseInt(Trim(bounds.front())), high = TryParseInt(Trim(bounds.back()));
            if (bounds.size() == 1) return low && *low >= 1;
            // The draw stops at hi - 2, so "2,4" can pay only 2 and is the narrowest range allowed
            // from 2. "2,3" would leave nothing to draw and fails.
            return bounds.size() == 2 && low && high && *low >= 1 && *high >= *low + 2;
          }};
}

/// The rows before this one that have the same `group`.
std::vector<const ContentRow*> RowsBefore(const Cell& cell, const std::string& group) {
  std::vector<const ContentRow*> before;
  for (const ContentRow& row : cell.table) {
    // Compares addresses and not contents, so rows with equal cells are still told apart. The
    // cell's row must be an element of its table, or the loop would run to the end.
    if (&row == &cell.row) break;
    if (row.Text(group) == cell.row.Text(group)) before.push_back(&row);
  }
  return before;
}

// The rows of a group need not be neighbours, since the last earlier one is looked up. With
// `first` 2, a weapon's steps must read 2, 3, 4 and so on; a step that is repeated, left out or
// moved shows at the row where the count breaks.
Check OneAboveTheRowBefore(std::string group, int first) {
  return {fmt::format("one above that of the row before of its {}, and {} in the first", group, first),
          [=](const Cell& cell) {
            const std::vector<const ContentRow*> before = RowsBefore(cell, group);
            return cell.row.Int(cell.field) == (before.empty() ? first : before.back()->Int(cell.field) + 1);
          }};
}

/// A total, which grows from row to row.
Check AboveTheRowBefore() {
  // The first row has nothing to be compared with and passes. After it an equal value fails, as
  // the total has to grow strictly.
  return {"above that of the row before", [](const Cell& cell) {
            return &cell.row == cell.table.data() || cell.row.Int(cell.field) > (&cell.row)[-1].Int(cell.field);
          }};
}

/// The release types that each class of the commander's weapons serves: 3, 6, 8 and 9 suit only classes that keep
/// their own time, and only 2, 3 and 6 strike where they are released.
const std::map<std::string, std::vector<int>, std::less<>> kReleaseTypes = {
    {"BallisticAttack", {1}},
    {"MolotovCocktail", {1, 4, 5}},
    {"GelBomb", {1, 4, 5}},
    {"PromptBulletAttack", {1, 4, 5}},
    {"BulldozerAttack", {7}},
    {"ContinuousAttack", {3}},
    {"RunAwayAttack", {1, 4, 5}},
    {"GlueMineAttack", {2}},
    {"BoomerangAttack", {5}},
    {"AerialDeliveryAttack", {2}},
    {"PersistentWanderingAttack", {3, 6}},
    {"SilkScreenAttack", {2}},
    {"DrillingMachine", {2}},
    {"HeavyMotherBoatAttack", {9}},
    {"VortexArcAttack", {8}},
    {"LittleFireDragon", {3}},
    {"MasterStroke", {2, 3}},
    {"GelPurgatory", {3}},
    {"LaserBombardment", {2, 3}},
    {"JetOilDragon", {3}},
};

// A class that is not in kReleaseTypes passes with any type, so a new weapon class is checked only
// once it has an entry there. GlueMineAttack, for example, serves 2 alone.
Check ReleaseTypeOfItsClass() {
  return {"a release type that its ScriptName serves", [](const Cell& cell) {
            const auto types = kReleaseTypes.find(cell.row.Text("ScriptName"));
            return types == kReleaseTypes.end() || std::ranges::count(types->second, cell.row.Int(cell.field)) > 0;
          }};
}

// A stage is its chapter's last when no row follows or the next row has another Chapter. The end
// is tested before stage[1] is read. If the stages 1 to 5 were chapter 1 and 6 to 10 chapter 2,
// then 5 and 10 would pass and 4 would not.
Check NoneOrTheLastStageOfAChapter() {
  return {"0 or the last stage of a chapter", [](const Cell& cell) {
            if (cell.Text() == "0") return true;
            const ContentRows& stages = cell.tables.rows.At("LevelData");
            const auto stage = std::ranges::find_if(stages, WhereText("ID", cell.Text()));
            return stage != stages.end() &&
                   (stage + 1 == stages.end() || stage[1].Text("Chapter") != stage->Text("Chapter"));
          }};
}

/// A chapter's stages share one picture, and no other chapter shows it.
Check OneForItsChapter() {
  // The two comparisons must agree: same chapter and same picture, or other chapter and other
  // picture. The row also meets itself, which holds. One wrong picture is therefore reported at
  // several rows, namely the changed one and those that it no longer agrees with.
  return {"the same as the rest of its chapter's, and unlike any other chapter's", [](const Cell& cell) {
            return std::ranges::all_of(cell.table, [&](const ContentRow& other) {
              return (other.Text("Chapter") == cell.row.Text("Chapter")) == (other.Text(cell.field) == cell.Text());
            });
          }};
}

/// A weapon can be raised in the lobby up to `level`.
Check LobbyStepsTo(int level) {
  // Only a step to exactly this level counts. Together with OneAboveTheRowBefore, which leaves no
  // gap from 2 upwards, a step to 10 means that all the steps below it are there as well.
  return {fmt::format("a weapon with a lobby step to level {}", level), [level](const Cell& cell) {
            return std::ranges::any_of(cell.tables.rows.At("SkillUpgrading"), [&](const ContentRow& step) {
              return step.Text("BasicSkill") == cell.Text() && step.Int("PostUpgradeLevel") == level;
            });
          }};
}

/// A percent raise of nothing is nothing: the weapon that a card or passive raises has damage to raise.
Check RaiseOfAWeaponWithDamage() {
  // A cell of 0, -100 or nothing raises nothing and passes. Otherwise the weapon is the row's
  // AdaptiveSkill, or for a passive, where that is 0 or less, the skill with the row's own ID. A
  // weapon without a Skill row fails. Setting the DamageValue of skill 1 to 0 is thus reported at
  // the upgrades that raise it, such as 1001.
  return {"0, or a raise of a weapon whose DamageValue is above 0", [](const Cell& cell) {
            if (cell.Text() == "0" || cell.Text() == "-100" || cell.Text().empty()) return true;
            const std::string& adaptive = cell.row.Text("AdaptiveSkill");
            const bool isPassive = cell.row.Int("AdaptiveSkill") <= 0;
            const std::string& weapon = isPassive ? cell.row.Text("ID") : adaptive;
            const ContentRow* skill = cell.tables.Find("Skill", "ID", weapon);
            return skill && skill->Int("DamageValue") > 0;
          }};
}

/// A lobby step changes only upgrades of its own weapon: its nameless passive or a row for it.
Check UpgradeOfItsWeapon() {
  // Every id in the list must pass, and an id without a row in AdvancedSkill fails. A step of
  // weapon 1 may name the passive with ID 1 or any row whose AdaptiveSkill is 1.
  return {"an upgrade of its BasicSkill", [](const Cell& cell) {
            return std::ranges::all_of(Split(cell.Text(), ','), [&](const std::string& id) {
              const ContentRow* upgrade = cell.tables.Find("AdvancedSkill", "ID", Trim(id));
              const std::string& weapon = cell.row.Text("BasicSkill");
              return upgrade && (upgrade->Text("AdaptiveSkill") == weapon || upgrade->Text("ID") == weapon);
            });
          }};
}

/// `tables` tell the rewards of the stages from the rest.
std::vector<Rule> Rules(const ContentTables& tables) {
  // These filters read a column by name, so each one fits only tables that have that column.
  // `ordinary` and `fragment` are the same test but are put to different tables, AI and Property.
  // Any Type other than 1 makes an enemy a boss here.
  const RowFilter ordinary = Where("Type", 1), boss = Not(ordinary);
  const RowFilter fragment = Where("Type", 1), chip = Where("Type", 8);
  // What is neither fragment nor chip, so that the ID ranges of the three kinds of item cover
  // every row of Property.
  const RowFilter plainItem = [=](const ContentRow& row) { return !fragment(row) && !chip(row); };
  const RowFilter commander = Where("ID", 1), assistant = Not(commander);
  // `passive` is for AdvancedSkill, where a row without a name is a weapon's own passive. `weapon`
  // and `ultimate` are ID ranges in Skill, with both ends included.
  const RowFilter passive = WhereText("Name", ""), weapon = Where("ID", 1, 100), ultimate = Where("ID", 1001, 1003);
  const RowFilter endless = Where("AdaptiveLevel", WavePick::kEndlessStage);
  const RowFilter namesUpgrades = WhereText("ScriptsName", "ThunderPassiveFour");
  // Stage s has the rewards 4s - 3 to 4s: its drop and its three star tiers.
  const int lastStarTier = 4 * static_cast<int>(tables.rows.At("LevelData").size());
  // The drop is the one with remainder 1. Stage 2 owns 5 to 8: 5 % 4 is 1, so 5 is its drop, and
  // 6, 7 and 8 are its star tiers. The limit moves with the number of stages, which is why Rules
  // needs the tables.
  const RowFilter starTier = [=](const ContentRow& row) {
    return row.Int("ID") <= lastStarTier && row.Int("ID") % 4 != 1;
  };
  // All rewards after the last star tier, and so those that sign-in and the gift codes may name.
  // Adding a stage moves this limit up by four.
  const RowFilter gift = Where("ID", lastStarTier + 1, kNoLimit);
  const auto constant = [](GameConstants::Id id) { return Where("ID", id); };
  // Upgrades that ask for a PreSkillLevel of 99 or more count as unreachable by level. One rule
  // below wants each of them that is no passive to be named as an EffectiveEffect in
  // SkillUpgrading.
  const RowFilter chain = Where("ID", 801, 899), unreachable = Where("PreSkillLevel", 99, kNoLimit);
  // The other direction: what a lobby step switches on must be a passive or an upgrade that cannot
  // be reached by level. An upgrade with an ordinary PreSkillLevel is refused there.
  const RowFilter switchedOn = [=](const ContentRow& row) { return passive(row) || unreachable(row); };
  const auto ofClass = [](std::string name) { return WhereText("ScriptName", std::move(name)); };
  // The classes whose critical hit adds the damage once for every whole hundred of CriticalHitDamage. The air drop's
  // landing adds CriticalHitDamage itself, and only an enemy handed in to it takes the multiple form.
  const RowFilter multipleCritical =
      WhereAny("ScriptName", {"PromptBulletAttack", "RunAwayAttack", "GlueMineAttack", "ContinuousAttack",
                              "VortexArcAttack", "BulldozerAttack", "DrillingMachine", "GelBomb", "SilkScreenAttack"});
  // The chests of Level 1, whose prices are fixed by Type: 50 for Type 1 and 100 for Type 2.
  const RowFilter normalChest = Where("Level", 1);
  // A rule's fields are one text separated by spaces, so these names can be passed as they are or
  // joined to more fields.
  const std::string monsters = "StageMonstersOne StageMonstersTwo StageMonstersThree";
  const std::string items = "ItemOne ItemTwo ItemThree";
  const std::string starSkills = "StarSkillOne StarSkillTwo StarSkillThree StarSkillFour StarSkillFive";

  // A cell may fall under several rules and has to meet them all; a rule with a filter says
  // nothing about the other rows. Many rules bind tables in both directions, so new content needs
  // its rows in all of them at once. A chip needs Equipment, Property and TreasureChestPool. A
  // weapon needs Skill, a nameless AdvancedSkill row with the same ID, and SkillUpgrading steps
  // from 2 to 10. An assistant needs PlayData, AssistantRisingStar and a fragment in Property.
  return {
      {"LevelData", "ID", Counting()},
      {"LevelData", "ID", HasWaves(10, 20)},
      {"LevelData", "Chapter", InChapterOrder()},
      {"LevelData", "Texture DisableTexture ChapterTexture BattleBg", SpritePath()},
      {"LevelData", "ChapterTexture BattleBg", OneForItsChapter()},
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
      {"Rewards", "GoldCoin Diamond ItemOne ItemOneCount ItemTwo ItemTwoCount", Between(0, kNoLimit), starTier},
      {"Rewards", "ItemThree", EmptyOr(IdOf("Property", Not(chip))), starTier},
      {"Rewards", "ItemOneCount ItemTwoCount ItemThreeCount", CountOfItsItem()},
      {"Rewards", "ItemOne", Optional(IdOf("Property", Not(chip))), starTier},
      {"Rewards", "ItemTwo", IdOf("Property", fragment), starTier},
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
      {"PlayData", starSkills, Optional(IdOf("Skill", weapon)), commander},
      {"PlayData", starSkills, Optional(IdOf("Skill", Not(weapon))), assistant},
      {"PlayData", "ID", Between(101, kNoLimit), assistant},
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
      {"Skill", "ID", IdOf("AdvancedSkill", passive), weapon},
      {"Skill", "ID", LobbyStepsTo(kTopWeaponLevel), weapon},
      {"Skill", "ReleaseType", ReleaseTypeOfItsClass()},
      {"Skill", "UnlockStages", NoneOrTheLastStageOfAChapter(), ultimate},
      {"Skill", "ReleaseDistance", Positive(), chain},
      {"Skill", "ID", Never(IdOf("AdvancedSkill", passive)), chain},
      {"Skill", "CriticalHitDamage", Between(100, kNoLimit), multipleCritical},
      {"Skill", "DamageInterval", Between(0.01f, 1), ofClass("ContinuousAttack")},
      {"Skill", "EjectionNumber", Between(1, kNoLimit), ofClass("RunAwayAttack")},
      {"Skill", "FlightSpeed", Between(0, 9), ofClass("PersistentWanderingAttack")},
      {"Skill", "RangeType", Is("3"), ofClass("SilkScreenAttack")},
      {"Skill", "CallNum", Between(1, 8), ofClass("HeavyMotherBoatAttack")},
      {"Skill", "SustainedTime", Between(10, kNoLimit), ofClass("VortexArcAttack")},
      {"Skill", "SustainedTime", Positive(), ofClass("ElectromagneticDebris")},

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
      {"AdvancedSkill", "TriggerSkill", Optional(IdOf("Skill", chain))},
      {"AdvancedSkill", "SkillShift", Is("")},
      {"AdvancedSkill", "ID", IdOf("SkillUpgrading", nullptr, "EffectiveEffect"), Both(Not(passive), unreachable)},
      {"AdvancedSkill", "TriggerEffect AffectEffect", Optional(IdOf("Effect"))},
      {"AdvancedSkill", "PercentageChange", RaiseOfAWeaponWithDamage()},

      {"Effect", "ID", Unique()},
      {"Effect", "ID", Between(1, 9999)},
      {"Effect", "ObjPath", TemplatePath()},
      {"Effect", "ScriptName", ClassName()},
      {"Effect", "ScriptName", Is("BurningEffect"), Where("ID", 16)},
      {"Effect", "ScriptName", Is("Corrosion"), Where("ID", 19)},
      {"Effect", "ScriptName", Is("BleedOne"), Where("ID", 30)},
      {"Effect", "PercentageBloodVolume", Positive(), Where("ID", 30)},

      {"SkillUpgrading", "ID", Unique()},
      {"SkillUpgrading", "BasicSkill", IdOf("Skill")},
      {"SkillUpgrading", "PostUpgradeLevel", OneAboveTheRowBefore("BasicSkill", 2), Where("BasicSkill", 1, 100)},
      {"SkillUpgrading", "CostItemTypes", IdOf("Property")},
      {"SkillUpgrading", "SpendGameCurrency ConsumedNumber", Positive()},
      {"SkillUpgrading", "Cooling ChangeEffectEnumeration", Is("-100")},
      {"SkillUpgrading", "AdvancedSkillChangeEffect EffectiveEffect UnlockAdvance", EmptyOr(IdOf("AdvancedSkill"))},
      {"SkillUpgrading", "AdvancedSkillChangeEffect EffectiveEffect UnlockAdvance", EmptyOr(UpgradeOfItsWeapon())},
      {"SkillUpgrading", "EffectiveEffect", EmptyOr(IdOf("AdvancedSkill", switchedOn))},
      {"SkillUpgrading", "EffectiveEffect", Is("-100"), Where("BasicSkill", 1001, 1003)},
      {"SkillUpgrading", "PostUpgradeLevel", Between(2, 10), Where("BasicSkill", 1, 100)},
      {"PrimaryCannonUpgrade", "BasicSkills", IdOf("Skill", ultimate)},
      {"PrimaryCannonUpgrade", "NumberOfColumn", Between(4, 6)},
      {"PrimaryCannonUpgrade", "CoreUpgrade Location1Upgrade Location2Upgrade Location3Upgrade",
       IdOf("SkillUpgrading")},
      {"PrimaryCannonUpgrade", "Location4Upgrade Location5Upgrade", Optional(IdOf("SkillUpgrading"))},
      {"RoleUpgrading", "BeforeLevel", Counting()},
      {"RoleUpgrading", "UpgradeExperience", AboveTheRowBefore()},
      {"RoleUpgrading", "CostItem", IdOf("Property"), Where("CostItemCount", 1, kNoLimit)},

      {"TreasureChest", "Type Level", Between(1, 2)},
      {"TreasureChest", "Level", UniqueWithin("Type")},
      // The tavern's badges show these prices.
      {"TreasureChest", "Price1", Is("50"), Both(normalChest, Where("Type", 1))},
      {"TreasureChest", "Price1", Is("100"), Both(normalChest, Where("Type", 2))},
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
      // The stamina panel shares the pop-up's daily counters and sells at the same price, with figures of its own.
      {"GameConstants", "ConstantsData", Is(std::to_string(GameCurrency::kDailyAllowance)),
       constant(GameConstants::kDailyStaminaVideos)},
      {"GameConstants", "ConstantsData", Is(std::to_string(GameCurrency::kDailyAllowance)),
       constant(GameConstants::kDailyStaminaPurchases)},
      {"GameConstants", "ConstantsData", Is(std::to_string(GlobalConstData::DiamondsBuyPhysical)),
       constant(GameConstants::kStaminaPrice)},

      {"Mail", "M_ID", Counting()},
      {"RoleCulture", "TexturePath", SpritePath()},
      {"Diamond", "VipTexture PlayerTexture", SpritePath()},
      {"Diamond", "MaxAp", Is("30")},
      {"Diamond", "PropsID", EmptyOr(IdOf("Property"))},
  };
}

// Loads all tables anew for each test, as the framework builds one fixture per test, so a test may
// change its copy freely. The base class is constructed before the member `tables`, which puts the
// engine's set-up ahead of the loading.
class ContentCheckTables : public EngineTest {
 protected:
  ContentCheckTables() : EngineTest("assets") {}

  // Does not stop the test, so one run names all the missing rows.
  void ExpectRow(const std::string& table, int id) {
    EXPECT_TRUE(tables.Find(table, "ID", std::to_string(id))) << table << " has no row " << id;
  }

  ContentTables tables = ContentTables::Load();
};

TEST_F(ContentCheckTables, MeetEveryRule) {
  // Each broken cell becomes a failure of its own, so one run lists them all. The rules are built
  // from the same tables that they are put to.
  for (const std::string& finding : FindBrokenRules(tables, Rules(tables))) ADD_FAILURE() << finding;
}

TEST_F(ContentCheckTables, AMistakeIsNamedByFileRowAndField) {
  // Each text goes into the first row of its table and must break rules at that cell alone. "102"
  // as a boss fails because the first stage has to be in chapter 1, whose boss is 101. "1" as a
  // companion can be a real enemy and is still wrong when the waves bring others too.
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
    // A fresh copy for each mistake, so that an earlier one cannot cause or hide a finding.
    ContentTables broken = tables;
    ContentRow& row = broken.rows[table].front();
    row.cells[field] = text;
    // There must be a finding, and no finding may point elsewhere, so a mistake that also upsets
    // another row belongs in the next test. testing::Not is spelled out because plain Not is the
    // row filter from checks.h.
    EXPECT_THAT(FindBrokenRules(broken, Rules(broken)),
                AllOf(testing::Not(IsEmpty()), Each(HasSubstr(row.place + ": " + field))));
  }
}

// One cell broken at a time, and where the finding is when that is another row: table, ID and field.
TEST_F(ContentCheckTables, FindAMistakeOfEachKind) {
  // `found` stays empty when the finding is at the broken cell itself. It is filled in when
  // breaking one table shows in another row, which is how the rules between tables are tried.
  struct Mistake {
    std::string table;
    int id;
    std::string field, text;
    std::tuple<std::string, int, std::string> found = {};
  };
  // Step 110 moved to weapon 2 leaves weapon 1 without a step to level 10, so the finding is at
  // skill 1. Passive 1 renumbered to 801 stands here twice, since it does two kinds of harm: chain
  // skill 801 gets a passive that it must not have, and weapon 1 loses its own. Reward 2 is a star
  // tier and reward 1 a drop, so the two fall under different rules.
  for (const Mistake& mistake : std::vector<Mistake>{
           {"Rewards", 2, "GoldCoin", "-100"},
           {"Rewards", 2, "ItemThree", "10101"},
           {"Rewards", 1, "ItemOneCount", "2,3"},
           {"Rewards", 1, "ItemOneCount", "-100"},
           {"Rewards", 2, "ItemTwo", "51"},
           {"LevelData", 2, "BattleBg", "Testure/bg/ground_scrapyard"},
           {"LevelData", 6, "ChapterTexture", "Testure/chapter/cover_meadow"},
           {"SkillUpgrading", 110, "BasicSkill", "2", {"Skill", 1, "ID"}},
           {"Skill", 1, "DamageValue", "0", {"AdvancedSkill", 1001, "PercentageChange"}},
           {"PlayData", 1, "StarSkillTwo", "211"},
           {"PlayData", 101, "StarSkillTwo", "3"},
           {"Skill", 1, "ReleaseType", "2"},
           {"Skill", 4, "CriticalHitDamage", "50"},
           {"Skill", 6, "DamageInterval", "1.5"},
           {"Skill", 7, "EjectionNumber", "0"},
           {"Skill", 11, "FlightSpeed", "12"},
           {"Skill", 12, "RangeType", "1"},
           {"Skill", 14, "CallNum", "9"},
           {"Skill", 15, "SustainedTime", "5"},
           {"Skill", 801, "ReleaseDistance", "0"},
           {"Skill", 804, "SustainedTime", "0"},
           {"Skill", 1002, "UnlockStages", "4"},
           {"AdvancedSkill", 1, "ID", "801", {"Skill", 801, "ID"}},
           {"AdvancedSkill", 1, "ID", "801", {"Skill", 1, "ID"}},
           {"AdvancedSkill", 1001, "SkillShift", "1,2"},
           {"AdvancedSkill", 1001, "PreSkillLevel", "99", {"AdvancedSkill", 1001, "ID"}},
           {"SkillUpgrading", 103, "EffectiveEffect", "1001"},
           {"SkillUpgrading", 103, "PostUpgradeLevel", "4"},
           {"SkillUpgrading", 103, "UnlockAdvance", "1021"},
           {"RoleUpgrading", 2, "UpgradeExperience", "50"},
           {"TreasureChest", 1, "Price1", "60"},
           {"TreasureChest", 3, "Price1", "90"},
           {"Effect", 16, "ScriptName", "Corrosion"},
           {"Effect", 30, "PercentageBloodVolume", "0"},
       }) {
    SCOPED_TRACE(fmt::format("{} {} {} = {}", mistake.table, mistake.id, mistake.field, mistake.text));
    ContentTables broken = tables;
    // Gives an empty text for a row that does not exist, which the assertion below turns into a
    // failure.
    const auto place = [&](const std::string& table, int id) {
      const ContentRow* row = broken.Find(table, "ID", std::to_string(id));
      return row ? row->place : "";
    };
    const auto [table, id, field] =
        std::get<0>(mistake.found).empty() ? std::tuple(mistake.table, mistake.id, mistake.field) : mistake.found;
    // Taken before the cell is changed, because a mistake may change the ID itself and the row
    // could then no longer be found by it.
    const std::string where = place(table, id);
    // Both rows must exist. Without this the search below could reach the end of the rows, and its
    // result is used at once.
    ASSERT_FALSE(where.empty() || place(mistake.table, mistake.id).empty());
    auto& rows = broken.rows[mistake.table];
    std::ranges::find_if(rows, WhereText("ID", std::to_string(mistake.id)))->cells[mistake.field] = mistake.text;
    // Other findings are allowed here, as one broken cell can upset several rows. The word "is"
    // after the field keeps a finding about ItemOneCount from passing for one about ItemOne.
    EXPECT_THAT(FindBrokenRules(broken, Rules(broken)), Contains(HasSubstr(where + ": " + field + " is")));
  }
}

TEST_F(ContentCheckTables, HoldTheRowsThatTheCodeNames) {
  ExpectRow("PlayData", 1);
  ExpectRow("SignIn", 7);
  for (const int id : {16, 19, 30}) ExpectRow("Effect", id);
  for (const int id : {8, 12, 13, 14, 15, 16, 25, 26, 27}) ExpectRow("GameConstants", id);
  // The ids come from the code's own maps, so a new entry there needs a row in Rewards before this
  // passes.
  for (const auto& [id, waves] : GlobalConstData::EndLessCount) ExpectRow("Rewards", id);
  for (const auto& [code, id] : GlobalConstData::Exchange) ExpectRow("Rewards", id);
  // A gift row that no code pays is never paid.
  for (const ContentRow& reward : tables.rows["Rewards"]) {
    const int id = reward.Int("ID");
    // Rewards below this id are paid by stages, sign-in or other means, so only those from 12401
    // up need a code.
    if (id < kFirstGiftReward) continue;
    EXPECT_TRUE(std::ranges::any_of(GlobalConstData::Exchange, [&](const auto& code) { return code.second == id; }))
        << "no gift code pays the reward " << id;
  }
  // Type and Level are each 1 or 2 and no Level repeats within a Type, so four rows mean that
  // every pairing is there.
  EXPECT_EQ(tables.rows["TreasureChest"].size(), 4);

  ContentRows endless = tables.rows["WavePick"];
  // Keeps only the endless waves, in the order of the table, so that the last row is the last
  // wave. The assertion after it has to come before back(), which needs at least one row.
  std::erase_if(endless, Not(Where("AdaptiveLevel", WavePick::kEndlessStage)));
  ASSERT_FALSE(endless.empty());
  // The last endless wave must bring a boss. An empty cell is -100 and fails.
  EXPECT_GT(endless.back().Int("Boss"), 0);
}

TEST_F(ContentCheckTables, HoldAChipOfEveryKindInEveryQuality) {
  for (int quality = 1; quality <= kQualities; ++quality) {
    // Starts at 0 for the chip of every weapon, which makes 7 x 7 = 49 chips, from 10101 to 10707.
    // Chips for a single weapon are not asked for here.
    for (int attribute = 0; attribute <= kAttributes; ++attribute) {
      // The id is computed and the row's columns are then compared with it, so a chip that has the
      // right number but the wrong quality or attribute fails too.
      const ContentRow* chip = tables.Find("Equipment", "ID", std::to_string(ChipId(quality, attribute)));
      EXPECT_TRUE(chip && chip->Int("ComposeID") == quality && chip->Int("AdaptProperty") == attribute)
          << "no chip of quality " << quality << " for attribute " << attribute;
    }
  }
}

// The code asks for these upgrades by id, for the weapon that each belongs to.
TEST_F(ContentCheckTables, HoldTheUpgradesThatTheCodeNames) {
  // Pairs of upgrade ids and the Skill ID of their weapon. When an upgrade is renumbered or given
  // to another weapon, the code that asks for it has to change together with this list.
  for (const auto& [ids, weapon] : std::vector<std::pair<std::vector<int>, int>>{{{1006, 1008, 1009}, 1},
                                                                                 {{1029}, 2},
                                                                                 {{1065}, 4},
                                                                                 {{1090}, 5},
                                                                                 {{1102, 1105, 1112}, 6},
                                                                                 {{1188}, 10},
                                                                                 {{1222, 1226, 1230}, 12},
                                                                                 {{1291}, 15}}) {
    for (const int id : ids) {
      const ContentRow* upgrade = tables.Find("AdvancedSkill", "ID", std::to_string(id));
      EXPECT_TRUE(upgrade && upgrade->Int("AdaptiveSkill") == weapon) << "no upgrade " << id << " of weapon " << weapon;
    }
  }
}

// Each assistant's weapon and buff is a star skill row that the code tells apart by SkillType.
TEST_F(ContentCheckTables, GiveEveryAssistantsClassARow) {
  // Looks only at skills above 100, past the commander's weapons. SkillType 1 makes a row a weapon
  // and any other value a buff, so a class whose row has the wrong SkillType counts as missing.
  const auto hasRow = [&](const std::string& name, bool isWeapon) {
    return std::ranges::any_of(tables.rows["Skill"], [&](const ContentRow& skill) {
      return skill.Int("ID") > 100 && skill.Text("ScriptName") == name && (skill.Int("SkillType") == 1) == isWeapon;
    });
  };
  for (const char* weapon : {"NewBallisticAttack", "ShockburstMissile", "FallenEagle", "MobileNanowalls", "BiteBall",
                             "MineLaying", "ElectricBallEje", "FistJustice", "AssistantColorfulFwheel"}) {
    EXPECT_TRUE(hasRow(weapon, true)) << weapon;
  }
  // Counts the classes found below, so that the loop cannot pass by finding none.
  int buffs = 0;
  for (const std::string& name : Classes::Names()) {
    // Makes one object of every registered class and keeps those that implement IAssistantSkill. A
    // new buff class is thus found without being listed here, unlike the weapons above.
    if (!std::dynamic_pointer_cast<IAssistantSkill>(Classes::Require(name).Make())) continue;
    ++buffs;
    EXPECT_TRUE(hasRow(name, false)) << name << " has no row whose SkillType is not 1";
  }
  // A new class that implements IAssistantSkill has to raise this number as well as get its row in
  // Skill.
  EXPECT_EQ(buffs, 16);
}

// Five spare chips of a quality that synthesis takes make one of the next quality, and every chip of that quality
// can be the one made.
TEST_F(ContentCheckTables, LetSynthesisMakeEveryChipOfTheQualitiesItReaches) {
  // A chip counts only when Equipment and Property agree on its quality. The ids keep the order of
  // Equipment, which the comparison with the chips made depends on.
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
    // Five of the same chip, the first of its quality. at(0) throws when a quality has no chip at
    // all, so an empty quality fails the test and is not passed over.
    const std::vector<ChipPlan::Chip> five(5, {chipsOf(quality).at(0), quality});
    const std::vector<std::string> next = chipsOf(quality + 1);
    std::vector<std::string> made;
    // One plan for each chip of the next quality. The picker returns draw % count, so with 7 chips
    // the draws 0 to 6 pick each of them once, in order. After quality 7 there is no next chip,
    // and the lower bound of 1 still runs one plan to see that nothing is made.
    for (int draw = 0; draw < std::max<int>(1, std::ssize(next)); ++draw) {
      const ChipPlan::Synthesis plan = ChipPlan::Plan(five, chipsOf, [&](int count) { return draw % count; });
      made.insert(made.end(), plan.made.begin(), plan.made.end());
    }
    // A quality that makes nothing is left out of `reached`, and the final list then shows where
    // synthesis stops.
    if (made.empty()) continue;
    reached.push_back(quality + 1);
    // Order and number count as well: each draw must make exactly one chip, and no chip of the
    // next quality may be left out.
    EXPECT_EQ(made, next) << "from quality " << quality;
  }
  // Qualities 6 and 7 are never consumed, so synthesis stops at 6; the chests pay the 7th.
  EXPECT_THAT(reached, ElementsAre(2, 3, 4, 5, 6));
}

/// An enemy's template, as the code finds its parts: a body to push and a trigger on the root, the sprite and the
/// animator on child 0, the shots' origin in child 1, and a death that ends by itself, a boss's after its prize draw.
TEST_F(ContentCheckTables, EnemiesHaveThePartsThatTheCodeFinds) {
  // The shortest time that a boss's death must outlast. It has to follow the length of the prize
  // draw if that changes.
  constexpr float kPrizeDrawSeconds = 0.72f;
  const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
  // Has to come before the first Instantiate, so that the copies are made under an inactive parent
  // and their scripts do not run.
  shelf->SetActive(false);
  for (const ContentRow& row : tables.rows["AI"]) {
    SCOPED_TRACE(row.place);
    SceneObject& enemy = *Instantiate(Assets::Require<Template>(row.Text("AIPath")), *shelf);
    // Stops the test here when the children are missing, because child 0 is read below without
    // another check.
    ASSERT_GE(enemy.ChildCount(), 2);
    EXPECT_TRUE(enemy.Get<RigidBody>());
    ASSERT_TRUE(enemy.Get<Collider>());
    EXPECT_TRUE(enemy.Get<Collider>()->IsTrigger());
    EXPECT_TRUE(enemy.Child(0).Get<SpriteRenderer>());
    const Ref<Animator> animator = enemy.Child(0).Get<Animator>();
    // The controller is dereferenced on the next line, so a missing one must end the test and not
    // merely be noted.
    ASSERT_TRUE(animator && animator->controller);
    const AnimationController& controller = *animator->controller;
    EXPECT_NE(controller.ParameterBit("Attack"), 0u);
    ASSERT_NE(controller.ParameterBit("Death"), 0u);
    const AnimationState& death = controller.State("Death");
    EXPECT_THAT(death.behaviours, testing::Contains("AIDeath"));
    // The state must lead on to another one. Without a next state, or with itself as the next, the
    // death would not end.
    EXPECT_TRUE(death.next && death.next != &death) << "the death must lead out of itself";
    // The time on screen is the state's length divided by both speeds. A death of 1.2 seconds at
    // state speed 1.5 and animator speed 1 lasts 0.8 seconds and passes; at state speed 2 it lasts
    // 0.6 and fails. Ordinary enemies, of Type 1, have no such limit.
    if (row.Int("Type") != 1) EXPECT_GT(death.seconds / (death.speed * animator->speed), kPrizeDrawSeconds);
    // An enemy without a FlightEntity has no shots, so there is nothing to build. Otherwise the
    // shot needs its script, a body and a trigger on its root.
    if (!row.Text("FlightEntity").empty()) {
      SceneObject& shot = *Instantiate(Assets::Require<Template>(row.Text("FlightEntity")), *shelf);
      EXPECT_TRUE(shot.GetByClassName("AI_bullte"));
      EXPECT_TRUE(shot.Get<RigidBody>());
      ASSERT_TRUE(shot.Get<Collider>());
      EXPECT_TRUE(shot.Get<Collider>()->IsTrigger());
    }
  }
  // Takes down all the enemies and shots at once, since they were all made under this one parent.
  shelf->DestroyNow();
}

TEST_F(ContentCheckTables, MakeAFreshSave) {
  for (const auto& group : ExcelDataUtility::Datas()) {
    // Goes on after a file that cannot be decoded, so all the bad ones are named in one run.
    for (const auto& file : group) EXPECT_NO_THROW(Workbook::Decode(ReadFile(file))) << file;
  }
  for (const auto* path : {"EquipmentLocker/SkillValidation", "EquipmentLocker/EquipmentMatchingGem", "Play/Sign",
                           "Play/BattleAssistant", "Globals/EndLessData"}) {
    // These workbooks must have 0 as their last row. A row left in one of them, for example after
    // trying the game out, would become part of every fresh save and fails here.
    EXPECT_EQ(ShippedWorkbook(path).LastRow(), 0) << path;
  }
  EXPECT_EQ(ShippedWorkbook("Play/PlayGemstone").LastRow(), 1);
  EXPECT_EQ(ShippedWorkbook("Globals/Global").Text(3, 1), "1");
  // The first wallet is a single row; a second one fails here even if it meets all the rules.
  EXPECT_EQ(tables.rows["Diamond"].size(), 1);
}

}  // namespace
