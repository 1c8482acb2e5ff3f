/*
 * Runs four ways for a shot to spend its hits: hopping between enemies, piercing with a splash,
 * waiting as a mine, and latching on to bite. The touch and hit hooks decide what follows a
 * strike. The mine and the biter also replace `Land`, the coroutine that deals the blow, to spread
 * one catch over time. Subclasses tune the behaviour through constructor arguments and small
 * virtuals.
 */
#include "skills/weapons/weapon_kinds.h"

#include "battle/ai.h"
#include "battle/targeting.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "skills/offer.h"

namespace {

constexpr float kHopperSeconds = 7;

constexpr float kSplasherSeconds = 6;

constexpr float kMineSeconds = 2;
constexpr float kArmingSeconds = 0.5f;
constexpr float kMineStrikeGap = 0.15f;

constexpr float kBiteGap = 0.3f;
constexpr float kAfterLastBite = 0.1f;
constexpr float kChaseSeconds = 0.5f;
constexpr float kChaseBeyond = 0.5f;

}  // namespace

HoppingEntity::HoppingEntity(CriticalForm critical, bool hitCallbacks, When knockBack)
    : WeaponEntity({.hitsDead = true,
                    .hitCallbacks = hitCallbacks,
                    .critical = critical,
                    .chainsOnKill = false,
                    .playsOwnSound = true,
                    .knockBack = knockBack,
                    .followUps = FollowUps::Never,
                    .limitsPenetration = false},
                   kHopperSeconds) {}

void HoppingEntity::OnLaunch() {
  strikesLeft_ = basicsSkill->EjectionNumber;
  PlayEffect("au_skill_09_01");
}

void HoppingEntity::OnHit(Blow&) {
  // With an `EjectionNumber` of 3, the first two hits leave 2 and 1 and hop on, and the third
  // leaves 0 and recycles.
  if (--strikesLeft_ <= 0) return Recycle();
  PlayEffect("au_skill_09_02");
  // Searches from the place noted at the touch and leaves out the enemies already counted, so the
  // shot does not hop back to one of them.
  const Enemy next = GlobalData::GetAiToDistance(struckAt_, Counted(), HopRange());
  if (!next) return Recycle();
  // An impulse adds to the velocity the body still has, so without the stop the hop would miss the
  // direction of the next enemy.
  StopMoving();
  const float impulse = basicsSkill->FlightSpeed;
  Object().Require<RigidBody>().AddImpulse(Normalized(next->Position() - Position()) * impulse);
}

SplashingEntity::SplashingEntity(CriticalForm critical, bool hitCallbacks, FollowUps followUps)
    : WeaponEntity({.hitsDead = true,
                    .hitCallbacks = hitCallbacks,
                    .critical = critical,
                    .effects = When::AfterDamage,
                    .followUps = followUps},
                   kSplasherSeconds) {}

void SplashingEntity::OnLaunch() {
  // The animator forgets its bools when the pool parks the entity; this says that a use never starts splashed.
  SetBool("IsBlast", false);
  PlayEffect("au_skill_03_01");
}

void SplashingEntity::OnHit(Blow&) {
  if (basicsSkill->TriggerEffect == 1) Log::Info("触发效果");
  if (Counted().size() == 1) PlayEffect("au_skill_03_02");
}

MineEntity::MineEntity(const SeizeRules& rules) : WeaponEntity(Seizing(rules), JustOver(kMineSeconds)) {}

void MineEntity::OnLaunch() {
  PlayEffect("au_skill_08_01");
  SetBool("IsBlast", true);
  StartRoutine(delayShowBoxClider());
}

Routine MineEntity::delayShowBoxClider() {
  SetArmed(false);
  // The box is off during this wait. Of the mine's 2 s, about 1.5 s remain in which it can be set
  // off.
  co_await Seconds(kArmingSeconds);
  SetArmed(true);
}

void MineEntity::SetArmed(bool isArmed) const { Object().Require<BoxCollider>().SetEnabled(isArmed); }

