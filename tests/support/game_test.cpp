#include "support/game_test.h"

#include "app/game.h"
#include "app/game_states.h"
#include "config/data_files.h"
#include "engine/device/application.h"
#include "engine/device/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

void TitleTest::PrepareSave() {
  Await(DataFiles::CopyJsonFolder());
  Await(DataFiles::CopyFolder());
}

void TitleTest::ShowTitle() {
  StartGame();
  RunUntil([] { return IsShown("Intro"); });
  RunFrames();
}

void TitleTest::PressStart() {
  TapAt(kScreenSize / 2.0f);
  Tap("StartButton");
}

void TitleTest::FinishEntry() {
  RunUntil([] { return !SceneObject::Find("LoginCanvas") || Application::IsQuitRequested(); });
}

void TitleTest::Enter() {
  ShowTitle();
  PressStart();
  FinishEntry();
  if (Application::Failure()) throw Error("{}", *Application::Failure());
}

void TitleTest::RestartAndEnter() {
  Restart();
  Enter();
}

void TitleTest::TapAt(Vec2 point) {
  Input::Queue(Input::PointerDown{point});
  Input::Queue(Input::PointerUp{point});
  RunFrames(2);
}

void TitleTest::Tap(std::string_view path) {
  SceneObject& object = SceneObject::Require(path);
  const Vec2 point = Ui::VisibleRect(object).Center();
  if (Ui::ControlAt(point).Get() != &object) throw Error("{} cannot be tapped", path);
  TapAt(point);
}

void TitleTest::PressKey(const std::string& name) {
  Input::Queue(Input::KeyDown{name});
  Input::Queue(Input::KeyUp{name});
  RunFrames(2);
}

bool TitleTest::IsShown(std::string_view path) {
  const Ref<SceneObject> object = SceneObject::Find(path);
  return object && Ui::IsVisible(*object);
}

std::string TitleTest::TextOf(std::string_view path) { return SceneObject::Require(path).Require<Text>().GetText(); }

std::string TitleTest::StateName() { return SceneObject::FindComponent<GlobalState>()->StateName(); }
