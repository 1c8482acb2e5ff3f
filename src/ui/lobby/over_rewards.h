#pragma once

#include <array>
#include <optional>

#include "config/game_currency.h"
#include "config/records/level.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/close_ui.h"

/// The star-reward page of a stage: a tier for one, two and three stars, each to be claimed once. One button claims all
/// that have been reached.
class OverRewards : public Behaviour {
 public:
  /// Shows the stage's tiers, without opening the page.
  void Init(const Level& lev);
  /// Shows no stage, so that there is nothing to receive.
  void Clear();
  /// Closes the page and claims.
  void receiveBtn();
  /// Claims those of the named tiers that are still unclaimed.
  void selreceive(bool one, bool two, bool three);
  /// Adds the item to its assistant's fragments, if it is one.
  static void SaveRoleStarCount(int id, int count);
  static void ShowOrClosePage(PageGroup& page, bool isOn) { ShowPageWith(page, isOn); }

  Ref<PageGroup> viewUI;
  /// The tiers' reward cells, their stars, and their stamps.
  Ref<SceneObject> cont_1, cont_2, cont_3;
  Ref<SceneObject> cont_4, cont_5, cont_6;
  Ref<SceneObject> Img1, Img2, Img3;
  Ref<Button> btn1;
  /// Names the stage shown, which is the one selected: after a win, the next stage.
  Ref<Text> title;
  FIELDS(viewUI, cont_1, cont_2, cont_3, cont_4, cont_5, cont_6, Img1, Img2, Img3, btn1, title)

 private:
  struct Tier {
    int stars = 0;
    Ref<SceneObject> cells;
    Ref<SceneObject> rating;
    Ref<SceneObject> stamp;
    Amounts reward;
  };

  void OnCreate() override;
  void OnEnable() override;
  void Draw(const Tier& tier) const;
  std::string KeyOf(const Tier& tier) const;
  bool IsClaimed(const Tier& tier) const;
  /// The button looks pressable only while a tier that has been reached waits to be claimed. It stays live, and a press
  /// with nothing to claim only closes the page.
  void ShowReceive() const;

  std::array<Tier, 3> tiers_;
  /// The stage shown.
  std::optional<Level> le;
  Asset<Sprite> receiveSprite_;
};

namespace GlobalData {

inline Ref<::OverRewards> OverRewards;

}  // namespace GlobalData
