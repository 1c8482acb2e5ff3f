#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"

/// A scene that is being loaded beside the others.
class SceneLoad {
 public:
  /// 0 while the file is read, 0.9 while activation is held, and then 1.
  float Progress() const { return progress_; }
  bool IsDone() const { return progress_ == 1; }
  void AllowActivation() { mayActivate_ = true; }

  /// Reads the scene in the background, and holds its activation until that is allowed. A failure is a fault.
  static std::shared_ptr<SceneLoad> Start(std::string name);

 private:
  static Task<> Run(std::shared_ptr<SceneLoad> load, std::string name);

  float progress_ = 0;
  bool mayActivate_ = false;
};

/// A scene is the template "Scenes/" + its name; the children of its root become the roots of the world.
namespace Scenes {

/// At the end of the frame, destroys every root that is not kept across scenes, and builds this scene in their place.
Task<> Load(std::string name);
/// The scene that was last loaded whole.
const std::string& ActiveName();

/// Destroys everything, kept or not. For the engine's shut-down.
void Clear();

}  // namespace Scenes
