#pragma once

#include <array>

#include "engine/core/ordered_map.h"
#include "framework/event_center.h"

class SceneObject;

// The start of a battle, in the order raised.

/// Shows the give-up pop-up and the ultimate's button at the start, and hides them at the end.
struct GameEndUI {
  bool isShow = false;
};
/// The spawner resets its flags.
struct GameEndAI {};
/// The spawner starts sorting the enemies.
struct GameStatusEvent {};
struct EnterEndlessEvent {
  bool IsEndLess = false;
};
/// The commander has the starting weapons.
struct RoteUIEvent {};
/// The battle state has been entered.
struct EnterBattleEvent {};

// Its course.

struct WavenumberChangeEvent {
  /// The wave that has just started.
  int Number = 0;
};
/// The boss banner.
struct BoosAniEvent {
  bool isShow = false;
};
struct WallDamageEvent {};
struct VertigoEvent {
  /// The stunned enemy.
  Ref<SceneObject> obj;
};
/// The prize wheel has closed.
struct LotteryEvent {};
/// The level-up offer has closed.
struct RotateEvent {};
/// Opens the pause page.
struct SetGiveUpEvent {};

// Its end.

/// The player gives up: summoned aircraft return to their pool.
struct AircraftQuitEvent {};
/// The end report, which shows or hides the end screen.
struct ShowOverUIEvent {
  bool IsOn = false;
  bool IsWin = false;
  /// By weapon id: the damage dealt, and that per whole second of the battle.
  OrderedMap<int, std::array<int, 2>> AttNumber;
  /// The stage's id.
  int CurrentLevel = 0;
  /// The wall's health in percent.
  int PlayHP = 0;
};
/// The end screen hides the prize wheel.
struct GameEndHideRote {};
/// The stars of a cleared stage have been recorded.
struct GameEndStar {};
