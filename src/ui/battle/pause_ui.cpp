/*
 * Runs the buttons over a battle and the pause page. The speed toggle and the start of a battle
 * both go through ShowSpeed, which derives speed and icon from mulInit_ so that the two agree.
 * Leaving from the pause page ends the battle before the lobby state is entered.
 */
#include "ui/battle/pause_ui.h"

#include "battle/ai_create_manager.h"
#include "battle/battle_screens.h"
#include "battle/battle_state.h"
#include "battle/player.h"
#include "config/global_base_data.h"
#include "framework/events/state_events.h"
#include "framework/resources.h"
#include "ui/battle/over_pages.h"

REGISTER_CLASS(GameGiveUp_UICtrl)
    .Method("ShowUI", &GameGiveUp_UICtrl::ShowUI)
    .Method("ShowSpeed", &GameGiveUp_UICtrl::ShowSpeed);
REGISTER_CLASS(PauseUI);

void GameGiveUp_UICtrl::ScriptsGenerator() {
  add_button_listener("btn_give", {this, &GameGiveUp_UICtrl::OnGiveUp});
  add_button_listener("multiple", {this, &GameGiveUp_UICtrl::Onmultiple});
  // The icon sits on the toggle button's own object.
  img_ = FindComponent<Image>("multiple");
}

void GameGiveUp_UICtrl::ShowUI() {
  // Drops a fast speed left on from the last battle.
  mulInit_ = false;
  ShowSpeed();
}

void GameGiveUp_UICtrl::ShowSpeed() {
  constexpr float kFastSpeed = 1.8f;
  GlobalBaseData::EngineSpeed = mulInit_ ? kFastSpeed : 1;
  img_->sprite = UIObjectUtility::GetSpriteInTexture(mulInit_ ? "Testure/ui/lobby/x2" : "Testure/ui/lobby/x1");
}

void GameGiveUp_UICtrl::OnGiveUp() { EventCenter::TriggerEvent<SetGiveUpEvent>(); }

void GameGiveUp_UICtrl::Onmultiple() {
  mulInit_ = !mulInit_;
  ShowSpeed();
  GlobalData::ResumeBattle();
}

void PauseUI::OnEnable() {
  ClickWhileEnabled(*exitBtn, this, &PauseUI::exitBtnEvent);
  ClickWhileEnabled(*goonBtn, this, &PauseUI::gogonBtnEvent);
  // A battle that ends takes the pause page down with it.
  EventCenter::ListenWhileEnabled<GameEndHideRote>(this, [this] { backPage->Hide(); });
}

void PauseUI::gogonBtnEvent() {
  backPage->Hide();
  BattleScreens::Close();
}

void PauseUI::exitBtnEvent() {
  EventCenter::TriggerEvent<AircraftQuitEvent>();
  // The enemies' data is cleared before the player's death, and both precede the change of state.
  GlobalData::AiCreate->ClearAiData();
  GlobalData::PlayerData->Death();
  LeaveLostBattle<EnterLevelStateEvent>(EquipmentTab::Team);
}
