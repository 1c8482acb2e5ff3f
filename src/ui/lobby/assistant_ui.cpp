/*
 * Draws an assistant's card, works out its shard progress and drives the team's red dots. Init
 * stores the assistant and its screens and then draws the card. A press records them in
 * AssistantUpraEvent before the details pop-up opens, so that the pop-up can refresh this card
 * after a rise. The reasons for the dots wait in queues of GlobalBaseData until Show turns them
 * into notice events.
 */
#include "ui/lobby/assistant_ui.h"

#include "config/game_control.h"
#include "config/global_base_data.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "framework/events/lobby_events.h"
#include "framework/resources.h"
#include "framework/ui_mgr.h"
#include "services/analytics_data.h"
#include "ui/lobby/assistant_details_ui_ctrl.h"
#include "ui/lobby/assistant_info_ui_ctrl.h"
#include "ui/lobby/assistant_tips_ui.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/team_ui.h"

REGISTER_CLASS(AssistantUI);

namespace {

constexpr int kEquipmentDot = 1;
constexpr int kTeamDot = 4;

Asset<Sprite> CardBackOf(int id) {
  constexpr int kIdBase = 100;
  constexpr int kCycle = 7;
  const int back = (id - kIdBase) % kCycle;
  // The pictures are numbered 1 to 6, and remainder 0 borrows the first: ids 100, 101 and 107 all
  // use 1, and 106 uses 6.
  return UIObjectUtility::GetSpriteInTexture(fmt::format("Testure/ui/team/UI_team_juese_00{}", back == 0 ? 1 : back));
}

int ShardsOf(int id) {
  const auto shards = GameControl::GetAssistantStar(id);
  // An assistant without a shard record counts as owning none.
  return shards ? shards->CurrDebrisCount : 0;
}

}  // namespace

ShardProgress::ShardProgress(const PlayerBase& assistant)
    : have(ShardsOf(assistant.ID)), need(GameControl::GetShardRequirement(assistant)) {}

std::string ShardProgress::Label() const { return fmt::format("{}/{}", have, need); }

void TeamNotices::Add() {
  GlobalBaseData::AddTeamMemberQueueData(1);
  GlobalBaseData::AddDicQueueData(GlobalBaseData::kAssistantNotice, 1);
}

void TeamNotices::Clear() {
  // Synthesis notices are left alone, so the equipment dot can stay lit after this.
  GlobalBaseData::TeamMemberPointList.clear();
  GlobalBaseData::UpLevelDic[GlobalBaseData::kAssistantNotice].clear();
}

void TeamNotices::Show() {
  using namespace GlobalBaseData;
  // Sent for both outcomes, since an empty queue has to put its dot out.
  EventCenter::TriggerEvent(PointNoticeEvent{kTeamDot, IsHaveTeamMemberData()});
  EventCenter::TriggerEvent(
      PointNoticeEvent{kEquipmentDot, IsHaveData(kSynthesisNotice) || IsHaveData(kAssistantNotice)});
}

void AssistantUpraEvent::Set(AssistantPtr shown, Ref<AssistantTipsUI> tips, Ref<TeamUI> team, Opener opener) {
  assistant = std::move(shown);
  assistantTipsUI = std::move(tips);
  teamUI = std::move(team);
  CliskAssistantStatus = opener;
}

void AssistantUI::Init(AssistantPtr shown, Ref<AssistantTipsUI> tips, Ref<TeamUI> team) {
  assistant = std::move(shown);
  assistantTipsUI = std::move(tips);
  teamUI = std::move(team);
  // A card with a negative id cannot be pressed.
  _button->SetInteractable(assistant->ID >= 0);
  Image& picture = Object().Child(0).Require<Image>();
  picture.sprite = UIObjectUtility::GetSpriteInTexture(assistant->BlackShadowTexture);
  picture.SetNativeSize();
  Object().Require<Image>().sprite = CardBackOf(assistant->ID);
  _txt_name->SetText(assistant->Name);
  ShowProgress();
}

void AssistantUI::ShowProgress() const {
  const ShardProgress shards(*assistant);
  const bool isRecruited = assistant->IsRecruited();
  _txt_progress->SetText(shards.Label());
  _txt_progress->Object().SetActive(!isRecruited);
  _slider_progress->SetMax(static_cast<float>(shards.need));
  _slider_progress->SetValue(static_cast<float>(shards.have));
  _slider_progress->Object().SetActive(!isRecruited);
  for (int star = 0; star < std::ssize(_gameList); ++star) {
    // An unrecruited assistant shows no stars, whatever its star count says.
    _gameList[star]->SetActive(isRecruited && star < assistant->CurrentStar);
  }
  // The dot covers recruiting too, so it can light on a card that still shows its shards.
  SetPoint(shards.CanRise());
}

void AssistantUI::OpenDetails() {
  Log::Info("显示提示: ");
  // Has to come before a rise in the pop-up: CallBaseAssistantPage refreshes the card only when
  // kCard is recorded, and takes the tips page and team screen from here.
  AssistantUpraEvent::Instance().Set(assistant, assistantTipsUI, teamUI, AssistantUpraEvent::kCard);
  AssistantDetails_UICtrl::Open(assistant, teamUI, *this, true, -1);
}
