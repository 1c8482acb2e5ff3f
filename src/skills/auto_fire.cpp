/*
 * Fires a weapon once its cooldown is full and an enemy is in reach. `CalculatedCoolingTime`
 * gathers the time and starts `Fire`, a coroutine that runs on across frames: it picks a target
 * for each volley, `AttackTargent` spaces out the shots, and `Attack` takes an entity from the
 * pool for `Shot` to launch by the weapon's `ReleaseType`. `startAttack` stays set from the start
 * of `Fire` until `SetTime`, and blocks a second firing meanwhile. `FireChain` sends a copy of a
 * skill down the same path with its cooldown already full.
 */
#include "battle/ai_basics.h"
#include "battle/battle_state.h"
#include "battle/field_points.h"
#include "battle/pools.h"
#include "battle/targeting.h"
#include "config/global_base_data.h"
#include "config/global_cache_data.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "framework/audio_manager.h"
#include "skills/basics_skill.h"

namespace {

/// Once a cooldown is full, reach is tested this often.
constexpr float kGateSeconds = 0.5f;
constexpr int kShotGapMs = 90;
/// More than any cooldown.
constexpr float kChainTime = 1000;
/// The height of what is launched along the ground.
constexpr float kGroundY = -0.63f;

/// The values of `ReleaseType`.
enum Release { kAimed = 1, kPlaced, kLasting, kThrown, kLobbed, kFromSide, kRolled, kAhead, kFromBehind };

// For these `Fire` leaves `startAttack` set once it has found a target, so the weapon waits until
// `SetTime` is called from elsewhere.
bool EntityRestartsCooldown(int release) {
  return release == kLasting || release == kFromSide || release == kAhead || release == kFromBehind;
}

/// Game seconds after each volley, when a firing has several.
float VolleyPause(int skillId) {
  static const OrderedMap<int, float> kPauses = {
      {SkillId::kDrone, 1},      {SkillId::kWheel, 0.8f}, {SkillId::kMouseRocket, 1.5f}, {SkillId::kAirDrop, 1},
      {SkillId::kAirship, 1.5f}, {SkillId::kNet, 1.5f},   {SkillId::kCarrier, 5}};
  return kPauses.ValueOr(skillId);
}

/// Places and launches one entity, which the pool has put at the firing point.
struct Shot {
  void Launch() {
    switch (weapon.ReleaseType) {
      case kAimed: return Aim();
      case kPlaced: return Put();
      case kLasting: return Spread();
      case kThrown:
      case kLobbed: return Push(Direction());
      case kFromSide:
        entity.SetPosition(ToolKitUtility::GetTerrainPositionRanageNew(kGroundY));
        return Start(aim, true);
      case kRolled: return Roll();
      case kAhead:
        entity.SetPosition(origin + Vec3(0, 0, 3));
        weapon.ScaleObj(entity);
        return Push(Direction());
      case kFromBehind: return Sail();
    }
  }

  void Aim() {
    entity.Move({0, 0.8f, 0.3f});
    entity.LookAt(aim);
    Push(Direction());
  }

  void Put() {
    if (weapon.ID == SkillId::kGlueMine) aim.z -= 0.7f;
    entity.SetPosition(weapon.ID == SkillId::kNet ? OriginAt(-9.34f) : aim);
    Start({}, false);
    weapon.ScaleObj(entity);
  }

  void Spread() {
    entity.SetRotation(weapon.ID == SkillId::kGelPurgatory ? Quat() : FromEuler({90, 0, 0}));
    // This one stays at the firing point, where the pool put it. A step of 0 is kept, and any
    // above it becomes 2.
    if (weapon.ID == SkillId::kFireDragon) {
      if (weapon.OpenStrafingStep > 0) weapon.OpenStrafingStep = 2;
    } else if (weapon.ID == SkillId::kLittleFireDragon) {
      entity.SetPosition(OriginAt(-0.93f));
      // The length follows the distance to the target: 10 units give 0.658.
      entity.SetLocalScale({0.5f, glm::distance(origin, aim) * 0.0658f, 1});
    } else if (weapon.ID == SkillId::kJetOilDragon) {
      entity.SetPosition(OriginAt(kGroundY));
      const auto point = trs.As<SceneObject>();
      Log::Info("喷射游龙的位置:{}  pos:{}", point ? point->Name() : "", origin.x);
    } else {
      entity.SetPosition(aim);
    }
    weapon.ScaleObj(entity);
    Start(aim, true);
  }

  void Roll() {
    // Only the second of several volleys is shifted: an x of 7.5 becomes 6, and 10 becomes 8.5 and
    // then 8. The starting position below has narrower limits, so a target far to the side is
    // approached at a slant.
    if (weapon.TrajectoryCount > 1 && volley == 1) {
      if (std::abs(aim.x) >= 7) aim.x -= std::copysign(1.5f, aim.x);
      aim.x = std::clamp(aim.x, -8.f, 8.f);
    }
    entity.SetPosition({std::clamp(aim.x, -6.4f, 6.f), -0.15f, origin.z + 2.2f});
    // A target behind the starting position is not turned to: the entity goes straight ahead.
    const Vec3 direction = aim.z < entity.Position().z ? Normalized(entity.Forward()) : Direction();
    weapon.ScaleObj(entity);
    Log::Info("独轮冲锋速度:{}", weapon.FlightSpeed);
    Push(direction);
  }

