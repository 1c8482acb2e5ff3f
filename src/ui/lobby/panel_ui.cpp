/*
 * Runs three lobby pages: redeeming a typed code, opening the sign-in page, and a mail list with a
 * detail panel. Redeeming goes from the typed text to a table lookup, a saved removal and then the
 * grant, with a toast that tells the result. All mail items share one detail panel and one receive
 * button, so a press on that button has to be led to the item shown last. Received marks are kept
 * in the preferences under one key for each mail.
 */
#include "ui/lobby/panel_ui.h"

#include "config/grants.h"
#include "config/mail_info.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/wait.h"
#include "framework/class_factory.h"
#include "framework/close_ui.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(PanelUI).Method("Close", &PanelUI::Close);
REGISTER_CLASS(InfoItem);
REGISTER_CLASS(MailUI);

namespace {

constexpr float kResultSeconds = 2;
constexpr float kPaidSeconds = 1;
constexpr std::string_view kMailButton = "Prefab/UI/Mail/InfoBtn";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // `std::tolower` is defined only for values of unsigned char and EOF, so a negative char, such
  // as a byte of UTF-8 text, needs the cast first.
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string MailKey(int id) { return fmt::format("Mail{}", id); }

}  // namespace

void PanelUI::OnPanel() {
  ShowOrClosePage(*back, true);
  _text->SetText("");
  toast->SetActive(false);
}

Task<> PanelUI::SetData() {
  // Sets and tests the flag in one step, so a second press during a wait ends here. A return that
  // left it set would turn later presses away.
  if (std::exchange(isRedeeming_, true)) co_return;
  const std::optional<std::string> code = Match(inputFile->GetText());
  if (!code) {
    ShowOrClosePage(*back, false);
    StartRoutine(ShowText("兑换失败"));
    isRedeeming_ = false;
    co_return;
  }
  // The code leaves the table, and the table is saved, before it pays: no second press, failure or quit can make it
  // pay again. A code whose save fails is still offered, as the file has it.
  const int reward = GlobalData::Exchange.At(*code);
  GlobalData::Exchange.Erase(*code);
  try {
    co_await GlobalData::SaveExchange();
  } catch (const Error&) {
    ShowOrClosePage(*back, false);
    StartRoutine(ShowText(GlobalData::kRewardNotSaved));
    isRedeeming_ = false;
    co_return;
  }
  try {
    // The rest of the reward stays granted when its chips are not saved.
    co_await Lobby::TellIfNotSaved(GlobalData::SetPlayer(reward), Lobby::kChipsNotSaved);
    // The toast runs beside this task: its words stay for 2 seconds while the page closes after 1,
    // so they outlast the page by about a second.
    StartRoutine(ShowText("兑换成功"));
    co_await Seconds(kPaidSeconds);
    if (audioSource) audioSource->Play();
    ShowOrClosePage(*back, false);
  } catch (...) {
    isRedeeming_ = false;
    throw;
  }
  isRedeeming_ = false;
}

// Gives back the table's own spelling and not the typed one, as the caller looks up and erases by
// that key: typed "abc1" finds "ABC1". Blanks count, so "abc1 " finds nothing.
std::optional<std::string> PanelUI::Match(std::string_view typed) const {
  for (const auto& [code, reward] : GlobalData::Exchange) {
    if (EqualsIgnoringCase(code, typed)) return code;
  }
  return std::nullopt;
}

// Takes the string by value, since the routine is still waiting when the caller's argument is
// gone.
Routine PanelUI::ShowText(std::string str) {
  _text->SetText(str);
  toast->SetActive(true);
  co_await Seconds(kResultSeconds);
  _text->SetText("");
  toast->SetActive(false);
  inputFile->SetText("");
}

void PanelUI::ShowOrClosePage(PageGroup& page, bool isOn) const {
  // `local` belongs to the gift-code page alone, so another page passes null and leaves it as it
  // is.
  ShowPageWith(page, isOn, &page == back.Get() ? local.Get() : nullptr);
}

void PanelUI::OnEnable() {
  ClickWhileEnabled(*_button, this, &PanelUI::OnPanel);
  ClickWhileEnabled(*MailBtn, this, &PanelUI::OpenMail);
  ClickWhileEnabled(*SignBtn, this, &PanelUI::OpenSign);
  ClickWhileEnabled(*setData, this, &PanelUI::SetData);
}

void InfoItem::initInfo(int id) {
  // `upBtnInit` makes its key from this field, so it is set before that call.
  isRece = id;
  const auto mail = MailInfo::GetMailInfoById(id);
  if (!mail) return;
  obj->RequireChild("tip").Require<Text>().SetText(fmt::format("{}天后到期", mail->M_disTime));
  obj->RequireChild("Top").RequireChild("Text").Require<Text>().SetText(mail->M_Name);
  obj->RequireChild("BackGround").RequireChild("Text").Require<Text>().SetText(mail->M_Text);
  upBtnInit(Preferences::GetInt(MailKey(id)) != 0, id);
}

void InfoItem::upBtnInit(bool isRec, int value) {
  receiveBtn->SetInteractable(!isRec);
  receiveBtn->Object().RequireChild("Text").Require<Text>().SetText(isRec ? "已领取" : "领取");
  // The mark is the mail's id: mail 3 stores 3 under "Mail3", and `initInfo` reads anything but 0
  // as received.
  if (isRec) Preferences::SetInt(MailKey(isRece), value);
}

void MailUI::initInfo() {
  Lobby::ClearChildren(*cont);
  // Expects ids that count up from 1. With a `rowCount` of 12 and 2 header rows it would try 1 to
  // 10; an id without a mail is skipped.
  for (int id = 1; id <= MailInfo::rowCount - MailInfo::kHeaderRows; ++id) {
    const auto mail = MailInfo::GetMailInfoById(id);
    if (!mail) continue;
    SceneObject& button = Lobby::AddChild(*cont, kMailButton);
    InfoItem& item = *button.Add<InfoItem>();
    item.obj = letter;
    item.receiveBtn = receiveBtn;
    button.RequireChild("title").Require<Text>().SetText(mail->M_Name);
    button.Require<Button>().onClick.Add({this, [this, id, item = Ref<InfoItem>(item)] { updateinfo(id, *item); }});
  }
}

void MailUI::updateinfo(int id, InfoItem& item) {
  itemPanel->SetShown(true);
  // Kept for `Receive`, as the shared button does not know which mail is open.
  shown_ = item;
  item.initInfo(id);
}

void MailUI::ClosePanel() {
  ClosePanel1();
  page->SetShown(false);
}

void MailUI::Receive() {
  // Before a mail has been opened there is no item, and the press does nothing.
  if (shown_ && shown_->isRece > 0) shown_->upBtnInit(true, shown_->isRece);
}

void MailUI::OnCreate() {
  MailInfo::MailInfoDic.Clear();
  for (const RowText& row : MailInfo::GetIdInPropertyToListExcel()) {
    const auto mail = ClassFactory::CreateClass<MailUp>(row);
    MailInfo::MailInfoDic[mail->M_ID] = mail;
  }
  initInfo();
}

void MailUI::OnEnable() {
  ClickWhileEnabled(*CloseBtn, this, &MailUI::ClosePanel);
  ClickWhileEnabled(*ItemCloseBtn, this, &MailUI::ClosePanel1);
  ClickWhileEnabled(*receiveBtn, this, &MailUI::Receive);
}
