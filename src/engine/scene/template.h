#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/storage/assets.h"

/// A tree of objects with their components and fields, from which copies are made; a scene is one too. docs/content.md
/// has the format.
///
/// Reading one touches no scene, so it can be done in the background. A missing class fails the read. A field that does
/// not fit is a fault when a copy is made, and the rest of the copy is built.
class Template {
 public:
  static Asset<Template> FromResource(std::string_view path);
  /// `path` names the template in errors, and its last piece names a root that has no name.
  static Asset<Template> FromText(std::string_view path, std::string_view text);

  const std::string& Name() const;

  /// A complete copy that has run none of its create or enable callbacks: `place` positions it, and then they run.
  Ref<SceneObject> Build(const std::function<void(SceneObject&)>& place) const;
  /// Loads every resource that the fields of its components name, templates among them with theirs. Only on the main
  /// thread; a second call does nothing.
  void LoadAssets() const;

 private:
  struct Node;
  struct Made;

  static SceneObject& MakeObjects(const Node& node, const Ref<SceneObject>& parent, std::vector<Made>& made);
  void SetFields(const Made& made) const;
  static void LoadAssetsOf(const Node& node);

  std::string path_;
  std::shared_ptr<const Node> root_;
  mutable bool assetsLoaded_ = false;
};

/// A copy named after its template plus "(Clone)". Throws when there is no template.
Ref<SceneObject> Instantiate(const Asset<Template>& source);
Ref<SceneObject> Instantiate(const Asset<Template>& source, Vec3 position);
Ref<SceneObject> Instantiate(const Asset<Template>& source, Vec3 position, Quat rotation);
/// The template's pose is the copy's local one.
Ref<SceneObject> Instantiate(const Asset<Template>& source, SceneObject& parent);
