/*
 * Runs the campsite tab and decides whether the first cannon's red dots light up. Buttons are
 * wired once at creation, while each enabling listens for the tab's event and starts a delayed
 * check. That check picks a cannon from the saved id, loads its record, tests its level and stage
 * conditions, and may send the notices. The functions in the Campsite namespace do the lookups and
 * send the events.
 */
#include "ui/lobby/campsite_ui.h"

#include <algorithm>
#include <array>

#include "battle/battle_state.h"
#include "config/game_currency.h"
#include "config/global_cache_data.h"
#include "config/records/level.h"
#include "config/records/skill.h"
#include "config/records/upgrading.h"
#include "config/table_readers.h"
#include "engine/core/log.h"
#include "engine/data/palette.h"
#include "engine/storage/preferences.h"
#include "framework/events/lobby_events.h"
#include "framework/resources.h"
#include "framework/ui_ctrl.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(CampsiteUI);

namespace {

constexpr int kFirstCannon = 1001;
constexpr float kSecondsBeforeNotices = 1.5f;
/// The campsite tab, the cannon's button and the panel's select button.
constexpr int kCannonNotices[] = {2, 9, 10};

}  // namespace

namespace Campsite {

void ShowCannonNotices(bool isShown) {
  for (const int notice : kCannonNotices) EventCenter::TriggerEvent(PointNoticeEvent{.Num = notice, .isShow = isShown});
}

std::shared_ptr<Skill> CannonRecord(int primaryCannonId) {
  auto cannon = GlobalCacheData::GetBasicsSkillData<Skill>(primaryCannonId, false);
  if (!cannon) Log::Error("主炮技能{}配置未找到", primaryCannonId);
  return cannon;
}

std::optional<StageNeeded> FindStage(int stageId) {
  // Builds a Level from row after row until the id matches, so a late or unknown stage costs a
  // pass over most or all of the table. The chapter is the key of the matching group, and its
  // stage count is the number of rows there.
  for (const auto& [chapter, rows] : ExcelUtility::GetAllLevelDatas()) {
    for (const RowText& row : rows) {
      const auto stage = ClassFactory::CreateClass<Level>(row);
      if (stage->ID == stageId) return StageNeeded{stage->StarCount, chapter, static_cast<int>(rows.size())};
    }
  }
  return std::nullopt;
}

}  // namespace Campsite

using Campsite::CannonRecord;
using Campsite::FindStage;
using Campsite::ShowCannonNotices;

void CampsiteUI::OnCreate() {
  // Added at creation and not in OnEnable, where each new enabling would add the handlers once
  // more.
  btnPrimaryCannon->onClick.Add({this, &CampsiteUI::OnButtonPrimaryCannonClick});
  btnShield->onClick.Add({this, &CampsiteUI::OnButtonShieldClick});
  btnResearchWorkshop->onClick.Add({this, [] { OnButtonResearchWorkshopClick(); }});
  btnDataRoom->onClick.Add({this, [] { OnButtonDataRoomClick(); }});
  btnModWorkshop->onClick.Add({this, [] { OnButtonModWorkshopClick(); }});
  btnDormitory->onClick.Add({this, [] { OnButtonDormitoryClick(); }});
}

void CampsiteUI::OnEnable() {
  EventCenter::ListenWhileEnabled<ShowCampsiteUIEvent>(this, &CampsiteUI::OnShowCampsiteUI);
  StartRoutine(delayJudgeSkill());
}

void CampsiteUI::OnShowCampsiteUI(const ShowCampsiteUIEvent& event) {
  ShowOrClosePage(*backPack, event.Ison);
  // Both panels close whether the tab opens or closes, so the tab starts at the base itself.
  panelPrimaryCannon->SetActive(false);
  panelShield->SetActive(false);
}

void CampsiteUI::OnButtonPrimaryCannonClick() { panelPrimaryCannon->SetActive(true); }

void CampsiteUI::OnButtonShieldClick() { panelShield->SetActive(true); }

void CampsiteUI::OnButtonResearchWorkshopClick() { Log::Info("OnButtonResearchWorkshopClick"); }

void CampsiteUI::OnButtonDataRoomClick() { Log::Info("OnButtonDataRoomClick"); }

void CampsiteUI::OnButtonModWorkshopClick() { Log::Info("OnButtonModWorkshopClick"); }

void CampsiteUI::OnButtonDormitoryClick() { Log::Info("OnButtonDormitoryClick"); }

Routine CampsiteUI::delayJudgeSkill() {
  Log::Info("显示主炮可启用的判断");
  co_await Seconds(kSecondsBeforeNotices);
  const int skillId = Preferences::GetInt("GreateSkillId");
  Log::Info("显示主炮可启用的判断skillId:{}", skillId);
  // With no cannon saved the first, 1001, is checked; with 1001 saved it is 1002. The arguments
  // select the static overload, so this is no recursion.
  delayJudgeSkill(skillId <= 0 ? kFirstCannon : skillId + 1, [] { Log::Info("This is an anonymous method."); });
}

void CampsiteUI::delayJudgeSkill(int primaryCannonId, const std::function<void()>& isAlready) {
  const auto cannon = CannonRecord(primaryCannonId);
  if (!cannon) return;
  const bool isUnlocked = IsUnlocked(*cannon);
  Log::Info("主炮可启用状态:{}   primaryCannonId:{}", isUnlocked, primaryCannonId);
  // Later cannons are checked and logged but light nothing. A locked cannon does not put the dots
  // out either; that takes a call of ShowCannonNotices with false.
  if (isUnlocked && primaryCannonId <= kFirstCannon) ShowCannonNotices(true);
  // Runs for a locked cannon as well, but not when the record was missing.
  if (isAlready) isAlready();
}

// The level and the stage must both be met: with level 5 required, level 4 fails whatever the
// stars, and level 6 fails while the required stage has none. A stage number of 0 or less asks for
// no stage, and one that the table lacks leaves the level to decide.
bool CampsiteUI::IsUnlocked(const Skill& cannon) {
  Log::Info("unlock level = {}, unlock stage = {}", cannon.UnlockLevel, cannon.UnlockStages);
  bool isUnlocked = Preferences::GetInt("RoleLevel", 1) >= cannon.UnlockLevel;
  if (cannon.UnlockStages > 0) {
    if (const auto stage = FindStage(cannon.UnlockStages)) isUnlocked = isUnlocked && stage->stars != 0;
  }
  return isUnlocked;
}
