#pragma once

#include "config/game_currency.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/canvas.h"

/// The one pop-up that both credits a grant and shows it. Callers reach it through `GlobalData::RewardsUI` (in
/// "config/grants.h"), which takes the arguments of `Init`. Chips and fragments go to their own stores by the caller.
class RewardsUI : public Behaviour {
 public:
  /// Grants `jb` coins, `bs` diamonds, `tl` stamina (a negative amount is taken) and the items of `dic`. The wallet
  /// changes inside the call and in one save, and the page shows once that is done.
  Task<> Init(int jb, int bs, int tl, ItemCounts dic);
  /// Only shows: for goods that a purchase has credited already.
  void Show(const Amounts& gain);
  void ShowOrClosePage(PageGroup& page, bool isOn);
  void Close() { ShowOrClosePage(*back, false); }
  static void ClearChild(SceneObject& parent);

  Ref<PageGroup> back;
  /// The parent of the cells.
  Ref<SceneObject> content;
  /// Switched on and off with the page; may be empty.
  Ref<SceneObject> local1;
  FIELDS(back, content, local1)

 private:
  void OnCreate() override;
};
