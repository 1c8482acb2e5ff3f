/*
 * Keeps the engine in an optional that Quit empties and Restart fills again with the same options.
 * Time passes only through RunFrame.
 */
#include "support/engine_test.h"

#include "engine/core/game_time.h"
#include "engine/scene/template.h"
#include "engine/storage/folders.h"

// Initialization follows the order of declaration: dataFolder exists before options takes its
// path, and options is complete before the engine reads it.
EngineTest::EngineTest(std::string_view assets)
    : options{.assetFolder = Folders::OfProgram() / assets,
              .dataFolder = dataFolder.Path(),
              .seed = 1,
              .virtualStart = ParseLocalTime("2026-01-31T12:00:00")},
      engine(std::in_place, options) {}

EngineTest::~EngineTest() { Quit(); }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
  RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

void EngineTest::RunUntil(const std::function<bool()>& condition) {
  // The condition is tested before each frame, so one that already holds runs none.
  for (int frames = 0; !condition(); ++frames) {
    if (frames == 60 * Time::kFramesPerSecond) throw Error("the condition never came true");
    engine->RunFrame();
  }
}

SceneObject& EngineTest::Build(std::string_view json) {
  return *Template::FromText("Test", json)->Build([](SceneObject&) {});
}

void EngineTest::ExpectFault(std::string_view text) {
  EXPECT_EQ(Faults::Count(), 1);
  EXPECT_THAT(Faults::Latest(), testing::HasSubstr(std::string(text)));
  // Clears the expected fault, which would otherwise fail the check in Quit.
  Faults::Reset();
}

void EngineTest::Quit() {
  // The engine is destroyed before the count is read, so faults raised during shutdown count too.
  engine.reset();
  EXPECT_EQ(Faults::Count(), 0) << Faults::Latest();
}

void EngineTest::Restart() {
  Quit();
  engine.emplace(options);
}
