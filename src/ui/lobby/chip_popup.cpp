#include "ui/lobby/chip_popup.h"

#include <array>

#include "config/chip_plan.h"
#include "config/equipment_global_data.h"
#include "config/global_cache_data.h"
#include "config/global_const_data.h"
#include "config/progress_cells.h"
#include "engine/core/log.h"
#include "engine/data/palette.h"
#include "engine/device/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "framework/close_ui.h"
#include "framework/event_center.h"
#include "framework/events/lobby_events.h"
#include "framework/events/state_events.h"
#include "framework/takeover.h"
#include "framework/ui_ctrl.h"
#include "framework/ui_mgr.h"
#include "ui/lobby/chip_inventory.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(lockEquip);
REGISTER_CLASS(MosaicChipUI).Method("RemoveButtonLinter", &MosaicChipUI::RemoveButtonLinter);

namespace {

/// The palette's quality colours, which the slots and the gems are drawn in too.
constexpr std::array kQualityNames = {"普通", "优秀", "精良", "稀有", "史诗", "传说", "逆天"};
constexpr char kLockNotSaved[] = "保存失败，锁定未改变";

bool IsBoardFull() {
  if (!EquipmentGlobalData::GemStonePrefab) return false;
  for (int place = 0; place < GlobalConstData::EquipmentBarInitialGrid; ++place) {
    if (EquipmentGlobalData::GemStonePrefab->Child(place).Require<ChipSlotView>().BuffIsNull()) return false;
  }
  return true;
}

/// Each write changes the rows at once, so the grid's next rebuild already sees all of them. Yields whether all were
/// saved; a write that was not is taken back.
Task<bool> SaveLock(std::string id, bool isLocked, int rows) {
  std::vector<Task<>> saves;
  saves.reserve(std::max(rows, 0));
  for (int row = 0; row < rows; ++row) saves.push_back(ExcelUtility::SetPlayGemstoneLockInExcel(id, isLocked));
  bool isSaved = true;
  for (Task<>& save : saves) {
    if (!co_await Lobby::AwaitSaved(std::move(save), "芯片锁定保存失败:")) isSaved = false;
  }
  co_return isSaved;
}

}  // namespace

// The lock button.

void lockEquip::OnEnable() {
  ClickWhileEnabled(*btn_lock, this, [this] {
    const bool wasLocked = isLock;
    isLock = !isLock;
    islock->SetActive(!wasLocked);
    nolock->SetActive(wasLocked);
  });
}

void lockEquip::SetLock(bool locked) {
  isLock = locked;
  islock->SetActive(locked);
  nolock->SetActive(!locked);
}

// The pop-up.

std::optional<MosaicChipUI::Quality> MosaicChipUI::QualityText(int value) {
  if (value < 1 || value > std::ssize(kQualityNames)) return std::nullopt;
  return Quality{kQualityNames[value - 1], ParseColor(fmt::format("quality-{}", value))};
}

void MosaicChipUI::OnEnable() {
  EventCenter::ListenWhileEnabled<ShowOpenBuffUIEvent>(this, &MosaicChipUI::OnShowOpenBuffUI);
  ClickWhileEnabled(*fitOutBtn, this, &MosaicChipUI::Inlay);
  ClickWhileEnabled(*uneqUipBtn, this, &MosaicChipUI::UnchipInData);
  ClickWhileEnabled(*border->btn_lock, this, &MosaicChipUI::OnLockPressed);
  EventCenter::ListenWhileEnabled<EnterEquipmentEvent>(this, [this](const EnterEquipmentEvent& event) {
    if (!event.IsOn && backPage->interactable) RemoveButtonLinter();
  });
}

