#pragma once

#include <memory>
#include <string>

class Engine;

/// The desktop window: it gives an engine its input, its pace and its picture. It can have any size and shape, and
/// shows the whole virtual screen between black bars.
class Window {
 public:
  /// `icon` is the resource path of a texture, which may be missing. Throws an `Error` when there is no display.
  Window(const std::string& title, std::string_view icon);
  ~Window();

  /// Runs frames until the game asks to quit, the window is closed, or SIGINT or SIGTERM arrives.
  void Run(Engine& engine);
  /// Shows a message box in place of the game, until a click, Return, Escape or a request to close. Needs no engine.
  void ShowMessage(std::string_view message);

 private:
  class Desktop;

  std::unique_ptr<Desktop> desktop_;
};
