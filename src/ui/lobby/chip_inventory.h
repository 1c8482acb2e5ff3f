#pragma once

#include <memory>

#include "config/equipment_global_data.h"
#include "config/records/equipment.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/lobby_events.h"

/// How every chip picture of the chip page looks: the chip's icon on the slot of its quality, with a badge that tells
/// the chips of one quality apart by what they strengthen. `cell` is built like "Prefab/UI/GemBtn": its own image the
/// slot, and the children "Icon" and "Kind" (a picture with a text).
namespace ChipLook {

/// From the chip's own item row. A chip without one leaves the cell empty.
void Show(SceneObject& cell, const Equipmentattributes& chip);
void Show(SceneObject& cell, const std::string& id);
/// The empty slot of the board.
void ShowEmpty(SceneObject& cell);

}  // namespace ChipLook

/// Registers its object as the loadout board, whose children 0 to 7 are the slot views.
class GemStonePrefabUI final : public Behaviour {
 private:
  void OnEnable() override;
};

/// Registers its object as the list of the worn chips' bonus lines, after a fixed first child.
class TextContentUI final : public Behaviour {
 private:
  void OnEnable() override;
};

/// A chip button of the inventory grid. Its click opens the chip pop-up once `Init` has set it up, so that the same
/// template shows plain pictures elsewhere.
class GemStoneDataUI final : public Behaviour {
 public:
  /// `isAdd` is whether the copy is locked. `index` counts the copies of this id in the grid, from 1.
  void Init(std::shared_ptr<Equipmentattributes> chip, bool isAdd, int index);
  void OpenAddBuffUI();
  /// Shows the lock of the copy whose id and index these are.
  void Test(const UpdateStoneStatus& status);
  /// Shows this copy locked or not.
  void SetLocked(bool isLocked);

  std::shared_ptr<Equipmentattributes> advancedSkill;
  /// The chip's icon.
  Ref<Image> image;
  /// The lock mark.
  Ref<PageGroup> Lock;
  FIELDS(image, Lock)

  int id = 0;
  bool isLock = false;
  bool isLife = true;
  int _ida = 0;
  bool _isLife = false;
  int index = -1;

 private:
  void OnEnable() override;

  Ref<Button> button;
  bool isWired_ = false;
};

/// One place of the loadout board. Its place is its position among the board's children.
class EmbedGemStone final : public Behaviour, public ChipSlotView {
 public:
  void Init() override;
  bool BuffIsNull() const override { return !buff; }
  void SetAdvancedSkill(std::shared_ptr<Equipmentattributes> chip) override;
  void UnloadData() override;
  void ClearData();
  /// Opens the pop-up that offers to take the chip off.
  void UnequipBuff();

  std::shared_ptr<Equipmentattributes> buff;

 private:
  void OnEnable() override;

  Ref<Button> button;
  /// Its line among the bonuses.
  Ref<SceneObject> textObject;
};