void MosaicChipUI::OnShowOpenBuffUI(const ShowOpenBuffUIEvent& event) {
  index = event.index;
  advancedSkill = event.AdvancedSkill;
  Log::Info("显示Advane:{}", advancedSkill ? advancedSkill->ID : -1);
  const bool isShown = event.Ison && advancedSkill;
  if (isShown) {
    isFitOut_ = event.IsFitOut;
    currentBtn = event.IsFitOut && event.Local ? event.Local->Get<GemStoneDataUI>() : Ref<GemStoneDataUI>();
    ChipLook::Show(*icon, *advancedSkill);
    const auto item = GlobalCacheData::GetBasicPropertyData(advancedSkill->ID);
    intro->SetText(item ? item->Description : "");
    chipName->SetText(item ? item->Name : "");
    if (const auto shown = QualityText(item ? item->Quality : 0)) {
      quality->SetText(shown->text);
      quality->SetColor(shown->color);
    }
    ShowLock(event.IsLock);
    border->SetLock(event.IsLock);
    // A worn chip's lock would be stored nowhere.
    border->Object().SetActive(isFitOut_);
    if (lockNote) lockNote->SetActive(isFitOut_);
    fullNote->SetActive(isFitOut_ && IsBoardFull());
  }
  ShowOrClosePage(*backPage, isShown, event.IsFitOut);
}

void MosaicChipUI::ShowLock(bool locked) {
  isLock = locked;
  game1->SetActive(locked);
  game2->SetActive(!locked);
  if (const Ref<SceneObject> mark = icon->FindChild("Image")) mark->Require<PageGroup>().alpha = locked ? 1 : 0;
}

void MosaicChipUI::ShowOrClosePage(PageGroup& page, bool isOn, bool isFillOut) {
  ShowPageWith(page, isOn);
  fitOutBtn->Object().SetActive(isFillOut);
  uneqUipBtn->Object().SetActive(!isFillOut);
}

void MosaicChipUI::OnLockPressed() {
  // The lock changes the copy that opened the pop-up, and no other.
  if (!isFitOut_ || !currentBtn || !advancedSkill) return;
  Log::Info("clisk:{}", advancedSkill->ID);
  const std::string id = std::to_string(advancedSkill->ID);
  const bool locked = !isLock;
  const int rows = locked ? 1 : ChipPlan::RowsToUnlock(ChipStore::Rows(), ChipStore::WornHere(), id);
  const Task<bool> saved = SaveLock(id, locked, rows);
  // The lock button flips its own faces, to the same state.
  ShowLock(locked);
  currentBtn->SetLocked(locked);
  EventCenter::TriggerEvent(UpdateStoneStatus{.type = advancedSkill->ID, .status = locked, .index = index});
  TakeBackUnsavedLock(saved, advancedSkill->ID, index, locked);
}

Task<> MosaicChipUI::TakeBackUnsavedLock(Task<bool> saved, int chip, int copy, bool locked) {
  if (co_await saved) co_return;
  // The rows are as before, and so is every mark of this copy.
  EventCenter::TriggerEvent(UpdateStoneStatus{.type = chip, .status = !locked, .index = copy});
  if (advancedSkill && advancedSkill->ID == chip && index == copy && isLock == locked) {
    ShowLock(!locked);
    border->SetLock(!locked);
  }
  ShowToast(kLockNotSaved);
}

void MosaicChipUI::Inlay() {
  if (!advancedSkill || !isFitOut_) return RemoveButtonLinter();
  const std::string id = std::to_string(advancedSkill->ID);
  // A locked copy put on while an unlocked row is spare: that row would come to stand for the worn one, so the
  // lock moves off a row that stays in the grid.
  const bool handsOverLock =
      isLock && ChipPlan::WearingTakesAnUnlockedCopy(ChipStore::Rows(), ChipStore::WornHere(), id);
  if (GlobalData::SetChipInEquipment(std::make_shared<Equipmentattributes>(*advancedSkill))) {
    if (handsOverLock) SaveLock(id, false, 1);
    if (currentBtn) currentBtn->Object().Destroy();
  }
  RemoveButtonLinter();
}

void MosaicChipUI::UnchipInData() {
  GlobalData::SetChipInEquipment();
  RemoveButtonLinter();
}

void MosaicChipUI::RemoveButtonLinter() {
  EquipmentGlobalData::SetCurrentIndex(Preferences::GetInt("eq_index", 0));
  ShowOrClosePage(*backPage, false, false);
  GlobalData::TemporaryIndex = -1;
  currentBtn = {};
  advancedSkill = nullptr;
}

void MosaicChipUI::OnFrame() {
  if (!WasPressedBeside(*backPage, panel)) return;
  RemoveButtonLinter();
  EventCenter::TriggerEvent<PageDismissedEvent>();
}
