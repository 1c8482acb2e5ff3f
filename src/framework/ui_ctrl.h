#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

/// For a component's `OnEnable`: calls the method or lambda on each click until the component is disabled or removed.
template <class Owner, class Target>
void ClickWhileEnabled(Button& button, Owner* component, Target target) {
  const Callback<> callback(component, target);
  button.onClick.Add(callback);
  component->AtDisable([button = Ref<Button>(button), callback] {
    if (button) button->onClick.Remove(callback);
  });
}

/// The base of a pop-up's controller. It indexes the objects below it by name when it is created, so that a controller
/// does not depend on how its template nests them. The first object of a name wins, and a later one is left out with
/// its whole subtree. A name or component that is not there gives an empty `Ref`, or does nothing.
class UI_ctrl : public Behaviour {
 public:
  void add_button_listener(std::string_view view_name, Callback<> onclick) const;
  void add_toggle_listener(std::string_view view_name, Callback<bool> onclick) const;
  void setText(std::string_view view_name, std::string content) const;
  /// Only finds the image.
  Ref<Image> setImgSprite(std::string_view view_name) const { return FindComponent<Image>(view_name); }

  Ref<SceneObject> GetObj(std::string_view view_name) const;
  Ref<Button> FindButton(std::string_view view_name) const { return FindComponent<Button>(view_name); }
  Ref<Text> FindText(std::string_view view_name) const { return FindComponent<Text>(view_name); }
  template <class T>
  Ref<T> FindComponent(std::string_view view_name) const {
    const Ref<SceneObject> object = GetObj(view_name);
    return object ? object->Get<T>() : nullptr;
  }

 protected:
  /// Indexes, and then runs `ScriptsGenerator`.
  void OnCreate() override;
  /// Where a controller binds its children and listeners.
  virtual void ScriptsGenerator() {}
  void IndexChildren(const SceneObject& parent);

 private:
  StringMap<Ref<SceneObject>> view_;
};
