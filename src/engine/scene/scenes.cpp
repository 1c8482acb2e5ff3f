/*
 * Brings scene templates into the world in one of two ways: `Load` replaces the roots that are not
 * kept, while `SceneLoad` reads in the background and adds its objects beside them. Both wait for
 * the end of the frame and finish in `Activate`, but only `Load` sets the active name.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/template.h"
#include "engine/tasks/background.h"

namespace {

std::string activeName;

Asset<Template> ReadScene(const std::string& name) {
  if (auto scene = Template::FromResource("Scenes/" + name)) return scene;
  throw DataError("there is no scene \"{}\"", name);
}

/// The objects are built and activated as one tree, so that each finds all the others from its first callback on.
void Activate(const Template& scene) {
  // Taking child 0 each time keeps the roots in the order of the template, and the holder's own
  // pose is dropped.
  const Ref<SceneObject> holder = scene.Build([](SceneObject&) {});
  while (holder->ChildCount() > 0) holder->Child(0).SetParent(nullptr, Keep::LocalPose);
  holder->DestroyNow();
}

}  // namespace

std::shared_ptr<SceneLoad> SceneLoad::Start(std::string name) {
  auto load = std::make_shared<SceneLoad>();
  Run(load, std::move(name));
  return load;
}

Task<> SceneLoad::Run(std::shared_ptr<SceneLoad> load, std::string name) {
  const Asset<Template> scene = co_await Background::Run([name] { return ReadScene(name); });
  load->progress_ = 0.9f;
  while (!load->mayActivate_) co_await NextFrame();
  co_await EndOfFrame();
  Activate(*scene);
  load->progress_ = 1;
}

namespace Scenes {

Task<> Load(std::string name) {
  // A scene that cannot be read throws here, before any root is destroyed.
  const Asset<Template> scene = ReadScene(name);
  co_await EndOfFrame();
  for (const Ref<SceneObject>& root : SceneObject::Roots()) {
    if (root && !root->IsKeptAcrossScenes()) root->DestroyNow();
  }
  // Set first, so that callbacks run by `Activate` see the new name.
  activeName = name;
  Activate(*scene);
}

const std::string& ActiveName() { return activeName; }

void Clear() {
  // Objects created while others are destroyed are caught by another round.
  while (SceneObject::Count() > 0) {
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
      if (root) root->DestroyNow();
    }
  }
  SceneObject::DestroyDoomed();
  activeName.clear();
}

}  // namespace Scenes
