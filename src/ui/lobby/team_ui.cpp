/*
 * Keeps the battle team: which assistant stands in which place, the cards of those left over, and
 * the notices that ask for attention. An assistant is either in the global team map, by id and
 * place, or in the dictionary that the cards are drawn from; filling a place moves it to the
 * first, withdrawing moves it back. Each change is shown at once and saved in the background, and
 * a failed save reloads both sides from the saved team. Counts are refreshed before the notices,
 * which read them.
 */
#include "ui/lobby/team_ui.h"

#include <algorithm>

#include "config/game_control.h"
#include "config/global_base_data.h"
#include "config/json_cell.h"
#include "config/progress_cells.h"
#include "framework/events/lobby_events.h"
#include "framework/prefab_utility.h"
#include "framework/resources.h"
#include "framework/ui_mgr.h"
#include "services/analytics_data.h"
#include "ui/lobby/assistant_details_ui_ctrl.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(TeamUI);
REGISTER_CLASS(CurrentMember);
REGISTER_CLASS(CurrentMumberUI);

using GlobalBaseData::member;
using GlobalData::AssistantArray;

namespace {

using Team = decltype(AssistantArray);

// Holds the whole team as one map of assistant id to place, so each save replaces the complete
// team.
constexpr JsonCell<Team> kTeamCell{"BattleAssistant.xlsx, row 1, column 1", ExcelUtility::GetBattleAssistantInExcel,
                                   ExcelUtility::SetAssistantDataData};

// The values kept in the shared member array. CountMembers writes only free or taken, so a mark
// lasts until the next recount and SetMemberPoint has to set it again.
enum PlaceState { kFree, kTaken, kMarked };
constexpr int kPlaces = std::ssize(member);
constexpr int kPortraitChild = 1;
constexpr int kMarkChild = 5;
constexpr int kWeaponType = 1;
constexpr float kSecondsBeforeMarks = 1.5f;
constexpr char kTeamNotSaved[] = "保存失败，队伍未改变";

// Scans the map by value, as it is keyed by assistant and not by place.
bool IsTaken(int place) {
  return std::ranges::any_of(AssistantArray, [&](const auto& entry) { return entry.second == place; });
}

}  // namespace

void TeamUI::OnEnable() {
  EventCenter::ListenWhileEnabled<RoleUpStarEvent>(this, &TeamUI::RoleUpSartEv);
  // Heard after the shards are credited, so that a deployed assistant's gain counts as well.
  EventCenter::ListenWhileEnabled<AssistantRisingStarEvent>(this, &TeamUI::RoleUpSartEv);
  // Filled again in the order of the places, because SetMemberPoint looks a mark up by place
  // number.
  GlobalBaseData::memberList.clear();
  for (const Ref<SceneObject>& place : imagetArray) {
    GlobalBaseData::memberList.emplace_back(place->Child(kMarkChild));
    ClickWhileEnabled(place->RequireChild("Image_Character").Require<Button>(), this, [] { WearTips(); });
  }
  InitData();
}

void TeamUI::RoleUpSartEv() {
  CountMembers();
  UpPointEvent();
  SetMemberPlatal();
}

void TeamUI::WearTips() { ShowToast("请点击下方队友进行上阵"); }

void TeamUI::InitData() {
  GameControl::LoadAssistantStar();
  // The order matters: LoadTeam takes its assistants out of the dictionary that LoadAssistants
  // fills, and UpdatePage then makes cards for those that remain.
  LoadAssistants();
  LoadTeam();
  UpdatePage();
  CountMembers();
  UpPointEvent();
  SetMemberPlatal();
}

void TeamUI::LoadAssistants() {
  std::vector<AssistantPtr> assistants;
  for (const auto& [id, row] : GlobalCacheData::GetAllPlayerBaseData()) {
    if (!row->BlackShadowTexture.empty()) assistants.push_back(GlobalCacheData::GetPlayerBaseTypeData(id));
  }
  // Lowest star first; equal stars keep the order of the cache.
  std::ranges::stable_sort(assistants, {}, &Assistant::CurrentStar);
  assistantDic.Clear();
  for (const AssistantPtr& assistant : assistants) assistantDic[assistant->ID] = assistant;
  Log::Info("战斗助手总个数:{}", assistantDic.size());
}

