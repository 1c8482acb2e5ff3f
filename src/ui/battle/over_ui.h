#pragma once

#include "ui/battle/over_pages.h"

/// The end screen. It takes a battle's first end report and shows the victory page, the defeat page or, the first time
/// that the wall falls, the revive offer. Nothing is destroyed until that offer has been declined.
class OverUI final : public Behaviour {
 public:
  /// The whole screen, and its three pages.
  Ref<PageGroup> backPack;
  Ref<PageGroup> winPack;
  Ref<PageGroup> losePack;
  Ref<PageGroup> RevivePack;
  Ref<::OverWinUI> OverWinUI;
  Ref<::OverLoseUI> OverLoseUI;
  Ref<Button> noRevive;
  Ref<Button> yesRevive;
  FIELDS(backPack, winPack, losePack, RevivePack, OverWinUI, OverLoseUI, noRevive, yesRevive)

 private:
  void OnEnable() override;

  void OnShowOverUI(const ShowOverUIEvent& event);
  /// Shows that page alone; with none, hides the screen.
  void ShowBack(const Ref<PageGroup>& page);
  void ShowVictory();
  void ShowDefeat();
  void Close();
  void OnYesRevive() { rewardAd_.LoadReward({this, &OverUI::Revive}); }
  void Revive();

  ShowOverUIEvent report_;
  bool hasOfferedRevive_ = false;
  YesReviveAd rewardAd_;
};
