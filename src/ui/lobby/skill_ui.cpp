/*
 * Fills the equipment screen's weapon page from the basic skill cache, one card per weapon.
 * Enabling the page publishes it as the current instance and rebuilds the list: the old cards go
 * first, then each id within the weapon range gets a new card.
 */
#include "ui/lobby/skill_ui.h"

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
#include "ui/lobby/advanced_skill_info.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/skill_data_ui.h"
#include "ui/lobby/skill_info_ui.h"
#include "ui/lobby/user_info_ui.h"
#include "ui/lobby/weapon_levels.h"

REGISTER_CLASS(SkillUI);

namespace {

/// Ids above this are assistants', chains and ultimates.
constexpr int kLastWeapon = 100;

}  // namespace

using WeaponLevels::FreshCopy;

// The list.

void SkillUI::OnEnable() {
  instance = *this;
  LoadPage();
}

void SkillUI::LoadPage() {
  Lobby::ClearChildren(*skillContent);
  for (const auto& [id, row] : GlobalCacheData::GetAllBasicSkillData()) {
    // Skips rather than stops, so the list doesn't depend on the ids being sorted: id 100 gets a
    // card, 101 doesn't.
    if (id > kLastWeapon) continue;
    Lobby::AddChild(*skillContent, PrefabUtility::GetUISkillDataPrefab())
        .Require<SkillDataUI>()
        .InitializeUI(FreshCopy(id));
  }
}
