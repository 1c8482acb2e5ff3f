// Takes every shipped card and passive, for each weapon that has a `CardFigures`.

#include <map>

#include "battle/targeting.h"
#include "battle/wall.h"
#include "config/game_control.h"
#include "config/table_readers.h"
#include "skills/effects/basics_effect.h"
#include "skills/offer.h"
#include "skills/starting_weapons.h"
#include "support/upgrade_test.h"

namespace {

// Used both as the grade weapons are raised to and as the bound above which cards are left out.
constexpr int kTopGrade = 10;

using State = std::map<std::string, std::string>;

// Records whole numbers, flags and decimals as text and passes over other types, so a change to a
// text field goes unseen. Four significant digits hide float noise but keep figures such as 2.048.
void Note(State& state, const std::string& prefix, const FieldList& fields) {
  for (const Field& field : fields) {
    const std::string name = prefix + std::string(field.name);
    if (field.type == &kFieldType<int>) state[name] = std::to_string(*static_cast<int*>(field.value));
    if (field.type == &kFieldType<bool>) state[name] = std::to_string(*static_cast<bool*>(field.value));
    if (field.type == &kFieldType<float>) state[name] = fmt::format("{:.4g}", *static_cast<float*>(field.value));
  }
}

// The effect is taken by value because its fields are reached through non-const pointers. Names
// and values are paired by position, so both lists must keep the same order.
void NoteEffect(State& state, const std::string& prefix, BasicsEffect effect) {
  static const auto kNames = SplitNames("ReleaseSkill, TriggerEffect");
  Note(state, fmt::format("{}e{}.", prefix, effect.ID),
       AppendFields(effect.Fields(), kNames, effect.ReleaseSkill, effect.TriggerEffect));
}

void NoteWeapon(State& state, const std::string& prefix, BasicsSkill& w) {
  static const auto kNames = SplitNames(
      "AttackCount, TrajectoryCount, EntiyScale, advanceDivision, changeEntiy, isReflectDirection, DivisionDamage, "
      "DivisionSpeed, isRotate, ReflectBackCount, generateCount");
  Note(state, prefix,
       AppendFields(w.Fields(), kNames, w.AttackCount, w.TrajectoryCount, w.EntiyScale, w.advanceDivision,
                    w.changeEntiy, w.isReflectDirection, w.DivisionDamage, w.DivisionSpeed, w.isRotate,
                    w.ReflectBackCount, w.generateCount));
  // The tests raise the grade themselves, and it would otherwise be reported as a change made by
  // the card.
  state.erase(prefix + "FoundationGrade");
  state[prefix + "hit"] = std::to_string(w.HitAiCallBack.Count());
  state[prefix + "kill"] = std::to_string(w.HitKillCallBack.Count());
  state[prefix + "split"] = std::to_string(w.DivisionHitCallBack.Count());
  state[prefix + "death"] = std::to_string(w.DeathCallBack.Count());
  state[prefix + "spawn"] = std::to_string(!!w.ScaleObj);
  for (const EffectPtr& effect : w.Effects) {
    // Effects with the same ID share their field keys, but the list repeats the ID, so a second
    // copy still shows. The reference stays valid while `NoteEffect` inserts, as a map does not
    // move its entries.
    std::string& ids = state[prefix + "effects"];
    ids += (ids.empty() ? "" : ",") + std::to_string(effect->ID);
    NoteEffect(state, prefix, *effect);
  }
}

// Gathers all that a card may touch. The tested weapon's names have no prefix, while another
// weapon's damage appears as "w8.DamageValue", an upgrade's field as "1065.FissionInjury" and a
// cached effect's as "cache.e22.TakeDamageBonus".
State StateOf(BasicsSkill& weapon) {
  State state = {{"wall.HP", std::to_string(Wall::Instance().HP)},
                 {"wall.MaxHP", std::to_string(Wall::Instance().MaxHP)}};
  for (const SkillPtr& owned : GlobalData::PlayerData->BaseSkills) {
    NoteWeapon(state, owned.get() == &weapon ? "" : fmt::format("w{}.", owned->ID), *owned);
  }
  for (const auto* upgrades : {&weapon.advanSkills, &weapon.alreadyAdvanSkill}) {
    for (const UpgradePtr& upgrade : *upgrades) {
      if (!upgrade->Name.empty()) Note(state, fmt::format("{}.", upgrade->ID), upgrade->Fields());
    }
  }
  for (const auto& [id, row] : GlobalCacheData::GetAllEffectData()) {
    NoteEffect(state, "cache.", *GlobalCacheData::GetBasicsEffectData(id));
  }
  for (const auto& [id, row] : GlobalCacheData::GetAllBasicSkillData()) {
    // The temporary copy lives until the whole statement ends, so the field pointers remain valid
    // while `Note` reads them.
    Note(state, fmt::format("cache.s{}.", id), Skill(*GlobalCacheData::GetCurrentSkill(id)).Fields());
    state.erase(fmt::format("cache.s{}.FoundationGrade", id));
  }
  return state;
}

/// A new copy of an effect is compared with the cached one.
std::vector<std::string> Changes(const State& before, const State& after) {
  std::vector<std::string> changes;
  for (const auto& [name, value] : after) {
    // A name that is new is looked up under "cache." instead. A gained "e18.TakeDamageBonus" is
    // thus reported just when it differs from the cached effect's, or when the cache has no such
    // name. Names that vanish are not reported.
    const auto old = before.find(before.contains(name) ? name : "cache." + name);
    if (old == before.end() || old->second != value) changes.push_back(name + "=" + value);
  }
  return changes;
}

std::vector<std::string> Words(const std::string& text, char separator) {
  // Empty pieces are dropped, so an empty text or a stray comma gives no word and `Ids` never
  // parses one.
  std::vector<std::string> words = Split(text, separator);
  std::erase(words, "");
  return words;
}

std::vector<int> Ids(const std::string& text) {
  std::vector<int> ids;
  std::ranges::transform(Words(text, ','), std::back_inserter(ids), ParseInt);
  return ids;
}

const AdvanceSkillBase& RowOf(int id) { return *GlobalCacheData::GetAllAdvanceSkill().At(std::to_string(id)); }
// A row without a limit has 0 here and still counts as one level.
int LevelsOf(const AdvanceSkillBase& row) { return std::max(1, CeilToInt(row.UpgradableTimes)); }

bool IsOffered(int id) {
  // The offer is rebuilt at each call, so the answer takes account of the cards picked so far.
  GlobalData::SetSkillsData();
  return std::ranges::any_of(GlobalData::skillUps, [=](const SkillCard& card) { return card->GetID() == id; });
}

class EveryCard : public UpgradeTest, public testing::WithParamInterface<int> {
 protected:
  using Giver = SkillPtr (*)(int);

