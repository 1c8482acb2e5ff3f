/*
 * Deals skill cards in two modes that share the same card objects: an offer, from which one card
 * is picked, and prizes, which a press closes. `isRewak_` tells the modes apart, and
 * `isNeedClick_` lets picks and re-rolls through only while an offer is ready. `DrawOffer` and
 * `Hide` both renew `pending_`, which cancels a draw still waiting and tells a payment that its
 * offer is gone.
 */
#include "ui/battle/lv_up_ui.h"

#include "battle/battle_screens.h"
#include "battle/player.h"
#include "config/game_currency.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "framework/resources.h"
#include "framework/ui_ctrl.h"
#include "skills/offer.h"
#include "skills/skill_interfaces.h"
#include "ui/battle/flourish.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(SkillDescriptionUI);
REGISTER_CLASS(LvUpUI);

namespace {

constexpr int kLastWeaponId = 19;
constexpr int kRerollDiamonds = 20;
constexpr float kDealSeconds = 0.07f;

}  // namespace

void SkillDescriptionUI::SetData(const ISkillUp& card) {
  const bool isWeapon = card.GetID() <= kLastWeaponId;
  Description().SetText(card.GetText());
  image->sprite = UIObjectUtility::GetSpriteInTexture(card.GetTexture());
  name->SetText(card.GetName());
  redpoint->SetActive(isWeapon);
  Object().Require<Image>().sprite = isWeapon ? weaponFrame : upgradeFrame;
}

void SkillDescriptionUI::RemoveText() {
  Description().SetText("");
  name->SetText("");
  image->sprite = nullptr;
}

void LvUpUI::OnEnable() {
  for (int place = 0; const Ref<SceneObject>& card : backpage->Object().Children()) {
    // The capture copies the index before it is raised, so each button keeps its own place: 0, 1,
    // 2 and so on.
    ClickWhileEnabled(card->Require<Button>(), this, [this, place = place++] { SetText(place); });
  }
  ClickWhileEnabled(*refresh, this, &LvUpUI::OnRefresh);
  ClickWhileEnabled(*btn_back, this, &LvUpUI::ClosePage);
  EventCenter::ListenWhileEnabled<LevelUpEvent>(this, &LvUpUI::OnLevelUpEvent);
  EventCenter::ListenWhileEnabled<LotteryEvent>(this, &LvUpUI::Hide);
  EventCenter::ListenWhileEnabled<GameEndHideRote>(this, &LvUpUI::Hide);
}

void LvUpUI::OnDisable() { Log::Info("升级的数据初始化-隐藏了"); }

void LvUpUI::OnFrame() {
  text_Lv->SetText(fmt::format("Lv{}", Lv));
  if (isRewak_ && Input::WasPointerPressed()) ClosePage();
}

void LvUpUI::OnLevelUpEvent(const LevelUpEvent& event) {
  Log::Info("提示升级的界面:LevelUpEvent");
  if (event.skills.empty()) {
    // A re-roll by video replaces the cards of an offer that is already open, so it does not ask
    // `OpenOffer` again. Other requests draw only if that succeeds.
    const bool isVideoReroll = event.index == 0 && GlobalData::isInThereSkill;
    if (isVideoReroll || BattleScreens::OpenOffer()) DrawOffer(event.index);
    return;
  }
  Log::Info("OnLevelUp-升级的:{}", event.skills.size());
  isRewak_ = GlobalData::IsSelectSkill = true;
  StartAddUp(event.skills);
}

Task<> LvUpUI::DrawOffer(int videoCount) {
  pending_.Renew();
  // Ties this draw to the fresh token. If the page is hidden or another draw begins while the
  // cards are fetched, this one ends without dealing.
  co_await EndsWith(pending_.Token());
  isNeedClick_ = false;
  const std::array cards = co_await GlobalData::GetSkill();
  // With no card to offer, the battle is let go on at once.
  if (!cards.front()) co_return EndOffer();
  SeeAdvertisementCount_ = videoCount;
  obj_gk->SetActive(videoCount > 0);
  obj_dis->SetActive(videoCount <= 0);
  isNeedClick_ = true;
  StartAddUp({cards.begin(), cards.end()});
}

void LvUpUI::StartAddUp(std::vector<SkillCard> cards) {
  Log::Info("OnLevelUp-升级的xxxx:{}", cards.size());
  currskills_ = std::move(cards);
  for (size_t place = 0; const Ref<SceneObject>& card : backpage->Object().Children()) {
    card->SetActive(place < currskills_.size());
    if (!card->IsActiveSelf()) continue;
    card->Require<SkillDescriptionUI>().SetData(*currskills_[place]);
    // The cards pop in one after another: the third, at place 2, waits 0.14 s.
    Flourish::PopIn(*card, 0, kDealSeconds * place++);
  }
  UiRect::Of(backpage->Object()).SetAnchoredPosition(isRewak_ ? prizesAt : offerAt);
  refresh->Object().SetActive(!isRewak_);
  offerBack->SetActive(!isRewak_);
  back->SetActive(true);
  backpage->Show();
}

void LvUpUI::SetText(int place) {
  if (!isNeedClick_) return;
  // Holds the card by itself, since `EndOffer` clears the list it came from.
  const SkillCard card = currskills_.at(place);
  Log::Info("设置选择的时候技能特征:{}   index:{}", card->GetID(), place);
  ++Lv;
  // A card that fails must not leave the battle standing.
  Guarded([&] { card->SetData(false); });
  EndOffer();
}

void LvUpUI::EndOffer() {
  Hide();
  GlobalData::PlayerData->SetValue();
  BattleScreens::Close();
}

void LvUpUI::ClosePage() {
  Log::Info("点击关闭按钮:{}", isRewak_);
  // `Hide` clears the flag, so when one press reaches both the close button and `OnFrame`,
  // `RotateEvent` is sent once.
  if (!isRewak_) return;
  Log::Info("是抽奖的");
  Hide();
  EventCenter::TriggerEvent<RotateEvent>();
}

void LvUpUI::Hide() {
  rewardAd_.Drop();
  // No draw follows here: the renewal only cancels what is still waiting, so late cards cannot
  // reopen the page.
  pending_.Renew();
  isRewak_ = isNeedClick_ = false;
  currskills_.clear();
  for (const Ref<SceneObject>& card : backpage->Object().Children()) card->Require<SkillDescriptionUI>().RemoveText();
  backpage->Hide();
  back->SetActive(false);
  refresh->Object().SetActive(false);
}

void LvUpUI::OnRefresh() {
  if (!isNeedClick_) return;
  if (SeeAdvertisementCount_ > 0) {
    rewardAd_.LoadReward();
  } else {
    PayForOffer();
  }
}

Task<> LvUpUI::PayForOffer() {
  // Taken before the wait, to tell afterwards whether this offer is still the one on the table.
  const CancelToken offer = pending_.Token();
  const auto payment = GameCurrency::Live().TryPay({.diamonds = kRerollDiamonds});
  if (!payment) co_return;
  // Bars picks and a second payment while this one is being saved.
  isNeedClick_ = false;
  const bool isPaid = co_await Lobby::AwaitSaved(*payment, "the re-roll was not paid: ");
  // The flags now belong to whatever replaced the offer, so they are left alone.
  if (offer.IsCancelled()) co_return;
  if (isPaid) {
    DrawOffer(0);
  } else {
    // The payment failed, so the same cards can be picked again.
    isNeedClick_ = true;
  }
}
