#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"

class LoadScene;

enum class SceneData { None, Login, Game };

/// What the title scene and the game scene share on the way from one to the other. Both stay loaded: entering the game
/// only swaps their canvases.
namespace GlobalSceneData {

/// The scene that was last asked for.
inline SceneData sceneData = SceneData::None;
/// Whether the game scene has finished loading.
inline bool NetworkDisconnection = false;
inline Ref<PageGroup> LoginBack;
inline Ref<Canvas> LoginCanvas;
inline Ref<Canvas> GameCanvas;
inline Ref<::LoadScene> LoadScene;
/// The loading overlay.
inline Ref<SceneObject> login;
/// The title's.
inline Ref<Camera> camera;

/// `Game` loads the save, and then queues the entry. A save that cannot be loaded ends the program with a message.
Task<> SwitchingScenes(SceneData newScene);
void OnTriggerEnterGameScene();

}  // namespace GlobalSceneData

namespace GlobalData {

void OnOnEnterLevelState();

}  // namespace GlobalData

/// Publishes the canvas on its object as the game's.
class CanvasUI : public Behaviour {
 private:
  void OnCreate() override { GlobalSceneData::GameCanvas = Object().Require<Canvas>(); }
};
