/*
 * Sells and gives stamina in two places, a panel with fixed offers and a pop-up whose figures come
 * from the game constants. Both read their remaining uses from two daily counters in the
 * preferences, check them before acting, and pass purchases through one shared routine that undoes
 * itself when the save fails. The pop-up runs its reward video on the panel's object, so that the
 * panel receives the reward and the pop-up then counts the use. A separate button plays its own
 * reward video and drops it when the button goes out of view.
 */
#include "ui/lobby/stamina_shop.h"

#include "config/global_cache_data.h"
#include "config/global_const_data.h"
#include "config/grants.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "framework/audio_manager.h"
#include "framework/events/lobby_events.h"
#include "framework/ui_mgr.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/rewards_ui.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(RegainStrength);
// ShowUI is registered by name because BuyAp::ApUILis hands that name to the UI manager when it
// opens the prefab.
REGISTER_CLASS(BuyAP_UICtrl).Method("ShowUI", &BuyAP_UICtrl::ShowUI).Method("Hide", &BuyAP_UICtrl::Hide);
REGISTER_CLASS(BuyAp);
REGISTER_CLASS(RandomDraw);

using GlobalCacheData::GetIntConstant;

namespace {

constexpr std::string_view kVideos = "videoCount";
constexpr std::string_view kPurchases = "buyCount";
/// A stored 0 would read as a fresh day.
constexpr int kUsedUp = -1;

// The panel's offers are fixed; the pop-up's come from the game constants, and both show what they give and take.
constexpr int kPanelRefillStamina = GlobalConstData::WatchAdsRestore;
constexpr int kPanelPurchaseStamina = 16;
const Amounts kPanelPrice{.diamonds = GlobalConstData::DiamondsBuyPhysical};

Amounts PopUpPrice() { return {.diamonds = GetIntConstant(GameConstants::kStaminaPrice)}; }
constexpr float kTipSeconds = 3;
constexpr int kPurchaseNotices[] = {0, 3};

constexpr char kNoneLeft[] = "机会用完，明日再来!";
constexpr char kNotSaved[] = "保存失败，钻石已退还";

// Clamps first, so a spent counter counts as 0: one use from 1 gives 0 and stores -1, and giving
// it back computes 0 + 1 and stores 1. A key still at 0 on a fresh day would also drop straight to
// -1, so callers read the counter through GetCount before they change it.
void ChangeCount(const std::string& key, int change) {
  const int left = std::max(Preferences::GetInt(key), 0) + change;
  Preferences::SetInt(key, left > 0 ? left : kUsedUp);
}

void UseOne(std::string_view counter) { ChangeCount(GameCurrency::DailyKey(counter), -1); }

// The pop-up's allowances come from the game constants. An allowance of 0 is passed on as -1, so
// that it isn't taken for a counter that has yet to start.
int PopUpCount(std::string_view counter) {
  const int allowance =
      GetIntConstant(counter == kVideos ? GameConstants::kDailyStaminaVideos : GameConstants::kDailyStaminaPurchases);
  return GameCurrency::GetCount(counter, allowance > 0 ? allowance : kUsedUp);
}

std::string CountLabel(int left) { return fmt::format("剩余{}次", left); }

std::string StaminaLabel(int stamina) { return fmt::format("体力+{}", stamina); }

bool MayRefill(int left) {
  Log::Info("看广告:{}", left);
  if (left > 0) Log::Info("看广告-直接赠送:{}", left);
  return left > 0;
}

/// Why there can be no purchase; empty when there can.
std::string PurchaseRefusal(int left, const Amounts& price, std::string tooFewDiamonds) {
  // The remaining count is checked before the wallet, so a player short of both is told about the
  // count.
  Log::Info("购买体力:{}", left);
  if (left <= 0) return kNoneLeft;
  Log::Info("购买体力data:{}", GameCurrency::Live().Diamond);
  return GameCurrency::Live().CanPay(price) ? "" : tooFewDiamonds;
}

/// Counts, pays and credits inside the call. False when the save has failed and all three have been undone.
Task<bool> Purchase(Amounts price, int stamina) {
  // The key is taken once, before the wait, so that a failed save gives the use back to the
  // counter it came from even if midnight passes meanwhile.
  const std::string key = GameCurrency::DailyKey(kPurchases);
  ChangeCount(key, -1);
  try {
    // value() relies on the caller having just checked the price with PurchaseRefusal. The use is
    // already counted at this point, so a press made during the save sees the lower count.
    co_await GameCurrency::Live().TryPay(price, {.stamina = stamina}).value();
  } catch (const Error&) {
    ChangeCount(key, 1);
    co_return false;
  }
  co_return true;
}

void PlayRewardSound(const Ref<AudioSource>& source) {
  if (!source) return;
  source->SetVolume(GlobalBaseData::Music);
  source->Play();
}

}  // namespace