  void Sail() {
    entity.Move({0, 0, -15});
    const Vec3 direction = Direction();
    entity.SetRotation(LookRotation({direction.x, 0, direction.z}));
    Log::Error("设置航母的旋转值：{}   fow:{}", weapon.FlightSpeed, ToString(direction));
    Start(aim, true);
    Push(direction, 5.5f);
  }

  Vec3 OriginAt(float y) const { return {origin.x, y, origin.z}; }
  Vec3 Direction() const { return Normalized(aim - entity.Position()); }
  void Push(Vec3 direction, float divisor = 1) const {
    entity.Require<RigidBody>().AddImpulse(direction * static_cast<float>(weapon.FlightSpeed) / divisor);
  }
  void Start(Vec3 point, bool init) const {
    if (const auto script = entity.Get<ISkillInit>()) script->Attack(point, init);
  }

  // `Attack` fills these by position. `aim` is the shot's own copy, which `Put` and `Roll` may
  // shift without touching the next shot.
  BasicsSkill& weapon;
  SceneObject& entity;
  const Place& trs;
  Vec3 origin;
  Vec3 aim;
  int volley;
};

/// Most entities play a sound of their own.
void PlayDetaultVoice(int skillId) {
  if (skillId == SkillId::kVortex || skillId == SkillId::kCombustionPit || skillId == SkillId::kDeathCurrent) {
    PlayEffect("au_skill_up_01");
  }
}

/// The figure that stands on a firing point shows the shot.
void Recoil(const Place& trs) {
  const auto point = trs.As<SceneObject>();
  // A chain may start from an enemy or a script, which has no figure here to animate.
  if (!point || std::ranges::none_of(GlobalData::playerPoint, [&](const auto& entry) { return entry.second == point; }))
    return;
  if (const auto figure = point->GetInTree<Animator>()) figure->SetTrigger("Attack");
}

}  // namespace

void BasicsSkill::CalculatedCoolingTime(float time, const Place& trs, bool lately) {
  times += time;
  if (!lately) GlobalData::SetSkillTime(shared_from_this(), SetGlobalTime());
  // `PassesGate` is reached only with a full cooldown, so its half seconds aren't counted earlier.
  // A chain skips it.
  if (times < SkillCooldown || !(lately || PassesGate(time))) return;
  if (!startAttack && GlobalData::IsWithinTheRange(ReleaseDistance, trs.LastPosition())) Fire(trs, lately);
}

bool BasicsSkill::PassesGate(float time) {
  timeCD_ += time;
  if (timeCD_ < kGateSeconds) return false;
  timeCD_ = 0;
  return true;
}

Task<> BasicsSkill::Fire(Place trs, bool lately) {
  co_await EndsWith(GlobalData::BattleToken());
  detections_.clear();
  startAttack = true;
  for (int volley = 0; volley < TrajectoryCount; ++volley) {
    const Enemy target = GlobalData::FindNearestMonsters(trs.LastPosition(), detections_, lately);
    if (!target) continue;
    // A tapped object draws only the first volley, and only if some enemy was found.
    const Ref<SceneObject>& tapped = GlobalBaseData::ClickAIObj;
    // Not awaited: the next volley may start while later shots of this one are still to come.
    AttackTargent(tapped && volley == 0 ? tapped->Position() : target->Position(), trs, volley);
    if (TrajectoryCount > 1 && VolleyPause(ID) > 0) co_await Seconds(VolleyPause(ID));
    detections_.push_back(target);
  }
  // With no target at all nothing was launched that could restart the cooldown, so it restarts
  // here whatever the release type; otherwise `startAttack` would stay set.
  if (!EntityRestartsCooldown(ReleaseType) || detections_.empty()) SetTime();
}

Task<> BasicsSkill::AttackTargent(Vec3 targent, Place trs, int currIndex) {
  for (int shot = 0; shot < AttackCount; ++shot) {
    // All shots of a volley go to the point fixed at its start: with an `AttackCount` of 3 they
    // leave at about 0, 90 and 180 ms.
    Attack(targent, trs, currIndex);
    co_await GlobalData::WaitTime(kShotGapMs);
  }
}

void BasicsSkill::Attack(Vec3 point, const Place& trs, int currIndex) {
  const Vec3 origin = trs.LastPosition();
  Shot{*this, SkillPoolUtility::Instance().GetPrefabInID(shared_from_this(), origin), trs, origin, point, currIndex}
      .Launch();
  PlayDetaultVoice(ID);
  Recoil(trs);
}

void BasicsSkill::SetTime() {
  times = 0;
  startAttack = false;
}

void GlobalData::FireChain(int skillId, const Place& source, ChainKind kind) {
  const SkillPtr copy = PlayerData ? GlobalCacheData::GetBasicsSkillData(skillId, true) : nullptr;
  if (!copy) return;
  copy->isReleased = kind == ChainKind::Released;
  // The reach test still applies: with no enemy in reach of `source` the chain fires nothing, and
  // this copy is not asked again here.
  copy->CalculatedCoolingTime(kChainTime, source, true);
}
