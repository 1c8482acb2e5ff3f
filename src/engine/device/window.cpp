/*
 * Opens the desktop window, feeds its events to the game and draws the game into it. `Run` is the
 * main loop: it sleeps until a frame is due, takes the events, runs the due frames, then draws one
 * picture. `Desktop` owns the SDL objects and turns SDL's events into `Input` events, quit
 * requests and announcements of focus and pause. `ShowMessage` has a small loop of its own, which
 * waits for events and runs no game frames.
 */
#include "engine/device/window.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/input.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/scene/behaviour.h"

namespace {

constexpr glm::ivec2 kSmallestSize{216, 384};

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

/// Left to itself, SDL would settle for a driver that shows nothing.
std::string DisplayDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  // Only under Wayland is a window on a scaled desktop sure to get all its pixels.
  if (IsSet("WAYLAND_DISPLAY")) return "wayland,x11";
  if (IsSet("DISPLAY")) return "x11";
  throw Error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

glm::ivec2 OpeningSize() {
  constexpr float kShareOfDesktop = 0.9f;
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kScreenSize / 2.f;
  // Both sides are multiplied by one scale, so the window opens in the proportions of the game's
  // screen.
  return glm::round(kScreenSize * Letterbox(Vec2(desktop.w, desktop.h) * kShareOfDesktop).Scale());
}

Sdl<SDL_Window> OpenWindow(const std::string& title) {
  // Lets the click that gives the window its focus reach the game as a press as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const glm::ivec2 size = OpeningSize();
  // Hidden, because choosing a renderer may replace the window.
  return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             "open a window");
}

void DrawMessageBox(DrawList& list, std::string_view message) {
  constexpr Vec2 kPadding{48};
  constexpr Color kFace{0.3f, 0.09f, 0.08f};
  const TextStyle style{.size = 44, .align = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle};
  // The text may fill the screen except for 2 * 48 = 96 units at each edge. The box reaches 48
  // beyond the text, so a message that fits leaves at least 48 around the box.
  const TextLayout text(message, style, {2.f * kPadding, kScreenSize - 4.f * kPadding});
  list.AddRect(nullptr, {}, {text.Bounds().min - kPadding, text.Size() + 2.f * kPadding}, {}, kFace);
  text.Draw(list, {}, {});
}

bool DismissesMessage(const SDL_Event& event) {
  return event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONDOWN ||
         (event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_RETURN));
}

}  // namespace

class Window::Desktop {
 public:
  Desktop(const std::string& title, std::string_view icon) : window_(OpenWindow(title)) {
    // A missing icon is passed over, and the window opens without it.
    if (const Asset<Texture> texture = Assets::Load<Texture>(icon)) {
      SDL_SetWindowIcon(Handle(), ViewAsSurface(texture->Read()).get());
    }
    SDL_SetWindowMinimumSize(Handle(), kSmallestSize.x, kSmallestSize.y);
    // SDL holds the screen saver off by default; this allows it again.
    SDL_EnableScreenSaver();
    // SDL may start with text input on, while `textArea_` starts empty. `FollowTextInput` acts on
    // changes only, so the two must agree from the outset.
    SDL_StopTextInput();
    SDL_ShowWindow(Handle());
    Log::Info("drawing with {} on {}", painter_.Name(), SDL_GetCurrentVideoDriver());
  }

  SDL_Window* Handle() const { return window_.get(); }
  bool IsMinimised() const { return isMinimised_; }