void RegainStrength::ShowUIBtn() { Lobby::ShowStaminaShop(); }

// Gives the refill at once, without a video. The count is read before UseOne, which must not meet
// a counter that hasn't been started.
void RegainStrength::Regain() {
  if (!MayRefill(GameCurrency::GetCount(kVideos))) return ShowTip(kNoneLeft);
  UseOne(kVideos);
  // The wallet keeps a grant whose save fails, for its next save.
  IgnoringFailure(GameCurrency::Live().Grant({.stamina = kPanelRefillStamina}));
  ShowTip("暂无广告，直接赠送");
}

Task<> RegainStrength::BuyBtn() {
  co_await EndsWith(*this);
  const std::string refusal = PurchaseRefusal(GameCurrency::GetCount(kPurchases), kPanelPrice, "抱歉你的钻石不够!");
  if (!refusal.empty()) co_return ShowTip(refusal);
  ShowTip(co_await Purchase(kPanelPrice, kPanelPurchaseStamina) ? "购买成功！！" : kNotSaved);
}

// Runs when the pop-up's video pays, since the pop-up names the panel as the receiver. It also
// closes the page that the panel belongs to.
void RegainStrength::OnRegain(int stamina) {
  PlayRewardSound(audioSource);
  GlobalData::RewardsUI(0, 0, stamina, {});
  back->Object().Require<CloseUI>().ShowOrClosePage(*back, false);
}

void RegainStrength::OnCreate() {
  if (!instance) instance = *this;
  // Written once, because the panel's offers are constants; the pop-up rewrites its own labels in
  // InitData.
  refillText->SetText(StaminaLabel(kPanelRefillStamina));
  purchaseText->SetText(StaminaLabel(kPanelPurchaseStamina));
  priceText->SetText(std::to_string(kPanelPrice.diamonds));
}

void RegainStrength::OnEnable() {
  ClickWhileEnabled(*_button, this, &RegainStrength::ShowUIBtn);
  ClickWhileEnabled(*_button2, this, &RegainStrength::Regain);
  ClickWhileEnabled(*_button3, this, &RegainStrength::BuyBtn);
}

/// The pop-up and midnight change the counters while the panel is open.
void RegainStrength::OnFrame() {
  // Skips the counter reads while the page can't be used.
  if (!back->interactable) return;
  videoText->SetText(CountLabel(GameCurrency::GetCount(kVideos)));
  buyText->SetText(CountLabel(GameCurrency::GetCount(kPurchases)));
}

void RegainStrength::ShowTip(std::string_view message) {
  text->SetText(message);
  UserInfoUI::instance->UpdateUserInfo();
  // Stops the timer of an earlier tip, which would otherwise clear this one too soon: a tip at 0 s
  // and another at 2 s leave the second up until 5 s, not 3 s.
  tip_.Stop();
  tip_ = StartRoutine(ClearTipLater());
}

Routine RegainStrength::ClearTipLater() {
  co_await Seconds(kTipSeconds);
  text->SetText("");
}

