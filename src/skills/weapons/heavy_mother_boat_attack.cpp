#include <array>

#include "battle/pools.h"
#include "battle/targeting.h"
#include "engine/core/game_time.h"
#include "engine/physics/rigid_body.h"
#include "framework/event_center.h"
#include "framework/events/battle_events.h"
#include "skills/weapons/weapon_entity.h"

namespace {

constexpr int kAircraftKey = 100;
constexpr int kShellKey = 101;
constexpr int kBulletKey = 102;
constexpr std::string_view kAircraftPath = "Prefab/Skill/14/SmallAircraft";
constexpr std::string_view kShellPath = "Prefab/Skill/14/AircraftCarrierBull";
constexpr std::string_view kBulletPath = "Prefab/Skill/14/AircraftBullets";

constexpr float kCannonSeconds = 1.5f;
constexpr float kShotImpulse = 26;
constexpr float kShellSeconds = 2;
constexpr float kBulletSeconds = 5;
/// The escort leaves this long before the end, pushed along the carrier's heading.
constexpr float kFlyOffSeconds = 2;
constexpr float kFlyOffForce = 20;
/// A new escort's first volley is this far along.
constexpr float kVolleyHeadStart = 2;

/// The escort's stations, along the carrier's right and forward axes; later aircraft keep the one they had.
constexpr std::array<float, 8> kStationRight = {2, 2, 4, 4, 2, 4, 2, 4};
constexpr std::array<float, 8> kStationForward = {6, 8, 6, 8, 10, 10, 12, 12};

Vec3 Heading(Vec3 forward) { return glm::length(forward) > 0.00001f ? glm::normalize(forward) : Vec3(); }

/// A shot from its pool, at the muzzle (child 1) of what fires it, sent along `heading`.
SceneObject& ShotFrom(const SceneObject& gun, std::string_view path, int key, Quat rotation, Vec3 heading) {
  SceneObject& shot = CallUtility::Instance().GetPrefabInID({}, path, key);
  shot.SetPosition(gun.Child(1).Position());
  shot.SetRotation(rotation);
  shot.Require<RigidBody>().AddImpulse(Heading(heading) * kShotImpulse);
  return shot;
}

/// The templates that the carrier takes by path, so that a battle loads them with it.
class CarrierParts final : public Component {
 public:
  std::vector<Asset<Template>> parts;
  FIELDS(parts)
};
REGISTER_CLASS(CarrierParts);

}  // namespace

/// The carrier's main-cannon shell: it flies along the carrier's heading for 2 s and strikes every live enemy that it
/// enters, with the flat critical, knocking it back before the damage. It keeps no list of those it has struck.
class AircraftCarrierGunAttack final : public Striker {
 public:
  AircraftCarrierGunAttack()
      : Striker({.contacts = Contacts::EveryEntry,
                 .critical = CriticalForm::Flat,
                 .knockBack = When::BeforeDamage,
                 .followUps = FollowUps::Never,
                 .limitsPenetration = false},
                JustOver(kShellSeconds)) {}

  void SetBasicSkill(const SkillPtr& weapon) { Ready(weapon); }

  int attackCount = 0;

 private:
  void OnLaunch() override {
    attackCount = 0;
    SetBool("IsAttack", false);
  }

  void OnTriggerEnter(SceneObject& other) override {
    Log::Info("航母子弹击中物体:{}   name:{}", other.Layer(), other.Name());
    Striker::OnTriggerEnter(other);
  }

  void OnTouch(AiBasics&) override { SetBool("IsAttack", true); }
  void OnHit(Blow&) override { ++attackCount; }
};
REGISTER_CLASS(AircraftCarrierGunAttack);

/// An escort's bullet: it flies along the carrier's heading for 5 s and deals `CallDamage` to every live enemy that it
/// enters, never critically and without knock-back or chain.
class AircraftBulletsAttack final : public Striker {
 public:
  AircraftBulletsAttack()
      : Striker({.contacts = Contacts::EveryEntry,
                 .critical = CriticalForm::None,
                 .chainsOnKill = false,
                 .knockBack = When::Never,
                 .followUps = FollowUps::Never,
                 .limitsPenetration = false},
                JustOver(kBulletSeconds)) {}

  void SetBasicSkill(const SkillPtr& weapon) { Ready(weapon); }

 private:
  void OnLaunch() override { SetBool("IsAttack", false); }
  void OnTouch(AiBasics&) override { SetBool("IsAttack", true); }
  int BaseDamage() const override { return basicsSkill->CallDamage; }

  void OnLifeEnd() override {
    SetBool("IsAttack", false);
    Recycle();
  }
};
REGISTER_CLASS(AircraftBulletsAttack);

class SmallAircraft;

/// The aircraft carrier: it sails in from behind the firing point along its heading for `SustainedTime` seconds, or
/// until it meets the screen's edge, firing a shell every 1.5 s, with `CallNum` escort aircraft in formation. It never
/// strikes anything itself. Its end lets the weapon charge again.
class HeavyMotherBoatAttack final : public WeaponEntity {
 public:
  HeavyMotherBoatAttack() : WeaponEntity({.limitsPenetration = false}) {}

  /// The launcher has turned it toward the aim point.
  void Attack(Vec3 point, bool) override {
    target = point;
    GenerateAircraft();
  }

  void GenerateAircraft();

  Vec3 target;

 private:
  void OnLaunch() override {
    mainTime_ = 0;
    PlayEffect("au_skill_14_01");
  }

  void Strike(Blow) override {}

