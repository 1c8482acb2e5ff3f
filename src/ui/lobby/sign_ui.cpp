/*
 * Builds the days of the sign-in week and pays the reward of a claimed one. `SetInit` walks
 * `GlobalData::SignArray`, draws each day's reward and puts its button in one of three states,
 * while `NotSignCount` gathers the claimable days. A press goes to `OnClaimed`, which changes the
 * page and the array at once, and on to `Claim`, which saves before it pays. If that save fails,
 * the mark is taken back and the page is built again.
 */
#include "ui/lobby/sign_ui.h"

#include "config/grants.h"
#include "config/progress_cells.h"
#include "config/records/rewards.h"
#include "config/table_readers.h"
#include "engine/core/log.h"
#include "framework/close_ui.h"
#include "framework/event_center.h"
#include "framework/events/lobby_events.h"
#include "framework/ui_ctrl.h"
#include "framework/ui_mgr.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(SignBtnUI);
REGISTER_CLASS(SignUI).Method("OnClose", &SignUI::OnClose);

namespace {

constexpr int kSignNotice = 8;

/// A row of "SignIn.xlsx".
struct SignInDay {
  int ID = 0;
  int Week = 0;
  int Day = 0;
  std::string Name;
  int RewardID = 0;
  FIELDS(ID, Week, Day, Name, RewardID)
};

std::optional<SignInDay> ReadDay(int day) {
  const RowText row = ExcelUtility::GetSignInInExcel(day);
  // A row without cells, or with an empty first cell, counts as no day; `InitRewards` then leaves
  // that day's place empty.
  if (row.cells.empty() || !row.cells[0]) return std::nullopt;
  return *ClassFactory::CreateClass<SignInDay>(row);
}

}  // namespace

void SignBtnUI::Init(bool isOn, bool isClaimed, int& NotSignCount) const {
  Log::Info("Init:{}   isCli:{}NotSignCount{}", isOn, isClaimed, NotSignCount);
  _image->SetActive(!isOn);
  claimed->SetActive(isOn && isClaimed);
  // A locked or claimed day shows no words of claiming.
  claim->SetActive(isOn && !isClaimed);
  _button->SetInteractable(isOn && !isClaimed);
  if (!isOn || isClaimed) return;
  Log::Info("签到已解锁未领取的");
  // Only a day that is open and unclaimed gets this far, so after a build that starts from 0 this
  // is the number of claimable days.
  ++NotSignCount;
  EventCenter::TriggerEvent(PointNoticeEvent{kSignNotice, true});
}

void SignUI::SetInit() {
  isBuilt_ = true;
  // `Init` adds to the count, so without this a rebuild would count the same days twice.
  NotSignCount = 0;
  const int days = static_cast<int>(GlobalData::SignArray.size());
  for (const auto& [day, isClaimed] : GlobalData::SignArray) {
    // Day d uses index d - 1: with seven buttons, day 7 takes index 6, and days 0 and 8 are
    // skipped.
    if (day < 1 || day > std::ssize(_signBtnUis)) continue;
    Log::Info("签到天{}   {}天数：{}", GlobalData::SignCount, day, days);
    InitRewards(day);
    SignBtnUI& button = *_signBtnUis[day - 1];
    // Drops the handler of an earlier build; otherwise one press after a rebuild would claim the
    // day twice.
    button._button->onClick.Clear();
    if (day > GlobalData::SignCount) {
      Log::Info("未解锁 未领取");
      button.Init(false, false, NotSignCount);
    } else if (isClaimed) {
      Log::Info("已解锁 已领取");
      button.Init(true, true, NotSignCount);
    } else {
      Log::Info("已解锁 未领取");
      button.Init(true, false, NotSignCount);
      button._button->onClick.Add({this, [this, claim = button._button, day] { OnClaimed(*claim, day); }});
    }
  }
}

void SignUI::InitRewards(int id) {
  // `at` throws when the index is out of range, so there must be a content place for each day that
  // has a button.
  SceneObject& parent = *_signContent.at(id - 1);
  const std::optional<SignInDay> day = ReadDay(id);
  if (!day) return Lobby::ClearChildren(parent);
  const auto reward =
      ClassFactory::CreateClass<BasicRewards>(ExcelUtility::GetExcelContentById(day->RewardID, "Rewards"));
  if (reward->GoldCoin > 0) Log::Info("金币：{}", reward->GoldCoin);
  if (reward->Diamond > 0) Log::Info("钻石：{}", reward->Diamond);
  for (const auto& [item, count] : reward->GetPropDic()) Log::Info("装备：{}", item);
  Lobby::ShowCells(parent, Lobby::GoodsOf({reward->GoldCoin, reward->Diamond, 0, reward->GetPropDic()}),
                   PrefabUtility::GetSignIcon());
}

void SignUI::OnClaimed(Button& button, int id) {
  Log::Error("签到的点击领取按钮");
  const std::optional<SignInDay> day = ReadDay(id);
  // The claim waits for a save later on, so the handler goes first and a second press finds
  // nothing to run.
  button.onClick.Clear();
  SignBtnUI& view = *_signBtnUis[id - 1];
  int unused = 0;
  view.Init(true, true, unused);
  if (!day) return;
  GlobalData::SignArray[id] = true;
  // The count still includes this day. At 2 another day remains, so the notice stays lit and the
  // count falls to 1; at 1 the notice goes out and the count falls to 0.
  const bool othersRemain = NotSignCount >= 2;
  NotSignCount = std::max(NotSignCount - 1, 0);
  EventCenter::TriggerEvent(PointNoticeEvent{kSignNotice, othersRemain});
  Claim(id, day->RewardID);
}

/// The day is struck off in the file before it pays, so that no failure or quit can make it pay twice.
Task<> SignUI::Claim(int id, int rewardId) {
  co_await EndsWith(*this);
  try {
    co_await GlobalData::SaveSignArray();
  } catch (const Error&) {
    // The file still offers the day, and so does the page again.
    GlobalData::SignArray[id] = false;
    // Also restores what `OnClaimed` changed: the count, the notice and the button's handler.
    SetInit();
    co_return ShowToast(GlobalData::kRewardNotSaved);
  }
  Lobby::TellIfNotSaved(GlobalData::SetPlayer(rewardId), Lobby::kChipsNotSaved);
}

void SignUI::ShowOrClosePage(bool isOn) { ShowPageWith(*_canvasGroup, isOn, local.Get()); }

void SignUI::OnEnable() {
  // The day roll-over stands first on the canvas, so the week has usually been loaded by now; if not, it is rebuilt
  // when it has.
  if (!isBuilt_) SetInit();
  EventCenter::ListenWhileEnabled<SignWeekLoadedEvent>(this, &SignUI::SetInit);
  ShowOrClosePage(true);
  ClickWhileEnabled(*_button, this, &SignUI::OnClose);
}
