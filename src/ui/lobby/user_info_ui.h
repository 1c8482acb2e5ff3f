#pragma once

#include <array>
#include <string>

#include "config/game_currency.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/close_ui.h"

/// The lobby's header: the commander and the wallet. It keeps no wallet of its own, and redraws by itself in the frame
/// after the live one has changed, so that it cannot show a stale balance.
class UserInfoUI : public Behaviour {
 public:
  /// The one that was enabled last.
  static inline Ref<UserInfoUI> instance;

  static GameCurrency& GetGameCurrency() { return GameCurrency::Live(); }
  /// The live wallet, with the stamina-purchase notices checked anew.
  static GameCurrency& LoadGameCurrency();

  /// Redraws all of it now.
  void UpdateUserInfo() { UpdatePage(LoadGameCurrency()); }
  void UpdatePage(const GameCurrency& wallet);
  void UpdateLevel();
  /// Pays the stamina of a start. When there is too little, it says so and then offers more.
  bool UseActionPoint(int ap);

  /// A toast that rises for half a second.
  void ShowTips(const std::string& content);
  static void ShowOrClosePage(PageGroup& page, bool isOn) { ShowPageWith(page, isOn); }

  Ref<Text> text_coin;
  Ref<Text> text_diamond;
  Ref<Text> text_ap;
  Ref<Text> text_userName;
  Ref<Image> img_vipIcon;
  Ref<Image> img_userIcon;
  /// The short-of-stamina page.
  Ref<PageGroup> back;
  FIELDS(text_coin, text_diamond, text_ap, text_userName, img_vipIcon, img_userIcon, back)

 private:
  using Balances = std::array<int, 3>;
  static Balances BalancesOf(const GameCurrency& wallet) { return {wallet.Coin, wallet.Diamond, wallet.Ap}; }

  void OnCreate() override { instance = *this; }
  void OnEnable() override;
  void OnFrame() override;
  Routine OfferStamina();

  Balances shown_{};
};
