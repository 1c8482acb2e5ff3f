#pragma once

#include "skills/advanced/words.h"
#include "skills/weapons/striker.h"

namespace Upgrades {

/// Where a split starts its pieces across the field: at the enemy, there but within the field, or beside it by 0.3 of
/// the `SplittingDistance`.
enum class Across { AtEnemy, Clamped, Shifted };
/// Where a piece flies that has no enemy to aim at: along the commander's facing or its own, which both reset its
/// rotation, or straight toward the wall.
enum class Otherwise { CommanderForward, OwnForward, TowardWall };

/// How one upgrade's split differs from another's.
struct SplitRule {
  const char* entityClass;
  float y;
  Across x = Across::Clamped;
  bool turnsToTarget = true;
  Otherwise otherwise = Otherwise::CommanderForward;
  Amount speed = FlightSpeed;
  /// For the log: told of each piece's direction.
  void (*onLaunch)(Vec3 direction, bool isAimed) = nullptr;
};

/// Sends `NumberOfDivisions` of the upgrade's derived entity from the enemy, each at another enemy within 5. For half a
/// second nothing can touch the enemy itself, so that they get away.
Step SplitInto(SplitRule rule);

/// One of the upgrade's derived entities from the pool, still without a script.
SceneObject& TakePiece(const Cue& cue, Vec3 point);
/// Attaches the script, and readies it with `record` and the cue's upgrade.
void StartPiece(SceneObject& piece, const char* entityClass, const SkillPtr& record, const Cue& cue);

}  // namespace Upgrades

/// The hit of a split piece, also on a dying enemy: its damage and nothing else.
HitRules PieceRules(Contacts contacts, CriticalForm critical = CriticalForm::None);

/// What an upgrade spawns. It flies as it was pushed, deals the upgrade's `FissionInjury`, and leaves when its life
/// ends.
class SplitEntity : public Striker, public IAdvanceSkill {
 public:
  void Init(const SkillPtr& type, Vec3 pos, const UpgradePtr& newType) override;
  SkillPtr GetBasicsSkill() const override { return basicsSkill; }

 protected:
  using Striker::Striker;

  int BaseDamage() const override { return advancedSkill->FissionInjury; }
  void OnLifeEnd() override { Leave(); }
  /// To the pool, without this script.
  void Leave();
  void LeaveIfEdge(const SceneObject& obstacle);

  UpgradePtr advancedSkill;
};