  void TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
  }

  /// Has the input method on only while a text field wants it, so that it swallows no keys.
  void FollowTextInput() {
    // Called after each round of frames, so it talks to SDL only when the area has appeared, moved
    // or gone.
    if (textArea_ == Input::TextInputArea()) return;
    textArea_ = Input::TextInputArea();
    if (!textArea_) return SDL_StopTextInput();
    const SDL_Rect area = PointerBox().ToSurface(*textArea_);
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
  }

  /// `isShownAtOnce` presents this frame before it returns, for a window that then waits (`Painter::Paint`).
  void Draw(const Picture& picture, bool isShownAtOnce = false) {
    glm::ivec2 size;
    // This size is in pixels, unlike that of `PointerBox`. On a desktop scaled by 2, a window of
    // 400 by 700 units is drawn with 800 by 1400 pixels.
    SDL_GetRendererOutputSize(painter_.Target(), &size.x, &size.y);
    painter_.Paint(
        size, picture, true, [this] { SDL_RenderPresent(painter_.Target()); }, isShownAtOnce);
  }

 private:
  /// The pointer moves in the desktop's units, which on a scaled desktop are larger than pixels.
  Letterbox PointerBox() const {
    glm::ivec2 size;
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    return Letterbox(size);
  }

  void Take(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return Application::Quit();
      case SDL_WINDOWEVENT: return Take(event.window);
      case SDL_MOUSEMOTION:
        return Input::Queue(Input::PointerMove{PointerBox().ToScreen({event.motion.x, event.motion.y})});
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return Take(event.button);
      case SDL_MOUSEWHEEL: return Input::Queue(Input::WheelTurn{{event.wheel.preciseX, event.wheel.preciseY}});
      case SDL_KEYDOWN: return Input::Queue(Input::KeyDown{SDL_GetKeyName(event.key.keysym.sym)});
      case SDL_KEYUP: return Input::Queue(Input::KeyUp{SDL_GetKeyName(event.key.keysym.sym)});
      case SDL_TEXTINPUT: return Input::Queue(Input::TextTyped{event.text.text});
      case SDL_TEXTEDITING: return Input::Queue(Input::TextComposed{event.edit.text});
    }
  }

  void Take(const SDL_MouseButtonEvent& event) const {
    // Other buttons are dropped here, because `Input` knows a single pointer and could not tell
    // their releases apart.
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = PointerBox().ToScreen({event.x, event.y});
    if (event.state == SDL_PRESSED) return Input::Queue(Input::PointerDown{position});
    Input::Queue(Input::PointerUp{position});
  }

  void Take(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: return Behaviour::AnnounceFocus(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return Behaviour::AnnounceFocus(false);
      case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
    }
  }

  void SetMinimised(bool isMinimised) {
    // Several events can report the same state, such as shown and then restored. Only a real
    // change is announced, so pauses and resumes alternate.
    if (std::exchange(isMinimised_, isMinimised) == isMinimised) return;
    Behaviour::AnnouncePause(isMinimised);
    painter_.ForgetUnshown();
  }

  // The order of these members matters: the window needs the video system and the painter needs
  // the window. They are destroyed in reverse, the painter first.
  SdlVideo video_{DisplayDrivers()};
  Sdl<SDL_Window> window_;
  Painter painter_{*window_, SDL_RENDERER_PRESENTVSYNC};
  std::optional<Rect> textArea_;
  bool isMinimised_ = false;
};

Window::Window(const std::string& title, std::string_view icon) : desktop_(std::make_unique<Desktop>(title, icon)) {}

// Defined here, where `Desktop` is complete, since `unique_ptr` must see the whole type to delete
// it.
Window::~Window() = default;

void Window::Run(Engine& engine) {
  FramePacer pacer(std::chrono::steady_clock::now());
  while (!Application::IsQuitRequested()) {
    std::this_thread::sleep_until(pacer.NextDue());
    desktop_->TakeEvents();
    // The clock is read again after the events, so time spent on them counts towards the frames
    // due. If three are due, all three run before a single picture is drawn.
    int frames = pacer.TakeDueFrames(std::chrono::steady_clock::now());
    // The request is checked before each frame, so a quit in the first of three skips the other
    // two.
    for (; frames > 0 && !Application::IsQuitRequested(); --frames) engine.RunFrame();
    // Comes after the frames, which may have moved the focus to a text field or away from it.
    desktop_->FollowTextInput();
    // A minimised window is not drawn, but its frames still run.
    if (!desktop_->IsMinimised()) desktop_->Draw(DrawGame);
  }
}

// SDL's own message box uses X11's core fonts, which seldom have Chinese.
void Window::ShowMessage(std::string_view message) {
  // Flushing drops only what is already in SDL's queue, so waiting events are pumped into it
  // first. The range spans keys, text and mouse, so an earlier click cannot dismiss a message
  // unseen; a request to quit lies outside it and still counts.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  SDL_Event event;
  do {
    // Draws before the first wait and again after each event that does not dismiss the message, so
    // a resized or uncovered window is repainted. A failing `SDL_WaitEvent` returns 0 and ends the
    // loop too.
    desktop_->Draw([&](DrawList& list) { DrawMessageBox(list, message); }, true);
  } while (SDL_WaitEvent(&event) && !DismissesMessage(event));
}
