#pragma once

#include <concepts>
#include <variant>

#include "skills/advanced/upgrade_script.h"
#include "skills/effects/basics_effect.h"

/// The numbers that upgrade tables speak of. A formula in a row is worked out each time that its step runs, in 32-bit
/// floats and in the written order: `Ceil(SkillRange * SkillRangeVariable / 100)`.
namespace Upgrades {

/// A number on a record, which steps can read and change. One whose record is missing reads 0 and ignores changes.
struct Stat {
  enum class Holder { Own, AtGrant, Named, Taken };

  std::variant<int Skill::*, float Skill::*, int BasicsSkill::*, float BasicsSkill::*, int AdvanceSkillBase::*,
               float AdvanceSkillBase::*, int EffectBase::*, float EffectBase::*, int BasicsEffect::*>
      member;
  Holder holder = Holder::Own;
  int upgradeId = 0;

  float Read(const Cue& cue) const;
  /// A whole number takes the value cut toward zero, and saturates.
  void Set(const Cue& cue, float value) const;
  void Add(const Cue& cue, float gain) const;
};

/// A weapon's stat as it was before the script's first level.
constexpr Stat AtGrant(Stat stat) { return {stat.member, Stat::Holder::AtGrant}; }
/// That of the skill whose turn it is in `ForNamedWeapons` or the like.
constexpr Stat Named(Stat stat) { return {stat.member, Stat::Holder::Named}; }
/// A column of another upgrade, if the weapon has taken it.
constexpr Stat Of(int upgradeId, Stat column) { return {column.member, Stat::Holder::Taken, upgradeId}; }

/// A constant, a stat, a formula of those, or a lambda of the cue. As a condition, 0 is false.
class Amount {
 public:
  Amount(float constant);
  Amount(Stat stat);
  template <std::invocable<const Cue&> Function>
  Amount(Function read) : read_(std::move(read)) {}
  // Out of line, since tables make thousands.
  Amount(const Amount&);
  Amount& operator=(const Amount&);
  ~Amount();

  float operator()(const Cue& cue) const { return read_(cue); }
  int Whole(const Cue& cue) const { return TruncateToInt(read_(cue)); }

