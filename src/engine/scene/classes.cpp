/*
 * Keeps one table from names to component classes and answers look-ups by name or by C++ type.
 * `Add` fills it during static initialisation, and `OfType` remembers its answers in a second
 * table, making a class that only has its name for a type that nobody registered. The members of
 * `ComponentClass` here check calls by name and record cast offsets.
 */
#include "engine/scene/classes.h"

#include <algorithm>
#include <deque>
#include <typeindex>

void ComponentClass::Invoke(Component& component, std::string_view method, Arguments arguments) const {
  const NamedMethod& named = RequireMethod(method);
  // `CallWith` indexes the arguments by parameter without a check of its own, so the count has to
  // be right before the call.
  if (arguments.size() != named.parameterCount) {
    throw Error("{}.{} takes {} arguments, not {}", name_, method, named.parameterCount, arguments.size());
  }
  try {
    named.call(component, arguments);
  } catch (const std::bad_any_cast&) {
    throw Error("{}.{} was given an argument of the wrong type", name_, method);
  }
}

const ComponentClass::NamedMethod& ComponentClass::RequireMethod(std::string_view name) const {
  const auto found = methods_.find(name);
  if (found == methods_.end()) throw DataError("{} has no method \"{}\"", name_, name);
  return found->second;
}

std::ptrdiff_t ComponentClass::Learn(size_t target, const Component& component, const void* match) const {
  // Targets are numbered across all classes, so the table may have gaps: with 2 entries and target
  // 5 it grows to 6, and entries 2 to 4 stay unknown.
  if (target >= offsets_.size()) offsets_.resize(target + 1, kUnknown);
  const auto* start = reinterpret_cast<const char*>(&component);
  return offsets_[target] = match ? static_cast<const char*>(match) - start : kNone;
}

namespace Classes {
namespace {

/// Looked up by name at every effect put on an enemy, among hundreds of classes.
auto& Registered() {
  // Local, so that it exists by the time the first static initialiser of another source file
  // registers a class.
  static StringMap<ComponentClass> classes;
  return classes;
}

const ComponentClass* OnlyOneOf(const std::type_info& type) {
  const ComponentClass* only = nullptr;
  for (const auto& [name, registered] : Registered()) {
    if (!registered.Makes(type)) continue;
    // Several names may make one C++ type. Then none of them is the obvious one, and the answer is
    // null as for no match.
    if (only) return nullptr;
    only = &registered;
  }
  return only;
}

}  // namespace

size_t NewCastTarget() {
  static size_t count = 0;
  return count++;
}

const ComponentClass* Find(std::string_view name) {
  const auto found = Registered().find(name);
  return found == Registered().end() ? nullptr : &found->second;
}

const ComponentClass& Require(std::string_view name) {
  if (const ComponentClass* found = Find(name)) return *found;
  throw DataError("there is no class \"{}\"", name);
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [name, registered] : Registered()) names.push_back(name);
  std::ranges::sort(names);
  return names;
}

const ComponentClass& OfType(const std::type_info& type) {
  // The registered class itself, so that a component added from code has the class of one made from content.
  static std::unordered_map<std::type_index, const ComponentClass*> known;
  // A deque, because `known` and the attached components keep pointers to its elements, and
  // growing at the end does not move them.
  static std::deque<ComponentClass> unregistered;
  if (const auto found = known.find(type); found != known.end()) return *found->second;
  const std::string name = TypeName(type);
  const ComponentClass* registered = Find(name);
  // REGISTER_CLASS names a class without its namespace.
  if (!registered || !registered->Makes(type)) registered = OnlyOneOf(type);
  if (!registered) {
    // The empty factory is what makes `Makes` false for it.
    registered = &unregistered.emplace_back(name, ComponentClass::Factory(), ListFields<Component>, type);
  }
  return *known.emplace(type, registered).first->second;
}

ComponentClass& Add(ComponentClass added) {
  // Copied before the move, as the message for a duplicate still needs it.
  const std::string name = added.Name();
  const auto [place, isNew] = Registered().emplace(name, std::move(added));
  if (!isNew) throw Error("the class {} is registered twice", name);
  return place->second;
}

}  // namespace Classes