void TeamUI::LoadTeam() {
  AssistantArray.Clear();
  // Emptying each place also removes its press handler, which FillPlace would otherwise add a
  // second time.
  for (int place = 0; place < kPlaces; ++place) ClearPlace(place);
  if (kTeamCell.IsEmpty()) return;
  for (const auto& [id, place] : kTeamCell.Load().value_or(Team())) {
    const AssistantPtr assistant = assistantDic.ValueOr(id);
    // Saved entries are not taken on trust: an unknown id, a place out of range or a place already
    // filled is skipped, so the first entry for a place wins and that assistant stays among the
    // cards.
    if (assistant && place >= 0 && place < kPlaces && !IsTaken(place)) FillPlace(place, assistant);
  }
}

void TeamUI::UpdatePage() {
  Lobby::ClearChildren(*allMemberContent);
  for (const auto& [id, assistant] : assistantDic) AddCard(assistant);
}

void TeamUI::AddCard(const AssistantPtr& assistant) {
  const Ref<SceneObject> card = Instantiate(PrefabUtility::GetAssistantUIPrefab(), *allMemberContent);
  card->SetName(fmt::format("Assistant{}", assistant->ID));
  card->Require<AssistantUI>().Init(assistant, assistantTipsUI, *this);
}

void TeamUI::AssistantAction(const AssistantPtr& assistant, const Ref<AssistantUI>& assistantUI, bool isOn) {
  isOn ? Deploy(assistant, assistantUI) : Withdraw(assistant);
}

void TeamUI::Deploy(const AssistantPtr& assistant, const Ref<AssistantUI>& card) {
  // Finds the lowest free place. The search ends at kPlaces at the latest, since no entry holds
  // that number: with places 0 and 2 taken, the new assistant gets 1.
  int place = 0;
  while (IsTaken(place)) ++place;
  if (place == kPlaces) return ShowToast("队伍已满，请先让一名队友下阵");
  AnalyticsData::Instance().SetEventData("GoBattle");
  FillPlace(place, assistant);
  // The card may be empty; the team changes all the same.
  if (card) card->DesThis();
  // Not awaited, so the screen and the notices follow the press without waiting for the save.
  SaveTeam();
  OnTeamChanged();
}

void TeamUI::Withdraw(const AssistantPtr& assistant) {
  if (const int* place = AssistantArray.Find(assistant->ID)) {
    // The pointer leads into the map, so the place is cleared before the entry is erased.
    ClearPlace(*place);
    AssistantArray.Erase(assistant->ID);
    SaveTeam();
    // Back into the dictionary before the recount, which counts waiting assistants from there.
    assistantDic[assistant->ID] = assistant;
    AddCard(assistant);
  }
  OnTeamChanged();
}

/// A team whose save fails goes back on screen to the one that the cell holds, which takes along a later change
/// that is still waiting to be saved.
Task<> TeamUI::SaveTeam() {
  co_await EndsWith(*this);
  try {
    co_await kTeamCell.Save(AssistantArray);
  } catch (const Error&) {
    ShowToast(kTeamNotSaved);
    // The dictionary is refilled first, because LoadTeam can only place assistants it finds there.
    LoadAssistants();
    LoadTeam();
    UpdatePage();
    OnTeamChanged();
  }
}

void TeamUI::OnRisen(const Assistant& assistant) {
  if (const int* place = AssistantArray.Find(assistant.ID)) ShowSelfSkill(assistant, *imagetArray.at(*place));
  OnTeamChanged();
}

// Moves the assistant from the dictionary to the team and dresses the place: the portrait replaces
// the empty picture, the mark goes out, and a press opens the details. The place must have been
// cleared before, since the handler is added to those already there.
void TeamUI::FillPlace(int index, const AssistantPtr& assistant) {
  AssistantArray[assistant->ID] = index;
  assistantDic.Erase(assistant->ID);
  const SceneObject& place = *imagetArray.at(index);
  Image& portrait = place.Child(kPortraitChild).Require<Image>();
  portrait.sprite = UIObjectUtility::GetSpriteInTexture(fmt::format("Testure/ui/team/already_{}", assistant->ID));
  portrait.SetNativeSize();
  portrait.Object().SetActive(true);
  place.Require<Image>().SetEnabled(false);
  place.Child(kMarkChild).SetActive(false);
  place.Require<Button>().onClick.Add({this, [this, assistant, index] { OnUpLoadData(assistant, index); }});
  ShowSelfSkill(*assistant, place);
}

void TeamUI::ClearPlace(int index) {
  const SceneObject& place = *imagetArray.at(index);
  place.Child(kPortraitChild).SetActive(false);
  place.Require<Image>().SetEnabled(true);
  place.Require<Button>().onClick.Clear();
  Donw(place);
}