void BuyAP_UICtrl::ShowUI(Ref<TavernUI> tavern) {
  InitData();
  tavernUI_ = tavern;
}

void BuyAP_UICtrl::Regain() {
  // Redraws the labels first, so that a refusal is shown beside today's count.
  InitData();
  RedrawTavern();
  if (!MayRefill(PopUpCount(kVideos))) return ShowToast(kNoneLeft);
  RegainStrength& panel = *RegainStrength::instance;
  // The use isn't counted here but in OnRefilled, so a video that never pays costs nothing.
  panel.rewardAd.LoadReward({&panel, &RegainStrength::OnRegain}, {this, &BuyAP_UICtrl::OnRefilled});
}

Task<> BuyAP_UICtrl::BuyBtn() {
  co_await EndsWith(*this);
  InitData();
  // The press puts these notices out even when the purchase is then refused.
  for (const int notice : kPurchaseNotices) EventCenter::TriggerEvent(PointNoticeEvent{.Num = notice, .isShow = false});
  const Amounts price = PopUpPrice();
  const std::string refusal = PurchaseRefusal(PopUpCount(kPurchases), price, "抱歉你的钻石不够");
  if (!refusal.empty()) co_return ShowToast(refusal);
  // Price and stamina are read before the wait, so the amounts checked are the amounts paid and
  // shown.
  const int stamina = GetIntConstant(GameConstants::kBoughtStamina);
  // Hidden before the save, so the button takes no second press while it runs; the outcome appears
  // as a toast or on the rewards page.
  Hide();
  if (!co_await Purchase(price, stamina)) co_return ShowToast(kNotSaved);
  SceneObject::FindComponent<RewardsUI>()->Show({.stamina = stamina});
}

void BuyAP_UICtrl::OnEnable() {
  ClickWhileEnabled(*FindButton("btn_video"), this, &BuyAP_UICtrl::Regain);
  ClickWhileEnabled(*FindButton("btn_buy"), this, &BuyAP_UICtrl::BuyBtn);
  InitData();
}

void BuyAP_UICtrl::OnDisable() {
  // Closing the pop-up drops a video it asked for. The panel is tested first, as it may already be
  // gone.
  if (RegainStrength::instance) RegainStrength::instance->rewardAd.Drop();
}

void BuyAP_UICtrl::InitData() {
  setText("video_text", CountLabel(PopUpCount(kVideos)));
  setText("buy_text", CountLabel(PopUpCount(kPurchases)));
  setText("txt_showAP", StaminaLabel(GetIntConstant(GameConstants::kVideoStamina)));
  setText("txt_BuyshowAP", StaminaLabel(GetIntConstant(GameConstants::kBoughtStamina)));
  setText("btn_buyDismond", std::to_string(PopUpPrice().diamonds));
}

void BuyAP_UICtrl::OnRefilled() {
  // The video may have ended on a new day, whose counter has not been started yet.
  if (PopUpCount(kVideos) > 0) UseOne(kVideos);
  // Redrawn after the use is counted, so the tavern's badge shows the new count.
  RedrawTavern();
  Hide();
}

void BuyAP_UICtrl::RedrawTavern() const {
  if (tavernUI_) tavernUI_->InitApIcon();
}

void BuyAp::ApUILis() { UIMgr::Instance().ShowUIViewNew("Prefab/BuyAP", "ShowUI", {tavernUI}); }

void RandomDraw::SetData() {
  rewardAd_.LoadReward({this, [this] {
                          PlayRewardSound(Object().Get<AudioSource>());
                          UserInfoUI::instance->UpdateUserInfo();
                        }});
}

void RandomDraw::OnFrame() {
  // The button can be out of sight while this component is still enabled, a case that OnDisable
  // doesn't catch.
  if (rewardAd_.IsPending() && !Ui::IsVisible(_button->Object())) rewardAd_.Drop();
}
