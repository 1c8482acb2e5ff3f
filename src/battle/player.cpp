/*
 * Runs a character through one battle. `PlayerInit` puts it on its point, and from there the
 * commander goes on to `GlobalInit` while an assistant gets the skills of its stars. Damage and
 * healing act on the shared `Wall`, not on the record's own `HP`. When the wall falls, `Death`
 * hides it and reports the defeat, and `Revive` undoes that state.
 */
#include "battle/player.h"

#include "battle/battle_state.h"
#include "battle/wall.h"
#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "framework/prefab_utility.h"
#include "framework/scripts_factory.h"
#include "services/init_excel_data.h"
#include "skills/advanced_skill.h"
#include "skills/basics_skill.h"
#include "skills/starting_weapons.h"

void Player::Init() {
  // Takes at most one revival from the shared stock into this battle: a stock of 2 leaves 1 for
  // later.
  if (GlobalData::ReviveCount > 0) {
    ReviveCount = 1;
    --GlobalData::ReviveCount;
  }
  // Found before `SetEXP`, which already writes to the slider.
  slider_ = SceneObject::Require("EXP").Require<Slider>();
  SetEXP(kFirstScale);
}

void Player::PlayerInit(SceneObject& point, bool isPlayer) {
  playerEntiy = Instantiate(PrefabUtility::GetPrefabInPath(RolePath), point.Position());
  playerEntiy->SetParent(point);
  // `shared_from_this` needs the record to be owned by a `shared_ptr`.
  if (isPlayer) return GlobalData::GlobalInit(*playerEntiy, shared_from_this());
  GlobalData::AllRoleObj.push_back(playerEntiy);
  SetAdditionalSkill();
}

void Player::SetAdditionalSkill() {
  // The cap keeps the index inside `StarSkills`. With two stars, only the first two skills are
  // read.
  for (int star = 0; star < std::min(CurrentStar, kMaxStar); ++star) {
    const SkillPtr skill = GlobalCacheData::GetBasicsSkillData(StarSkills()[star], true);
    if (!skill) continue;
    if (skill->IsWeapon()) {
      BaseSkills.push_back(skill);
    } else if (ScriptsFactory::Attach<IAssistantSkill>(*playerEntiy, skill->ScriptName)) {
      // The first of that class, also when a later star has added another.
      playerEntiy->GetByClassName(skill->ScriptName).As<IAssistantSkill>()->Init(skill, *this);
    }
  }
}

void Player::SetBasicsSkill(const SkillPtr& weapon) {
  Log::Info("放入基础技能:{}", weapon->ID);
  weapon->Init();
  // The weapon is ready and in the list before the event, so listeners find both done.
  BaseSkills.push_back(weapon);
  EventCenter::TriggerEvent(SetGlobalSkillEvent{weapon});
  GlobalData::SetStartOpenAdvanSkill(*weapon);
}

std::vector<SkillCard> Player::SetCanTakeCardAdvance() const {
  std::vector<SkillCard> cards;
  for (const SkillPtr& weapon : BaseSkills)
    cards.insert(cards.end(), weapon->advanSkills.begin(), weapon->advanSkills.end());
  return cards;
}

void Player::PlayerBeWounded(int damage) {
  Wall& wall = Wall::Instance();
  wall.HP = SaturatingSubtract(wall.HP, damage);
  wall.JudgeHpChange(damage);
  // `isDeath` lets the defeat be reported once, however many blows land after it.
  if (wall.HP <= 0 && !isDeath) Death();
}

void Player::PlayerRevitalize(int hp) const {
  Wall& wall = Wall::Instance();
  // Healing stops at the maximum: 90 of 100 healed by 30 gives 100.
  wall.HP = std::min(SaturatingAdd(wall.HP, hp), wall.MaxHP);
}

void Player::Death() {
  // A listener may tear the battle down.
  const auto self = shared_from_this();
  isDeath = true;
  GlobalData::CityWall->SetActive(false);
  GlobalData::CityWall->Require<CityWallCollider>().UpdateHp();
  Log::Info("获得怪物血量-player：{}", Wall::Instance().Percent());
  // Last, because the listeners may end the battle; `isDeath` is already set by then, so a blow
  // during the report cannot bring a second one.
  GlobalData::RaiseEndReport(false);
}

void Player::Revive() {
  // Does not check that a revival is left; `GetOnRevive` tells that beforehand.
  --ReviveCount;
  isDeath = false;
  Wall& wall = Wall::Instance();
  // Half, rounded up: 101 gives 51, and a maximum of 1 gives 1 rather than a wall with nothing.
  wall.HP = wall.MaxHP - wall.MaxHP / 2;
  wall.RefreshPicture();
  GlobalData::CityWall->SetActive(true);
  Time::SetScale(GlobalBaseData::EngineSpeed);
}
