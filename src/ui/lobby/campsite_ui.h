#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/close_ui.h"
#include "framework/events/state_events.h"

struct Skill;

/// What the campsite and its cannon panel share.
namespace Campsite {

/// The cannon's record, or null, which is logged.
std::shared_ptr<Skill> CannonRecord(int primaryCannonId);
/// Lights or puts out the red dots of the campsite tab, the cannon's button and the panel's select button.
void ShowCannonNotices(bool isShown);

/// A stage that must have stars, with its chapter and the chapter's number of stages.
struct StageNeeded {
  int stars = 0;
  int chapter = 0;
  int stagesInChapter = 0;
};
std::optional<StageNeeded> FindStage(int stageId);

}  // namespace Campsite

/// The campsite tab: a base with six facilities. Two of them open a panel, and the others are not built yet. While the
/// first cannon can be taken into use and no cannon is the ultimate, it lights the cannon's red dots.
class CampsiteUI final : public Behaviour {
 public:
  void OnShowCampsiteUI(const ShowCampsiteUIEvent& event);
  static void ShowOrClosePage(PageGroup& page, bool isOn) { ShowPageWith(page, isOn); }

  void OnButtonPrimaryCannonClick();
  void OnButtonShieldClick();
  static void OnButtonResearchWorkshopClick();
  static void OnButtonDataRoomClick();
  static void OnButtonModWorkshopClick();
  static void OnButtonDormitoryClick();

  /// Waits a moment and then checks the cannon after the ultimate, as below.
  Routine delayJudgeSkill();
  /// Lights the cannon notices when the cannon is unlocked and it is the first one, then runs `isAlready`.
  static void delayJudgeSkill(int primaryCannonId, const std::function<void()>& isAlready);

  /// Whether the commander's level and the cleared stages have opened the cannon.
  static bool IsUnlocked(const Skill& cannon);

  Ref<PageGroup> backPack;
  Ref<Button> btnPrimaryCannon;
  Ref<Button> btnResearchWorkshop;
  Ref<Button> btnDataRoom;
  Ref<Button> btnModWorkshop;
  Ref<Button> btnShield;
  Ref<Button> btnDormitory;
  Ref<SceneObject> panelPrimaryCannon;
  Ref<SceneObject> panelShield;
  FIELDS(backPack, btnPrimaryCannon, btnResearchWorkshop, btnDataRoom, btnModWorkshop, btnShield, btnDormitory,
         panelPrimaryCannon, panelShield)

 private:
  void OnCreate() override;
  void OnEnable() override;
};
