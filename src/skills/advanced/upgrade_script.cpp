/*
 * Runs an upgrade's steps on its weapon, level by level. `Init` and `LevelUp` both end in
 * `SetObjectData`, which records the upgrade, performs the steps and then counts the level. The
 * weapon is held weakly, so nothing runs once it is gone.
 */
#include "skills/advanced/upgrade_script.h"

using Upgrades::Counts;

void Upgrades::Run(const Steps& steps, const Cue& cue) {
  for (const Step& step : steps) step(cue);
}

Upgrades::Family::Family(std::initializer_list<Row> rows) {
  for (const Row& row : rows) Classes::Register<UpgradeScript>(row.className, row.counts, row.level);
}

UpgradeScript::UpgradeScript(Counts counts, Upgrades::Steps level) : counts_(counts), level_(std::move(level)) {}

void UpgradeScript::Init(const SkillPtr& type, Vec3 pos, bool isAdded, const UpgradePtr& newType) {
  basicsSkill_ = type;
  advancedSkill_ = newType;
  targetPos = pos;
  isAdd = isAdded;
  if (type) atGrant = *type;
  SetObjectData();
}

void UpgradeScript::LevelUp(bool isAdded) {
  // With `IfFirstPicked`, the value from `Init` stays and decides for all later levels whether
  // they count.
  if (counts_ != Counts::IfFirstPicked) isAdd = isAdded;
  SetObjectData();
}

void UpgradeScript::SetObjectData() {
  const SkillPtr weapon = basicsSkill_.lock();
  if (!weapon || !advancedSkill_) return;
  // Copied before the steps, since they may change the upgrade's own record.
  atLevels.push_back(*advancedSkill_);
  Perform(level_);
  CountLevel(*weapon);
}

void UpgradeScript::Perform(const Upgrades::Steps& steps, const Place& entity, const Enemy& enemy) {
  const SkillPtr weapon = basicsSkill_.lock();
  if (weapon && advancedSkill_) Upgrades::Run(steps, {*this, *weapon, *advancedSkill_, entity, enemy});
}

void UpgradeScript::OnFrame() {
  if (!eachFrame.empty()) Perform(eachFrame);
}

void UpgradeScript::CountLevel(BasicsSkill& weapon) {
  if (counts_ == Counts::Never) return;
  if (counts_ == Counts::EveryLevel || !isAdd) ++skillCount;
  if (advancedSkill_->UpgradableTimes <= skillCount) weapon.RemoveAdvancedSkill(*advancedSkill_);
}