// Returns the star skills in star order and fills listIndex alongside, with 1 for a weapon and 0
// for anything else. A skill that isn't found keeps its position as an empty entry with 0, so both
// lists can be indexed by star.
std::vector<SkillCopy> TeamUI::GetSelfSkill(const Assistant& assistant, std::vector<int>& listIndex) {
  std::vector<SkillCopy> skills;
  listIndex.clear();
  for (const int id : assistant.StarSkills()) {
    const SkillCopy& skill = skills.emplace_back(GlobalCacheData::GetBasicsSkillData<Skill>(id, false));
    listIndex.push_back(skill && skill->SkillType == kWeaponType ? 1 : 0);
  }
  return skills;
}

void TeamUI::ShowSelfSkill(const Assistant& assistant, const SceneObject& place) {
  Donw(place);
  std::vector<int> isWeapon;
  const std::vector<SkillCopy> skills = GetSelfSkill(assistant, isWeapon);
  // Counted apart from the star, so the icons close up: at 3 stars with weapons at the first and
  // third, skills 0 and 2 fill slots 0 and 1. Skills beyond the current star stay hidden.
  size_t slot = 0;
  for (int star = 0; star < std::min(assistant.CurrentStar, PlayerBase::kMaxStar); ++star) {
    if (!isWeapon[star]) continue;
    SceneObject& icon = *place.Require<CurrentMember>().skill1.at(slot++);
    icon.Require<Image>().sprite = UIObjectUtility::GetSpriteInTexture(skills[star]->TexturePath);
    icon.SetActive(true);
  }
}

void TeamUI::Donw(const SceneObject& place) {
  for (const Ref<SceneObject>& icon : place.Require<CurrentMember>().skill1) icon->SetActive(false);
}

void TeamUI::OnUpLoadData(const AssistantPtr& assistant, int ind) {
  Log::Info("显示详细页面");
  AssistantUpraEvent::Instance().Set(nullptr, nullptr, nullptr, AssistantUpraEvent::kPlace);
  AssistantDetails_UICtrl::Open(assistant, *this, nullptr, false, ind);
}

void TeamUI::OnTeamChanged() {
  CountMembers();
  UpPointEvent();
  SetMemberPlatal();
}

// Rebuilds the shared place states from the team map. The dictionary holds no deployed assistants,
// so the second figure is the recruited ones still waiting for a place.
void TeamUI::CountMembers() const {
  for (int place = 0; place < kPlaces; ++place) member[place] = IsTaken(place) ? kTaken : kFree;
  const auto isRecruited = [](const auto& entry) { return entry.second->IsRecruited(); };
  GlobalBaseData::UpBattleCount = static_cast<int>(std::ranges::count_if(assistantDic, isRecruited));
  Log::Info("助手信息:{}", GlobalBaseData::UpBattleCount);
}

/// One reason for each assistant, deployed or not, whose shards pay for the next step, and one for each free place
/// that a recruited assistant could fill. The marks themselves follow a little later.
void TeamUI::UpPointEvent() const {
  // Starts from nothing, so calling this repeatedly doesn't add the same reasons twice.
  TeamNotices::Clear();
  for (const auto& [id, assistant] : GlobalCacheData::GetAllPlayerBaseData()) {
    if (!assistant->BlackShadowTexture.empty() && ShardProgress(*assistant).CanRise()) TeamNotices::Add();
  }
  const int freePlaces = kPlaces - static_cast<int>(AssistantArray.size());
  // The smaller number decides: 3 free places and 1 waiting assistant give one reason, and so do 1
  // free place and 4 waiting.
  for (int mark = 0; mark < std::min(freePlaces, GlobalBaseData::UpBattleCount); ++mark) TeamNotices::Add();
  TeamNotices::Show();
}

// SetMemberPoint recounts after the pause, so a change of team during it is taken in.
Routine TeamUI::delayShowPoint() {
  co_await Seconds(kSecondsBeforeMarks);
  SetMemberPoint();
}

void TeamUI::SetMemberPoint() const {
  CountMembers();
  int waiting = GlobalBaseData::UpBattleCount;
  for (int place = 0; place < kPlaces; ++place) {
    // The waiting count goes down at free places only, so the first free ones are marked: with one
    // assistant waiting and two places free, the first is marked and the second finds 0 left.
    if (member[place] == kFree && waiting-- > 0) member[place] = kMarked;
    GlobalBaseData::memberList.at(place)->SetActive(member[place] == kMarked);
  }
  UpPointEvent();
}
