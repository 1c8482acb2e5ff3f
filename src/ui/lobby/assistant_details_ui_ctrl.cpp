/*
 * Fills the details pop-up from one assistant and carries out its buttons. Open passes the
 * assistant, the team screen and the card through the UI manager to Show, which stores them before
 * Init draws from them. A rise changes the shared assistant, tells the team screen and draws
 * again, while deploying and withdrawing are left to the team screen, after which the pop-up
 * hides.
 */
#include "ui/lobby/assistant_details_ui_ctrl.h"

#include "config/game_control.h"
#include "config/global_base_data.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "framework/events/lobby_events.h"
#include "framework/resources.h"
#include "framework/ui_mgr.h"
#include "services/analytics_data.h"
#include "ui/lobby/assistant_info_ui_ctrl.h"
#include "ui/lobby/assistant_tips_ui.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/team_ui.h"

// Open names Show as a string, so the name registered here and the order of the arguments there
// must stay in step with the method.
REGISTER_CLASS(AssistantDetails_UICtrl)
    .Method("Show", &AssistantDetails_UICtrl::Show)
    .Method("Close", &AssistantDetails_UICtrl::Close);

namespace {

constexpr std::string_view kDetailsPath = "Prefab/UI/AssistantDetails";
constexpr std::string_view kInfoPath = "Prefab/UI/AssistantInfo";

/// Shown for a row that gives none.
constexpr int kDefaultAttack = 100;
constexpr int kDefaultCriticalRate = 10;
constexpr std::string_view kAtTopStar = "已满星";
constexpr float kMessageStartY = -405;
constexpr Color kGreen{0, 1, 0, 1};

constexpr std::array kSexes = {"男性", "女性", "机械", "装置"};
constexpr std::array kAbilities = {"枪弹系", "爆破系", "化反系", "电磁系", "器械系", "飞空系"};
constexpr std::array kStyles = {"平衡", "突击", "防护", "续航", "爆发", "维修"};

/// The name that a number from 1 stands for; empty for any other text.
std::string NameOf(std::string_view number, std::span<const char* const> names) {
  // Text that is no number becomes 0 and so fails the range check below. With the four sexes, "2"
  // gives the entry at index 1, while "0" and "5" give an empty name.
  const int value = TryParseInt(number).value_or(0);
  return value >= 1 && value <= std::ssize(names) ? names[value - 1] : "";
}

// Slots count from 0 and the scene's objects from 1, so slot 0 is "Img_skill1".
std::string SlotName(int slot) { return fmt::format("Img_skill{}", slot + 1); }

}  // namespace

void AssistantDetails_UICtrl::Open(AssistantPtr assistant, Ref<TeamUI> teamUI, Ref<AssistantUI> card, bool isOn,
                                   int Clickindex) {
  UIMgr::Instance().ShowUIViewNew(kDetailsPath, "Show",
                                  {std::move(assistant), std::move(teamUI), std::move(card), isOn, Clickindex});
}

void AssistantDetails_UICtrl::Hide() {
  if (const auto popUp = SceneObject::FindComponent<AssistantDetails_UICtrl>()) popUp->Object().SetActive(false);
}

void AssistantDetails_UICtrl::Show(AssistantPtr shown, Ref<TeamUI> team, Ref<AssistantUI> card, bool isOn,
                                   int Clickindex) {
  assistant = std::move(shown);
  teamUI = std::move(team);
  assistantUI = std::move(card);
  // An assistant opened from a card can still be deployed; one opened from a place already is.
  // Init picks the deploy or the withdraw button by this.
  isAlReadyUp = !isOn;
  // A card passes -1, since it stands for no place.
  GlobalBaseData::currSelectIndex = Clickindex;
  Init();
}

void AssistantDetails_UICtrl::Close() {
  Hide();
  GameControl::GameQuitEvent();
}

