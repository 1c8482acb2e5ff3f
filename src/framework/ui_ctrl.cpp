/*
 * Walks the objects below the controller once, depth first, and answers every lookup from that
 * index through `GetObj`. The controller's own object is not in it, nor is a child that is added
 * after the walk.
 */
#include "framework/ui_ctrl.h"

void UI_ctrl::add_button_listener(std::string_view view_name, Callback<> onclick) const {
  if (const Ref<Button> button = FindButton(view_name)) button->onClick.Add(std::move(onclick));
}

void UI_ctrl::add_toggle_listener(std::string_view view_name, Callback<bool> onclick) const {
  if (const Ref<Toggle> toggle = FindComponent<Toggle>(view_name)) toggle->onValueChanged.Add(std::move(onclick));
}

void UI_ctrl::setText(std::string_view view_name, std::string content) const {
  if (const Ref<Text> text = FindText(view_name)) text->SetText(std::move(content));
}

Ref<SceneObject> UI_ctrl::GetObj(std::string_view view_name) const {
  const auto found = view_.find(view_name);
  return found == view_.end() ? nullptr : found->second;
}

void UI_ctrl::OnCreate() {
  IndexChildren(Object());
  // Comes after the index, since an override may look its children up by name.
  ScriptsGenerator();
}

void UI_ctrl::IndexChildren(const SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    // `emplace` refuses a name that is taken, and the walk then skips that child's subtree: of two
    // siblings called "Row", only what is under the first is indexed.
    if (view_.emplace(child->Name(), child).second) IndexChildren(*child);
  }
}
