#include "skills/weapons/weapon_kinds.h"

/// The glue mine: a mine whose catch runs the weapon's hit callbacks, adds whole multiples of its damage when
/// critical, and pushes its victim back once its strikes are done.
class GlueMineAttack final : public MineEntity {
 public:
  GlueMineAttack() : MineEntity({.critical = CriticalForm::Multiple, .knockBack = When::AfterDamage}) {}

 private:
  void BeforeDamage(Blow& blow) override { Log::Info("范围伤害:{}", blow.damage); }
};
REGISTER_CLASS(GlueMineAttack);
