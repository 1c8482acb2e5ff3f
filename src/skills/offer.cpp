/*
 * Decides which cards a level-up can draw, and applies the card that is taken. GetSkill rebuilds
 * the shared list skillUps from the pools of the owned weapons and from GlobalSkill, then fills
 * three cards. A taken weapon comes back through SetSkillRemoveGlobalSkill and a taken upgrade
 * through SetAdvanSkillsInPlayer, which attaches or levels up its script and notes its id.
 * IsEligible reads those notes, so an upgrade taken now can open others at the next draw.
 */
#include "skills/offer.h"

#include "battle/player.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "framework/scripts_factory.h"
#include "skills/advanced_skill.h"
#include "skills/basics_skill.h"

namespace GlobalData {
namespace {

constexpr size_t kMostWeapons = 5;
constexpr int kDrawMs = 100;

/// Either of these makes the musket's bullets split.
bool IsDivision(int upgradeId) { return upgradeId == SkillId::kDivision || upgradeId == SkillId::kOtherDivision; }

template <class Record>
std::shared_ptr<Record> FindById(const std::vector<std::shared_ptr<Record>>& records, int id) {
  const auto found = std::ranges::find(records, id, &Record::ID);
  return found == records.end() ? nullptr : *found;
}

bool HasTaken(const BasicsSkill& weapon, int id) {
  return id > 0 && std::ranges::count(weapon.alReadyUpraList, id) > 0;
}

// An empty or non-positive field asks for nothing. With PreAdvancedSkills "1001,1003", both ids
// must be in the weapon's alReadyUpraList.
bool IsEligible(const AdvancedSkill& upgrade, const BasicsSkill& weapon) {
  const auto isTaken = [&](const std::string& id) { return HasTaken(weapon, ParseInt(id)); };
  return (upgrade.PreAdvancedSkills.empty() || std::ranges::all_of(Split(upgrade.PreAdvancedSkills, ','), isTaken)) &&
         (upgrade.PreFoundationSkills <= 0 || GetBaseSkill(upgrade.PreFoundationSkills)) &&
         (upgrade.PreSkillLevel <= 0 || weapon.FoundationGrade >= upgrade.PreSkillLevel);
}

void Append(std::vector<SkillCard>& cards, const auto& more) { cards.insert(cards.end(), more.begin(), more.end()); }

/// What the lobby has unlocked is offered whatever its prerequisites.
void OfferUpgradesOf(const BasicsSkill& weapon) {
  const std::vector<UpgradePtr> eligible = GetAdvnceExcluding(weapon.advanSkills, weapon);
  for (const UpgradePtr& unlocked : weapon.unlockAd) {
    // The pool's own record is the one offered, so an unlocked upgrade that has left the pool does
    // not come back.
    const UpgradePtr upgrade = FindById(weapon.advanSkills, unlocked->ID);
    // Eligible ones are appended below; adding them here too would put them in the draw twice.
    if (upgrade && !FindById(eligible, unlocked->ID)) skillUps.push_back(upgrade);
  }
  Append(skillUps, eligible);
}

}  // namespace

Task<std::array<SkillCard, 3>> GetSkill() {
  co_await WaitTime(kDrawMs);
  SetSkillsData();
  const size_t count = skillUps.size();
  Log::Info("基础技能和进阶技能的个数:{}  time:{}", count, Time::Scale());
  Log::Info("基础技能和进阶技能的个数111:{}  time:{}   count:{}", count, Time::Scale(), count);
  std::array<SkillCard, 3> cards;
  // Fills the places that a short list leaves: A and B become A, B, A. An empty list leaves
  // default cards. From three up StartTest picks, and it must yield no more than three, since the
  // copy has no other bound.
  if (count > 0) cards.fill(skillUps[0]);
  std::ranges::copy(count < cards.size() ? skillUps : StartTest(skillUps), cards.begin());
  Log::Info("基础技能和进阶技能的个数2222:{}  time:{}", count, Time::Scale());
  co_return cards;
}

void SetSkillsData() {
  skillUps.clear();
  for (const SkillPtr& weapon : PlayerData->BaseSkills) OfferUpgradesOf(*weapon);
  Log::Info("基础技能的个数:{}", PlayerData->BaseSkills.size());
  if (PlayerData->BaseSkills.size() < kMostWeapons) Append(skillUps, GlobalSkill);
}

std::vector<UpgradePtr> GetAdvnceExcluding(const std::vector<UpgradePtr>& list, const BasicsSkill& Selfbaskill) {
  std::vector<UpgradePtr> eligible = list;
  // The list passed in is a weapon's own pool and must keep what is not eligible yet, so the
  // filter works on a copy.
  std::erase_if(eligible, [&](const UpgradePtr& upgrade) { return !IsEligible(*upgrade, Selfbaskill); });
  return eligible;
}

std::vector<SkillCard> GetAllDrawSkill() {
  std::vector<SkillCard> cards;
  for (const SkillPtr& weapon : PlayerData->BaseSkills) Append(cards, GetAdvnceExcluding(weapon->advanSkills, *weapon));
  return cards;
}

void SetSkillRemoveGlobalSkill(const SkillPtr& skill) {
  // Matched by pointer: another copy of the same row would stay in the list.
  std::erase(GlobalSkill, skill);
  if (PlayerData->BaseSkills.size() == kMostWeapons) GlobalSkill.clear();
  PlayerData->SetBasicsSkill(skill);
  ResumeBattle();
}

void SetAdvanSkillsInPlayer(const UpgradePtr& skill, const SkillPtr& basicsSkill, bool isAdd) {
  if (!Player) return;
  // Passives arrive with isAdd true while their weapon is being readied, so they neither raise the
  // shown level nor resume the battle.
  if (!isAdd) ++basicsSkill->UpCount;
  ScriptsFactory::SetObjectMonoScript(*Player, basicsSkill, skill, false, isAdd);
  if (!isAdd) ResumeBattle();
  if (!GetAdvanceSkill(*basicsSkill, skill->ID)) basicsSkill->alreadyAdvanSkill.push_back(skill);
  if (!HasTaken(*basicsSkill, skill->ID)) basicsSkill->alReadyUpraList.push_back(skill->ID);
  if (IsDivision(skill->ID)) basicsSkill->advanceDivision = true;
}

UpgradePtr GetAdvanceSkill(const BasicsSkill& baskil, int id) { return FindById(baskil.alreadyAdvanSkill, id); }

SkillPtr GetBaseSkill(int skillId) { return PlayerData ? FindById(PlayerData->BaseSkills, skillId) : nullptr; }

}  // namespace GlobalData

