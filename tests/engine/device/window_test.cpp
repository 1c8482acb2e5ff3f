#include "engine/device/window.h"

#include <SDL.h>
#include <sanitizer/lsan_interface.h>

#include <csignal>

#include "engine/device/application.h"
#include "engine/device/input.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls.h"
#include "support/engine_test.h"

namespace {

/// An X server of its own, which DISPLAY names for as long as this lives.
class VirtualDisplay {
 public:
  VirtualDisplay() : output_(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x600x24", "r")) {
    int number = 0;
    if (std::fscanf(output_, "%d %d", &process_, &number) != 2) throw Error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
  }
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    kill(process_, SIGTERM);
    pclose(output_);
  }

 private:
  FILE* output_;
  pid_t process_ = 0;
};

void ActOnWindow(std::string_view commands) {
  const std::string line = fmt::format("timeout 60 xdotool search --sync --onlyvisible --name Probe {}", commands);
  EXPECT_EQ(std::system(line.c_str()), 0);
}

/// Acts on the window from outside, and after each act waits until the game has noticed it.
class Visitor final : public Behaviour {
 public:
  std::vector<std::string> noticed;

 private:
  void OnFirstFrame() override { StartRoutine(Visit()); }
  void OnFocus(bool hasFocus) override { hasFocus_ = hasFocus; }
  void OnPause(bool isPaused) override { noticed.push_back(isPaused ? "pause" : "resume"); }
  void OnFrame() override {
    if (Input::WasKeyPressed("Space")) noticed.push_back("space");
    if (std::chrono::steady_clock::now() > deadline_) Application::Fail("the window stopped answering");
  }

  Routine Visit() {
    SceneObject::FindComponent<Button>()->onClick.Add({this, [this] { noticed.push_back("click"); }});
    // At this size the picture is 270 wide and starts at x = 165.
    ActOnWindow("windowsize --sync %1 600 480 windowfocus --sync %1");
    while (!hasFocus_) co_await NextFrame();
    ActOnWindow("mousemove --window %1 215 80 click 1");
    while (noticed.size() < 1) co_await NextFrame();
    EXPECT_EQ(std::system("xdotool key space"), 0);
    while (noticed.size() < 2) co_await NextFrame();
    // There is no window manager to do this.
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
      SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
      SDL_PushEvent(&event);
    }
    std::raise(SIGTERM);
  }

  bool hasFocus_ = false;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + std::chrono::minutes(1);
};

using WindowTest = EngineTest;

TEST_F(WindowTest, TakesARealClickAndKeyAfterAResizeAndEndsOnASignal) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "needs a process of its own, which ctest gives it";
#if __has_feature(address_sanitizer)
  // D-Bus and the graphics driver never free some of what they set up.
  const __lsan::ScopedDisabler notOurs;
#endif
  const VirtualDisplay display;
  Build(R"({"components": {"Canvas": {}}, "children": [{"components": {
            "UiRect": {"anchor": [0, 0, 0, 0], "pivot": 0.5, "at": [200, 1600], "size": 40},
            "Image": {}, "Button": {}}}]})");
  const Ref<Visitor> visitor = SceneObject::Create("Visitor")->Add<Visitor>();
  Window window("Probe", "Render/corners");
  window.Run(*engine);
  EXPECT_THAT(visitor->noticed, testing::ElementsAre("click", "space", "pause", "resume"));
  EXPECT_EQ(Application::Failure(), std::nullopt);

  std::raise(SIGINT);
  window.ShowMessage("存档已损坏");
}

}  // namespace
