#pragma once

#include "framework/component_singletons.h"

/// Binds behaviour to data: tables name component classes, and `SceneObject::Add` attaches them.
namespace ScriptsFactory {

/// The class of exactly that name, or null.
inline const ComponentClass* Create(std::string_view scriptType) { return Classes::Find(scriptType); }

/// Adds a component of that class, if there is one. Empty unless it is also a `T`.
template <class T>
Ref<T> Attach(SceneObject& object, std::string_view scriptType) {
  const ComponentClass* type = Create(scriptType);
  return type ? object.Add(*type).As<T>() : nullptr;
}

}  // namespace ScriptsFactory

/// Hands out a behaviour by name.
class IFactoryManager {
 public:
  virtual ~IFactoryManager() = default;
  virtual Ref<Component> GetBehaviour(std::string_view scriptType) = 0;
};

/// The factory of chip behaviours. Chips only change numbers, so it has none to hand out.
class JewelryFactory : public MonoSingleton<JewelryFactory>, public IFactoryManager {
 public:
  Ref<Component> GetBehaviour(std::string_view) override { return nullptr; }
};

/// The components that a screen binds by name. It resolves no names: screens use the index of `UI_ctrl`.
class AutoBindName : public Behaviour {
 public:
  template <class T>
  Ref<T> GetBindComponent(std::string_view /*name*/) const {
    return nullptr;
  }

  std::vector<Ref<Component>> bindComponents;
};
