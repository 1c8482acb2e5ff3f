#pragma once

#include <vector>

#include "framework/event_center.h"

// Requests for a change of the game's state. Screens raise these, and never call the state machine.

struct EnterLevelStateEvent {};
struct EnterEquipmentStateEvent {};
struct EnterTavernStateEvent {};
struct EnterCampsiteStateEvent {};
struct EnterExploreStateEvent {};
struct EnterBattleStateEvent {
  bool IsEndLess = false;
  /// The ids of the deployed assistants.
  std::vector<int> AssistantArray;
};

// A state shows its screen on entry, and hides it on exit.

struct OpenLevelUIEvent {
  bool Ison = false;
};
struct EnterEquipmentEvent {
  bool IsOn = false;
};
struct ShowTavernUIEvent {
  bool IsOn = false;
};
struct ShowCampsiteUIEvent {
  bool Ison = false;
};
struct ShowExploreUIEvent {
  bool IsOn = false;
};
struct ShowBattleUIEvent {
  bool Ison = false;
  bool IsEndLess = false;
  std::vector<int> AssistantArray;
};

/// The save has been loaded and the game's screens are running, still behind the loading overlay.
struct EnterGameSceneEvent {};
struct GoLevelEvent {};
