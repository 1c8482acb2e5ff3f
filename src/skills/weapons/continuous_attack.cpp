#include "battle/battle_state.h"
#include "battle/pools.h"
#include "battle/targeting.h"
#include "config/global_cache_data.h"
#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers.h"
#include "framework/scripts_factory.h"
#include "skills/advanced_skill.h"
#include "skills/offer.h"
#include "skills/weapons/weapon_entity.h"

namespace {

constexpr int kThickerUpgrade = 1102;
constexpr int kReflectionUpgrade = 1105;
/// A reflection's key in its pool is its weapon's id and this.
constexpr int kReflectionKey = 200;
constexpr const char* kThickSprite = "AnimatorTest/Skill/3/Skills_jiguang_001";

/// The rays fly a little above the aim point.
constexpr float kAimAbove = 0.1f;
constexpr int kAfterLastTickMs = 200;
/// The sweep swings this far to either side of straight ahead.
constexpr float kSwing = 30;

/// The whole part of the text, as the constants table writes numbers; 0 when it has none.
float ParseFloat(const std::string& text) {
  try {
    return std::stof(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

/// A beam of fire that stands where it is put, turned toward its aim, and strikes every enemy that one of its three
/// parallel rays crosses, once a tick, for `SustainedTime` ticks of `DamageInterval` real seconds. It has no trigger.
///
/// Its ticks go on when its use has ended, from the origin and along the directions that they hold, but then leave its
/// object alone; they end with the battle.
class FireBeam : public WeaponEntity {
 public:
  void Attack(Vec3 point, bool init) override {
    if (const auto sound = Object().Get<AudioSource>()) sound->Play();
    LogAttack(point);
    if (!Aim(point)) return;
    AttackAi(basicsSkill->SustainedTime, init);
    const Quat turned = FromToRotation(Object().Up(), v) * Object().Rotation();
    Object().SetRotation(turned);
    LogTurn(turned);
  }

 protected:
  struct Form {
    CriticalForm critical;
    bool knocksBack;
    /// It runs the split-hit callbacks once, at its first ray that crosses anything.
    bool splits;
    bool placesChildren;
  };

  explicit FireBeam(const Form& form) : form_(form) {}

  virtual void LogAttack(Vec3) const {}
  virtual void LogTicks(int, bool) const {}
  virtual void LogTurn(Quat) const {}
  virtual void LogStrike(const Blow&) const {}
  virtual void HitCallBack(const std::vector<RayHit>&) {}
  /// After its last tick, and 200 ms, while its use lasts: unless it sweeps, it goes back to its pool.
  virtual void OnTicksDone() = 0;

  /// A shot of `num` ticks at a fresh aim, which also redirects the later ticks of those that still run.
  void AgainAttack(Vec3 point, int num) {
    if (const auto sound = Object().Get<AudioSource>()) sound->Play();
    if (Aim(point)) AttackAi(num, true);
  }

  /// The enemy nearest to the commander that it has not struck, or else one that it has, or else the commander.
  Vec3 FindAI() const {
    if (const Enemy enemy = GlobalData::GetAiNearly({}, detections, false, 0)) return enemy->Position();
    return GlobalData::Player ? GlobalData::Player->Position() : Vec3();
  }

  bool Sweeps() const { return basicsSkill->isRotate; }

  void OnLaunch() override {
    ais.clear();
    detections.clear();
    if (const auto speed = GlobalCacheData::GetGameConstantsData(GameConstants::kSweepDegreesPerSecond))
      rotateSpeed = ParseFloat(speed->ConstantsData);
    SceneObject& picture = Object().Child(0);
    _animator = picture.Get<Animator>();
    const bool isThick = GlobalData::GetAdvanceSkill(*basicsSkill, kThickerUpgrade) != nullptr;
    if (_animator) _animator->SetBool("Thicken", isThick);
    if (isThick) {
      if (const auto renderer = picture.Get<SpriteRenderer>()) renderer->sprite = Sprite::FromResource(kThickSprite);
    }
    if (form_.placesChildren) {
      picture.SetLocalPosition(isThick ? Vec3(0.5f, 10.22f, -0.7f) : Vec3(0.5f, -0.18f, -0.67f));
      Object().Child(1).SetLocalPosition(isThick ? Vec3(0.5f, -0.05f, -1.24f) : Vec3(0.56f, -0.2f, -0.81f));
    }
    PlayEffect("au_skill_06_01");
    adskill = GlobalData::GetAdvanceSkill(*basicsSkill, kReflectionUpgrade);
  }

  /// Ends the use; the code that called it runs on.
  virtual void Park() { Recycle(); }

  Vec3 point;
  Vec3 left;
  Vec3 right;
  Vec3 localLeft;
  Vec3 localRught;
  Vec3 v;
  Vec3 v1;
  Vec3 v2;
  std::vector<Enemy> ais;
  Enemy ai;
  std::vector<RayHit> hits1;
  Ref<Animator> _animator;
  std::vector<Enemy> detections;
  bool isHitAI = false;
  float rotateSpeed = 0;
  UpgradePtr adskill;

 private:
  /// Whether there is anything to aim at.
  bool Aim(Vec3 at) {
    if (glm::dot(at, at) < 1e-10f) return false;
    SetTrigger("Attack'");
    point = at;
    const Vec3 p = Position();
    const float range = basicsSkill->SkillRange;
    const float h = at.y + kAimAbove;
    left = {at.x - range, h, at.z};
    right = {at.x + range, h, at.z};
    localLeft = {p.x - range, h, p.z};
    localRught = {p.x + range, h, p.z};
    v = Normalized({at.x - p.x, at.y - h, at.z - p.z});
    v1 = Normalized(left - localLeft);
    v2 = Normalized(right - localRught);
    return true;
  }

  /// The ticks. They wait in real time, and hold while the game is paused.
  Task<> AttackAi(int num, bool init) {
    ais.clear();
    const Vec3 origin = Position();
    const Place use = Use();
    LogTicks(num, init);
    const int intervalMs = TruncateToInt(basicsSkill->DamageInterval * 1000);
    for (int tick = 0; tick < num; ++tick) {
      hits1 = Cast(origin, v);
      ProcessHits(hits1);
      ProcessHits(Cast(localLeft, v1));
      ProcessHits(Cast(localRught, v2));
      if (tick == 0 && init && use) HitCallBack(hits1);
      co_await GlobalData::WaitTime(intervalMs);
      co_await GlobalData::WaitWhilePaused();
      ais.clear();
    }
    if (!use) co_return;
    SetTrigger("Death'");
    if (const auto sound = Object().Get<AudioSource>()) sound->Stop();
    co_await GlobalData::WaitTime(kAfterLastTickMs);
    if (use && !Sweeps()) OnTicksDone();
  }

  /// A ray without a direction hits nothing.
  static std::vector<RayHit> Cast(Vec3 from, Vec3 direction) {
    if (IsZero(direction)) return {};
    return Physics::RaycastAll(from, direction);
  }

  void ProcessHits(const std::vector<RayHit>& hits) {
    for (const RayHit& hit : hits) {
      if (!hit.object || hit.object->Layer() != Layers::kEnemy) continue;
      const Enemy enemy = AiBasics::Of(*hit.object);
      if (!enemy || std::ranges::find(ais, enemy) != ais.end()) continue;
      if (std::ranges::find(detections, enemy) == detections.end()) detections.push_back(enemy);
      Blow blow = BlowAt(enemy);
      blow.Roll(form_.critical).Deal();
      LogStrike(blow);
      if (form_.knocksBack) {
        Log::Info("独轮冲锋击退:{}", basicsSkill->Repel);
        blow.KnockBack();
      }
      blow.PutEffectsIfAlive();
      ais.push_back(enemy);
    }
    if (form_.splits && !hits.empty() && !isHitAI && basicsSkill->DivisionHitCallBack.Count() > 0) {
      isHitAI = true;
      basicsSkill->DivisionHitCallBack.Run(Use(), nullptr);
    }
  }

  Form form_;
};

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

  void HitCallBack(const std::vector<RayHit>& hits) override {
    Log::Info("isLoadRelectObj-HitCallBack:{}", isLoadRelectObj);
    for (const RayHit& hit : hits) {
      Log::Info("isLoadRelectObj:{}", isLoadRelectObj);
      if (isLoadRelectObj || !hit.object || hit.object->Layer() != Layers::kReflector) continue;
      if (basicsSkill->ReflectBackCount <= 0) return;
      ai = GlobalData::GetAiInDestance(point, {}, 1);
      if (!ai) return;
      Log::Error("HitCallBack，射线检测碰撞的={}   name={}", ToString(hit.point), hit.object->Name());
      return Reflect(hit.point);
    }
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

  void Step() override {
    if (!Use() || !Sweeps() || !isStartRotate) return;
    if (!std::exchange(isSetParent, true) && reflectContinu) reflectContinu->Object().SetParent(Object());
    const float a = PingPong(static_cast<float>(Time::Now()) * rotateSpeed, 2 * kSwing) - kSwing;
    Object().SetRotation(FromEuler({90, 0, a}));
    _time += Time::Delta();
    if (_time >= basicsSkill->DamageInterval) {
      _time = 0;
      AgainAttack(FindAI(), 1);
    }
  }

  float LifeSeconds() const override { return static_cast<float>(basicsSkill->SustainedTime); }

  /// Its reflection goes back too, while it is still this beam's.
  void OnLifeEnd() override {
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

  void Step() override {
    if (!Use() || !Sweeps()) return;
    _time += Time::Delta();
    if (_time >= basicsSkill->DamageInterval) {
      _time = 0;
      AgainAttack(FindAI(), 1);
    }
  }

  float LifeSeconds() const override {
    return Sweeps() ? static_cast<float>(basicsSkill->SustainedTime) : kNoLifeLimit;
  }
  void OnLifeEnd() override { Park(); }
  void OnTicksDone() override { Park(); }
  void Park() override { CallUtility::Instance().RecoveryPool(Object(), true); }

  float _time = 0;
};
REGISTER_CLASS(FireReflect);
