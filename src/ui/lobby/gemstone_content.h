#pragma once

#include <string>
#include <vector>

#include "config/chip_plan.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/routine.h"
#include "framework/events/lobby_events.h"

/// The chip inventory's grid: one button for each copy that the current loadout does not wear, the best quality first.
/// Every grant of a chip goes through it (a chest, a stage's reward or sweep, a victory, a reward row), and it takes
/// them from its creation, shown or not. While its page is hidden a grant or a loadout change only marks it stale, and
/// it rebuilds once it is seen again, so battles and chests leave no buttons behind in a hidden page. A rebuild keeps
/// the buttons that it has and sets them up again, so a visit of the tab with hundreds of chips costs a few frames and
/// not one frame for each chip.
class GemstoneContent final : public Behaviour {
 public:
  /// Shows a chip that has just been added to the inventory: a button at the end, or a rebuild once the grid is seen.
  void SetGemData(int id);
  /// Rebuilds the grid for the current loadout, for an index of 1 or less.
  void OnGemRefresh(const GemRefreshEvent& event);
  /// Adds an unlocked button at the end, as for a chip taken off the board.
  void AddButton(int id, bool isLocked);

  /// Shown while the grid is empty; may be none.
  Ref<SceneObject> emptyNote;
  FIELDS(emptyNote)

  /// The buttons set up in one frame of a rebuild.
  static constexpr int kButtonsPerFrame = 120;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  /// Whether every page group above it is shown.
  bool IsSeen() const;
  Routine Rebuild();
  void Restart();
  int NextIndexOf(int id) const;
  void ShowEmptyNote(int buttons);

  RoutineHandle con;
  bool isStale_ = false;
};

namespace GlobalData {

/// The grid's object, and the grid.
inline Ref<SceneObject> GemStoneBack;
inline Ref<GemstoneContent> gemstoneGrid;

}  // namespace GlobalData
