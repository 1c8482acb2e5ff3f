#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "framework/ui_ctrl.h"

// Aids for trying things out. No scene of the game uses them.

struct PlayerData {
  PlayerData(std::string name, int level) : playerName(std::move(name)), playerLevel(level) {}

  std::string playerName;
  int playerLevel;
  FIELDS(playerName, playerLevel)
};

/// A probe that is steered with the up and down keys, and logs what enters and leaves its trigger.
class TriggerTest : public Behaviour {
 public:
  float speed = 5;
  FIELDS(speed)

 private:
  void OnFrame() override;
  void OnTriggerEnter(SceneObject&) override;
  void OnTriggerExit(SceneObject&) override;
};

/// A sample of a controller that binds its controls through `AutoBindName`.
class CreateUI_UICtrl : public UI_ctrl {
 public:
  void OnClick0() {}
  void OnTog0(bool value);
  void OnSlider0(float value);

  Ref<Image> Img_icon;
  Ref<Text> txt_info;
  Ref<Button> btn_start;
  Ref<Control> drop_value;
  Ref<Toggle> tog_select;
  Ref<Slider> slider_ins;

 private:
  void OnCreate() override { IndexChildren(Object()); }
  void ScriptsGenerator() override;
};

/// Marks an object, and does nothing.
class SetUIchange : public Behaviour {};

namespace AsyncEnumerableExtensions {

/// Hands each element of an asynchronous sequence to `action`. `next()` gives a task of the next one, or of none at the
/// end.
template <class Next, class Action>
Routine ToCoroutine(Next next, Action action) {
  while (const auto element = co_await next()) action(*element);
}

}  // namespace AsyncEnumerableExtensions