  void OnObstacle(SceneObject& other) override {
    if (other.Layer() == Layers::kEdge) RecycleAndRecharge();
  }

  float LifeSeconds() const override { return static_cast<float>(basicsSkill->SustainedTime); }

  void OnLifeEnd() override {
    Log::Info("航空母舰隐藏的");
    RecycleAndRecharge();
  }

  /// Also in the frame in which it ends.
  void Step() override {
    mainTime_ += Time::Delta();
    if (mainTime_ < kCannonSeconds) return;
    mainTime_ = 0;
    SceneObject& shell = ShotFrom(Object(), kShellPath, basicsSkill->ID + kShellKey, Object().Rotation(), Forward());
    shell.Require<AircraftCarrierGunAttack>().SetBasicSkill(basicsSkill);
  }

  Vec3 Forward() const { return Object().Forward(); }

  float mainTime_ = 0;
};

/// One of the carrier's escort. It keeps its station beside the carrier and fires a bullet along the carrier's heading
/// every `CallAttackFrequency` seconds while an enemy is within `CallAttackRange`; for the last 2 s of its life it
/// flies off ahead. Once its carrier has ended, it goes by where that stood last and the way it was heading. The object
/// and this component stay together from flight to flight, and so do the station distances.
class SmallAircraft final : public Behaviour {
 public:
  void SetBasicSkill(const SkillPtr& baskil, HeavyMotherBoatAttack& heavyBoat, SceneObject& carri, int airIndex,
                     Vec3 aimPoint) {
    smallAirIndex = airIndex;
    floowIndex = 1;
    _time = 0;
    _attackTime = kVolleyHeadStart;
    _basicsSkill = baskil;
    heavy = heavyBoat;
    target = aimPoint;
    AircraftCarrierTrans = carri;
    heading_ = carri.Forward();
    if (airIndex >= 0 && airIndex < std::ssize(kStationRight)) {
      distanceToRight = kStationRight[airIndex];
      distanceToForward = kStationForward[airIndex];
    }
    const float side = target.x >= 0 ? -distanceToRight : distanceToRight;
    Object().SetPosition(carri.Position() + carri.Forward() * distanceToForward + carri.Right() * side);
    const Vec3 carrierAngles = ToEuler(carri.Rotation());
    yaw_ = carrierAngles.y;
    Object().SetRotation(FromEuler({90, carrierAngles.y, carrierAngles.z}));
    offsets = Object().Position() - carri.Position();
    RigidMove = true;
    canMove = false;
  }

  void QuitEvent() { Park(); }

  SkillPtr _basicsSkill;
  Ref<HeavyMotherBoatAttack> heavy;
  float _time = 0;
  float _attackTime = kVolleyHeadStart;
  Ref<SceneObject> AircraftCarrierTrans;
  Vec3 offsets;
  bool canMove = false;
  int floowIndex = 1;
  Vec3 target;
  Ref<RigidBody> rigid;
  int smallAirIndex = 0;
  float distanceToRight = 2;
  float distanceToForward = -1;
  bool RigidMove = true;

 private:
  void OnEnable() override { EventCenter::ListenWhileEnabled<AircraftQuitEvent>(this, &SmallAircraft::QuitEvent); }

  void OnFrame() override {
    if (!_basicsSkill) return;
    if (!rigid) rigid = Object().Require<RigidBody>();
    if (heavy) heading_ = heavy->Object().Forward();
    _time += Time::Delta();
    _attackTime += Time::Delta();
    const auto sustained = static_cast<float>(_basicsSkill->SustainedTime);
    if (_time >= sustained - kFlyOffSeconds) {
      if (RigidMove) {
        Log::Info("小飞机的召唤时间到了就隐藏:{}", smallAirIndex);
        canMove = true;
        RigidMove = false;
      }
      rigid->AddForce(heading_ * kFlyOffForce);
    }
    if (_time >= sustained) return Park();
    if (floowIndex != 1) return;
    // The carrier's object may already serve the next launch: an ended carrier is where it stood last.
    if (!canMove) Object().SetPosition(heavy.LastPosition() + offsets);
    if (_attackTime >= static_cast<float>(_basicsSkill->CallAttackFrequency)) {
      _attackTime = 0;
      Volley();
    }
  }

  /// Only when an enemy is near, but straight along the carrier's heading.
  void Volley() const {
    if (!GlobalData::FindClosestMonster(Position(), static_cast<float>(_basicsSkill->CallAttackRange))) return;
    SceneObject& bullet =
        ShotFrom(Object(), kBulletPath, _basicsSkill->ID + kBulletKey, FromEuler({0, yaw_, 0}), heading_);
    bullet.Require<AircraftBulletsAttack>().SetBasicSkill(_basicsSkill);
  }

  void Park() {
    _basicsSkill = nullptr;
    CallUtility::Instance().RecoveryPool(Object());
  }

  Vec3 heading_;
  float yaw_ = 0;
};
REGISTER_CLASS(SmallAircraft).Method("QuitEvent", &SmallAircraft::QuitEvent);

void HeavyMotherBoatAttack::GenerateAircraft() {
  Log::Info("生成小飞机:{}", basicsSkill->CallNum);
  for (int i = 0; i < basicsSkill->CallNum; ++i) {
    SceneObject& aircraft = CallUtility::Instance().GetPrefabInID({}, kAircraftPath, basicsSkill->ID + kAircraftKey);
    aircraft.Require<SmallAircraft>().SetBasicSkill(basicsSkill, *this, Object(), i, target);
  }
}

REGISTER_CLASS(HeavyMotherBoatAttack);
