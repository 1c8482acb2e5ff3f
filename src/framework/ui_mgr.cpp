/*
 * Turns a path and an operation's name into a visible pop-up. `ShowUIViewNew` looks the pop-up up
 * by key, creates it at the first showing, and passes the operation on to `CallController`, which
 * finds or adds the controller and invokes it by name.
 */
#include "framework/ui_mgr.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "framework/resources.h"

REGISTER_CLASS(UIMgr);

namespace {

void CallController(SceneObject& popUp, const std::string& key, std::string_view operation,
                    const std::vector<std::any>& arguments) {
  const ComponentClass& type = Classes::Require(key + "_UICtrl");
  // A template carries its controller itself when it has fields to set.
  Ref<Component> controller = popUp.GetByClassName(type.Name());
  if (!controller) controller = popUp.Add(type);
  // Checked after the controller has been added, so an unknown operation is logged but the pop-up
  // still appears.
  if (!type.HasMethod(operation)) return Log::Error("Method not found in script: {}", operation);
  type.Invoke(*controller, operation, arguments);
}

}  // namespace

void UIMgr::ShowUIViewNew(std::string_view ResPath, std::string_view functionNmae, const std::vector<std::any>& objs,
                          bool isActive) {
  // "Prefab/UI/Tips/Tip" gives the key "Tip" and so the controller "Tip_UICtrl". Paths that end in
  // the same name share one pop-up.
  const std::string key = Split(ResPath, '/').back();
  if (const Ref<SceneObject> popUp = view_[key]) {
    popUp->SetActive(isActive);
    // Hiding runs no operation, and hiding a pop-up that was never made creates nothing.
    if (!isActive) return;
    popUp->MakeLastSibling();
    CallController(*popUp, key, functionNmae, objs);
  } else if (isActive) {
    // Stored before the operation runs, so that a nested call for the same key finds this pop-up
    // and does not build a second.
    const Ref<SceneObject> created = view_[key] = CreatePopUp(ResPath, key);
    CallController(*created, key, functionNmae, objs);
    created->SetActive(true);
  }
}

Ref<SceneObject> UIMgr::ShowUIPrefab(std::string_view dic, const std::string& name) {
  const auto source = ResMgr::Instance().GetAssetCache<Template>(fmt::format("Resource/{}/{}", dic, name));
  return source ? source->Build([&](SceneObject& copy) { copy.SetName(name); }) : nullptr;
}

void UIMgr::OnCreate() {
  SceneSingleton::OnCreate();
  canvas_ = SceneObject::Find("Canvas");
}

Ref<SceneObject> UIMgr::CreatePopUp(std::string_view path, const std::string& key) {
  SceneObject& parent = PopUpParent();
  return Assets::Require<Template>(path)->Build([&](SceneObject& popUp) {
    popUp.SetName(key);
    popUp.SetParent(parent, Keep::LocalPose);
    // Rotation, scale and size are all set here, so the pop-up fills the canvas whatever pose its
    // template was saved with.
    popUp.SetLocalRotation({});
    popUp.SetLocalScale(Vec3(1));
    UiRect::Of(popUp).FillParent();
  });
}

SceneObject& UIMgr::PopUpParent() {
  // In the "map" scene the canvas is looked up for each new pop-up, even when one is already held.
  if (!canvas_ || Scenes::ActiveName() == "map") canvas_ = SceneObject::Require("Canvas");
  return *canvas_;
}

void ShowToast(std::string message) {
  UIMgr::Instance().ShowUIViewNew("Prefab/UI/Tips/Tip", "ShowUI", {std::move(message)});
}
