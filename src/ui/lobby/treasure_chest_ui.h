#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "config/global_const_data.h"
#include "config/records/treasure_chest.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "framework/events/lobby_events.h"
#include "framework/ui_ctrl.h"
#include "services/rewarded_videos.h"

class TavernUI;

/// The screen of one kind of chest, which sells draws in two tiers; each tier's single draw is free once a day for a
/// video. A draw is paid and delivered before its reveal starts, so the reveal is only a show, and quitting during it
/// loses nothing.
class TreasureChestUI final : public Behaviour {
 public:
  using Type = GlobalConstData::TreasureChestType;
  using Tier = GlobalConstData::TreasureChestTier;

  /// `count` of the item `item`; both are 0 when a draw has given nothing.
  struct Prize {
    int item = 0;
    int count = 0;
  };

  static constexpr std::string_view kFreeLabel = "▶免费";

  /// Whether today's free draw of that chest is still there.
  static bool HasFreeDraw(Type type, Tier tier);
  static Prize RandomPoolItem(const TreasureChest& chest);
  /// -1 when negative weights leave nothing to pick.
  static int GetRandomIndex(std::span<const int> weights);

  void Show();
  void Hide();
  void OnMaskClick() { Hide(); }
  /// Ends the reveal, and leaves the screen open.
  void OnEffectClick();

  void DrawCardNormalOne() { DrawOne(Tier::Normal); }
  void DrawCardNormalTen() { DrawTen(Tier::Normal); }
  void DrawCardPremiumOne() { DrawOne(Tier::Premium); }
  void DrawCardPremiumTen() { DrawTen(Tier::Premium); }

  /// A `TreasureChestType`.
  int type = 0;
  Ref<PageGroup> canvasGroup;
  Ref<Text> normalCostOne, normalCostTen, premiumCostOne, premiumCostTen;
  /// The diamond and the label of each tier's single draw.
  Ref<SceneObject> Icon1, Icon2;
  Ref<Text> normaltext1, premiumtext1;
  Ref<Button> btnNormalOne, btnNormalTen, btnPremiumOne, btnPremiumTen, Close_btnTeam;
  /// The reveal, whose own button closes it, and the words that say so; the chest of each tier; and the prizes.
  Ref<SceneObject> effectRoot, closeHint;
  Ref<SkeletonPlayer> effectSpine1, effectSpine2;
  Ref<SceneObject> iconRoot;
  Asset<Template> iconPrefab;
  Ref<AudioSource> BoxMu;
  FIELDS(type, canvasGroup, normalCostOne, normalCostTen, premiumCostOne, premiumCostTen, Icon1, Icon2, normaltext1,
         premiumtext1, btnNormalOne, btnNormalTen, btnPremiumOne, btnPremiumTen, Close_btnTeam, effectRoot, closeHint,
         effectSpine1, effectSpine2, iconRoot, iconPrefab, BoxMu)

  /// Whose badges follow the free draws.
  Ref<TavernUI> tavernUI;

 private:
  /// What one tier has on the screen.
  struct Offer {
    std::shared_ptr<TreasureChest> config;
    Ref<Button> one, ten;
    Ref<Text> label, costOne, costTen;
    Ref<SceneObject> diamond;
    Ref<SkeletonPlayer> chest;
    /// As the button shows it, which is what a press gets.
    bool isFree = false;
  };

  void OnLoaded() override;
  void OnEnable() override;
  Offer& OfferOf(Tier tier) { return tier == Tier::Premium ? premium_ : normal_; }
  void Init(Tier tier);
  void enableInit(Tier tier, bool isFree);

  bool IsDrawing() const { return drawsSaving_ > 0 || reveal_.IsRunning(); }
  void DrawOne(Tier tier);
  void DrawTen(Tier tier);
  void LottyCallback(const LottyEvent& event);
  /// Pays in diamonds when `isNeed`, and otherwise with today's free draw.
  Task<> DrawCards(Tier tier, int count, bool isNeed);
  /// False when the save failed, which takes the whole trade back.
  Task<bool> AwaitSave(Task<> save);
  void UseFreeDraw(Tier tier);
  /// Gives the chips in one save, and once that is done the fragments. Fails when the save does.
  Task<> Deliver(std::vector<Prize> prizes);
  void RecordDrawCard(int count) const;

  Routine Reveal(Tier tier, std::vector<Prize> prizes);
  void AllowClosing(bool isAllowed) const;
  void OpenChest(Tier tier);
  void ShowPrizes(const std::vector<Prize>& prizes);
  void CreatePropObject(const Prize& prize) const;
  void SpreadPrizes() const;

  Offer normal_;
  Offer premium_;
  LotteryAd rewardAd;
  int drawsSaving_ = 0;
  RoutineHandle reveal_;
};
