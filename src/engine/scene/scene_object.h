#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/roster.h"
#include "engine/scene/classes.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

/// Which objects a search of a tree looks at.
enum class Search { Active, All };

/// A named node of the scene tree, with a pose and components. Children and components keep the order in which they
/// were added.
///
/// Pass one by reference and keep one as a `Ref`. `Get…` and `Find…` yield an empty `Ref` when there is no match;
/// `Require…` throws, for what content must provide. Lists are snapshots, whose entries may die during a walk.
class SceneObject final : public Transform {
 public:
  /// Active, empty, and at the origin of its parent or of the world.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from its root down to itself, joined by slashes.
  std::string Path() const;
  /// 0 to 31.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  /// Whether it and all its ancestors are switched on.
  bool IsActive() const { return isActive_; }
  bool IsActiveSelf() const { return isActiveSelf_; }
  /// The create, enable and disable callbacks of the whole tree run inside this call.
  void SetActive(bool active);

  Ref<SceneObject> Parent() const;
  /// Becomes the last child of `parent`, or a root when that is empty. Its present parent changes nothing.
  void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  SceneObject& Child(int index) const;
  std::vector<Ref<SceneObject>> Children() const;
  /// By names from here down, such as "Panel/Title". Sees inactive objects.
  Ref<SceneObject> FindChild(std::string_view path) const;
  SceneObject& RequireChild(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MakeLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// On an active object the create and enable callbacks run inside this call.
  template <class T, class... Arguments>
  Ref<T> Add(Arguments&&... arguments) {
    // Pools add components at every hand-out: the class is looked up once, and the component and its count share
    // one allocation.
    static const ComponentClass& type = Classes::OfType(typeid(T));
    auto component = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    Attach(std::move(component), type);
    return added;
  }
  Ref<Component> Add(const ComponentClass& type) { return Attach(type.Make(), type); }

  /// The first component that is a `T`, which may be an interface.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = component->Class().Cast<T>(*component)) return {*component, *match};
    }
    return nullptr;
  }
  template <class T>
  T& Require() const {
    const Ref<T> component = Get<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> matches;
    Collect(matches);
    return matches;
  }
  Ref<Component> GetByClassName(std::string_view className) const;
  /// Its first component of exactly that class; a class is the only one of its name.
  Ref<Component> GetByClass(const ComponentClass& type) const;
  /// For walks that run no game code: any change to the object's components invalidates it.
  std::span<const std::shared_ptr<Component>> Components() const { return components_; }

  /// On this object or below it, depth first. This object is looked at even when it is inactive.
  template <class T>
  Ref<T> GetInTree(Search search = Search::Active) const {
    Ref<T> match;
    Visit(search, [&](const SceneObject& object) { return static_cast<bool>(match = object.Get<T>()); });
    return match;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInTree(Search search = Search::Active) const {
    std::vector<Ref<T>> matches;
    Visit(search, [&](const SceneObject& object) { return object.Collect(matches), false; });
    return matches;
  }
  /// On this object or above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> match = Get<T>();
    return match || !parent_ ? match : Parent()->GetInParents<T>();
  }

  /// Those that are a `T` now; one that an earlier removal has removed already is passed over.
  template <class T>
  void RemoveAll() {
    RemoveMatching([](Component& component) { return component.Class().Cast<T>(component) != nullptr; });
  }

  /// Destroys it, with its children, at the end of the frame.
  void Destroy();
  void DestroyNow();
  /// Lets a root stay when another scene replaces the loaded ones.
  void KeepAcrossScenes() { isKept_ = true; }
  bool IsKeptAcrossScenes() const { return isKept_; }

  /// The first active object of that name, or at the end of that path, in any loaded scene.
  static Ref<SceneObject> Find(std::string_view path);
  static SceneObject& Require(std::string_view path);
  /// The first `T` on an active object of any loaded scene.
  template <class T>
  static Ref<T> FindComponent() {
    Ref<T> match;
    VisitActive([&](const SceneObject& object) { return static_cast<bool>(match = object.Get<T>()); });
    return match;
  }
  static std::vector<Ref<SceneObject>> Roots();
  /// How many objects there are, active or not.
  static int Count();

  // For the engine's frame.
  static void DestroyDoomed();

 private:
  friend Component;
  /// Yields true to end the walk.
  using Visitor = std::function<bool(SceneObject&)>;
  class DueCalls;

  SceneObject() = default;

  template <class T>
  void Collect(std::vector<Ref<T>>& matches) const {
    for (const auto& component : components_) {
      if (T* match = component->Class().Cast<T>(*component)) matches.emplace_back(*component, *match);
    }
  }

  bool Visit(Search search, const Visitor& visit) const;
  static void VisitActive(const Visitor& visit);
  Component& Attach(std::shared_ptr<Component> component, const ComponentClass& type);
  void Detach(Component& component);
  void RemoveMatching(bool (*matches)(Component&));
  void RefreshActive();
  /// Sets whether each object of the subtree is active, and adds to `affected` the components of those that change.
  void SpreadActive(const DueCalls& affected);
  void RequireAlive(std::string_view action) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::vector<std::shared_ptr<Component>> components_;
  int layer_ = 0;
  bool isActive_ = true;
  bool isActiveSelf_ = true;
  bool isDying_ = false;
  bool isKept_ = false;
  std::string name_;
  std::string tag_ = "Untagged";
  /// An object owns itself from its creation to its destruction.
  std::shared_ptr<SceneObject> self_;
  Roster<SceneObject>::Seat rootSeat_;
};
