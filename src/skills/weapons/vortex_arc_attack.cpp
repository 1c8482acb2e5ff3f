#include "skills/weapons/vortex_arc_attack.h"

#include "battle/battle_math.h"
#include "battle/battle_state.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "skills/weapons/weapon_entity.h"

namespace {

/// The bottom of the screen, where the wall stands, counts as off it.
constexpr float kOffsetY = 300;
constexpr float kBounceScale = 1.5f;
/// Speed 5, at 45 degrees between +x and +z.
constexpr Vec3 kStartVelocity{3.535534f, 0, 3.535534f};
/// A vortex that lasts that long runs its weapon's follow-ups then.
constexpr float kFollowUpSeconds = 10;

int Draw(std::pair<int, int> range) { return GlobalData::GetRandomValue(range.first, range.second); }

/// A whole number of degrees, or -1 on the screen.
int LeanOfEdge(Vec3 screenPoint, const EdgeLeans& leans) {
  if (screenPoint.x > kScreenSize.x) return Draw(leans.right);
  if (screenPoint.x < 0) return Draw(leans.left);
  if (screenPoint.y < kOffsetY) return Draw(leans.bottom);
  if (screenPoint.y > kScreenSize.y) return Draw(leans.top);
  return -1;
}

}  // namespace

SceneObject& GlobalData::VortexAxis() {
  if (!VortexObj) VortexObj = SceneObject::Create("VortexObj");
  return *VortexObj;
}

bool BounceOffScreenEdges(SceneObject& entity, const EdgeLeans& leans) {
  const int lean = LeanOfEdge(Camera::Main()->WorldToScreen(entity.Position()), leans);
  if (lean < 0) return false;
  SceneObject& axis = GlobalData::VortexAxis();
  axis.SetLocalRotation(FromEuler({static_cast<float>(lean), 0, 0}));
  const Vec3 normal = axis.Up();
  const Vec3 point = entity.Position();
  entity.Require<RigidBody>().SetVelocity(-kBounceScale * (point - 2 * glm::dot(point, normal) * normal));
  return true;
}

/// The vortex: it sets off at speed 5, turns at the screen's edges and strikes an enemy at every entry, for
/// `SustainedTime` seconds. Then it runs the split-hit callbacks and lets its weapon charge again.
class VortexArcAttack final : public WeaponEntity {
 public:
  VortexArcAttack()
      : WeaponEntity({.contacts = Contacts::EveryEntry,
                      .hitsDead = true,
                      .critical = CriticalForm::Multiple,
                      .effects = When::AfterDamage,
                      .followUps = FollowUps::Never,
                      .limitsPenetration = false}) {}

 private:
  void OnLaunch() override {
    PlayEffect("au_skill_15_01");
    GlobalData::VortexAxis();
  }

  /// Whatever the launch gave it.
  void OnFirstFrame() override { Object().Require<RigidBody>().SetVelocity(kStartVelocity); }

  void OnTouch(AiBasics& enemy) override {
    Log::Info("{} {}", enemy.Object().Layer(), enemy.Object().Name());
    Log::Info("攻击到敌人");
  }
  void OnObstacle(SceneObject& other) override { Log::Info("{} {}", other.Layer(), other.Name()); }

  float LifeSeconds() const override { return static_cast<float>(basicsSkill->SustainedTime); }

  /// The callbacks are told of the vortex alone, and of no enemy.
  void OnLifeEnd() override {
    basicsSkill->DivisionHitCallBack.Run(Use(), nullptr);
    RecycleAndRecharge();
  }

  /// Also in the frame of its end, after that.
  void Step() override {
    if (Use()) BounceOffScreenEdges(Object());
    if (Age() >= kFollowUpSeconds && !std::exchange(hasExecuted, true)) {
      basicsSkill->HitKillCallBack.Run(Use(), nullptr);
    }
  }

  bool hasExecuted = false;
};
REGISTER_CLASS(VortexArcAttack);
