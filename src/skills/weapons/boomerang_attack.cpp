#include "skills/weapons/weapon_kinds.h"

namespace {

/// The blade's own push is a tenth of `Repel`, in whole units.
constexpr int kOwnPushDivisor = 10;

}  // namespace

/// The boomerang: it strikes up to `EjectionNumber` enemies, flying on from each to the nearest that it has not struck
/// within `EjectionDistance`. It pushes every enemy twice: once by itself before the damage, and then by the standard
/// knock-back.
class BoomerangAttack final : public HoppingEntity {
 public:
  BoomerangAttack() : HoppingEntity(CriticalForm::TruncatedPercent, /*hitCallbacks=*/true, When::AfterDamage) {}

 private:
  float HopRange() const override { return basicsSkill->EjectionDistance; }

  void BeforeDamage(Blow& blow) override {
    RepelObject(blow);
    Log::Info("回旋镖的伤害:{}  DamageValue:{}", blow.damage, basicsSkill->DamageValue);
  }

  void RepelObject(const Blow& blow) const {
    if (!blow.enemy || basicsSkill->Repel <= 0) return;
    const int push = basicsSkill->Repel / kOwnPushDivisor;
    blow.enemy->PushBy(static_cast<float>(push));
  }
};
REGISTER_CLASS(BoomerangAttack);