  static void GiveWeaponsNamedBy(const AdvanceSkillBase& row, Giver give) {
    for (const int id : Ids(fmt::format("{},{}", row.AffectSkill, row.PreFoundationSkills))) {
      // Skips skills that are not weapons on offer, and weapons already held.
      if (id > 0 && id <= SkillId::kLastOffered && !GlobalData::GetBaseSkill(id)) give(id);
    }
  }

  static void MeetPrerequisites(BasicsSkill& weapon, const AdvanceSkillBase& row, Giver give) {
    GiveWeaponsNamedBy(row, give);
    for (const int id : Ids(row.PreAdvancedSkills)) {
      if (GlobalData::GetAdvanceSkill(weapon, id)) continue;
      // Goes depth first, so a prerequisite's own needs are met before it is picked. The rows must
      // not name each other in a circle, since a card counts as held only after this call returns.
      MeetPrerequisites(weapon, RowOf(id), give);
      Pick(weapon, id);
    }
  }

  static std::vector<std::string> ChangesOfCard(int id) {
    const SkillPtr weapon = GiveRound(GetParam());
    MeetPrerequisites(*weapon, RowOf(id), GiveRound);
    // Taken after the prerequisites, so that their changes are not credited to the card.
    const State before = StateOf(*weapon);
    for (int level = 0; level < LevelsOf(RowOf(id)); ++level) Pick(*weapon, id);
    return Changes(before, StateOf(*weapon));
  }

  static std::vector<std::string> ChangesOfNamelessPassive() {
    const State before = StateOf(*GiveRound(GetParam()));
    Disarm();
    // The grade has to be raised before the weapon is given again. The comparison is then between
    // the weapon without and with its passive.
    GlobalCacheData::EditSkillForBattle(GetParam())->FoundationGrade = kTopGrade;
    return Changes(before, StateOf(*Give(GetParam())));
  }

  static std::vector<int> ShippedIds() {
    std::vector<int> ids;
    for (const auto& row : GameControl::GetAllSkillToAdvance(GetParam())) ids.push_back(row->ID);
    // The nameless passive goes by the weapon's own ID, which is why the figures list entries such
    // as 5 or 14.
    if (GlobalCacheData::GetAllPassiveAdvance().Contains(std::to_string(GetParam()))) ids.push_back(GetParam());
    return ids;
  }

  /// As the lobby leaves it after its last step.
  static SkillPtr GiveAtTopGrade() {
    GlobalCacheData::EditSkillForBattle(GetParam())->FoundationGrade = kTopGrade;
    for (const RowText& step : ExcelUtility::GetAllSkillUpgradingInExcel(GetParam())) {
      GlobalData::CurrentActivateSkill.push_back(ClassFactory::CreateClass<SkillUpgrading>(step)->EffectiveEffect);
    }
    return Give(GetParam());
  }

  /// Against a crowd in which half soon die.
  void Fight(float seconds) {
    // Tops the living up to 12 on a grid of four columns and three rows: the sixth spawn, number
    // 5, stands at x -1.5, z -1. Among the first 12, every third is sturdy; later ones have 60
    // health.
    for (int place = std::ssize(GlobalData::GetAllNotDeathAI()); place < 12; ++place) {
      SpawnDummy(-4.5f + 3 * (spawned_ % 4), -3.f + 2 * (spawned_ / 4 % 3),
                 spawned_ % 3 == 0 && spawned_ < 12 ? 1'000'000 : 60);
      ++spawned_;
    }
    RunSeconds(seconds);
  }

