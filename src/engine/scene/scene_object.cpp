/*
 * Keeps the tree of scene objects, their components and their destruction. A change first updates
 * links and flags, then gathers the components concerned in a `DueCalls` and calls them, so
 * callbacks meet a finished tree and may change it again. Activity, parenting and destruction all
 * pass through `RefreshActive`. `Destroy` only queues an object, and `DestroyDoomed` carries it
 * out. The state shared by all objects has no lock, so changes must come from one thread at a
 * time.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace {

Roster<SceneObject> roots;
std::vector<Ref<SceneObject>> doomed;
int objectCount = 0;

// The cast is unchecked and relies on every linked `Transform` being a `SceneObject`.
SceneObject& AsObject(Transform* transform) { return static_cast<SceneObject&>(*transform); }

/// "a/b/c" gives "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
  const size_t slash = path.find('/');
  return {path.substr(0, slash), slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1)};
}

}  // namespace

/// The components that a change of the tree is to call, as one stack for every change under way: a callback that
/// changes another object pushes that change's components above these, and takes them off again before it returns.
/// Pools activate, move and strip objects many times a frame, and so no change allocates a list of its own. A removed
/// component stays in memory until the frame is over, so a raw pointer to one stays valid for the whole walk.
class SceneObject::DueCalls {
 public:
  DueCalls() : begin_(stack.size()) {}
  DueCalls(const DueCalls&) = delete;
  DueCalls& operator=(const DueCalls&) = delete;
  // Cuts back to where this change began. With 3 entries on the stack, a nested change that adds 2
  // walks indices 3 and 4 and leaves 3 behind. This needs changes to end in the reverse order of
  // their start.
  ~DueCalls() { stack.resize(begin_); }

  void Add(Component& component) const { stack.push_back(&component); }

  /// Over those pushed by this change, also when a call pushes more for another.
  template <class Call>
  void ForEach(Call&& call) const {
    // The end is fixed before the first call, and entries are read by index, since a nested push
    // may reallocate the vector.
    const size_t end = stack.size();
    for (size_t index = begin_; index < end; ++index) call(*stack[index]);
  }

 private:
  static inline std::vector<Component*> stack;
  size_t begin_;
};

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  SceneObject& object = *new SceneObject();
  // The object owns itself until `DestroyNow` lets go. Its components share this ownership, which
  // keeps `Object()` usable after a removal.
  object.self_.reset(&object);
  object.name_ = std::move(name);
  // Every object starts as a root: without a parent, `SetParent` sees no change and returns early,
  // and with one it gives up the seat.
  roots.Add(object, object.rootSeat_);
  ++objectCount;
  object.SetParent(parent, Keep::LocalPose);
  return object;
}

std::string SceneObject::Path() const { return parent_ ? AsObject(parent_).Path() + "/" + name_ : name_; }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw DataError("there is no layer {}", layer);
  layer_ = layer;
}

// Sets only the object's own switch. Whether it is active also depends on its ancestors.
void SceneObject::SetActive(bool active) {
  isActiveSelf_ = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // Every flag changes before any callback runs, so that each callback sees the whole tree as it will be.
  const DueCalls affected;
  SpreadActive(affected);
  // Two rounds, so that `OnEnable` of one component can rely on every other in the tree having
  // been created. When the tree goes inactive, the first round does nothing.
  affected.ForEach([](Component& component) { component.CreateIfDue(); });
  affected.ForEach([](Component& component) { component.Settle(); });
}

void SceneObject::SpreadActive(const DueCalls& affected) {
  const bool active = isActiveSelf_ && !isDying_ && (!parent_ || AsObject(parent_).isActive_);
  // Activity below depends on this object, so if it keeps its state, so does its whole subtree. A
  // child switched off by itself therefore stays untouched when its parent is activated.
  if (active == isActive_) return;
  isActive_ = active;
  for (const auto& component : components_) affected.Add(*component);
  for (Transform* child : children_) AsObject(child).SpreadActive(affected);
}

Ref<SceneObject> SceneObject::Parent() const { return parent_ ? Ref(AsObject(parent_)) : nullptr; }

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
  SceneObject* target = parent.GetLife() ? &*parent : nullptr;
  if (target == parent_) return;
  RequireAlive("move");
  // Starts at the new parent itself, so an object is refused as its own parent too. It runs before
  // `Link`, and a refusal leaves the tree as it was.
  for (const Transform* above = target; above; above = static_cast<const SceneObject*>(above)->parent_) {
    if (above == this) throw Error("cannot put {} under itself", Path());
  }
  Link(target, keep == Keep::WorldPose);
  target ? rootSeat_.Leave() : roots.Add(*this, rootSeat_);
  {
    const DueCalls moved;
    for (const auto& component : components_) moved.Add(*component);
    moved.ForEach([&](Component& component) { component.Guarded([&] { component.OnParentChanged(keep); }); });
  }
  // The new parent may differ in activity from the old one. Components hear of the move first, and
  // are then enabled or disabled.
  RefreshActive();
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw DataError("{} has no child {}", Path(), index);
  return AsObject(children_[index]);
}

// A copy, so the caller may move or destroy children while going through it.
std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(children_.size());
  for (Transform* child : children_) children.emplace_back(AsObject(child));
  return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const auto [name, rest] = SplitFirstName(path);
  for (Transform* child : children_) {
    // The first child of that name decides: if two are called "a" and only the second has a "b",
    // "a/b" finds nothing.
    if (AsObject(child).name_ == name) return rest.empty() ? AsObject(child) : AsObject(child).FindChild(rest);
  }
  return nullptr;
}

SceneObject& SceneObject::RequireChild(std::string_view path) const {
  if (const auto child = FindChild(path)) return *child;
  throw DataError("{} has no child \"{}\"", Path(), path);
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = AsObject(parent_).children_;
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = AsObject(parent_).children_;
  std::erase(siblings, this);
  // The index counts without the object itself. In A, B, C, moving A to 5 clamps to 2 and gives B,
  // C, A. Only the moved object's components are told, not those of siblings that shifted.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  const DueCalls moved;
  for (const auto& component : components_) moved.Add(*component);
  moved.ForEach([](Component& component) { component.Guarded([&] { component.OnSiblingIndexChanged(); }); });
}

Ref<Component> SceneObject::GetByClassName(std::string_view className) const {
  for (const auto& component : components_) {
    if (component->ClassName() == className) return *component;
  }
  return nullptr;
}

Ref<Component> SceneObject::GetByClass(const ComponentClass& type) const {
  for (const auto& component : components_) {
    // Compares identity, so two names registered for one C++ type count as different classes.
    if (&component->Class() == &type) return *component;
  }
  return nullptr;
}

Component& SceneObject::Attach(std::shared_ptr<Component> component, const ComponentClass& type) {
  RequireAlive("add a component to");
  // Look-ups rely on it: see ComponentClass.
  if (const Component& made = *component; typeid(made) != type.Type()) {
    throw Error("the class {} was given a {}", type.Name(), TypeName(typeid(made)));
  }
  Component& attached = *component;
  attached.object_ = self_;
  attached.class_ = &type;
  components_.push_back(std::move(component));
  // Needs `object_` and `class_` to be set. On an active object, `OnCreate` and, if enabled,
  // `OnEnable` run before this returns.
  attached.Settle();
  return attached;
}

void SceneObject::Detach(Component& component) {
  // Each is attached once, so the search ends at the first.
  const auto attached =
      std::ranges::find_if(components_, [&](const auto& candidate) { return candidate.get() == &component; });
  if (attached != components_.end()) components_.erase(attached);
}

// Gathers first, because each `Remove` erases from `components_`. The callback of one removal may
// remove another that is listed, hence the test before each.
void SceneObject::RemoveMatching(bool (*matches)(Component&)) {
  const DueCalls removed;
  for (const auto& component : components_) {
    if (matches(*component)) removed.Add(*component);
  }
  removed.ForEach([](Component& component) {
    if (component.IsAlive()) component.Remove();
  });
}

void SceneObject::Destroy() { doomed.emplace_back(*this); }

void SceneObject::DestroyNow() {
  if (isDying_) return;
  // Counts as inactive from here on, so `RefreshActive` disables the whole tree before any of it
  // is destroyed. It also makes a nested call return at once.
  isDying_ = true;
  RefreshActive();
  // Destroy callbacks may still add to the object.
  while (!components_.empty() || !children_.empty()) {
    if (!components_.empty()) {
      components_.front()->Remove();
    } else {
      // A child that is being destroyed further up the call stack finishes there.
      SceneObject& child = AsObject(children_.back());
      // `DestroyNow` would return at once for a dying child and leave it in the list, and the loop
      // would never end; so it is only unlinked.
      child.isDying_ ? child.Link(nullptr, true) : child.DestroyNow();
    }
  }
  Link(nullptr, true);
  rootSeat_.Leave();
  Die();
  // May free the object, so nothing after this line touches a member.
  self_.reset();
  --objectCount;
}

void SceneObject::DestroyDoomed() {
  while (!doomed.empty()) {
    // The batch is taken out before the walk, as callbacks may queue more objects. The outer loop
    // destroys those in the same call.
    for (const Ref<SceneObject>& object : std::exchange(doomed, {})) {
      if (object) object->DestroyNow();
    }
  }
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const auto names = SplitFirstName(path);
  Ref<SceneObject> match;
  VisitActive([&](SceneObject& object) {
    if (object.name_ != names.first) return false;
    const Ref<SceneObject> end = names.second.empty() ? object : object.FindChild(names.second);
    // An unsuitable end does not stop the search: for "a/b", an "a" without an active "b" is
    // passed over for the next active "a".
    if (end && end->isActive_) match = end;
    return static_cast<bool>(match);
  });
  return match;
}

SceneObject& SceneObject::Require(std::string_view path) {
  if (const auto object = Find(path)) return *object;
  throw DataError("there is no active object \"{}\"", path);
}

std::vector<Ref<SceneObject>> SceneObject::Roots() {
  std::vector<Ref<SceneObject>> all;
  roots.ForEach([&](SceneObject& root) { all.emplace_back(root); });
  return all;
}

int SceneObject::Count() { return objectCount; }

// Goes depth first and stops at the first visitor that returns true. The walk uses the live child
// lists, so a visitor must not change them.
bool SceneObject::Visit(Search search, const Visitor& visit) const {
  return visit(const_cast<SceneObject&>(*this)) || std::ranges::any_of(children_, [&](Transform* child) {
           return (search == Search::All || AsObject(child).isActiveSelf_) && AsObject(child).Visit(search, visit);
         });
}

void SceneObject::VisitActive(const Visitor& visit) {
  bool isOver = false;
  // The roster's walk goes on over all roots, so `isOver` turns the rest into empty steps once a
  // visitor has returned true.
  roots.ForEach([&](SceneObject& root) { isOver = isOver || (root.isActive_ && root.Visit(Search::Active, visit)); });
}

void SceneObject::RequireAlive(std::string_view action) const {
  if (!IsAlive()) throw Error("cannot {} {}, which has been destroyed", action, name_);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw DataError("{} has no {}", Path(), TypeName(type));
}
