#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/records/equipment.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class GemStoneDataUI;

/// The lock button of the chip pop-up, with its two faces.
class lockEquip final : public Behaviour {
 public:
  /// Shows the face of this state.
  void SetLock(bool locked);

  Ref<Button> btn_lock;
  /// Shown while locked, and while not.
  Ref<SceneObject> islock;
  Ref<SceneObject> nolock;
  FIELDS(btn_lock, islock, nolock)

  bool isLock = false;
  bool isOn = false;

 private:
  void OnEnable() override;
};

/// The chip pop-up. Opened from the grid it offers to inlay the chip and to lock that one copy; opened from the board
/// it offers to take the chip off, and has no lock, since a worn chip's lock would be stored nowhere. It binds one set
/// of handlers while enabled, and they act on the chip that it shows. It closes on a press outside its panel too.
class MosaicChipUI final : public Behaviour {
 public:
  struct Quality {
    std::string text;
    Color color;
  };
  /// The name and colour of a quality, 1 to 7; none for another value.
  static std::optional<Quality> QualityText(int quality);

  void OnShowOpenBuffUI(const ShowOpenBuffUIEvent& event);
  /// Wears the chip in the first free place of the board.
  void Inlay();
  void UnchipInData();
  /// Applies the stored loadout again, which rebuilds the board and the grid, and hides the page.
  void RemoveButtonLinter();
  void ShowOrClosePage(PageGroup& page, bool isOn, bool isFillOut);

  Ref<PageGroup> backPage;
  /// The page's panel: a press on it closes nothing.
  Ref<SceneObject> panel;
  Ref<Button> fitOutBtn;
  Ref<Button> uneqUipBtn;
  /// Built like "Prefab/UI/GemBtn".
  Ref<SceneObject> icon;
  Ref<Text> intro;
  Ref<Text> quality;
  Ref<Text> chipName;
  /// Shown while the board has no free place.
  Ref<SceneObject> fullNote;
  Ref<SceneObject> game1;
  Ref<SceneObject> game2;
  Ref<lockEquip> border;
  /// Says what a lock is for; shown with the lock button.
  Ref<SceneObject> lockNote;
  FIELDS(backPage, panel, fitOutBtn, uneqUipBtn, icon, intro, quality, chipName, fullNote, game1, game2, border,
         lockNote)

  std::shared_ptr<Equipmentattributes> advancedSkill;
  int index = 0;
  bool isLock = false;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnLockPressed();
  /// When the lock's save fails, shows the copy as it was again.
  Task<> TakeBackUnsavedLock(Task<bool> saved, int chip, int copy, bool locked);
  void ShowLock(bool locked);

  Ref<GemStoneDataUI> currentBtn;
  bool isFitOut_ = false;
};