void AssistantDetails_UICtrl::ScriptsGenerator() {
  add_button_listener("btn_up", {this, [this] { Move(true); }});
  add_button_listener("btn_down", {this, [this] { Move(false); }});
  add_button_listener("btn_recruit", {this, [this] { Rise("Recruit", "暂时无法招募!"); }});
  add_button_listener("btn_shengxing", {this, [this] {
                                          Log::Info("点击升级的");
                                          Rise("RisingStar", "暂时无法升星!");
                                        }});
  add_button_listener("btn_shengji", {this, [this] { ShowMessage("此功能暂时未开放,敬请期待!"); }});
  // Each listener copies its slot number, because the press comes long after the loop has ended.
  for (int slot = 0; slot < PlayerBase::kMaxStar; ++slot) {
    add_button_listener(SlotName(slot), {this, [this, slot] { ShowSkillInfo(slot); }});
  }
}

// Runs on opening and again after each rise, so it sets every button both ways. An unrecruited
// assistant has only the recruit button of these four; a recruited one has the star button and
// either deploy or withdraw.
void AssistantDetails_UICtrl::Init() {
  ShowProfile();
  ShowSkills();
  ShowProgress();
  const bool isRecruited = assistant->IsRecruited();
  GetObj("btn_recruit")->SetActive(!isRecruited);
  GetObj("btn_shengxing")->SetActive(isRecruited);
  GetObj("btn_up")->SetActive(isRecruited && !isAlReadyUp);
  GetObj("btn_down")->SetActive(isRecruited && isAlReadyUp);
}

void AssistantDetails_UICtrl::ShowProfile() const {
  setImgSprite("Img_assistant")->sprite = UIObjectUtility::GetSpriteInTexture(assistant->BlackShadowTexture);
  const auto shard = GlobalCacheData::GetBasicPropertyData(assistant->ID);
  // Without a shard record the image keeps the picture it had.
  if (shard) setImgSprite("Img_shard")->sprite = UIObjectUtility::GetSpriteInTexture(shard->TexturePath);
  setText("txt_name", assistant->Name);
  setText("txt_xbsexx", NameOf(assistant->Sex, kSexes));
  setText("txt_ability", NameOf(assistant->Ability1, kAbilities));
  setText("txt_perform", NameOf(assistant->Ability2, kStyles));
  setText("txt_content", assistant->Description);
  const int criticalRate = assistant->CriticalStrikeRate;
  // A 0 in the record reads as 100 here, and a critical rate of 0 as 10%; the record itself is not
  // changed.
  setText("txt_attack", fmt::format("攻击：{}", assistant->Attack == 0 ? kDefaultAttack : assistant->Attack));
  setText("txt_critical", fmt::format("暴击：{}%", criticalRate == 0 ? kDefaultCriticalRate : criticalRate));
}

void AssistantDetails_UICtrl::ShowSkills() {
  int count = 0;
  for (const int id : assistant->StarSkills()) {
    // Skipped ids leave no gap: ids 11, 0 and 12 fill slots 0 and 1. The slot, not the place in
    // the list, then decides which star opens the skill, so at one star the first is white and the
    // second grey. StarSkills may give at most kMaxStar positive ids, the size of basilSkills.
    if (id <= 0) continue;
    const SkillCopy& skill = basilSkills[count] = GlobalCacheData::GetBasicsSkillData<Skill>(id, false);
    Image& icon = *setImgSprite(SlotName(count));
    icon.sprite = skill ? UIObjectUtility::GetSpriteInTexture(skill->TexturePath) : nullptr;
    icon.color = count < assistant->CurrentStar ? kWhite : Lobby::kGreyedOut;
    // An unknown skill still takes up its slot, but without a picture, and ShowSkillInfo ignores a
    // press on it.
    icon.SetEnabled(icon.sprite != nullptr);
    ++count;
  }
  // Slots past the count may still hold skills of the assistant shown before, so they have to be
  // hidden.
  for (int slot = 0; slot < PlayerBase::kMaxStar; ++slot) GetObj(SlotName(slot))->SetActive(slot < count);
}

