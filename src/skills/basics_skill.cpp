/*
 * Readies a weapon record for battle, keeps its upgrade lists and puts its status effects on
 * enemies. Init resets the run-time values; the passives then go through AdvancedSkill::SetData
 * into GlobalData, which attaches their scripts and writes back to the weapon's lists, and after
 * that the pool of upgrades is filled. The weapon holds its upgrades by shared pointer, and they
 * point back weakly. Init hands out shared_from_this, so a shared pointer must already own the
 * record.
 */
#include "skills/basics_skill.h"

#include "battle/ai_basics.h"
#include "config/game_control.h"
#include "engine/core/log.h"
#include "framework/scripts_factory.h"
#include "skills/advanced_skill.h"
#include "skills/effects/status_effect.h"
#include "skills/offer.h"

namespace {

constexpr float kWheelScale = 0.2f;

template <class T>
void AddOnce(std::vector<T>& list, const T& entry) {
  if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

void EraseFirst(std::vector<UpgradePtr>& upgrades, int id) {
  const auto found = std::ranges::find(upgrades, id, &AdvancedSkill::ID);
  if (found != upgrades.end()) upgrades.erase(found);
}

}  // namespace

BasicsSkill::~BasicsSkill() {
  for (const Ref<Component>& script : scripts) {
    if (script) script->Remove();
  }
}

void BasicsSkill::Init() {
  SkillObject = PrefabUtility::GetSkillPrefab(SkillPath);
  // Every run-time value starts afresh, also on a record readied before, and before the passives change any of them.
  startAttack = false;
  AttackCount = TrajectoryCount = 1;
  // The cooldown starts full, so SetGlobalTime reads 100 and the first firing has none to wait
  // for.
  times = SkillCooldown;
  ReflectBackCount = 0;
  attNumber = 0;
  UpCount = 1;
  AttNumber = DamageValue;
  detections_.clear();
  advanSkills.clear();
  alreadyAdvanSkill.clear();
  alReadyUpraList.clear();
  HitAiCallBack.Clear();
  DeathCallBack.Clear();
  Effects.clear();
  isReflectDirection = isRotate = false;
  OpenStrafingStep = 0;
  if (ID == SkillId::kWheel) EntiyScale = kWheelScale;
  unlockAd = GameControl::SetGameNeedPassiveSkill(ID, FoundationGrade);
  // EraseFirst and the offer read the ID through these pointers, so a null must not stay in the
  // list.
  std::erase(unlockAd, nullptr);
  ApplyPassives();
  FillPickPool();
  if (TriggerEffect > 0) SetEffects(GlobalCacheData::GetBasicsEffectData(TriggerEffect));
}

void BasicsSkill::ApplyPassives() {
  for (const UpgradePtr& passive : GameControl::GetAllPassiveSkill(ID)) {
    passive->Init();
    // SetData reaches the weapon through this link and does nothing without it, so the link comes
    // first.
    passive->SetBaseParentSkill(shared_from_this());
    passive->SetData(true);
  }
}

void BasicsSkill::FillPickPool() {
  for (const auto& row : GameControl::GetAllSkillToAdvance(ID)) {
    const UpgradePtr upgrade = GlobalCacheData::GetIdToAdvanceStrData(std::to_string(row->ID), true);
    if (!upgrade) continue;
    upgrade->SetBaseParentSkill(shared_from_this());
    advanSkills.push_back(upgrade);
  }
}

void BasicsSkill::SetData(bool) { GlobalData::SetSkillRemoveGlobalSkill(shared_from_this()); }

void BasicsSkill::RemoveAdvancedSkill(const AdvancedSkill& advancedSkill) {
  // Copied because advancedSkill is a reference, and the erasures below may release the last
  // pointer that keeps it alive.
  const int id = advancedSkill.ID;
  Log::Info("如果升级次数为0删除此进阶技能，无法抽取:{}", id);
  EraseFirst(advanSkills, id);
  EraseFirst(unlockAd, id);
  std::erase(alReadyUpraList, id);
}

void BasicsSkill::SetEffects(const EffectPtr& effect) {
  if (effect) AddOnce(Effects, effect);
}

void BasicsSkill::PutEffectsOn(AiBasics& enemy, bool becomeLatest) {
  if (!enemy.IsAlive()) return;
  // Settled before any is put on: putting one on may add to the list, and put more on the enemy.
  std::vector<EffectPtr> due;
  for (const EffectPtr& effect : Effects) {
    // Checked before anything is put on: two records of one class can both go on in the same call,
    // and a later call adds neither while one of them remains.
    if (const ComponentClass* type = effect->Type(); type && !enemy.Object().GetByClass(*type)) due.push_back(effect);
  }
  for (const EffectPtr& effect : due) {
    // A paralysis applies the weapon's effects itself, from inside this walk.
    if (StatusEffect::IsOn(enemy, effect)) continue;
    const Ref<Component> script = enemy.Object().Add(*effect->Type());
    // Set before Init, since a paralysis puts on further effects from there, and the last of those
    // must stay the enemy's latest.
    if (becomeLatest) enemy.basicseffect = effect;
    // The class knows where its components hold the interface: a cast to it walks the hierarchy at every blow.
    if (auto* effectScript = script->Class().Cast<IEffectInit>(*script)) effectScript->Init(effect, shared_from_this());
  }
}

void GlobalSkillData::AddOperationSimilarEffect(BasicsSkill& basicsSkill, const UpgradePtr& advancedSkill, int num) {
  AddOnce(basicsSkill.SimilarAdhesiveAdvancedSkill[num], advancedSkill);
}

void AdvancedSkill::Init() {
  if (UpgradableTimes < 0) UpgradableTimes = 1;
  SkillChange.clear();
  const std::vector<std::string> parts = Split(SkillShift, ',');
  // "3,5" gives {3, 5}, while a lone "3" leaves the list empty.
  if (parts.size() > 1) std::ranges::transform(parts, std::back_inserter(SkillChange), ParseInt);
}

void AdvancedSkill::SetBaseParentSkill(const SkillPtr& weapon) {
  DerivedEntityObj = PrefabUtility::GetSkillPrefab(DerivedEntity);
  basicsSkill = weapon;
}

void AdvancedSkill::SetData(bool isAdd) {
  if (const SkillPtr weapon = basicsSkill.lock()) GlobalData::SetAdvanSkillsInPlayer(shared_from_this(), weapon, isAdd);
}
