#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

/// How a field in a scene or template names another object of the same file.
///
/// "." is the component's own object and ".." its parent. Any other first name is the nearest object so named: the
/// search goes through the object's own tree, level by level, and then widens one ancestor at a time. Further names,
/// after slashes, are children. Throws a `DataError` when there is no such object.
SceneObject& ResolveReference(std::string_view path, const JsonSource& source);

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Json& json, Ref<T>& ref, const JsonSource& source) {
    SceneObject& object = ResolveReference(JsonIo::As<std::string>(json), source);
    if constexpr (std::same_as<T, SceneObject>) {
      ref = object;
    } else {
      object.Require<T>();
      ref = object.Get<T>();
    }
  }
};

/// A listener set in content: {"call": "Shop.Buy"}, with "target" when the component is not on the object itself or
/// above it, and with "argument" for a method that takes a fixed whole number.
class BoundMethod {
 public:
  BoundMethod(const Json& json, const JsonSource& source);

  /// `value` is what the control reports. A method without parameters does not get it.
  void operator()(std::any value = {}) const;

 private:
  Ref<Component> target_;
  std::string method_;
  std::optional<int> argument_;
};

template <class... Args>
struct Codec<CallbackList<Args...>> {
  static void Read(const Json& json, CallbackList<Args...>& list, const JsonSource& source) {
    JsonIo::ForEachElement(json, [&](const Json& entry) { list.Add(BoundMethod(entry, source)); });
  }
};
