#pragma once

#include <any>
#include <functional>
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

/// What is known about a component class by name: how to make one, its fields, and the methods that can be called.
class ComponentClass {
 public:
  using Factory = std::function<std::shared_ptr<Component>()>;
  using FieldLister = FieldList (*)(Component&);
  using Arguments = std::span<const std::any>;

  ComponentClass(std::string name, Factory make, FieldLister listFields, const std::type_info* type = nullptr)
      : name_(std::move(name)), make_(std::move(make)), listFields_(listFields), type_(type) {}

  const std::string& Name() const { return name_; }
  /// Whether `Make` makes one of these. Unknown for a class that only has its name.
  bool Makes(const std::type_info& type) const { return type_ && *type_ == type; }
  std::shared_ptr<Component> Make() const { return make_(); }
  FieldList FieldsOf(Component& component) const { return listFields_(component); }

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

  std::string name_;
  Factory make_;
  FieldLister listFields_;
  const std::type_info* type_;
  StringMap<NamedMethod> methods_;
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
  return Add({std::move(name), make, &ListFields<T>, &typeid(T)});
}

}  // namespace Classes
