#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/lobby_events.h"

/// One-press synthesis: every five spare, unlocked chips of a quality become one of the next. The button shows the
/// plan; a second button carries it out, in one save of the inventory, and shows what was made only once that save has
/// succeeded. A check pass at enabling and after every grant lights the synthesis button's dot, and the equipment tab's
/// through the team's rule, while a synthesis is possible. It keeps one entry in the synthesis notice queue at most,
/// and it touches neither the open page nor its plan.
class Equipsynthesis final : public Behaviour {
 public:
  void BtnEvrnt();
  Task<> Btn1Evrnt();
  void Btn2Evrnt();
  void closeBtnEvrnt();
  void compoundReflash(const EquipMentEvent& event);
  void InitCall();
  /// The check pass when `isFlag`, which only lights or puts out the dots; else the button's pass, which shows the
  /// plan.
  void ShowChip(bool isFlag);
  /// Shows the icons of the chips to be consumed.
  void InitCompose();

  Ref<Button> Btn;
  Ref<Button> Btn1;
  Ref<Button> Btn2;
  Ref<Button> closeBtn;
  Ref<Text> text;
  /// Its children are the icons.
  Ref<SceneObject> content;
  Ref<PageGroup> comPoseUI;
  /// How many are consumed and made; may be none.
  Ref<Text> summary;
  FIELDS(Btn, Btn1, Btn2, closeBtn, text, content, comPoseUI, summary)

  /// The ids to consume, and those to be made.
  std::vector<std::string> lis1;
  std::vector<std::string> lis2;

 private:
  void OnEnable() override;
  void ShowIcons(const std::vector<std::string>& ids);

  bool isSynthesising_ = false;
};
