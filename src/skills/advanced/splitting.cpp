/*
 * Carries out a split: it picks targets around the enemy, shields that enemy for a moment, and
 * launches one piece for each slot. A launch takes a piece from the pool, places it, aims it,
 * pushes it and attaches its script last. `TakePiece` and `StartPiece` also serve steps that place
 * their pieces themselves. `SplitEntity` is the common base of the attached scripts, and returns
 * its piece to the pool.
 */
#include "skills/advanced/splitting.h"

#include "battle/ai_basics.h"
#include "battle/pools.h"
#include "battle/targeting.h"
#include "engine/physics/rigid_body.h"

namespace Upgrades {
namespace {

constexpr float kAimRadius = 5;
constexpr float kHalfField = 8;
constexpr float kShiftShare = 0.3f;
constexpr float kShieldSeconds = 0.5f;
constexpr int kShieldLayer = 0;

/// Runs on the enemy, and so ends with its life.
Routine Shield(Enemy enemy) {
  enemy->Object().SetLayer(kShieldLayer);
  co_await Seconds(kShieldSeconds);
  // Sets the enemy layer by name and not the one found at the start, which would be the shield's
  // own if two shields overlapped.
  enemy->Object().SetLayer(Layers::kEnemy);
}

Vec3 StartOf(const SplitRule& rule, const Cue& cue) {
  Vec3 start = PointOf(At::Enemy, cue);
  if (rule.x == Across::Clamped) start.x = std::clamp(start.x, -kHalfField, kHalfField);
  if (rule.x == Across::Shifted) start.x += kShiftShare * cue.upgrade.SplittingDistance;
  return {start.x, rule.y, start.z};
}

Vec3 AimAt(Vec3 target, SceneObject& piece, const SplitRule& rule) {
  if (rule.turnsToTarget) piece.LookAt(target);
  return Normalized(target - piece.Position());
}

Vec3 AimAtNothing(SceneObject& piece, const SplitRule& rule, const Cue& cue) {
  if (rule.otherwise == Otherwise::TowardWall) return -kForward;
  const Vec3 direction = (rule.otherwise == Otherwise::OwnForward ? piece : cue.script.Object()).Forward();
  // Has to follow the reading of the direction: with `OwnForward`, resetting first would lose the
  // facing that the piece is to fly along.
  piece.SetRotation(Quat());
  return direction;
}

void Launch(const Enemy& target, const SplitRule& rule, const Cue& cue) {
  SceneObject& piece = TakePiece(cue, StartOf(rule, cue));
  const Vec3 direction = target ? AimAt(target->Position(), piece, rule) : AimAtNothing(piece, rule, cue);
  if (rule.onLaunch) rule.onLaunch(direction, !!target);
  piece.Require<RigidBody>().AddImpulse(direction * rule.speed(cue));
  StartPiece(piece, rule.entityClass, cue.weapon.shared_from_this(), cue);
}

}  // namespace

Step SplitInto(SplitRule rule) {
  return [rule = std::move(rule)](const Cue& cue) {
    const int count = cue.upgrade.NumberOfDivisions;
    // A negative count must not reach `resize`, which takes an unsigned size. Nor is the enemy
    // shielded when there is nothing to launch.
    if (count <= 0) return;
    GlobalData::Enemies targets = GlobalData::IsHightWithinTheRange(kAimRadius, PointOf(At::Enemy, cue));
    std::erase(targets, cue.enemy);
    // Cuts surplus targets or fills up with null ones, which `Launch` sends off unaimed: 2 enemies
    // near and a count of 5 give 2 aimed pieces and 3 unaimed.
    targets.resize(count);
    if (cue.enemy) cue.enemy->StartRoutine(Shield(cue.enemy));
    for (const Enemy& target : targets) Launch(target, rule, cue);
  };
}

SceneObject& TakePiece(const Cue& cue, Vec3 point) {
  return CallUtility::Instance().GetPrefabInID(point, "", cue.weapon.ID, cue.upgrade.shared_from_this());
}

void StartPiece(SceneObject& piece, const char* entityClass, const SkillPtr& record, const Cue& cue) {
  piece.Add(Classes::Require(entityClass));
  // Readies every such script on the piece, which is why `Leave` must strip the old one before the
  // pool reuses it.
  for (const Ref<IAdvanceSkill>& script : piece.GetAll<IAdvanceSkill>()) {
    script->Init(record, cue.script.targetPos, cue.upgrade.shared_from_this());
  }
}

}  // namespace Upgrades

HitRules PieceRules(Contacts contacts, CriticalForm critical) {
  return {.contacts = contacts,
          .hitsDead = true,
          .hitCallbacks = false,
          .critical = critical,
          .deathCallbacks = false,
          .chainsOnKill = false,
          .knockBack = When::Never,
          .followUps = FollowUps::Never,
          .limitsPenetration = false};
}

void SplitEntity::Init(const SkillPtr& type, Vec3, const UpgradePtr& newType) {
  advancedSkill = newType;
  Ready(type);
}

void SplitEntity::Leave() {
  Recycle();
  if (IsAlive()) Remove();
}

void SplitEntity::LeaveIfEdge(const SceneObject& obstacle) {
  if (obstacle.Layer() == Layers::kEdge) Leave();
}
