#pragma once

#include "framework/event_center.h"

// Progress.

/// The commander gains experience.
struct RoleExpUpgradEvent {
  int exp = 0;
};
/// The commander has reached a new level.
struct RoleLevelEvent {
  int level = 0;
};
/// That level has been stored, and can be shown.
struct RoleLevelStoredEvent {};
/// An assistant gains fragments.
struct AssistantRisingStarEvent {
  int id = 0;
  int count = 0;
};
/// An assistant is newly owned.
struct RoleUpStarEvent {};
/// Another ultimate has been chosen.
struct MasterStrokeEvent {};

// Chips and loadouts.

/// Chips have been granted.
struct EquipMentEvent {};
/// The current loadout has been changed and saved.
struct GemRefreshEvent {
  int index = 0;
};
/// A loadout button has been chosen.
struct ClickCenterToIndexEvent {
  int Index = 0;
};
/// A chip has been locked or unlocked.
struct UpdateStoneStatus {
  /// The chip's id.
  int type = 0;
  bool status = false;
  /// Its slot.
  int index = 0;
};

// Notices and settings.

/// Shows or hides a red dot.
struct PointNoticeEvent {
  int Num = 0;
  bool isShow = false;
};
/// The music volume has been changed.
struct ControllerVideo {};
/// The day has rolled over at the start, and the sign-in week has been loaded.
struct SignWeekLoadedEvent {};

// Rewarded videos.

/// A video failed to load, and its screen loads it again.
struct RewardLoadEvent {
  /// 1 victory doubling, 2 chest draw, 3 stamina, 4 skill re-roll, 5 random reward, 6 revive.
  int RewardIndex = 0;
};
/// The video of a chest draw is over.
struct LottyEvent {
  /// The chest's type, or 0 when the video was closed before its end.
  int this_type = 0;
  /// 1 ordinary, 2 premium.
  int this_OneNum = 0;
};