void MineEntity::OnHit(Blow&) {
  SetBool("IsBlast", false);
  // With the box off, enemies that walk in during the blast and the strikes after it do not set
  // the mine off again.
  SetArmed(false);
  PlayEffect("au_skill_08_02");
  RangeDamage();
}

Routine MineEntity::Land(Blow blow) {
  if (basicsSkill->NumberOfInjuries < 1) {
    blow.Deal();
  } else {
    // The bound is inclusive: a `NumberOfInjuries` of 3 strikes four times. The wait also follows
    // the last strike, so the effects come about 0.6 s after the first.
    for (int strike = 0; strike <= basicsSkill->NumberOfInjuries; ++strike) {
      blow.Deal();
      co_await Seconds(kMineStrikeGap);
    }
  }
  TakeStepsDue(blow, When::AfterDamage);
}

BitingEntity::BitingEntity(const BiteRules& rules)
    : WeaponEntity({.contacts = Contacts::FirstOnly,
                    .hitsDead = true,
                    .rollsFirst = true,
                    .hitCallbacks = rules.hitCallbacks,
                    .critical = rules.latchCritical,
                    .chainsOnKill = false,
                    .knockBack = When::Never,
                    .followUps = FollowUps::Never,
                    .limitsPenetration = false}),
      biteRules_(rules) {}

void BitingEntity::Step() {
  if (!Use() || !currentAi || glm::distance(Position(), currentAi->Position()) <= kChaseBeyond) return;
  // The chase starts anew each frame towards where the victim is now. Without the kill, the older
  // tweens would keep pulling to its earlier places.
  chase_.Kill();
  chase_ = Tween::Move(Object(), currentAi->Position(), kChaseSeconds);
}

Routine BitingEntity::Land(Blow blow) {
  StopMoving();
  currentAi = blow.enemy;
  const float interval = basicsSkill->DamageInterval;
  // A `SustainedTime` of 3 with an interval of 0.5 gives 6 bites, which are spaced by `kBiteGap`
  // and not by the interval. An interval of 0 gives none, and the entity recycles after the
  // closing wait.
  const int bites = interval > 0 ? TruncateToInt(basicsSkill->SustainedTime / interval) : 0;
  OnLatch(bites);
  // Its record tells whether a victim that is back in its pool died, which costs a jump, or was only taken away.
  std::shared_ptr<AI> victim = currentAi->ai;
  for (int bite = 0, jumps = 0; bite < bites && BitesAfter(jumps); ++bite) {
    if (!IsLive(currentAi)) {
      if (victim->IsDeath) ++jumps;
      // Both must change together: `Bite` strikes the blow's enemy, while `Step` chases
      // `currentAi`.
      blow.enemy = currentAi = NextVictim();
      if (!currentAi) co_return Recycle();
      victim = currentAi->ai;
      OnJump();
      co_await Tween::Move(Object(), currentAi->Position(), kChaseSeconds);
    }
    // A jump and the bite after it share one turn of the loop, so changing victims costs no bite.
    Bite(blow);
    co_await Seconds(kBiteGap);
  }
  co_await Seconds(kAfterLastBite);
  Recycle();
}

/// With no other enemy in range, that is the dying victim itself.
Enemy BitingEntity::NextVictim() const {
  return GlobalData::GetAiNearly(Position(), currentAi ? GlobalData::Enemies{currentAi} : GlobalData::Enemies{}, true,
                                 JumpRange());
}

void BitingEntity::Bite(Blow& blow) const {
  if (!blow.enemy) return;
  // Bites come faster than a longer clip ends, so the sound starts only when the last one is over.
  // An entity without an audio source bites silently.
  if (const auto sound = Object().Get<AudioSource>(); sound && !sound->IsPlaying()) PlayOwnSound(Object());
  // The blow is the caller's own, and its damage is the base of the next roll, which is how a
  // critical bite carries over.
  blow.Roll(biteRules_.biteCritical, blow.damage).Deal();
  ScriptsFactory::SetObjectInEffect(*blow.enemy, *basicsSkill);
  if (biteRules_.knocksBack) blow.KnockBack();
}
