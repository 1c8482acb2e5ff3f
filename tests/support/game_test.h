#pragma once

#include <string>
#include <string_view>

#include "driver/hands.h"
#include "driver/screen.h"
#include "support/engine_test.h"

/// The real game on its own assets, before it has been started: preferences and files can still be put in place. A path
/// is that of a visible object, or an end of it.
class TitleTest : public EngineTest {
 protected:
  TitleTest() : EngineTest("assets") {}

  /// Copies the shipped save into the data folder, so that it can be changed before the game reads it.
  void PrepareSave();
  /// Starts the game with consent given, and runs until the intro plays.
  void ShowTitle();
  /// From the title: skips the intro and presses start.
  void PressStart();
  /// From the press: runs until level select is shown or the game has refused to go on.
  void FinishEntry();
  /// All three. Throws the game's message when it refuses.
  void Enter();
  /// Quits, and enters again on the same save. Singletons start afresh, but the variables of the static stores do not.
  void RestartAndEnter();

  void TapAt(Vec2 point) { hands.TapAt(point); }
  /// Through the pointer. Throws when the object is hidden, covered or no live control.
  void Tap(std::string_view path) { hands.Tap(path); }
  void PressKey(const std::string& name) { hands.Key(name); }

  static bool IsShown(std::string_view path) { return !Screen::FindAll(path).empty(); }
  static std::string TextOf(std::string_view path) { return Screen::TextOf(Screen::Require(path)); }
  /// Such as "LevelState".
  static std::string StateName();

  Hands hands{[this] { RunFrames(); }};
};

/// The real game, entered: a test begins in level select.
class GameTest : public TitleTest {
 protected:
  /// Runs before the game starts. Set preferences here, or call `PrepareSave` and change the save.
  virtual void Seed() {}

  void SetUp() override {
    Seed();
    Enter();
  }
};
