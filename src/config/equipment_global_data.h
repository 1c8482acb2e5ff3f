#pragma once

#include <memory>
#include <vector>

#include "config/records/equipment.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"

/// One place of the loadout board, as the lobby shows it. Child i of the board carries the view of place i.
class ChipSlotView {
 public:
  /// Shows what the current loadout holds at its place.
  virtual void Init() = 0;
  virtual bool BuffIsNull() const = 0;
  virtual void SetAdvancedSkill(std::shared_ptr<Equipmentattributes> chip) = 0;
  /// Returns its chip to the inventory grid.
  virtual void UnloadData() = 0;

 protected:
  ~ChipSlotView() = default;
};

/// The chip loadouts: loaded on first need, and saved after every change. A stored text that makes no sense is logged
/// and left as it is, and the loadouts then start empty. A place that does not exist reads as empty and takes no chip.
namespace EquipmentGlobalData {

/// The key of the current loadout. One that has no loadout stands for 0.
inline int CurrentCenterIndex = 0;
/// The chips' description lines, after a fixed first child. Set by the lobby, like the board.
inline Ref<SceneObject> TextPrefab;
inline Ref<SceneObject> GemStonePrefab;

/// Loads the loadouts anew, or makes and saves five empty ones.
void GlobalInit();
EquipmentMatchingGem& Loadouts();
void SetEquipmentMatchingGemInExcel();

/// The current loadout.
ChipSlot& GetEqUIPmentInIndex();
std::shared_ptr<Equipmentattributes> GetChipSlotInIndex(int index);
void SaveAdvancedSkillInExcel(int index, std::shared_ptr<Equipmentattributes> chip);
void UnloadAdvancedSkillInExcel(int index);

/// The ids of the chips worn in the three loadouts that the lobby shows, each as often as the loadout that wears it
/// most: one chip is worn by every loadout that holds it, so those are the copies that synthesis must leave.
std::vector<int> arrangeId();
/// Each value of either list, in ascending order, as often as the list that holds it more often. The places of a
/// loadout are in no order, so a merge of runs would count one chip twice.
std::vector<int> MergeLists(const std::vector<int>& a, const std::vector<int>& b);
int CountOccurrences(const std::vector<int>& list, size_t start);

/// Stores the key at once, and in the next frames redraws the board and runs `TrEvent`.
void SetCurrentIndex(int key);
inline int GetCurrentIndex() { return CurrentCenterIndex; }
/// Redraws the board and the description lines, where they exist.
void SetGemData();
/// Destroys every child but the first.
void RemoveBtn(SceneObject& parent);
/// After a frame, saves the current loadout's number and raises `GemRefreshEvent`.
Routine TrEvent();

}  // namespace EquipmentGlobalData

/// The loadouts as they are saved: one JSON cell of "EquipmentMatchingGem.xlsx" holds them all, and a write replaces
/// that cell whole.
namespace LoadEquiment {

/// Stores these loadouts in place of the saved ones.
Task<> SetEquipmentMatchingGemInExcel(const EquipmentMatchingGem& loadouts);

}  // namespace LoadEquiment

namespace GlobalData {

inline Ref<SceneObject>& GemstonPrefab = EquipmentGlobalData::GemStonePrefab;
/// The selected place of the board, or -1.
inline int TemporaryIndex = -1;

/// Wears the chip in the board's first free place; false when there is none.
bool SetChipInEquipment(const std::shared_ptr<Equipmentattributes>& chip);
/// Takes the selected chip off.
void SetChipInEquipment();

}  // namespace GlobalData
