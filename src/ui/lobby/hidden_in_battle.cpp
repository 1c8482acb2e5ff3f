/*
 * While enabled, sets its object's page group to the opposite of each battle event's `Ison`: true
 * hides it, false shows it.
 */
#include "ui/lobby/hidden_in_battle.h"

#include "engine/ui/canvas.h"
#include "framework/event_center.h"
#include "framework/events/state_events.h"

REGISTER_CLASS(HiddenInBattle);

void HiddenInBattle::OnEnable() {
  EventCenter::ListenWhileEnabled<ShowBattleUIEvent>(
      this, [this](const ShowBattleUIEvent& event) { Object().Require<PageGroup>().SetShown(!event.Ison); });
}
