#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/references.h"
#include "engine/tasks/task.h"
#include "framework/close_ui.h"
#include "services/rewarded_videos.h"
#include "ui/lobby/tavern_ui.h"

// The panel and the pop-up draw on the same two daily counters, and keep no copy of either.

/// The stamina panel: a free refill, a purchase, and the way to the pop-up. It also owns the pop-up's video, since it
/// is always active and the pop-up hides as that video pays.
class RegainStrength final : public Behaviour {
 public:
  /// The first one that was created.
  static inline Ref<RegainStrength> instance;

  void ShowUIBtn();
  void Regain();
  Task<> BuyBtn();
  /// What the watched video gives.
  void OnRegain(int stamina);

  PhysicalRecovery rewardAd;

  /// They open the pop-up, refill and buy.
  Ref<Button> _button, _button2, _button3;
  /// The tip line, and what is left of the counters.
  Ref<Text> text, videoText, buyText;
  /// What the refill and the purchase give, and the purchase's price: written from the figures that the buttons use.
  Ref<Text> refillText, purchaseText, priceText;
  /// The page, with its `CloseUI`.
  Ref<PageGroup> back;
  Ref<AudioSource> audioSource;
  FIELDS(_button, _button2, _button3, text, videoText, buyText, refillText, purchaseText, priceText, back, audioSource)

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void ShowTip(std::string_view message);
  Routine ClearTipLater();

  RoutineHandle tip_;
};

/// The pop-up that gives stamina for a video or for diamonds. It hides after either, and stays after a refusal.
class BuyAP_UICtrl final : public UI_ctrl {
 public:
  /// `tavern` is empty when it is opened from elsewhere.
  void ShowUI(Ref<TavernUI> tavern);
  void Regain();
  Task<> BuyBtn();
  void Hide() { Object().SetActive(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void InitData();
  void OnRefilled();
  void RedrawTavern() const;

  Ref<TavernUI> tavernUI_;
};

/// The tavern's button for the pop-up.
class BuyAp final : public Behaviour {
 public:
  void ApUILis();

  Ref<Button> Btn;
  Ref<TavernUI> tavernUI;
  FIELDS(Btn, tavernUI)

 private:
  void OnEnable() override { ClickWhileEnabled(*Btn, this, &BuyAp::ApUILis); }
};

/// A button that gives random amounts of the three currencies for a video, as often as the player likes.
class RandomDraw final : public Behaviour {
 public:
  void SetData();

  Ref<Button> _button;
  FIELDS(_button)

 private:
  void OnEnable() override { ClickWhileEnabled(*_button, this, &RandomDraw::SetData); }
  void OnDisable() override { rewardAd_.Drop(); }
  void OnFrame() override;

  TreasureChestAdvertising rewardAd_;
};
