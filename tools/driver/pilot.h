#pragma once

#include <random>
#include <string>
#include <vector>

#include "driver/hands.h"
#include "engine/data/fields.h"

/// What the driver knows of the game itself: the way through its screens, and where its figures are.
namespace Pilot {

/// Taps from the first scene to level select.
void Enter(Hands& hands);

/// One weapon's row of the end page.
struct WeaponDamage {
  /// The weapon that the row's icon shows, 1 to 15.
  int weapon = 0;
  int damage = 0;
  FIELDS(weapon, damage)
};

struct Outcome {
  /// 999 for an endless run.
  int stage = 0;
  /// "win" or "loss".
  std::string result;
  /// The battle's clock, and the wall's health at the end.
  int seconds = 0;
  int wall = 0;
  /// Each weapon's damage, as the victory or defeat page shows it.
  std::vector<WeaponDamage> damage;
  FIELDS(stage, result, seconds, wall, damage)
};

/// Taps from level select into that stage, or the endless run, and waits until its battle has started.
void Start(Hands& hands, int stage);

/// Taps from level select through one battle, and back. It takes new weapons first and then upgrades, or with `dice`
/// any card at random; keeps the ultimate for a crowd, and watches no video.
Outcome Play(Hands& hands, int stage, std::mt19937* dice = nullptr);

struct State {
  /// Such as "LevelState", or "Title" before the game has been entered.
  std::string state = "Title";
  float timeScale = 0;
  int coins = 0;
  int diamonds = 0;
  int stamina = 0;
  /// The commander's level in the lobby, and the wall's health in a battle.
  int level = 0;
  int wall = 0;
  int enemies = 0;
  int objects = 0;
  int faults = 0;
  FIELDS(state, timeScale, coins, diamonds, stamina, level, wall, enemies, objects, faults)
};

State ReadState();

}  // namespace Pilot
