#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "driver/temp_folder.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

/// A headless engine on the virtual clock, with a fresh data folder. The test fails on any fault that it does not
/// expect.
class EngineTest : public testing::Test {
 protected:
  /// `assets` is a folder beside the test program: the fixtures from tests/content, or "assets" for the game's own.
  explicit EngineTest(std::string_view assets = "test-assets");
  ~EngineTest() override;

  void RunFrames(int count = 1);
  /// Real seconds, at whatever time scale.
  void RunSeconds(float seconds);
  /// Runs frames until the task is done, and yields its result or throws its exception.
  template <class T>
  T Await(const Task<T>& task) {
    RunUntil([&] { return task.IsDone(); });
    return task.Result();
  }
  /// Throws when that takes more than a minute on the virtual clock.
  void RunUntil(const std::function<bool()>& condition);

  /// Builds a template given as JSON text; the root keeps the name that the text gives it.
  static SceneObject& Build(std::string_view json);
  /// Expects exactly one fault since the last call, with `text` in its message.
  static void ExpectFault(std::string_view text);

  void Quit();
  /// Quits, and starts a new engine on the same data folder.
  void Restart();

  TempFolder dataFolder;
  EngineOptions options;
  std::optional<Engine> engine;
};
