/*
 * Holds the upgrades that act on the wall and on damage in general. The wall scripts either
 * enlarge the wall once or listen for wave changes and heal at each wave in a range. The damage
 * rows make one lasting change to a weapon or its other upgrades, then remove their script.
 */
#include "battle/battle_state.h"
#include "battle/player.h"
#include "battle/wall.h"
#include "engine/core/log.h"
#include "framework/event_center.h"
#include "skills/advanced/words.h"

namespace Upgrades {
namespace {

// Dividing by a float keeps small percentages from becoming 0, and the fraction of the result is
// dropped: 15 percent of 50 is 7.5, which gives 7.
int Share(int percent, int whole) { return TruncateToInt(percent / 100.f * whole); }

/// `kind` is a `WallHealthType` or a `WallRestorationType`.
int WallPoints(int kind, int value, int whole) {
  enum Kind { kPercent = 1, kPoints };
  if (kind == kPercent) return Share(value, whole);
  // An unknown kind gives 0, so the wall stays as it is.
  return kind == kPoints ? value : 0;
}

void BoostBlasts(const Cue& cue) {
  for (const UpgradePtr& other : cue.weapon.advanSkills) {
    // Without this, an upgrade found in its own weapon's list would raise the very percentages
    // that it is handing out.
    if (other.get() == &cue.upgrade) continue;
    for (const auto column : {&AdvancedSkill::ExplosionRange, &AdvancedSkill::ExplosionInjury}) {
      int& value = (*other).*column;
      // A column here holds a percentage for the same column there: 20 against 50 adds 10 and
      // leaves 60.
      value = SaturatingAdd(value, Share(cue.upgrade.*column, value));
    }
    Log::Info("爆炸范围和伤害已提升");
  }
}

void EnlargeWall(const Cue& cue) {
  Wall& wall = Wall::Instance();
  // A percentage is taken of the current health, not of the maximum. Both then grow by the same
  // gain, so the damage already taken stays: 10 percent at 800 of 1000 gives 880 of 1080.
  const int gain = WallPoints(cue.upgrade.WallHealthType, cue.upgrade.WallHealthChanges, wall.HP);
  wall.HP = SaturatingAdd(wall.HP, gain);
  wall.MaxHP = SaturatingAdd(wall.MaxHP, gain);
}

void RepairAtWaves(const Cue& cue) {
  // The listener outlives this call and its cue, so it holds a shared pointer to the upgrade
  // instead of a reference.
  const auto repair = [upgrade = cue.upgrade.shared_from_this()](const WavenumberChangeEvent& wave) {
    // Both ends count: a start of 3 and an end of 5 heal at waves 3, 4 and 5.
    if (wave.Number < upgrade->StartOfWave || wave.Number > upgrade->EndOfWave) return;
    GlobalData::PlayerData->PlayerRevitalize(
        WallPoints(upgrade->WallRestorationType, upgrade->WallRestorationValue, Wall::Instance().MaxHP));
  };
  EventCenter::ListenWhileEnabled<WavenumberChangeEvent>(&cue.script, repair);
}

/// It serves no weapon, so every pick attaches another.
class WallScript final : public UpgradeScript {
 public:
  explicit WallScript(Steps pick) : UpgradeScript(Counts::Never, std::move(pick)) {}

  SkillPtr GetBasicsSkill() const override { return nullptr; }
};

// clang-format off
[[maybe_unused]] const ComponentClass* const kWallScripts[] = {
  &Classes::Register<WallScript>("WallRevitalizeSkill", Steps{LogLine("城墙每波回血"), RepairAtWaves}),
  &Classes::Register<WallScript>("WallUpperSkill", Steps{LogLine("城墙血量上限提升，伤害减免"), EnlargeWall}),
};

const Family kDamageBuffs = {
  {"ATKToUpSkill", Counts::Never, {Add(DamageValue, DamageChange), LogLine("攻击力已提升"), RemoveScript()}},
  {"DamageBoostSkill", Counts::Never, {BoostBlasts, RemoveScript()}},
  {"DamageIncreasedSkill", Counts::Never, {
      Add(DamageValue, Truncate(PercentageChange / 100 * AttNumber)), LogLine("基础伤害已提升"), RemoveScript()}},
};
// clang-format on

}  // namespace
}  // namespace Upgrades
