/*
 * Credits a grant to the wallet and then shows it as cells on a pop-up page. `Init` logs the gain,
 * waits for the wallet's save and passes the same amounts to `Show`, which fills the cells,
 * refreshes the player's figures and opens the page. `OnCreate` puts `Init` into
 * `GlobalData::RewardsUI`, so callers can reach this page only after it has been created.
 */
#include "ui/lobby/rewards_ui.h"

#include "config/grants.h"
#include "engine/core/log.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(RewardsUI).Method("Close", &RewardsUI::Close);

namespace {

void LogGain(std::string_view label, int balance, int gain) {
  if (gain <= 0) return;
  Log::Info("{}{}", label, gain);
  Log::Info("当前：{}获得：{}", balance, gain);
}

void LogGrant(const GameCurrency& wallet, const Amounts& gain) {
  LogGain("金币：", wallet.Coin, gain.coins);
  LogGain("宝石：", wallet.Diamond, gain.diamonds);
  LogGain("体力：", wallet.Ap, gain.stamina);
  for (const auto& [id, count] : gain.items) {
    if (const auto item = Lobby::GoodsOfItem(id, count)) Log::Info("奖励图片路径：{}", item->icon);
  }
}

}  // namespace

Task<> RewardsUI::Init(int jb, int bs, int tl, ItemCounts dic) {
  co_await EndsWith(*this);
  const Amounts gain{jb, bs, tl, std::move(dic)};
  GameCurrency& wallet = UserInfoUI::GetGameCurrency();
  // Runs before the grant, so the balance in the log is the one without the gain.
  LogGrant(wallet, gain);
  // The wallet keeps a grant whose save fails, for its next save, so the reward is shown all the same.
  co_await IgnoringFailure(wallet.Grant(gain, {.stamina = SaturatingSubtract(0, tl)}));
  Show(gain);
}

void RewardsUI::Show(const Amounts& gain) {
  Lobby::ShowCells(*content, Lobby::GoodsOf(gain), PrefabUtility::GetPrefabInPath("Kit/NamedItemCell"));
  UserInfoUI::instance->UpdateUserInfo();
  ShowOrClosePage(*back, true);
}

void RewardsUI::ShowOrClosePage(PageGroup& page, bool isOn) { ShowPageWith(page, isOn, local1.Get()); }

void RewardsUI::ClearChild(SceneObject& parent) { Lobby::ClearChildren(parent); }

void RewardsUI::OnCreate() { GlobalData::RewardsUI = {this, &RewardsUI::Init}; }
