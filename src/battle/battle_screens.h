#pragma once

#include <vector>

#include "battle/records.h"

/// Decides which screen interrupts the battle. One is open at a time, and the battle stands from the moment that one is
/// asked for until the last has closed. A level-up or a boss's prizes that find another screen open wait for it.
///
/// A screen asks here before it shows itself, and stays hidden on a false.
namespace BattleScreens {

/// Also outside a battle, when no screen can open either.
bool IsOpen();

bool OpenOffer();
bool OpenWheel(std::vector<SkillCard> prizes);
/// A refused pause does not wait.
bool OpenPause();
/// Takes the place of any other screen; an offer that loses its place waits for a revive. Only a battle's first end
/// report is accepted, unless a revive came between.
bool OpenEnd();

/// The open screen has closed. Opens the next that waits, prizes before level-ups, or else lets the battle go on.
void Close();
/// The battle is over for good.
void DropWhatWaits();

}  // namespace BattleScreens