  /// Yields how often it was offered, up to one more than its limit.
  int PickWhileOffered(BasicsSkill& weapon, const AdvanceSkillBase& row) {
    int picks = 0;
    // The bound lets one pick beyond the limit through, so a card still offered then returns a
    // count above its limit instead of looping on.
    for (; picks <= LevelsOf(row) && IsOffered(row.ID); ++picks) Pick(weapon, row.ID);
    Fight(1);
    return picks;
  }

 private:
  int spawned_ = 0;
};

/// A card whose figures are listed changes just those; one added in data alone must change something.
TEST_P(EveryCard, ChangesWhatItsFiguresSay) {
  FixDice(0);
  std::vector<EffectBase> shippedEffects;
  for (const auto& [id, row] : GlobalCacheData::GetAllEffectData()) shippedEffects.push_back(*row);
  const auto changesOf = [&](int id) {
    Wall::Instance().HP = Wall::Instance().MaxHP = 1000;
    std::vector<std::string> changes = id == GetParam() ? ChangesOfNamelessPassive() : ChangesOfCard(id);
    Disarm();
    GlobalCacheData::DropBattleSkills();
    GameData::Instance().ClearPassiveSkill();
    // Cards can alter the shared effect rows, so these are written back from copies. Without this
    // and the resets above, one card's changes would leak into the next card's figures.
    for (const EffectBase& row : shippedEffects) *GlobalCacheData::GetAllEffectData().At(row.ID) = row;
    return changes;
  };
  std::vector<int> listed;
  // The search always finds an entry, because the test's parameters come from the same list.
  for (const auto& [id, changes] : std::ranges::find(CardFigures::All(), GetParam(), &CardFigures::weaponId)->cards) {
    EXPECT_THAT(changesOf(id), testing::UnorderedElementsAreArray(Words(changes, ' '))) << "card " << id;
    listed.push_back(id);
  }
  const std::vector<int> shipped = ShippedIds();
  EXPECT_THAT(listed, testing::IsSubsetOf(shipped)) << "figures of a card that is not shipped";
  for (const int id : shipped) {
    if (std::ranges::find(listed, id) == listed.end()) {
      EXPECT_THAT(changesOf(id), testing::Not(testing::IsEmpty())) << "card " << id << " changes nothing";
    }
  }
}

TEST_P(EveryCard, IsOfferedUpToItsLimitAndFightsWithoutAFault) {
  const SkillPtr weapon = GiveAtTopGrade();
  RecordList<AdvanceSkillBase> cards = GameControl::GetAllSkillToAdvance(GetParam());
  std::erase_if(cards, [](const auto& row) { return row->PreSkillLevel > kTopGrade; });
  for (const auto& row : cards) GiveWeaponsNamedBy(*row, Give);

  while (!cards.empty()) {
    // Picking one card may open others, so the search starts over after each. The assertion also
    // ends the loop when nothing left is on offer.
    const auto next = std::ranges::find_if(cards, IsOffered, &AdvanceSkillBase::ID);
    ASSERT_NE(next, cards.end()) << "card " << cards[0]->ID << " is never offered";
    const AdvanceSkillBase& row = **next;
    const bool hasLimit = row.UpgradableTimes != 0;
    // A card without a limit counts as one level and must still be offered after that, so 2 picks
    // are expected.
    EXPECT_EQ(PickWhileOffered(*weapon, row), LevelsOf(row) + !hasLimit) << "card " << row.ID;
    cards.erase(next);
  }
  for (const int id : ShippedIds()) EXPECT_TRUE(GlobalData::GetAdvanceSkill(*weapon, id)) << "nothing grants " << id;

  for (int round = 0; round < 8; ++round) Fight(2);
  EXPECT_GT(weapon->GetAttNumber(), 0);
  EndBattle();
  RunSeconds(1);
}

std::vector<int> WeaponsWithFigures() {
  std::vector<int> ids;
  for (const CardFigures& figures : CardFigures::All()) ids.push_back(figures.weaponId);
  return ids;
}

// googletest evaluates this generator when it is initialised, not during static construction, so
// the tables defined in other files are complete by then.
INSTANTIATE_TEST_SUITE_P(Weapon, EveryCard, testing::ValuesIn(WeaponsWithFigures()), testing::PrintToStringParamName());

TEST_F(UpgradeTest, EveryWeaponWithCardsHasFigures) {
  // A weapon that gains cards but has no table fails here, instead of being silently left out of
  // the parameterised tests.
  for (const auto& [key, row] : GlobalCacheData::GetAllAdvanceSkill()) {
    EXPECT_THAT(WeaponsWithFigures(), testing::Contains(row->AdaptiveSkill)) << "card " << key;
  }
}

}  // namespace
