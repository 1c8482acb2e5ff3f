/*
 * Fills one line of the information page and opens the upgrade pop-up from it. InitializeUI keeps
 * the id, level and lock state, and a press hands them to CreateAdvancedSkillInfo, which fills the
 * shared AdvancedSkillInfo page before it shows it.
 */
#include "ui/lobby/advanced_skill_data_ui.h"

#include <array>

#include "config/game_control.h"
#include "config/global_cache_data.h"
#include "config/global_const_data.h"
#include "config/table_readers.h"
#include "engine/core/log.h"
#include "engine/data/palette.h"
#include "engine/storage/preferences.h"
#include "framework/event_center.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/advanced_skill_info.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/skill_data_ui.h"
#include "ui/lobby/skill_info_ui.h"
#include "ui/lobby/skill_ui.h"
#include "ui/lobby/user_info_ui.h"
#include "ui/lobby/weapon_levels.h"

REGISTER_CLASS(AdvancedSkillDataUI);

// An upgrade line.

void AdvancedSkillDataUI::OnEnable() {
  // The fields are read at the press, not here, so a line that is set up again later opens its new
  // upgrade.
  ClickWhileEnabled(*btn_ShowInfo, this, [this] { CreateAdvancedSkillInfo(id_, needLevel_, skillEnable_); });
}

void AdvancedSkillDataUI::InitializeUI(bool skillEnable, int needLevel, const std::string& textStr, int Id) {
  id_ = Id;
  needLevel_ = needLevel;
  skillEnable_ = skillEnable;
  text_Name->SetText(textStr);
  text_Name->SetColor(kWhite);
  text_Level->SetText(fmt::format("{}级", needLevel));
  text_Level->SetColor(skillEnable ? ParseColor("text-gold") : Lobby::kGreyedOut);
  img_Lock->SetEnabled(!skillEnable);
  // An id without an upgrade record gets no button, as the pop-up would have nothing to show for
  // it.
  btn_ShowInfoGa->SetActive(GlobalCacheData::GetIdToAdvanceStrData<AdvanceSkillBase>(std::to_string(Id), false) !=
                            nullptr);
}

void AdvancedSkillDataUI::CreateAdvancedSkillInfo(int id, int needLevel, bool skillEnable) {
  Log::Info("查看进阶技能:{}  需要等级:{}", id, needLevel);
  // Until a pop-up has been enabled there is no page to fill, and the press does no more than log.
  if (!AdvancedSkillInfo::instance) return;
  AdvancedSkillInfo::instance->InitializeUI(id, needLevel, skillEnable);
  AdvancedSkillInfo::instance->ShowPage();
}
