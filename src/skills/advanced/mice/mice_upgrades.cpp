#include "battle/targeting.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "skills/advanced/splitting.h"
#include "skills/offer.h"

namespace Upgrades {
namespace {

constexpr float kSplitY = -0.93f;

/// Ten percent for each step.
float GrowBySteps(float damage, int steps) { return damage + damage * (steps * 10 / 100.f); }

Amount IsSplitting() {
  return [](const Cue& cue) -> float { return cue.weapon.advanceDivision; };
}

/// Where the enemy whose death it handles died, for the pieces that it sends.
void NoteTheDeath(const Cue& cue) { cue.script.targetPos = PointOf(At::Enemy, cue); }

void LogIsSplitting(const Cue& cue) {
  Log::Info("老鼠攻击怪物死亡的-HitCallBack:{}", cue.weapon.advanceDivision ? "True" : "False");
}

// The first split flies straight at its candidates, unturned, or else toward the wall; the later ones turn to theirs,
// or else fly along the commander's facing.
const SplitRule kFirstSplit = {.entityClass = "MouseBodyDivisionEntiy",
                               .y = kSplitY,
                               .x = Across::Shifted,
                               .turnsToTarget = false,
                               .otherwise = Otherwise::TowardWall};
const SplitRule kLaterSplit = {.entityClass = "MouseBodyDivisionEntiy", .y = kSplitY, .x = Across::Shifted};

// clang-format off
const Family kMice = {
  {"ABloodFeudSkill", Counts::EveryLevel, {Add(DamageValue, Ceil(AtGrant(DamageValue) * PercentageChange / 100)), AddEffect()}},
  {"BombMouseSkill", Counts::PickedLevels, {OnHit({ShowBlast(), Blast(At::Entity)})}},
  // Mice read no `NumberOfInjuries`, so this changes nothing in play and has no card.
  {"DeathThroesSkill", Counts::EveryLevel, {Add(NumberOfInjuries, RowEjectionNumber)}},
  {"GunshotExpert", Counts::EveryLevel, {ForNamedWeapons({Raise(Named(DamageValue), PercentageChange)})}},
  {"MisfortunesNeverSkill", Counts::EveryLevel, {
      Add(TrajectoryCount, BallisticNumber), RaiseAndShift(AtGrant(DamageValue) * PercentageChange / 100)}},
  {"MouseBodyDivision", Counts::PickedLevels, {
      OnDeath({NoteTheDeath, If(Equal(IsSplitting(), 0), {SwitchOn(&BasicsSkill::advanceDivision), SplitInto(kFirstSplit)})})}},
  {"MouseBomb", Counts::EveryLevel, {LogLine("小鼠炸弹，初始化:"), OnSplitHit({Blast(At::Enemy)})}},
  {"MouseRocketPassiveOne", Counts::Never, {AddEffect(), OnHit({ApplyEffects()})}},
  {"MouseRocketPassiveThere", Counts::Never, {AddIfPositive(TrajectoryCount, BallisticNumber)}},
  {"MouseRocketPassiveTwo", Counts::Never, {
      Add(SkillRange, Ceil(SkillRange * SkillRangeVariable / 100)), Raise(DamageValue, PercentageChange)}},
  {"RapidCooling", Counts::EveryLevel, {CutCooldown(Abs(PercentChange))}},
  {"RhabdopusManiacusSkill", Counts::EveryLevel, {RaiseFromGrant(DamageValue, PercentageChange)}},
  {"SplittingStrengthening", Counts::PickedLevels, {
      OnDeath({NoteTheDeath, LogIsSplitting, If(IsSplitting(), {SplitInto(kLaterSplit)})})}},
  {"TearCriticalStrike", Counts::EveryLevel, {
      RaiseByHundreds(CriticalHitChance, CriticalHit), Raise(DamageValue, HitDamageChanged)}},
  {"WoundDeepening", Counts::EveryLevel, {DeepeningWound(GrowBySteps)}},
};
// clang-format on

constexpr float kSeconds = 3;
constexpr float kBiteGap = 0.3f;
constexpr float kAfterLastBite = 0.1f;
constexpr float kMoveSeconds = 0.5f;

HitRules LatchRules() {
  return {.contacts = Contacts::FirstOnly,
          .hitsDead = true,
          .rollsFirst = true,
          .critical = CriticalForm::Flat,
          .chainsOnKill = false,
          .knockBack = When::Never,
          .followUps = FollowUps::Never,
          .limitsPenetration = false};
}

}  // namespace
}  // namespace Upgrades

/// A mouse split from a dying enemy. It latches on as a mouse does, with the flat critical, and bites at once and every
/// 0.3 s, `SustainedTime` / `DamageInterval` times; a critical bite raises the later ones. It knocks nothing back, and
/// a dead victim sends it to the nearest enemy at any distance, at no cost in bites. It lasts 3 s at most, and its end
/// runs the weapon's split-hit callbacks, unless it ended for want of any enemy.
class MouseBodyDivisionEntiy final : public SplitEntity {
 public:
  MouseBodyDivisionEntiy() : SplitEntity(Upgrades::LatchRules(), JustOver(Upgrades::kSeconds)) {}

  void Init(const SkillPtr& type, Vec3 pos, const UpgradePtr& newType) override {
    SplitEntity::Init(type, pos, newType);
    Log::Info("初始化技能脚本结束的");
  }

 private:
  int BaseDamage() const override { return basicsSkill->DamageValue; }

  void OnHit(Blow&) override { SetTrigger("Attack"); }

  /// It rides on its victim, except while it moves over to a new one.
  void Step() override {
    if (Use() && currentAi_ && !isMoving_) Object().SetPosition(currentAi_->Position());
  }

  void OnLifeEnd() override {
    Log::Info("分裂小鼠攻击结束后采取的:{}", basicsSkill->DivisionHitCallBack.Count());
    End();
  }

  Routine Land(Blow blow) override {
    StopMoving();
    currentAi_ = blow.enemy;
    const float interval = basicsSkill->DamageInterval;
    const int bites = interval > 0 ? TruncateToInt(basicsSkill->SustainedTime / interval) : 0;
    for (int bite = 0; bite < bites; ++bite) {
      if (!IsLive(currentAi_)) {
        // A dead victim stays the victim when nobody else is left; one that is back in its pool does not.
        const bool isGone = !currentAi_;
        currentAi_ = GlobalData::GetAiNearly(Position(),
                                             isGone ? GlobalData::Enemies{} : GlobalData::Enemies{currentAi_}, true, 0);
        if (!currentAi_) co_return Leave();
        Log::Info("{}", isGone ? "更换目标1" : "更换目标");
        blow.enemy = currentAi_;
        isMoving_ = true;
        co_await Tween::Move(Object(), currentAi_->Position(), Upgrades::kMoveSeconds);
        isMoving_ = false;
      }
      blow.Roll(CriticalForm::Percent, blow.damage).Deal();
      if (blow.enemy) ScriptsFactory::SetObjectInEffect(*blow.enemy, *basicsSkill);
      co_await Seconds(Upgrades::kBiteGap);
    }
    co_await Seconds(Upgrades::kAfterLastBite);
    End();
  }

  void End() {
    basicsSkill->DivisionHitCallBack.Run(Use(), nullptr);
    Leave();
  }

  Enemy currentAi_;
  bool isMoving_ = false;
};
REGISTER_CLASS(MouseBodyDivisionEntiy);
