#include "battle/pools.h"
#include "battle/targeting.h"
#include "skills/advanced_skill.h"
#include "skills/offer.h"
#include "skills/weapons/fire_beam.h"

namespace {

constexpr int kSpreadingUpgrade = 1112;
/// The one weapon whose little dragon reports where it reflects.
constexpr int kReportedReflection = 3;

}  // namespace

/// A dragon that breathes fire along three rays. It strikes with the flat critical and no knock-back, runs no
/// callbacks and never sweeps. When the middle ray of its first tick meets its kind of surface and the weapon has
/// reflections, a second dragon of the same weapon breathes from that point at another enemy, and reflects no further.
/// Its ticks end with its use, and its end, or an aim at the origin, lets the weapon charge again.
class FireDragonBreath : public FireBeam {
 protected:
  explicit FireDragonBreath(int reflectsOn)
      : FireBeam({.critical = CriticalForm::Flat,
                  .knocksBack = false,
                  .splits = false,
                  .placesChildren = false,
                  .endsWithUse = true}),
        reflectsOn_(reflectsOn) {}

  /// Where the second dragon starts, from the ray's hit.
  virtual Vec3 SpawnPoint(const RayHit& hit) const { return hit.point; }
  virtual void LogReflection(const RayHit&) const {}

  void OnLaunch() override {
    ais.clear();
    detections.clear();
  }

 private:
  bool Sweeps() const final { return false; }
  void OnNothingToAim() final { RecycleAndRecharge(); }
  void OnTicksDone() final { RecycleAndRecharge(); }

  void HitCallBack(const std::vector<RayHit>& hits) final {
    TryReflect(hits, reflectsOn_, [this](const RayHit& surface) {
      LogReflection(surface);
      const Vec3 at = SpawnPoint(surface);
      SceneObject& next = SkillPoolUtility::Instance().GetPrefabInID(basicsSkill, at);
      next.SetRotation(FromEuler({90, 0, 0}));
      next.SetPosition({at.x, ai->Position().y, at.z});
      if (const auto dragon = next.Get<ISkillInit>()) dragon->Attack(ai->Position(), false);
    });
  }

  int reflectsOn_;
};

/// The chain skill's little dragon, placed by its launcher at the firing point. It reflects off the screen's edges.
class LittleFireDragon final : public FireDragonBreath {
 public:
  LittleFireDragon() : FireDragonBreath(Layers::kEdge) {}

 private:
  void LogTurn(Quat turned) const override {
    float degrees = glm::degrees(glm::eulerAngles(turned).z);
    if (degrees < 0) degrees += 360;
    Log::Info("物体的旋转:{}", degrees);
  }
  void LogStrike(const Blow& blow) const override {
    if (blow.isCritical) Log::Info("触发暴击");
  }
  void LogReflection(const RayHit& hit) const override {
    if (basicsSkill->ID == kReportedReflection)
      Log::Error("HitCallBack，射线检测碰撞的={}   name={}", ToString(hit.point), hit.object->Name());
  }

  /// The far edge stands behind the field, so a dragon from it starts a little nearer.
  Vec3 SpawnPoint(const RayHit& hit) const override {
    return hit.object->Name() == "Cube (4)" ? hit.point - Vec3(0, 0, 1.5f) : hit.point;
  }
};
REGISTER_CLASS(LittleFireDragon);

/// An assistant's jet of burning oil, sprayed from the shooter's feet. It reflects off the reflectors; with upgrade
/// 1102 its jet is thicker, and with 1112 every dragon fires that upgrade's chain skill.
class JetOilDragon final : public FireDragonBreath {
 public:
  JetOilDragon() : FireDragonBreath(Layers::kReflector) {}

 private:
  void OnLaunch() override {
    FireDragonBreath::OnLaunch();
    GenerateNewLaser();
    SetBool("Thicken", GlobalData::GetAdvanceSkill(*basicsSkill, kThickerUpgrade) != nullptr);
  }

  void GenerateNewLaser() const {
    if (GlobalData::GetAdvanceSkill(*basicsSkill, kSpreadingUpgrade)) Log::Info("触发火龙蔓延 1112");
    FireSkillOfUpgrade(kSpreadingUpgrade);
  }

  void LogAttack(Vec3) const override { Log::Info("章鱼烧的喷射油龙"); }
  void LogTicks(int num, bool) const override { Log::Info("章鱼烧的喷射油龙-Attack:{}", num); }
  /// It shows its end by its sound alone.
  void OnLastTick() override {}
  void LogReflection(const RayHit& hit) const override {
    if (basicsSkill->ID == SkillId::kJetOilDragon)
      Log::Error("喷射油龙-HitCallBack，射线检测碰撞的={}   name={}", ToString(hit.point), hit.object->Name());
  }
};
REGISTER_CLASS(JetOilDragon);
