#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/close_ui.h"
#include "framework/events/state_events.h"
#include "ui/equipment_tab.h"

class TeamUI;

/// The equipment tab. Two top tabs, the player and the team, and on the player page three lower tabs: the chips with
/// their loadouts, the weapons and the development. The chosen tab's button is the one that cannot be pressed. Every
/// page is shown and hidden through its page group, so the hidden ones go on listening and granting.
class EquipmentUI final : public Behaviour {
 public:
  void OnEnterEquipment(const EnterEquipmentEvent& event);
  /// The defeat page and the pause page turn the screen to a tab, whether it is shown or not.
  void OnOpenTab(const OpenEquipmentTabEvent& event);

  void OpenPlayerUI();
  /// Rebuilds the team from the save, so that its cards show what the player holds now.
  void OpenTeamUI();
  void OpenEquipUI();
  void OpenSkillUI();
  void OpenDevelopUI();
  /// The chips' bonuses, or a tip while no chip is worn.
  void OpenStatusUI();
  /// Gives the development page's entries the pictures of "RoleCulture.xlsx", when the counts agree.
  void SetRoleCultureIndexImage();

  Ref<PageGroup> equipmentPage;
  Ref<Button> btn_PlayerPage;
  Ref<PageGroup> playerPage;
  Ref<Button> btn_TeamPage;
  Ref<PageGroup> teamPage;
  Ref<Button> btn_EquipPage;
  Ref<PageGroup> gemStonePack;
  Ref<Button> btn_SkillPage;
  Ref<PageGroup> skillPage;
  Ref<Button> btn_Develop;
  Ref<PageGroup> developPage;
  Ref<Button> btn_StatusPage;
  Ref<PageGroup> statusPage;
  /// Its children after the first are the status lines.
  Ref<SceneObject> statusGa;
  FIELDS(equipmentPage, btn_PlayerPage, playerPage, btn_TeamPage, teamPage, btn_EquipPage, gemStonePack, btn_SkillPage,
         skillPage, btn_Develop, developPage, btn_StatusPage, statusPage, statusGa)

 private:
  void OnEnable() override;
  void ChooseLowerTab(const Button& chosen, const PageGroup& shown);

  /// Found on the team page when first needed.
  Ref<TeamUI> teamUI;
};

/// A button that shows its page and hides it again, in turn.
class EquipConTrol final : public Behaviour {
 public:
  Ref<Button> button;
  Ref<PageGroup> Page;
  bool isShow = true;
  FIELDS(button, Page, isShow)

 private:
  void OnEnable() override;
};

/// A button that shows a page once `Init` has bound it.
class DevelopUIInit final : public Behaviour {
 public:
  void Init();

  Ref<Button> button;
  Ref<PageGroup> Page;
  FIELDS(button, Page)
};

/// The development page's entries: the picture of each, in the order of the workbook's rows. An entry's picture may
/// have a sibling "Name", which then shows the row's name.
class CultureContent final : public Behaviour {
 public:
  std::vector<Ref<Image>> objList;
  FIELDS(objList)
};

/// The status page, which closes on a press outside its panel: the page is `back`, and the panel `local`.
class AttributeStatisticsUI final : public CloseUI {};
