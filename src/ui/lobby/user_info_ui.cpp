/*
 * Draws the header from the live wallet and takes the stamina for a start. `OnFrame` compares the
 * wallet with the balances drawn last and redraws on a difference, so code that changes the wallet
 * need not call this screen. Toasts are separate objects beside the header that remove themselves.
 */
#include "ui/lobby/user_info_ui.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/events/lobby_events.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(UserInfoUI);

namespace {

constexpr float kShortPageSeconds = 1;
constexpr float kTipStartY = -50;
constexpr float kTipEndY = 100;
constexpr char kStaminaNotSaved[] = "保存失败，体力已退还";
constexpr float kTipSeconds = 0.5f;

}  // namespace

GameCurrency& UserInfoUI::LoadGameCurrency() {
  GameCurrency& wallet = GameCurrency::Live();
  GameCurrency::JudgeBuyAP(wallet.Ap);
  return wallet;
}

void UserInfoUI::UpdatePage(const GameCurrency& wallet) {
  text_coin->SetText(std::to_string(wallet.Coin));
  text_diamond->SetText(std::to_string(wallet.Diamond));
  text_ap->SetText(fmt::format("{}/{}", wallet.Ap, wallet.MaxAp));
  UpdateLevel();
  Lobby::SetSprite(*img_vipIcon, wallet.VipTexture);
  Lobby::SetSprite(*img_userIcon, wallet.PlayerTexture);
  // `OnFrame` compares against this. It holds coins, diamonds and stamina alone, so a change of
  // `MaxAp` or of an icon does not cause a redraw by itself.
  shown_ = BalancesOf(wallet);
}

void UserInfoUI::UpdateLevel() { text_userName->SetText(fmt::format("Lv.{}", Preferences::GetInt("RoleLevel", 1))); }

bool UserInfoUI::UseActionPoint(int ap) {
  Log::Info("保存体力值:{}", ap);
  GameCurrency& wallet = GetGameCurrency();
  const auto payment = wallet.TryPay({.stamina = ap});
  if (!payment) {
    StartRoutine(OfferStamina());
    return false;
  }
  // A failed save gives the stamina back, and the start goes on.
  Lobby::TellIfNotSaved(*payment, kStaminaNotSaved);
  UpdatePage(wallet);
  // Replaces the "25/30" that `UpdatePage` has just written with a bare 25, which stays until the
  // next redraw.
  text_ap->SetText(std::to_string(wallet.Ap));
  return true;
}

void UserInfoUI::ShowTips(const std::string& content) {
  SceneObject& tip = Lobby::AddChild(*Object().Parent(), "Prefab/UI/ToastTips");
  tip.Child(0).Require<Text>().SetText(content);
  tip.SetLocalPosition({0, kTipStartY, 0});
  // Runs on real time, so a toast still rises and goes away while game time stands still.
  Tween::MoveLocal(tip, Axis::Y, kTipEndY, kTipSeconds).UseRealTime().OnComplete({&tip, &SceneObject::DestroyNow});
}

void UserInfoUI::OnEnable() {
  instance = *this;
  EventCenter::ListenWhileEnabled<RoleLevelStoredEvent>(this, &UserInfoUI::UpdateLevel);
  UpdateUserInfo();
}

void UserInfoUI::OnFrame() {
  const GameCurrency& wallet = GetGameCurrency();
  if (shown_ != BalancesOf(wallet)) UpdatePage(wallet);
}

Routine UserInfoUI::OfferStamina() {
  ShowOrClosePage(*back, true);
  co_await RealSeconds(kShortPageSeconds);
  ShowOrClosePage(*back, false);
  Lobby::ShowStaminaShop();
}