 private:
  std::function<float(const Cue&)> read_;
};

Amount operator+(const Amount& a, const Amount& b);
Amount operator-(const Amount& a, const Amount& b);
Amount operator*(const Amount& a, const Amount& b);
Amount operator/(const Amount& a, const Amount& b);
Amount operator-(const Amount& a);
Amount operator>(const Amount& a, const Amount& b);
Amount Equal(const Amount& a, const Amount& b);
Amount Ceil(const Amount& a);
Amount Truncate(const Amount& a);
Amount Abs(const Amount& a);
/// `a` if it is above 0, and else `fallback`.
Amount PositiveOr(const Amount& a, const Amount& fallback);

/// The levels that the script has counted.
Amount Levels();
/// A column of its own upgrade, added up over the levels applied.
Amount Summed(Stat column);
/// In `OnSpawn`: the size that the first entity had.
Amount FirstScale();

// The weapon.

inline constexpr Stat DamageValue{&BasicsSkill::DamageValue};
inline constexpr Stat AttNumber{&BasicsSkill::AttNumber};
inline constexpr Stat DamageInterval{&BasicsSkill::DamageInterval};
inline constexpr Stat NumberOfInjuries{&BasicsSkill::NumberOfInjuries};
inline constexpr Stat SustainedTime{&BasicsSkill::SustainedTime};
inline constexpr Stat FlightSpeed{&BasicsSkill::FlightSpeed};
inline constexpr Stat SkillCooldown{&BasicsSkill::SkillCooldown};
inline constexpr Stat PenetrationQuantity{&BasicsSkill::PenetrationQuantity};
inline constexpr Stat SkillRange{&BasicsSkill::SkillRange};
inline constexpr Stat RangeInjury{&BasicsSkill::RangeInjury};
inline constexpr Stat CriticalHitChance{&BasicsSkill::CriticalHitChance};
inline constexpr Stat CriticalHitDamage{&BasicsSkill::CriticalHitDamage};
inline constexpr Stat EjectionNumber{&BasicsSkill::EjectionNumber};
inline constexpr Stat Repel{&BasicsSkill::Repel};
inline constexpr Stat CallNum{&BasicsSkill::CallNum};
inline constexpr Stat CallDamage{&BasicsSkill::CallDamage};
inline constexpr Stat CallAttackRange{&BasicsSkill::CallAttackRange};
inline constexpr Stat AttackCount{&BasicsSkill::AttackCount};
inline constexpr Stat TrajectoryCount{&BasicsSkill::TrajectoryCount};
inline constexpr Stat EntiyScale{&BasicsSkill::EntiyScale};
inline constexpr Stat DivisionDamage{&BasicsSkill::DivisionDamage};
inline constexpr Stat DivisionSpeed{&BasicsSkill::DivisionSpeed};
inline constexpr Stat ReflectBackCount{&BasicsSkill::ReflectBackCount};
inline constexpr Stat GenerateCount{&BasicsSkill::generateCount};

// The upgrade's columns. "Row" marks those whose name a weapon has too.

inline constexpr Stat SkillEntityScale{&AdvancedSkill::SkillEntityScale};
inline constexpr Stat RowFlightSpeed{&AdvancedSkill::FlightSpeed};
inline constexpr Stat NumberOfAttacks{&AdvancedSkill::NumberOfAttacks};
inline constexpr Stat BallisticNumber{&AdvancedSkill::BallisticNumber};
inline constexpr Stat AffectTargetSource{&AdvancedSkill::AffectTargetSource};
inline constexpr Stat TargetNum{&AdvancedSkill::TargetNum};
inline constexpr Stat PercentageChange{&AdvancedSkill::PercentageChange};
inline constexpr Stat DamageChange{&AdvancedSkill::DamageChange};
inline constexpr Stat PercentChange{&AdvancedSkill::PercentChange};
inline constexpr Stat CriticalHit{&AdvancedSkill::CriticalHit};
inline constexpr Stat HitDamageChanged{&AdvancedSkill::HitDamageChanged};
inline constexpr Stat PenetrationVariable{&AdvancedSkill::PenetrationVariable};
inline constexpr Stat RepelEffectVariable{&AdvancedSkill::RepelEffectVariable};
inline constexpr Stat RepelValue{&AdvancedSkill::RepelValue};
inline constexpr Stat AdsorptionValue{&AdvancedSkill::AdsorptionValue};
inline constexpr Stat AdsorptionRange{&AdvancedSkill::AdsorptionRange};
inline constexpr Stat SustainedVariable{&AdvancedSkill::SustainedVariable};
inline constexpr Stat TriggerProbability{&AdvancedSkill::TriggerProbability};
inline constexpr Stat ProbabilityIncrement{&AdvancedSkill::ProbabilityIncrement};
inline constexpr Stat TriggerEffect{&AdvancedSkill::TriggerEffect};
inline constexpr Stat TriggerSkill{&AdvancedSkill::TriggerSkill};
inline constexpr Stat TriggerSkillNum{&AdvancedSkill::TriggerSkillNum};
inline constexpr Stat ExplosionRange{&AdvancedSkill::ExplosionRange};
inline constexpr Stat ExplosionInjury{&AdvancedSkill::ExplosionInjury};
inline constexpr Stat ExplosionRangeVariable{&AdvancedSkill::ExplosionRangeVariable};
inline constexpr Stat NumberOfDivisions{&AdvancedSkill::NumberOfDivisions};
inline constexpr Stat SplittingDistance{&AdvancedSkill::SplittingDistance};
inline constexpr Stat FissionInjury{&AdvancedSkill::FissionInjury};
inline constexpr Stat RowEjectionNumber{&AdvancedSkill::EjectionNumber};
inline constexpr Stat SkillRangeVariable{&AdvancedSkill::SkillRangeVariable};
inline constexpr Stat AffectEffect{&AdvancedSkill::AffectEffect};
inline constexpr Stat AffectVariablePercentage{&AdvancedSkill::AffectVariablePercentage};
inline constexpr Stat DurationOfEffect{&AdvancedSkill::DurationOfEffect};
inline constexpr Stat NumberOfRefraction{&AdvancedSkill::NumberOfRefraction};
inline constexpr Stat CallObjectNum{&AdvancedSkill::CallObjectNum};
inline constexpr Stat CallObjectDamage{&AdvancedSkill::CallObjectDamage};
inline constexpr Stat CallObjectRange{&AdvancedSkill::CallObjectRange};
inline constexpr Stat DistanceWall{&AdvancedSkill::DistanceWall};

// The status effect whose turn it is in `AddEffect` or `ForEffects`. A cached one lacks the last two.

inline constexpr Stat Duration{&BasicsEffect::Duration};
inline constexpr Stat PercentageBloodVolume{&BasicsEffect::PercentageBloodVolume};
inline constexpr Stat TakeDamageBonus{&BasicsEffect::TakeDamageBonus};
inline constexpr Stat ReleaseSkill{&BasicsEffect::ReleaseSkill};
inline constexpr Stat FollowUpEffect{&BasicsEffect::TriggerEffect};

}  // namespace Upgrades
