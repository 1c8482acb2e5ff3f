#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/component_singletons.h"

/// The pop-up manager. A pop-up is made once, under "Canvas", and from then on only shown and hidden. Its key is the
/// last name of its template's path, and its controller the class of that name plus "_UICtrl", which registers the
/// operations that can be named here.
class UIMgr : public SceneSingleton<UIMgr> {
 public:
  /// Shows the pop-up in front and calls the operation, or hides it. `objs` have exactly the parameters' types: a text
  /// is a `std::string`, and `std::any()` is a default value.
  void ShowUIViewNew(std::string_view ResPath, std::string_view functionNmae, const std::vector<std::any>& objs = {},
                     bool isActive = true);
  /// A copy of a downloaded template; empty when there is none.
  Ref<SceneObject> ShowUIPrefab(std::string_view dic, const std::string& name);

 private:
  void OnCreate() override;
  Ref<SceneObject> CreatePopUp(std::string_view path, const std::string& key);
  SceneObject& PopUpParent();

  StringMap<Ref<SceneObject>> view_;
  Ref<SceneObject> canvas_;
};

/// Shows a short refusal or notice, which rises and goes away by itself.
void ShowToast(std::string message);