void AssistantDetails_UICtrl::ShowProgress() const {
  for (int star = 1; star <= PlayerBase::kMaxStar; ++star) {
    GetObj(fmt::format("Img_star{}", star))->SetActive(star <= assistant->CurrentStar);
  }
  const ShardProgress shards(*assistant);
  // At the top star no fragments are needed any more: "25/0" would read as a star-up that is ready.
  const bool isAtTopStar = assistant->CurrentStar >= PlayerBase::kMaxStar;
  // Two text objects carry the same progress. Below the top star, 30/25 is green and 20/25 is red.
  for (const char* name : {"txt_progress", "txt_progress (1)"}) {
    setText(name, isAtTopStar ? std::string(kAtTopStar) : shards.Label());
    FindText(name)->SetColor(isAtTopStar ? kWhite : shards.have >= shards.need ? kGreen : kRed);
  }
  GetObj("btn_shengxing")->Require<Button>().SetInteractable(!isAtTopStar);
  // CanRise also holds when the shards suffice for recruiting, so this dot asks for a recruited
  // assistant as well.
  GetObj("shengx_point")->SetActive(assistant->IsRecruited() && shards.CanRise());
}

void AssistantDetails_UICtrl::ShowSkillInfo(int slot) const {
  if (basilSkills[slot]) UIMgr::Instance().ShowUIViewNew(kInfoPath, "ShowUI", {basilSkills[slot], assistant, slot});
}

void AssistantDetails_UICtrl::Rise(std::string_view analyticsEvent, std::string refusal) {
  std::shared_ptr<PlayerBase> risen;
  // Recruiting and raising a star both go through here. The callback writes to a local by
  // reference, so it has to run before this call returns; if it does not run, the record stays
  // null and the refusal is shown.
  GameControl::RisingStarFunction([&](auto record, auto /*shards*/) { risen = std::move(record); }, assistant->ID);
  if (!risen) return ShowMessage(std::move(refusal));
  GameControl::GameQuitEvent();
  AnalyticsData::Instance().SetEventData(analyticsEvent);
  // The card or place shares this assistant, so the new star count reaches it too. It must be set
  // before OnRisen and Init, which work from the assistant.
  assistant->CurrentStar = risen->CurrentStar;
  Log::Info("当前星级:{}", assistant->CurrentStar);
  teamUI->OnRisen(*assistant);
  Init();
  CallBaseAssistantPage();
}

void AssistantDetails_UICtrl::CallBaseAssistantPage() const {
  const AssistantUpraEvent& opening = AssistantUpraEvent::Instance();
  // Only a pop-up opened from a card has one to refresh; for a place, OnRisen has already told the
  // team screen.
  if (opening.CliskAssistantStatus != AssistantUpraEvent::kCard || !assistantUI) return;
  Log::Info("可以升级的然后显示主界面: {}", assistant->CurrentStar);
  // The tips page comes from the recorded opening, because the pop-up keeps no reference to it.
  assistantUI->Init(assistant, opening.assistantTipsUI, opening.teamUI);
}

void AssistantDetails_UICtrl::Move(bool isDeployed) const {
  teamUI->AssistantAction(assistant, assistantUI, isDeployed);
  Hide();
}

void AssistantDetails_UICtrl::ShowMessage(std::string message) {
  setText("txt_mess", std::move(message));
  StartRoutine(PlayMessage());
}

// With the default values the box slides from -405 to -205 in half a second, starts back three
// seconds after it appeared, and is hidden half a second later.
Routine AssistantDetails_UICtrl::PlayMessage() {
  const Ref<SceneObject> box = GetObj("tips");
  const auto slideTo = [&](float y) { Tween::MoveLocal(*box, Axis::Y, y, moveDuration).SetEase(Ease::Linear); };
  box->SetLocalPosition({0, kMessageStartY, 0});
  box->SetActive(true);
  slideTo(kMessageStartY + moveDistance);
  // The wait starts together with the slide, so the box rests for duration less moveDuration, 2.5
  // seconds by default.
  co_await RealSeconds(duration);
  slideTo(kMessageStartY);
  // Hiding the box at once would cut off the slide back.
  co_await RealSeconds(moveDuration);
  box->SetActive(false);
}
