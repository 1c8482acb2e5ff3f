/*
 * Draws chips into cells and runs the two kinds of chip view that can be clicked, the grid button
 * and the place on the board. Both answer a click with ShowOpenBuffUIEvent: the grid sends
 * IsFitOut as true with its own object, the board sends it as false. Lock changes reach the grid
 * buttons as UpdateStoneStatus. The board's bonus lines hang under the object that TextContentUI
 * registers in EquipmentGlobalData, so a place that is filled before that registration gets no
 * line.
 */
#include "ui/lobby/chip_inventory.h"

#include "config/global_cache_data.h"
#include "config/records/skill.h"
#include "engine/core/log.h"
#include "framework/event_center.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/gemstone_content.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(GemStonePrefabUI);
REGISTER_CLASS(TextContentUI);
REGISTER_CLASS(GemStoneDataUI);
REGISTER_CLASS(EmbedGemStone);

namespace {

constexpr std::string_view kEmptySlot = "Testure/ui/team/UI_team_dianban__006";
constexpr int kAttributes = 6;

/// What a chip strengthens, in one character: every weapon, or the weapons of one damage attribute.
std::string KindMark(int attribute) {
  // Each name's first character, three bytes long.
  const std::string name = QueryTypeName::GetDamageAtfloattribute(attribute);
  // A attribute without a name gets the mark that stands for every weapon. The cut counts bytes,
  // so it gives one whole character only where the name starts with a three-byte one, as Chinese
  // names do in UTF-8.
  return name.empty() ? "全" : name.substr(0, 3);
}

// A negative attribute hides the badge, which is how an empty slot clears it. Cells without a
// "Kind" child are left as they are.
void ShowKind(SceneObject& cell, int attribute) {
  const Ref<SceneObject> kind = cell.FindChild("Kind");
  if (!kind) return;
  kind->SetActive(attribute >= 0);
  if (attribute < 0) return;
  // Values above 6 fall back to the badge of 0, so 3 loads chip_kind_3 but 7 loads chip_kind_0,
  // and the text follows the same number.
  const int shown = attribute <= kAttributes ? attribute : 0;
  Lobby::SetSprite(kind->Require<Image>(), fmt::format("Testure/ui/item/chip_kind_{}", shown));
  if (const Ref<Text> mark = kind->GetInTree<Text>(Search::All)) mark->SetText(KindMark(shown));
}

}  // namespace

// How chips look.

void ChipLook::Show(SceneObject& cell, const Equipmentattributes& chip) {
  const auto item = GlobalCacheData::GetBasicPropertyData(chip.ID);
  if (!item) return ShowEmpty(cell);
  Lobby::SetSprite(cell.Require<Image>(), Lobby::QualitySlot(item->Quality));
  Image& icon = cell.RequireChild("Icon").Require<Image>();
  // ShowEmpty switches the icon off, so a cell that was empty before must have it switched on
  // again.
  icon.Object().SetActive(true);
  Lobby::SetSprite(icon, item->TexturePath);
  ShowKind(cell, chip.AdaptProperty);
}

void ChipLook::Show(SceneObject& cell, const std::string& id) {
  const auto chip = GlobalCacheData::GetIdToEquipData(id);
  chip ? Show(cell, *chip) : ShowEmpty(cell);
}

void ChipLook::ShowEmpty(SceneObject& cell) {
  Lobby::SetSprite(cell.Require<Image>(), kEmptySlot);
  cell.RequireChild("Icon").SetActive(false);
  ShowKind(cell, -1);
}

// The board and its bonus lines.

void GemStonePrefabUI::OnEnable() { EquipmentGlobalData::GemStonePrefab = Object(); }

void TextContentUI::OnEnable() { EquipmentGlobalData::TextPrefab = Object(); }

// A grid button.

void GemStoneDataUI::OnEnable() { EventCenter::ListenWhileEnabled<UpdateStoneStatus>(this, &GemStoneDataUI::Test); }