void ScriptsFactory::SetObjectMonoScript(SceneObject& local, const SkillPtr& basicsSkill,
                                         const UpgradePtr& advancedSkill, bool isRepeat, bool isAdd) {
  for (const Ref<ISkillInit>& script : GetScriptsByName<ISkillInit>(advancedSkill->ScriptsName)) {
    // Taking an upgrade again levels up the script that the first take attached. The match is by
    // script name and weapon, so two upgrades of one weapon with the same ScriptsName share one
    // script.
    if (!isRepeat && script->GetBasicsSkill() == basicsSkill) return script->LevelUp(false);
  }
  const Ref<Component> component = Attach<Component>(local, advancedSkill->ScriptsName);
  if (!component) return;
  // Listed before Init, and whether or not it is an ISkillInit, so that the weapon's destructor
  // removes it in either case.
  basicsSkill->scripts.push_back(component);
  if (const auto script = component.As<ISkillInit>()) script->Init(basicsSkill, {}, isAdd, advancedSkill);
}

void ScriptsFactory::SetObjectInEffect(AiBasics& hitObject, BasicsSkill& basicsSkill) {
  basicsSkill.PutEffectsOn(hitObject, false);
}

void ScriptsFactory::GetObjType(std::string_view scriptName, const SceneObject& object) {
  if (!Create(scriptName)) return Log::Info("Script type not found.");
  const Ref<Component> script = object.GetByClassName(scriptName);
  if (!script) return Log::Info("Script component not found on the object:{}", scriptName);
  const Ref<IEffectInit> effect = script.As<IEffectInit>();
  if (!effect) return Log::Info("Script component does not implement the custom interface:{}", scriptName);
  Log::Info("Found script component that implements the custom interface: {}", scriptName);
  // For a StatusEffect this gives the visual back to the pool; the component itself stays on the
  // object.
  effect->EnableEffect();
}
