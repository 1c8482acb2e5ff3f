/*
 * Switches the pages of the equipment screen and fills the development page from its table. Top
 * tabs and lower tabs are chosen separately, so a caller that needs a certain lower page opens the
 * player page and then picks the lower tab. The team and weapon pages are rebuilt when they are
 * opened, while the chip page is only shown.
 */
#include "ui/lobby/equipment_ui.h"

#include <algorithm>

#include "config/global_base_data.h"
#include "config/table_readers.h"
#include "engine/core/log.h"
#include "framework/event_center.h"
#include "framework/ui_ctrl.h"
#include "framework/ui_mgr.h"
#include "ui/lobby/assistant_ui.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/skill_ui.h"
#include "ui/lobby/team_ui.h"

REGISTER_CLASS(EquipmentUI);
REGISTER_CLASS(EquipConTrol);
REGISTER_CLASS(DevelopUIInit);
REGISTER_CLASS(CultureContent);
REGISTER_CLASS(AttributeStatisticsUI);

namespace {

constexpr char kNothingWorn[] = "请穿戴装备后再次查看";
constexpr char kDevelopEntries[] = "Scroll View/Viewport/Content";
constexpr int kPictureColumn = 1;
constexpr int kNameColumn = 2;

// A row that is too short and a cell without a value both give empty text.
std::string CellText(const RowText& row, int column) {
  return column < std::ssize(row.cells) && row.cells[column] ? *row.cells[column] : "";
}

}  // namespace

void EquipmentUI::OnEnable() {
  EventCenter::ListenWhileEnabled<EnterEquipmentEvent>(this, &EquipmentUI::OnEnterEquipment);
  EventCenter::ListenWhileEnabled<OpenEquipmentTabEvent>(this, &EquipmentUI::OnOpenTab);
  ClickWhileEnabled(*btn_PlayerPage, this, &EquipmentUI::OpenPlayerUI);
  ClickWhileEnabled(*btn_TeamPage, this, &EquipmentUI::OpenTeamUI);
  ClickWhileEnabled(*btn_EquipPage, this, &EquipmentUI::OpenEquipUI);
  ClickWhileEnabled(*btn_SkillPage, this, &EquipmentUI::OpenSkillUI);
  ClickWhileEnabled(*btn_Develop, this, &EquipmentUI::OpenDevelopUI);
  ClickWhileEnabled(*btn_StatusPage, this, &EquipmentUI::OpenStatusUI);
}

// The status page is hidden on entering and on leaving, so it does not stay over the next visit.
// Entering starts on the player page with the chips.
void EquipmentUI::OnEnterEquipment(const EnterEquipmentEvent& event) {
  equipmentPage->SetShown(event.IsOn);
  statusPage->Hide();
  if (!event.IsOn) return;
  OpenPlayerUI();
  OpenEquipUI();
}

// Any tab other than Team leads to the weapons on the player page.
void EquipmentUI::OnOpenTab(const OpenEquipmentTabEvent& event) {
  if (event.tab == EquipmentTab::Team) return OpenTeamUI();
  OpenPlayerUI();
  OpenSkillUI();
}

// Leaves the lower tabs at their last choice.
void EquipmentUI::OpenPlayerUI() {
  btn_TeamPage->SetInteractable(true);
  btn_PlayerPage->SetInteractable(false);
  teamPage->Hide();
  playerPage->Show();
}

void EquipmentUI::OpenTeamUI() {
  // Looked up once and kept for later visits.
  if (!teamUI) teamUI = teamPage->Object().Require<TeamUI>();
  // Every count starts again from nothing, and the rebuild counts the reasons anew.
  TeamNotices::Clear();
  GlobalBaseData::UpBattleCount = 0;
  std::ranges::fill(GlobalBaseData::member, 0);
  // Must follow the resets above, since it counts into what they clear.
  teamUI->InitData();
  btn_TeamPage->SetInteractable(false);
  btn_PlayerPage->SetInteractable(true);
  teamPage->Show();
  playerPage->Hide();
  statusPage->Hide();
}

// Both arguments are matched by address against the three buttons and pages, so `shown` has to be
// one of these pages or all three end up hidden.
void EquipmentUI::ChooseLowerTab(const Button& chosen, const PageGroup& shown) {
  for (Button* tab : {btn_EquipPage.Get(), btn_SkillPage.Get(), btn_Develop.Get()})
    tab->SetInteractable(tab != &chosen);
  for (PageGroup* page : {gemStonePack.Get(), skillPage.Get(), developPage.Get()}) page->SetShown(page == &shown);
}

void EquipmentUI::OpenEquipUI() { ChooseLowerTab(*btn_EquipPage, *gemStonePack); }

// Rebuilt at every visit, so that a weapon opened by the commander's level and the items held now are shown.
void EquipmentUI::OpenSkillUI() {
  ChooseLowerTab(*btn_SkillPage, *skillPage);
  if (const Ref<SkillUI> list = skillPage->Object().Get<SkillUI>()) list->LoadPage();
}

void EquipmentUI::OpenDevelopUI() {
  ChooseLowerTab(*btn_Develop, *developPage);
  SetRoleCultureIndexImage();
}

void EquipmentUI::OpenStatusUI() {
  // The first child is no status line: one child means no chip is worn and brings the tip, two
  // mean one line to show.
  if (statusGa->ChildCount() > 1) return statusPage->Show();
  ShowToast(kNothingWorn);
}

void EquipmentUI::SetRoleCultureIndexImage() {
  const SceneObject& entries = developPage->Object().RequireChild(kDevelopEntries);
  const std::vector<RowText> rows = ExcelUtility::GetRoleCultureAllInExcel();
  // One child besides the entries is expected, so 8 rows need 9 children. On a mismatch nothing is
  // changed, as pictures and names would otherwise land on the wrong entries.
  if (entries.ChildCount() != std::ssize(rows) + 1) {
    Log::Warning("培养页有{}项，表中有{}行", entries.ChildCount() - 1, rows.size());
    return;
  }
  const std::vector<Ref<Image>>& pictures = entries.Require<CultureContent>().objList;
  // The check above counts children, not the pictures listed in objList, so the loop is bounded by
  // both sizes.
  for (size_t i = 0; i < rows.size() && i < pictures.size(); ++i) {
    Lobby::SetSprite(*pictures[i], CellText(rows[i], kPictureColumn));
    // The name is looked for beside the picture, under the same parent; entries without one get
    // the picture alone.
    if (const Ref<SceneObject> name = pictures[i]->Object().Parent()->FindChild("Name")) {
      name->Require<Text>().SetText(CellText(rows[i], kNameColumn));
    }
  }
}

// isShow holds what the next press does, not what is visible now: starting from true, the first
// press shows the page and the second hides it.
void EquipConTrol::OnEnable() {
  ClickWhileEnabled(*button, this, [this] {
    Page->SetShown(isShow);
    isShow = !isShow;
  });
}

// Each call adds another handler, so one call per button is enough.
void DevelopUIInit::Init() {
  button->onClick.Add({this, [this] { Page->Show(); }});
}