// Can be called again to give the button another chip or index. Without a chip the id becomes 0
// and the picture stays as it was.
void GemStoneDataUI::Init(std::shared_ptr<Equipmentattributes> chip, bool isAdd, int index_) {
  advancedSkill = std::move(chip);
  id = advancedSkill ? advancedSkill->ID : 0;
  index = index_;
  SetLocked(isAdd);
  if (advancedSkill) ChipLook::Show(Object(), *advancedSkill);
  // The click is bound on the first call only; otherwise one press would open the pop-up once for
  // each Init.
  if (isWired_) return;
  isWired_ = true;
  button = Object().Require<Button>();
  button->onClick.Add({this, &GemStoneDataUI::OpenAddBuffUI});
}

void GemStoneDataUI::SetLocked(bool isLocked) {
  isLock = isLocked;
  Lock->alpha = isLocked ? 1 : 0;
}

// The pop-up finds this button again through Local, to change its lock or to remove it once the
// chip is worn. The index goes along because the id alone does not tell copies apart.
void GemStoneDataUI::OpenAddBuffUI() {
  Log::Info("打开添加buff的ui:{}", id);
  EventCenter::TriggerEvent(ShowOpenBuffUIEvent{.Ison = true,
                                                .IsLock = isLock,
                                                .AdvancedSkill = advancedSkill,
                                                .IsFitOut = true,
                                                .index = index,
                                                .Local = Object()});
}

// Both id and index must match: with copies 1 and 2 of chip 12 in the grid, a status for type 12
// and index 2 changes the second button and leaves the first alone.
void GemStoneDataUI::Test(const UpdateStoneStatus& status) {
  if (!isLife || status.type != id || status.index != index) return;
  Log::Info("回调显示被调用");
  SetLocked(status.status);
  _isLife = status.status;
  _ida = status.type;
  Log::Info("id:{}是否锁定：{}", id, status.status);
}

// A place of the board.

void EmbedGemStone::OnEnable() {
  button = Object().Require<Button>();
  ClickWhileEnabled(*button, this, &EmbedGemStone::UnequipBuff);
}

// The sibling index is the slot number, so reordering the board's children would show the chips in
// other places. A null slot ends in ClearData.
void EmbedGemStone::Init() { SetAdvancedSkill(EquipmentGlobalData::GetChipSlotInIndex(Object().SiblingIndex())); }

// Replaces whatever the place held; null empties it.
void EmbedGemStone::SetAdvancedSkill(std::shared_ptr<Equipmentattributes> chip) {
  if (!chip) return ClearData();
  buff = std::move(chip);
  // The old line goes before the new one is added, or a place that changes its chip would leave
  // both among the bonuses.
  if (textObject) textObject->DestroyNow();
  const auto item = GlobalCacheData::GetBasicPropertyData(buff->ID);
  if (EquipmentGlobalData::TextPrefab) {
    textObject = Lobby::AddChild(*EquipmentGlobalData::TextPrefab, PrefabUtility::GetGemBonusDescriptionPrefab());
    textObject->GetInTree<Text>(Search::All)->SetText(item ? item->Description : "");
    // The dot is a small chip cell beside the text, drawn only where the line has one and the chip
    // has an item row.
    if (const Ref<SceneObject> dot = textObject->FindChild("Dot"); dot && item) ChipLook::Show(*dot, *buff);
  }
  ChipLook::Show(Object(), *buff);
}

void EmbedGemStone::ClearData() {
  buff = nullptr;
  if (textObject) textObject->DestroyNow();
  textObject = {};
  ChipLook::ShowEmpty(Object());
}

// Empties the place and hands its chip back to the grid as a new button with the lock that its row
// calls for. The button must be added before ClearData, which drops the chip whose id is needed.
void EmbedGemStone::UnloadData() {
  if (buff && GlobalData::gemstoneGrid) {
    const std::string chipId = std::to_string(buff->ID);
    GlobalData::gemstoneGrid->AddButton(buff->ID,
                                        ChipPlan::WornCopyIsLocked(ChipStore::Rows(), ChipStore::WornHere(), chipId));
  }
  ClearData();
}

// Takes nothing off itself. It notes this place in TemporaryIndex and opens the pop-up, which sets
// the index back to -1 when it closes.
void EmbedGemStone::UnequipBuff() {
  if (!buff) return;
  Log::Info("添加buffer");
  GlobalData::TemporaryIndex = Object().SiblingIndex();
  EventCenter::TriggerEvent(
      ShowOpenBuffUIEvent{.Ison = true, .IsLock = false, .AdvancedSkill = buff, .IsFitOut = false});
}
