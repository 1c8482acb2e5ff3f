#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/records/player_base.h"
#include "config/records/skill.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "framework/singleton.h"
#include "framework/ui_ctrl.h"

class AssistantTipsUI;
class AssistantUI;
class TeamUI;

/// One copy is shared by an assistant's card or place and the pop-up that it opens.
using AssistantPtr = std::shared_ptr<Assistant>;
using SkillCopy = std::shared_ptr<Skill>;

/// The shards that an assistant owns, and those that recruiting it or its next star costs.
struct ShardProgress {
  explicit ShardProgress(const PlayerBase& assistant);

  /// Never at five stars, where the cost is 0.
  bool CanRise() const { return need > 0 && have >= need; }
  std::string Label() const;

  int have;
  int need;
};

/// The red dots of the team tab and of the equipment tab that holds it. Each reason for them is an entry in two queues.
/// The team screen alone fills them, counting every reason anew, so that no order of events can leave a reason out.
namespace TeamNotices {

/// Queues one reason.
void Add();
void Clear();
/// Lights each dot whose queues hold an entry, and puts out the other.
void Show();

}  // namespace TeamNotices

/// What the details pop-up was last opened with.
struct AssistantUpraEvent : Singleton<AssistantUpraEvent> {
  enum Opener { kNone = -1, kPlace, kCard };

  void Set(AssistantPtr shown, Ref<AssistantTipsUI> tips, Ref<TeamUI> team, Opener opener);

  AssistantPtr assistant;
  Ref<AssistantTipsUI> assistantTipsUI;
  Ref<TeamUI> teamUI;
  Opener CliskAssistantStatus = kNone;
};

/// The card of an assistant who is not deployed: its stars once recruited, and until then its shards. Child 0 is its
/// picture.
class AssistantUI final : public Behaviour {
 public:
  /// Sets the card up, or refreshes it.
  void Init(AssistantPtr shown, Ref<AssistantTipsUI> tips, Ref<TeamUI> team);
  void SetPoint(bool isOn) const { _point->SetActive(isOn); }
  void DesThis() const { Object().DestroyNow(); }

  Ref<Button> _button;
  Ref<Text> _txt_name;
  Ref<Text> _txt_progress;
  Ref<Slider> _slider_progress;
  /// The five stars.
  std::vector<Ref<SceneObject>> _gameList;
  Ref<SceneObject> _point;
  FIELDS(_button, _txt_name, _txt_progress, _slider_progress, _gameList, _point)

 private:
  void OnEnable() override { ClickWhileEnabled(*_button, this, &AssistantUI::OpenDetails); }
  void ShowProgress() const;
  void OpenDetails();

  AssistantPtr assistant;
  Ref<AssistantTipsUI> assistantTipsUI;
  Ref<TeamUI> teamUI;
};
