#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls.h"
#include "framework/component_singletons.h"
#include "framework/events/lobby_events.h"

/// The bar of tabs. Its buttons only ask for a state; the highlight follows the state that is entered, whoever asked.
class EndBtnUI : public Behaviour {
 public:
  /// Level select.
  void EnterBattleState();
  void EnterEquiPmentState();
  void EnterTavernState();
  void EnterCampsiteState();
  void EnterExploreState();
  /// Shows that tab as the current one, which cannot be pressed.
  void OnButtonClick(Button& button);

  Ref<Button> battleBtn;
  Ref<Button> equipmentBtn;
  Ref<Button> shopBtn;
  Ref<Button> castleBtn;
  Ref<Button> challengeBtn;
  /// The highlight behind the current tab.
  Ref<UiRect> back;
  std::vector<Ref<Button>> btn;
  FIELDS(battleBtn, equipmentBtn, shopBtn, castleBtn, challengeBtn, back, btn)

 private:
  void OnEnable() override;

  template <class ShowEvent>
  void HookTab(const Ref<Button>& button, void (EndBtnUI::*enter)(), bool ShowEvent::*isOn);
};

/// A set of red dots, which `PointNoticeEvent` switches. Each screen has its own set, with only the numbers that it
/// shows. It listens from its creation, so that it hears the screens that are enabled before it.
class AllPointEntiy : public Behaviour {
 public:
  void ShowPoint(const PointNoticeEvent& event);

  /// By notice number.
  OrderedMap<int, Ref<SceneObject>> PointList;
  FIELDS(PointList)

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

/// A service of the red dots that has nothing to do: the dots are `AllPointEntiy`'s. Content may still place it.
class RedPointMesTry : public MonoSingleton<RedPointMesTry> {};

/// Hides the page group on its object for the length of a battle.
class HiddenInBattle : public Behaviour {
 private:
  void OnEnable() override;
};

/// Draws one card from a stock, by weight.
class DrawCardUI : public Behaviour {
 public:
  /// `stock_number`, or -1 when the draw fails or the stock is empty.
  int DrawCard();
  void OnButtonClick();

  int weapon_id = 0;
  int stock_number = 0;
  int quantity_stock = 0;
  int weapons_number = 0;
  float weight = 0;
  Ref<Image> image;
  FIELDS(weapon_id, stock_number, quantity_stock, weapons_number, weight, image)
};
