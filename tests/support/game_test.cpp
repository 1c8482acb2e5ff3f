/*
 * Drives the real game from a prepared save to level select by the steps a player would take, each
 * waiting for the screen that the next one needs.
 */
#include "support/game_test.h"

#include "app/game.h"
#include "app/game_states.h"
#include "app/privacy_policy.h"
#include "config/data_files.h"
#include "engine/device/application.h"
#include "engine/storage/preferences.h"

void TitleTest::PrepareSave() {
  Await(DataFiles::CopyJsonFolder());
  Await(DataFiles::CopyFolder());
}

void TitleTest::ShowTitle() {
  Preferences::SetInt(PrivacyPolicy_UICtrl::kAgreeKey, 1);
  StartGame();
  RunUntil([] { return IsShown("Intro"); });
  RunFrames();
}

void TitleTest::PressStart() {
  TapAt(kScreenSize / 2.0f);
  Tap("StartButton");
}

void TitleTest::FinishEntry() {
  // A refusal may leave the login canvas up, so a quit request ends the wait as well.
  RunUntil([] { return !SceneObject::Find("LoginCanvas") || Application::IsQuitRequested(); });
  // The sign-in week shows itself at every start.
  RunFrames();
  if (IsShown("SignIn/Panel/Close")) Tap("SignIn/Panel/Close");
}

void TitleTest::Enter() {
  ShowTitle();
  PressStart();
  FinishEntry();
  // FinishEntry returns normally on a refusal, and this turns it into an exception.
  if (Application::Failure()) throw Error("{}", *Application::Failure());
}

void TitleTest::RestartAndEnter() {
  Restart();
  Enter();
}

std::string TitleTest::StateName() { return SceneObject::FindComponent<GlobalState>()->StateName(); }
