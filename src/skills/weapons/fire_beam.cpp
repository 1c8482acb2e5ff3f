/*
 * Casts a beam's rays tick by tick and deals the blows. `Attack` and `AgainAttack` both go through
 * `Aim`, which writes the ray directions to members, and then start `AttackAi`, whose ticks read
 * those members afresh and pass the hits to `ProcessHits`. Shots that overlap therefore share one
 * aim and one list `ais`. The middle ray's hits in the first tick also go to `HitCallBack`, from
 * which a subclass can call `TryReflect`.
 */
#include "skills/weapons/fire_beam.h"

#include "battle/battle_state.h"
#include "battle/targeting.h"
#include "config/global_cache_data.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers.h"
#include "skills/advanced_skill.h"
#include "skills/offer.h"

namespace {

constexpr int kReflectionUpgrade = 1105;
constexpr const char* kThickSprite = "AnimatorTest/Skill/3/Skills_jiguang_001";

/// The rays fly a little above the aim point.
constexpr float kAimAbove = 0.1f;
constexpr int kAfterLastTickMs = 200;
/// A reflection is aimed at an enemy at least this far from the beam's aim.
constexpr float kReflectionDistance = 1;

/// A ray without a direction hits nothing.
std::vector<RayHit> Cast(Vec3 from, Vec3 direction) {
  if (IsZero(direction)) return {};
  return Physics::RaycastAll(from, direction);
}

}  // namespace

void FireBeam::Attack(Vec3 point, bool init) {
  if (const auto sound = Object().Get<AudioSource>()) sound->Play();
  LogAttack(point);
  if (!Aim(point)) return OnNothingToAim();
  AttackAi(basicsSkill->SustainedTime, init);
  const Quat turned = FromToRotation(Object().Up(), v) * Object().Rotation();
  Object().SetRotation(turned);
  LogTurn(turned);
}

// Unlike `Attack`, it leaves the object's rotation alone, and its first tick always offers its
// hits to `HitCallBack`.
void FireBeam::AgainAttack(Vec3 point, int num) {
  if (const auto sound = Object().Get<AudioSource>()) sound->Play();
  if (Aim(point)) AttackAi(num, true);
}

void FireBeam::TryReflect(const std::vector<RayHit>& hits, std::optional<int> layer,
                          const std::function<void(const RayHit&)>& spawn) {
  for (const RayHit& hit : hits) {
    LogLook(hit);
    if (!layer || !hit.object || hit.object->Layer() != *layer) continue;
    if (basicsSkill->ReflectBackCount <= 0) return;
    // The distance is taken from the aim, not from the hit, so an enemy standing right at the aim
    // point is passed over.
    ai = GlobalData::GetAiInDestance(point, {}, kReflectionDistance);
    // Without an enemy there is nothing to aim the reflection at.
    if (ai) spawn(hit);
    return;
  }
}

// Without a player the fallback is the zero vector, which `Aim` refuses, so a re-aim then strikes
// nothing.
Vec3 FireBeam::FindAI() const {
  const Vec3 commander = GlobalData::Player ? GlobalData::Player->Position() : Vec3();
  if (const Enemy enemy = GlobalData::GetAiNearly(commander, detections, false, 0)) return enemy->Position();
  return commander;
}

// Child 0 must be the picture. An override that skips this must clear both lists itself, and gets
// no `_animator`, `rotateSpeed` or `adskill`.
void FireBeam::OnLaunch() {
  ais.clear();
  detections.clear();
  rotateSpeed = GlobalCacheData::GetFloatConstant(GameConstants::kSweepDegreesPerSecond);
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

bool FireBeam::Aim(Vec3 at) {
  // A refused aim returns before any member changes, so ticks still running keep their old
  // directions.
  if (glm::dot(at, at) < 1e-10f) return false;
  SetTrigger("Attack'");
  point = at;
  const Vec3 p = Position();
  const float range = basicsSkill->SkillRange;
  const float h = at.y + kAimAbove;
  // The side rays are shifted along world x, whatever the heading. With p = (0, 1, 0), at = (3, 0,
  // 4) and range 2, `left` is (1, 0.1, 4), `localLeft` is (-2, 0.1, 0) and `v1` is (0.6, 0, 0.8).
  left = {at.x - range, h, at.z};
  right = {at.x + range, h, at.z};
  localLeft = {p.x - range, h, p.z};
  localRught = {p.x + range, h, p.z};
  v = Normalized({at.x - p.x, at.y - h, at.z - p.z});
  v1 = Normalized(left - localLeft);
  v2 = Normalized(right - localRught);
  return true;
}

Task<> FireBeam::AttackAi(int num, bool init) {
  ais.clear();
  const Vec3 origin = Position();
  const Place use = Use();
  LogTicks(num, init);
  for (int tick = 0; tick < num; ++tick) {
    if (form_.endsWithUse && !use) co_return;
    hits1 = Cast(origin, v);
    ProcessHits(hits1);
    ProcessHits(Cast(localLeft, v1));
    ProcessHits(Cast(localRught, v2));
    if (tick == 0 && init && use) HitCallBack(hits1);
    // `num` counts ticks, not seconds: 5 ticks at an interval of 0.5 wait 500 ms each, about 2.5 s
    // in all.
    co_await GlobalData::WaitTime(TruncateToInt(basicsSkill->DamageInterval * 1000));
    co_await GlobalData::WaitWhilePaused();
    ais.clear();
  }
  if (!use) co_return;
  OnLastTick();
  if (const auto sound = Object().Get<AudioSource>()) sound->Stop();
  co_await GlobalData::WaitTime(kAfterLastTickMs);
  // A sweep's re-aims are shots of one tick that also get here; without the `Sweeps()` test the
  // first of them would end the beam.
  if (use && !Sweeps()) OnTicksDone();
}

void FireBeam::ProcessHits(const std::vector<RayHit>& hits) {
  for (const RayHit& hit : hits) {
    if (!hit.object || hit.object->Layer() != Layers::kEnemy) continue;
    const Enemy enemy = AiBasics::Of(*hit.object);
    // `ais` spans the three rays of a tick, so an enemy crossed by two of them is struck once.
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
    // Set before the callbacks run, so a strike that they cause on this beam cannot run them
    // again.
    isHitAI = true;
    basicsSkill->DivisionHitCallBack.Run(Use(), nullptr);
  }
}
