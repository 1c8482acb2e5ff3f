/*
 * Gives weapon entities the steps that several of them need on top of the striker's own catching:
 * hitting an enemy that is handed in, ending a shot, laying out child objects and drifting. The
 * steps read the shot's `basicsSkill`, and the layout ones rely on the order of the object's
 * children.
 */
#include "skills/weapons/weapon_entity.h"

#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "skills/advanced_skill.h"
#include "skills/offer.h"

namespace {

constexpr int kSmallRing = 5;
constexpr int kLargeRing = 8;
constexpr float kLargeRingAbove = 2.5f;
constexpr float kDriftSpeed = 5;

}  // namespace

void WeaponEntity::CatchHandedIn(const Enemy& enemy, CriticalForm critical) {
  Blow blow = BlowAt(enemy);
  blow.Roll(critical).Run(basicsSkill->HitAiCallBack).HookDeathCallbacks();
  PlayOwnSound(Object());
  StartRoutine(LandLater(blow));
  OnHit(blow);
}

void WeaponEntity::RecycleAndRecharge() {
  Recycle();
  basicsSkill->SetTime();
}

void WeaponEntity::ShowOtherModel(bool isOther) const {
  Object().Child(0).SetActive(!isOther);
  Object().Child(1).SetActive(isOther);
}

void WeaponEntity::LayRing() const {
  const float radius = basicsSkill->SkillRange;
  const int count = radius > kLargeRingAbove ? kLargeRing : kSmallRing;
  // Visits all eight marks and not just those in use, so a reused entity whose range has shrunk
  // hides marks 6 to 8. Five marks stand 72 degrees apart, the first towards +z.
  for (int k = 0; k < kLargeRing; ++k) {
    SceneObject& mark = Object().Child(k + 1);
    const float angle = glm::radians(360.f / count * k);
    mark.SetPosition(Position() + Vec3(std::sin(angle), 0, std::cos(angle)) * radius);
    mark.SetActive(k < count);
  }
}

bool WeaponEntity::FireSkillOfUpgrade(int upgradeId) const {
  const UpgradePtr upgrade = GlobalData::GetAdvanceSkill(*basicsSkill, upgradeId);
  if (!upgrade) return false;
  for (int i = 0; i < upgrade->TriggerSkillNum; ++i) GlobalData::FireChain(upgrade->TriggerSkill, GlobalData::Player);
  return true;
}

void WeaponEntity::Drift() {
  if (!basicsSkill->isReflectDirection) return;
  const Vec3 point = Camera::Main()->WorldToScreen(Position());
  for (const int axis : {0, 1}) {
    // The drift starts as (1, 0), so a flip of y changes nothing and the motion stays along x.
    if (point[axis] < 0 || point[axis] > kScreenSize[axis]) drift_[axis] = -drift_[axis];
  }
  Object().Translate({drift_ * kDriftSpeed * Time::Delta(), 0});
}
