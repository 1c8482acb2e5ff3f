/*
 * Turns spare chips into chips of higher quality, in two steps: a press shows the plan, and a
 * second button carries it out. The plan lives in two lists, the ids to consume and the ids to
 * make, which are written by the button's pass and left alone by the check pass. A flag set for
 * the length of the save keeps the page open and its plan unchanged until the result is known.
 */
#include "ui/lobby/synthesis_ui.h"

#include "config/chip_plan.h"
#include "config/equipment_global_data.h"
#include "config/global_base_data.h"
#include "config/progress_cells.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/event_center.h"
#include "framework/events/state_events.h"
#include "framework/ui_ctrl.h"
#include "framework/ui_mgr.h"
#include "services/analytics_data.h"
#include "ui/lobby/assistant_ui.h"
#include "ui/lobby/chip_inventory.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(Equipsynthesis);

namespace {

constexpr int kSynthesisDot = 7;
constexpr char kTitle[] = "一键合成";
constexpr char kResult[] = "恭喜获得";
constexpr char kNothing[] = "暂无可合成的芯片";
constexpr char kNotSaved[] = "合成失败，芯片未消耗";
constexpr char kEvent[] = "EquipmentSynthesis";

/// One entry in the synthesis queue while a synthesis is possible, none otherwise.
void ShowNotices(bool isPossible) {
  using namespace GlobalBaseData;
  // Added only when none is queued, so repeated check passes don't pile up entries; once nothing
  // can be made, the loop below takes out whatever is left.
  if (isPossible && !IsHaveData(kSynthesisNotice)) AddDicQueueData(kSynthesisNotice, 1);
  while (!isPossible && IsHaveData(kSynthesisNotice)) DnqueueData(kSynthesisNotice);
  EventCenter::TriggerEvent(PointNoticeEvent{kSynthesisDot, isPossible});
  TeamNotices::Show();
}

}  // namespace

void Equipsynthesis::OnEnable() {
  ClickWhileEnabled(*Btn, this, &Equipsynthesis::BtnEvrnt);
  ClickWhileEnabled(*Btn1, this, [this] { Btn1Evrnt(); });
  ClickWhileEnabled(*Btn2, this, &Equipsynthesis::Btn2Evrnt);
  ClickWhileEnabled(*closeBtn, this, &Equipsynthesis::closeBtnEvrnt);
  EventCenter::ListenWhileEnabled<EquipMentEvent>(this, &Equipsynthesis::compoundReflash);
  // A plan shown before the tab was left is not shown again on return.
  EventCenter::ListenWhileEnabled<EnterEquipmentEvent>(this, [this](const EnterEquipmentEvent& event) {
    // The page stays open during a save, since the result or the failure is still to be shown on
    // it.
    if (!event.IsOn && !isSynthesising_) comPoseUI->Hide();
  });
  InitCall();
}

void Equipsynthesis::InitCall() { ShowChip(true); }

void Equipsynthesis::compoundReflash(const EquipMentEvent& /*event*/) { ShowChip(true); }

void Equipsynthesis::BtnEvrnt() {
  // A new plan during a save would overwrite the lists and bring the confirm button back.
  if (isSynthesising_) return;
  text->SetText(kTitle);
  Btn1->Object().SetActive(true);
  Btn2->Object().SetActive(false);
  ShowChip(false);
}

void Equipsynthesis::ShowChip(bool isFlag) {
  const ChipPlan::Synthesis plan = ChipStore::PlanSynthesis(!isFlag);
  if (isFlag) {
    // The plan of an open page stays as it was shown.
    ShowNotices(!plan.IsEmpty());
    if (!plan.IsEmpty()) AnalyticsData::Instance().SetEventData(kEvent);
    return;
  }
  // Stored before the empty check, so that an empty plan also replaces the previous one and
  // Btn1Evrnt finds nothing to consume.
  lis1 = plan.consumed;
  lis2 = plan.made;
  if (plan.IsEmpty()) return ShowToast(kNothing);
  comPoseUI->Show();
  InitCompose();
}

void Equipsynthesis::InitCompose() {
  Log::Info("图片个数{}", lis1.size());
  ShowIcons(lis1);
  if (summary) summary->SetText(fmt::format("将消耗以上{}枚芯片，合成{}枚高一品质的芯片", lis1.size(), lis2.size()));
}

// Reuses the icons already there, adds missing ones and removes the surplus: going from 10 ids to
// 2 redraws the first two and destroys eight. The removal must take effect at once, because the
// loop's condition reads the child count again.
void Equipsynthesis::ShowIcons(const std::vector<std::string>& ids) {
  int position = 0;
  for (const std::string& id : ids) {
    SceneObject& icon = position < content->ChildCount()
                            ? content->Child(position)
                            : Lobby::AddChild(*content, PrefabUtility::GetGemstonePrefab());
    ChipLook::Show(icon, id);
    icon.RequireChild("Image").Require<PageGroup>().alpha = 0;
    ++position;
  }
  while (content->ChildCount() > position) content->Child(content->ChildCount() - 1).DestroyNow();
}

Task<> Equipsynthesis::Btn1Evrnt() {
  if (isSynthesising_ || lis1.empty()) co_return;
  // Set before the wait, so a second press can't spend the same chips twice.
  isSynthesising_ = true;
  Btn1->Object().SetActive(false);
  // Copies, so the exchange and the result shown afterwards rest on the same plan.
  const std::vector<std::string> consumed = lis1, made = lis2;
  const bool isSaved = co_await Lobby::AwaitSaved(ExcelUtility::ExchangeChips(consumed, made), "芯片合成保存失败:");
  isSynthesising_ = false;
  if (!isSaved) {
    // The plan is still in the lists, so the player can press again.
    Btn1->Object().SetActive(true);
    co_return ShowToast(kNotSaved);
  }
  AnalyticsData::Instance().SetEventData(kEvent);
  for (const std::string& id : made) Log::Info("合成获得芯片:{}", id);
  // Marks the plan as spent: the guard at the top now turns a further press away.
  lis1.clear();
  ShowIcons(made);
  text->SetText(kResult);
  if (summary) summary->SetText(fmt::format("合成获得{}枚芯片，已放入芯片仓库", made.size()));
  Btn2->Object().SetActive(true);
  EquipmentGlobalData::SetCurrentIndex(Preferences::GetInt("eq_index", 0));
  // What was made may itself be enough for another synthesis.
  ShowChip(true);
}

// Needs no check for a running save, as BtnEvrnt hides this button and it returns only after a
// successful one.
void Equipsynthesis::Btn2Evrnt() { comPoseUI->Hide(); }

void Equipsynthesis::closeBtnEvrnt() {
  if (!isSynthesising_) comPoseUI->Hide();
}
