/*
 * Fills the pop-up of a single upgrade and closes it. OnEnable publishes the page as the shared
 * instance, through which the lines of the information page reach it; they call InitializeUI first
 * and ShowPage after it.
 */
#include "ui/lobby/advanced_skill_info.h"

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
#include "ui/lobby/advanced_skill_data_ui.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/skill_data_ui.h"
#include "ui/lobby/skill_info_ui.h"
#include "ui/lobby/skill_ui.h"
#include "ui/lobby/user_info_ui.h"
#include "ui/lobby/weapon_levels.h"

REGISTER_CLASS(AdvancedSkillInfo);

// The upgrade pop-up.

void AdvancedSkillInfo::OnEnable() {
  instance = *this;
  ClickWhileEnabled(*Close_btn, this, [this] { ShowOrClosePage(*back, false); });
}

void AdvancedSkillInfo::InitializeUI(int id, int needLevel, bool skillEnable) {
  const auto upgrade = GlobalCacheData::GetIdToAdvanceStrData<AdvanceSkillBase>(std::to_string(id), false);
  // An id without a record leaves the earlier texts and picture in place.
  if (!upgrade) return;
  Lobby::SetSprite(*img_Icon, upgrade->TexturePath);
  text_Content->SetText(upgrade->Description);
  text_NeedLevel->SetText(std::to_string(needLevel));
  // The table's marker for an empty cell would otherwise appear as the name.
  text_BaseSkillName->SetText(upgrade->Name == kEmptyCellText ? "" : upgrade->Name);
  text_NeedLevel->SetColor(skillEnable ? kWhite : ParseColor("text-bad"));
}
