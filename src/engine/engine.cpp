/*
 * Brings up storage, device state, clock, randomness and physics, then drives them frame by frame.
 * Storage comes first because the physics world loads its layer settings from the assets. The
 * destructor closes the log and the folders last, after the callbacks registered through
 * `AtShutDown` have run. The list of callbacks and the main thread's id belong to the process and
 * outlive an engine.
 */
#include "engine/engine.h"

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/application.h"
#include "engine/device/input.h"
#include "engine/device/permissions.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/background.h"
#include "engine/ui/ui.h"

namespace {

std::mutex forgettersMutex;
std::vector<std::function<void()>> forgetters;

// Empties the list under the lock but leaves the calls to the caller, so a callback that itself
// calls `AtShutDown` does not deadlock on the mutex.
std::vector<std::function<void()>> TakeForgetters() {
  const std::scoped_lock lock(forgettersMutex);
  return std::exchange(forgetters, {});
}

std::unique_ptr<Clock> MakeClock(const std::optional<LocalTime>& virtualStart) {
  if (virtualStart) return std::make_unique<VirtualClock>(*virtualStart);
  return std::make_unique<SystemClock>();
}

void OpenStorage(const EngineOptions& options) {
  Folders::Open(options.assetFolder, options.dataFolder.empty() ? Folders::DefaultData() : options.dataFolder);
  try {
    // First, so that whatever opening the rest has to say is kept.
    Log::Open(Folders::Data() / "wallwatch.log", options.verbose);
    Preferences::Open(Folders::Data() / "preferences.json");
  } catch (const Error&) {
    // The folders are open by now, and an engine whose constructor throws gets no destructor call
    // to close them.
    Log::Close();
    Folders::Close();
    throw;
  }
}

void CloseStorage() {
  Preferences::Close();
  Log::Close();
  Folders::Close();
}

// A default id belongs to no thread, so it marks the time before the first engine.
std::atomic<std::thread::id> mainThread;

}  // namespace

Engine::Engine(const EngineOptions& options) : isLockstep_(options.virtualStart.has_value()) {
  mainThread = std::this_thread::get_id();
  OpenStorage(options);
  Faults::Reset();
  Permissions::Reset();
  Application::Reset();
  Input::Reset();
  Time::Start(MakeClock(options.virtualStart));
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  Physics::Open();
}

Engine::~Engine() {
  // Each stage may start saves, and the next must find them done.
  Background::Finish();
  Behaviour::AnnounceQuit();
  Background::Finish();
  Scenes::Clear();
  Background::Finish();
  TaskFrame::DestroyAll();
  Tween::Clear();
  Scenes::Clear();
  Ui::Reset();
  for (const auto& forget : TakeForgetters()) forget();
  Mortal::FreeTheDead();
  Physics::Close();
  Assets::Clear();
  CloseStorage();
}

bool Engine::IsMainThread() {
  const std::thread::id main = mainThread;
  return main == std::thread::id() || main == std::this_thread::get_id();
}

void Engine::AtShutDown(std::function<void()> forget) {
  const std::scoped_lock lock(forgettersMutex);
  forgetters.push_back(std::move(forget));
}

void Engine::RunFrame() {
  Time::BeginFrame();
  Input::BeginFrame();
  Ui::HandleInput();

  // Waiting here makes the frame in which results arrive independent of the machine's speed.
  if (isLockstep_) Background::WaitForAll();
  Background::Deliver();
  Wait::WakeDue(WakePhase::RealTime);

  Physics::RunFrame();

  Behaviour::RunFirstFrames();
  Behaviour::RunFrames();
  Wait::WakeDue(WakePhase::Routines);
  Tween::StepAll();
  Animator::StepAll();

  Wait::WakeDue(WakePhase::EndOfFrame);
  SceneObject::DestroyDoomed();
  Ui::UpdateLayout();
  // `Contacts::Tell` relies on a behaviour removed in mid-frame staying allocated until here.
  Mortal::FreeTheDead();
  Preferences::Flush();
}
