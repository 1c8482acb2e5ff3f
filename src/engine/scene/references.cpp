/*
 * Turns the paths and method names written in content into live objects and bound calls. Paths are
 * resolved one name at a time, and a `BoundMethod` is checked when it is built, so that a wrong
 * name fails on loading and not at the first call.
 */
#include "engine/scene/references.h"

#include <deque>

namespace {

struct BindingFields {
  std::string call;
  Ref<SceneObject> target;
  std::optional<int> argument;
  FIELDS(call, target, argument)
};

// Goes breadth first, so the shallowest match wins. The tree under `searched` is left out, as the
// caller has been through it.
Ref<SceneObject> FindByLevels(SceneObject& top, std::string_view name, const SceneObject* searched) {
  for (std::deque queue{&top}; !queue.empty(); queue.pop_front()) {
    SceneObject& object = *queue.front();
    if (&object == searched) continue;
    if (object.Name() == name) return object;
    for (int i = 0; i < object.ChildCount(); ++i) queue.push_back(&object.Child(i));
  }
  return nullptr;
}

Ref<SceneObject> FindNearest(SceneObject& from, std::string_view name) {
  const SceneObject* searched = nullptr;
  // For a button in a panel in a root, this searches the button's tree, then the panel's without
  // the button, then the root's without the panel.
  for (SceneObject* top = &from; top; searched = std::exchange(top, top->Parent().Get())) {
    if (auto found = FindByLevels(*top, name, searched)) return found;
  }
  return nullptr;
}

Ref<SceneObject> Step(SceneObject& from, std::string_view name, bool isFirst) {
  if (name == ".") return from;
  if (name == "..") return from.Parent();
  return isFirst ? FindNearest(from, name) : from.FindChild(name);
}

Ref<Component> FindAbove(Ref<SceneObject> object, std::string_view className) {
  for (; object; object = object->Parent()) {
    if (auto component = object->GetByClassName(className)) return component;
  }
  return nullptr;
}

}  // namespace

SceneObject& ResolveReference(std::string_view path, const JsonSource& source) {
  Ref<SceneObject> object = source.object ? Ref(*source.object) : nullptr;
  bool isFirst = true;
  for (const std::string& name : Split(path, '/')) {
    // Only the first name is searched for widely: in "../x", x must be a direct child of the
    // parent. Once a step finds nothing, the remaining names are skipped.
    if (object) object = Step(*object, name, std::exchange(isFirst, false));
  }
  if (!object) throw DataError("there is no object \"{}\"", path);
  return *object;
}

BoundMethod::BoundMethod(const Json& json, const JsonSource& source) {
  const auto fields = JsonIo::As<BindingFields>(json, source);
  const std::vector<std::string> names = Split(fields.call, '.');
  if (names.size() != 2) throw DataError("\"{}\" is not of the form Class.Method", fields.call);
  target_ = fields.target ? fields.target->GetByClassName(names[0]) : FindAbove(*source.object, names[0]);
  if (!target_) throw DataError("found no {} to call", names[0]);
  method_ = names[1];
  argument_ = fields.argument;
  // `ParameterCount` also throws when the class has no such method.
  if (target_->Class().ParameterCount(method_) > 1) throw DataError("{} takes too many arguments", fields.call);
}

void BoundMethod::operator()(std::any value) const {
  // The component may have been removed since the binding was made; the call then does nothing.
  if (!target_) return;
  if (argument_) value = *argument_;
  const ComponentClass& type = target_->Class();
  // The span covers 0 or 1 values to match the method, so `Invoke` accepts the count, and a method
  // without parameters never sees `value`.
  type.Invoke(*target_, method_, {&value, type.ParameterCount(method_)});
}
