#include "battle/pools.h"
#include "battle/targeting.h"
#include "engine/core/game_time.h"
#include "framework/scripts_factory.h"
#include "skills/advanced_skill.h"
#include "skills/weapons/fire_beam.h"

namespace {

/// A reflection's key in its pool is its weapon's id and this.
constexpr int kReflectionKey = 200;
/// The sweep swings this far to either side of straight ahead.
constexpr float kSwing = 30;

}  // namespace

/// The fire dragon's beam. In its first tick it may meet a reflector and send a reflection at another enemy; with the
/// sweep, a beam that has reflected then swings and re-aims, carrying its reflection. Whichever ends it first, its
/// ticks or `SustainedTime` seconds, lets its weapon charge again.
class ContinuousAttack final : public FireBeam {
 public:
  ContinuousAttack()
      : FireBeam({.critical = CriticalForm::Multiple, .knocksBack = true, .splits = true, .placesChildren = true}) {}

 private:
  void OnLaunch() override {
    FireBeam::OnLaunch();
    isStartRotate = false;
  }

  void LogAttack(Vec3 at) const override { Log::Info("火龙攻击的-attack:{}", ToString(at)); }
  void LogTicks(int num, bool init) const override { Log::Info("火龙攻击的:{}  init:{}", num, init); }

  void LogLook(const RayHit&) const override { Log::Info("isLoadRelectObj:{}", isLoadRelectObj); }

  /// A beam that has reflected reflects no more.
  void HitCallBack(const std::vector<RayHit>& hits) override {
    Log::Info("isLoadRelectObj-HitCallBack:{}", isLoadRelectObj);
    const std::optional<int> reflectsOn = isLoadRelectObj ? std::nullopt : std::optional(Layers::kReflector);
    TryReflect(hits, reflectsOn, [this](const RayHit& hit) {
      Log::Error("HitCallBack，射线检测碰撞的={}   name={}", ToString(hit.point), hit.object->Name());
      Reflect(hit.point);
    });
  }

  /// Only with the upgrade that holds the reflection's template.
  void Reflect(Vec3 c) {
    if (!adskill || !adskill->DerivedEntityObj) return;
    isLoadRelectObj = true;
    SceneObject& reflection = CallUtility::Instance().GetPrefabInID(c, {}, basicsSkill->ID + kReflectionKey, adskill);
    const Ref<ISkillInit> fire = ScriptsFactory::Attach<ISkillInit>(reflection, "FireReflect");
    for (const Ref<ISkillInit>& script : reflection.GetAll<ISkillInit>()) {
      if (script) script->Init(basicsSkill, {}, false, nullptr);
    }
    reflection.SetRotation(FromEuler({90, 0, 0}));
    reflection.SetPosition({c.x, ai->Position().y, c.z});
    Log::Info("生成的折射的物体位置:{}", ToString(reflection.Position()));
    const Ref<PoolUse> use = reflection.Get<PoolUse>();
    if (fire) fire->Attack(ai->Position(), false);
    reflectContinu = use;
    if (Sweeps()) isStartRotate = true;
  }

  /// The sweep comes first, so a re-aim that falls due in its last frame still strikes.
  void Step() override {
    if (!Use()) return;
    if (Sweeps() && isStartRotate) Sweep();
    if (Age() >= static_cast<float>(basicsSkill->SustainedTime)) End();
  }

  void Sweep() {
    if (!std::exchange(isSetParent, true) && reflectContinu) reflectContinu->Object().SetParent(Object());
    const float a = PingPong(static_cast<float>(Time::Now()) * rotateSpeed, 2 * kSwing) - kSwing;
    Object().SetRotation(FromEuler({90, 0, a}));
    _time += Time::Delta();
    if (_time >= basicsSkill->DamageInterval) {
      _time = 0;
      AgainAttack(FindAI(), 1);
    }
  }

  /// Its reflection goes back too, while it is still this beam's.
  void End() {
    if (reflectContinu) CallUtility::Instance().RecoveryPool(reflectContinu->Object(), true);
    reflectContinu = nullptr;
    RecycleAndRecharge();
  }

  void OnTicksDone() override { RecycleAndRecharge(); }

  float _time = 0;
  /// The reflection's use, which tests false once it is back in its pool.
  Ref<PoolUse> reflectContinu;
  bool isStartRotate = false;
  bool isLoadRelectObj = false;
  bool isSetParent = false;
};
REGISTER_CLASS(ContinuousAttack);

/// The beam's reflection: it strikes with the flat critical and no knock-back, never reflects, and lets no weapon
/// charge. It ends by its ticks, or with the sweep after `SustainedTime` seconds, re-aiming as it swings with the beam.
class FireReflect final : public FireBeam {
 public:
  FireReflect()
      : FireBeam({.critical = CriticalForm::Flat, .knocksBack = false, .splits = false, .placesChildren = false}) {}

 private:
  void LogTurn(Quat turned) const override { Log::Info("生成的折射的物体旋转:{}", ToString(ToEuler(turned))); }
  void LogStrike(const Blow& blow) const override {
    if (blow.isCritical) Log::Info("触发暴击");
    Log::Info("生成的火龙反射伤害的怪物:{}", blow.damage);
  }

  /// Its clock runs only while it sweeps.
  void Step() override {
    if (!Use() || !Sweeps()) return;
    _time += Time::Delta();
    if (_time >= basicsSkill->DamageInterval) {
      _time = 0;
      AgainAttack(FindAI(), 1);
    }
    _endTime += Time::Delta();
    if (_endTime >= static_cast<float>(basicsSkill->SustainedTime)) Park();
  }

  void OnTicksDone() override { Park(); }
  void Park() override { CallUtility::Instance().RecoveryPool(Object(), true); }

  float _time = 0;
  float _endTime = 0;
};
REGISTER_CLASS(FireReflect);
