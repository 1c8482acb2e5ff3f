#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/string_tools.h"
#include "engine/data/fields.h"
#include "engine/scene/component.h"

/// Makes a component class attachable by its name, from content and from tables. It stands in the class's source file,
/// and goes on with the methods that content or a caller may name:
///
///     REGISTER_CLASS(Shop).Method("Buy", &Shop::Buy);
#define REGISTER_CLASS(Type) \
  [[maybe_unused]] static const ComponentClass& kClassOf##Type = Classes::Register<Type>(#Type)

namespace Classes {
/// A number of its own for each C++ type that components are looked up as, from 0 up.
size_t NewCastTarget();
template <class T>
size_t CastTarget() {
  static const size_t target = NewCastTarget();
  return target;
}
}  // namespace Classes

/// What is known about a component class by name: how to make one, its fields, and the methods that can be called.
///
/// Every component of a class is of one C++ type, which `Attach` checks, so whether one is a `T` and where its `T`
/// lies is settled by its class. `Cast` asks `dynamic_cast` once per class and `T`, and then reads the answer: a
/// failing cast walks the whole hierarchy, and the scene's look-ups make thousands of them in a frame. The answers
/// are written as they are found, so a class is used on the main thread only.
class ComponentClass {
 public:
  using Factory = std::function<std::shared_ptr<Component>()>;
  using FieldLister = FieldList (*)(Component&);
  using Arguments = std::span<const std::any>;

  /// `type` is the C++ type of its components; a class that only has its name has no `make`.
  ComponentClass(std::string name, Factory make, FieldLister listFields, const std::type_info& type)
      : name_(std::move(name)), make_(std::move(make)), listFields_(listFields), type_(&type) {}

  const std::string& Name() const { return name_; }
  /// The C++ type of its components.
  const std::type_info& Type() const { return *type_; }
  /// Whether `Make` makes one of these. Never for a class that only has its name.
  bool Makes(const std::type_info& type) const { return make_ && *type_ == type; }
  std::shared_ptr<Component> Make() const { return make_(); }
  FieldList FieldsOf(Component& component) const { return listFields_(component); }

  /// What `dynamic_cast<T*>` gives for a component of this class: the first found costs a cast, and the others a read.
  template <class T>
  T* Cast(Component& component) const {
    if constexpr (std::is_convertible_v<Component*, T*>) {
      return &component;
    } else {
      const size_t target = Classes::CastTarget<T>();
      std::ptrdiff_t offset = target < offsets_.size() ? offsets_[target] : kUnknown;
      if (offset == kUnknown) offset = Learn(target, component, dynamic_cast<T*>(&component));
      return offset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
    }
  }

  /// The method's result is dropped, so it may be a task.
  template <class T, class Result, class... Parameters>
  ComponentClass& Method(std::string name, Result (T::*method)(Parameters...)) {
    static_assert(!std::is_same_v<Result, Routine>, "nothing would start the routine");
    methods_[std::move(name)] = {sizeof...(Parameters), [method](Component& component, Arguments arguments) {
                                   CallWith(dynamic_cast<T&>(component), method, arguments,
                                            std::index_sequence_for<Parameters...>());
                                 }};
    return *this;
  }

  bool HasMethod(std::string_view name) const { return methods_.contains(name); }
  size_t ParameterCount(std::string_view method) const { return RequireMethod(method).parameterCount; }
  /// Throws unless the method exists and the arguments have exactly its parameters' types. An empty argument stands for
  /// a default value.
  void Invoke(Component& component, std::string_view method, Arguments arguments = {}) const;

 private:
  struct NamedMethod {
    size_t parameterCount = 0;
    std::function<void(Component&, Arguments)> call;
  };

  template <class T>
  static T Unpack(const std::any& argument) {
    return argument.has_value() ? std::any_cast<T>(argument) : T();
  }

  template <class T, class Result, class... Parameters, size_t... kIndices>
  static void CallWith(T& target, Result (T::*method)(Parameters...), [[maybe_unused]] Arguments arguments,
                       std::index_sequence<kIndices...>) {
    (target.*method)(Unpack<std::decay_t<Parameters>>(arguments[kIndices])...);
  }

  const NamedMethod& RequireMethod(std::string_view name) const;
  /// Notes where `dynamic_cast` found the `T` of that number in `component`, or that it found none, and yields it.
  std::ptrdiff_t Learn(size_t target, const Component& component, const void* match) const;

  /// Offsets from the component to its `T`, by `Classes::CastTarget<T>()`.
  static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
  static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::max();

  std::string name_;
  Factory make_;
  FieldLister listFields_;
  const std::type_info* type_;
  StringMap<NamedMethod> methods_;
  mutable std::vector<std::ptrdiff_t> offsets_;
};

/// The component classes by their exact names. Filled before `main`, and only read from then on.
namespace Classes {

/// Null when no class has that name.
const ComponentClass* Find(std::string_view name);
/// Throws a `DataError` when no class has that name.
const ComponentClass& Require(std::string_view name);
/// Sorted.
std::vector<std::string> Names();

/// The class of a component attached by its C++ type: the one registered by its name or, for a type inside a namespace,
/// the only one registered for it. Any other gets a class that only has its name.
const ComponentClass& OfType(const std::type_info& type);

ComponentClass& Add(ComponentClass added);

template <class T>
FieldList ListFields([[maybe_unused]] Component& component) {
  if constexpr (Record<T>) {
    return static_cast<T&>(component).Fields();
  } else {
    return {};
  }
}

/// Each component is made from copies of `arguments`, so a table can register many names for one C++ class.
template <class T, class... Arguments>
ComponentClass& Register(std::string name, Arguments... arguments) {
  // Not make_shared, which would compile a control block for each of several hundred classes.
  const auto make = [arguments...] { return std::shared_ptr<Component>(static_cast<Component*>(new T(arguments...))); };
  return Add({std::move(name), make, &ListFields<T>, typeid(T)});
}

}  // namespace Classes
