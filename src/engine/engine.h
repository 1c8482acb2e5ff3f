#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/clock.h"

struct EngineOptions {
  std::filesystem::path assetFolder;
  /// Empty takes the user's default one.
  std::filesystem::path dataFolder;
  /// Copies the debug log to stderr.
  bool verbose = false;
  /// None takes one from the system.
  std::optional<std::uint32_t> seed;
  /// Runs on a virtual clock from this date. Background work then always takes exactly one frame, so that one seed and
  /// one input give one outcome.
  std::optional<LocalTime> virtualStart;
};

/// Opens the engine's services, runs their steps in the order of a frame, and shuts them down. It needs no window:
/// whoever owns it supplies the input, the pace and the drawing. There is one at a time.
class Engine {
 public:
  /// Throws an `Error` that says in one line why it cannot start.
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Announces the quit, destroys the scenes and finishes every background job.
  ~Engine();

  void RunFrame();

  /// Runs `forget` once, when the scenes and all work are gone, so that the next engine of the process starts afresh.
  /// Usable from any thread.
  static void AtShutDown(std::function<void()> forget);
  /// Whether the caller is on the thread that made the latest engine, or no engine has been made yet.
  static bool IsMainThread();

 private:
  bool isLockstep_;
};
