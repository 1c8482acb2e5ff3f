/*
 * Drives the level-select page: chapter covers, the shown chapter's stage buttons, the selected
 * stage's details, and starting or sweeping it. Enabling it starts `OnLevelUIInit`, which fills
 * `list` before `SetMiniPrefab` builds buttons from it. `Select` records the chosen stage, which
 * the details, the start, the sweep and the reward page then read. `currentIndex` is the chapter
 * in view and may differ from the selected one. Builds wait a frame, so `latestBuild_` lets an
 * outdated one give up.
 */
#include "ui/lobby/level_ui.h"

#include "battle/battle_state.h"
#include "battle/wall.h"
#include "config/global_cache_data.h"
#include "config/global_const_data.h"
#include "config/grants.h"
#include "config/table_readers.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "framework/events/lobby_events.h"
#include "framework/prefab_utility.h"
#include "framework/resources.h"
#include "framework/ui_ctrl.h"
#include "framework/ui_mgr.h"
#include "services/analytics_data.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/over_rewards.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(LevelUI);

namespace {

constexpr float kMarkerDelay = 1;
constexpr float kSlideSeconds = 1;
constexpr float kSweepLockSeconds = 2.5f;

int FurthestStage() { return Preferences::GetInt("currLevel", 1); }

/// Once the last stage has been won, the furthest one lies beyond every chapter.
int FurthestChapter() {
  const int chapter = ExcelUtility::GetCurrLevelPage(FurthestStage());
  // The number of chapters serves as the last chapter's number, which holds while chapters count
  // up from 1 without gaps.
  return chapter > 0 ? chapter : static_cast<int>(ExcelUtility::GetAllLevelDatas().size());
}

// A table cell counts as empty both without text and with the text `kEmptyCellText`.
bool IsBlank(std::string_view cell) { return cell.empty() || cell == kEmptyCellText; }

// `DropData` is parsed as a number, so callers rule out a blank cell first.
std::shared_ptr<BasicRewards> DropOf(const Level& stage) {
  return ClassFactory::CreateClass<BasicRewards>(
      ExcelUtility::GetExcelContentById(ParseInt(stage.DropData), "Rewards"));
}

void AddInfoRow(SceneObject& parent, std::string_view icon, std::string_view text, bool isBoss = false) {
  // A row without an icon is left out altogether; an item that `IconOfItems` cannot find drops out
  // this way.
  if (IsBlank(icon)) return;
  Instantiate(PrefabUtility::GetLevelContentInfoPrefab(), parent)
      ->Require<LevelContentInfoUI>()
      .SetLevelContent(isBoss, UIObjectUtility::GetSpriteInTexture(icon), text);
}

std::string WeaknessOf(const AIBase& enemy) {
  const std::string first = QueryTypeName::GetDamageAtfloattribute(enemy.BekeAttributeOne);
  const std::string second = QueryTypeName::GetDamageAtfloattribute(enemy.BekeAttributeTwo);
  // With one name empty, the plain sum is just the other name, so the slash appears only between
  // two names.
  return first.empty() || second.empty() ? first + second : first + "/" + second;
}

void AddEnemyRows(SceneObject& parent, std::string_view ids, bool areBosses) {
  for (const std::string& id : Split(ids, ',')) {
    // Blank entries and ids without enemy data are skipped, and the rest of the list still gets
    // its rows.
    const auto enemy = IsBlank(id) ? nullptr : GlobalCacheData::GetAIData(ParseInt(id));
    if (enemy) AddInfoRow(parent, enemy->TexturePath, WeaknessOf(*enemy), areBosses);
  }
}

/// One of several items is drawn only when it is granted, so they show as a box.
std::string IconOfItems(const std::vector<std::string>& ids) {
  if (ids.size() > 1) return std::string(GlobalConstData::DefaultPropPath1);
  const auto item = Lobby::FindItem(ParseInt(ids.front()));
  return item ? item->TexturePath : "";
}

// `count` holds one number or two bounds: "3" reads 3个, and "2,5" reads 2到5个.
void AddItemRow(SceneObject& parent, std::string_view ids, std::string_view count) {
  if (IsBlank(ids)) return;
  const std::vector<std::string> bounds = Split(count, ',');
  AddInfoRow(parent, IconOfItems(Split(ids, ',')),
             bounds.size() == 1 ? bounds[0] + "个" : fmt::format("{}到{}个", bounds[0], bounds[1]));
}

void AddDropRows(SceneObject& parent, const Level& stage) {
  if (IsBlank(stage.DropData)) return;
  const auto drop = DropOf(stage);
  for (const auto& currency : Lobby::GoodsOf({drop->GoldCoin, drop->Diamond})) {
    AddInfoRow(parent, currency.icon, currency.text);
  }
  AddItemRow(parent, drop->ItemOne, drop->ItemOneCount);
  AddItemRow(parent, drop->ItemTwo, drop->ItemTwoCount);
  AddItemRow(parent, drop->ItemThree, drop->ItemThreeCount);
}

/// Hands a sweep's chips and fragments to their own stores: one chip for each entry, whatever its count.
void ReceiveAward(const ItemCounts& propDic) {
  std::vector<int> chips;
  for (const auto& [id, count] : propDic) {
    const auto item = count > 0 ? Lobby::FindItem(id) : nullptr;
    if (!item) continue;
    Log::Info("扫荡领取奖励:{} {} {}", id, item->Type, item->RewardID);
    if (item->IsChip()) {
      chips.push_back(item->RewardID);
    } else if (item->IsFragment()) {
      EventCenter::TriggerEvent(AssistantRisingStarEvent{item->RewardID, count});
    }
  }
  // The chips were gathered first so that they go over in one call: a failed save is told once and
  // the event fires once, however many there are. Without chips neither happens.
  if (chips.empty()) return;
  Lobby::TellIfNotSaved(GlobalData::GiveChips(std::move(chips)), Lobby::kChipsNotSaved);
  EventCenter::TriggerEvent<EquipMentEvent>();
}

}  // namespace

void LevelUI::OnEnable() {
  EventCenter::ListenWhileEnabled<OpenLevelUIEvent>(this, &LevelUI::OnOpenLevelUI);
  ClickWhileEnabled(*left, this, &LevelUI::LeftLevel);
  ClickWhileEnabled(*right, this, &LevelUI::RightLevel);
  ClickWhileEnabled(*SetOut, this, &LevelUI::SetGameOut);
  ClickWhileEnabled(*btn_showMonster, this, &LevelUI::ShowMonster);
  ClickWhileEnabled(*btn_showDrop, this, &LevelUI::ShowDrop);
  ClickWhileEnabled(*btn_QuickClearLevel, this, &LevelUI::Sweeping);
  ClickWhileEnabled(*btn_Award, this, &LevelUI::rewardsLevel);
  ClickWhileEnabled(*btn_Set, this, &LevelUI::OpenSetUI);
  ClickWhileEnabled(*btn_Mail, this, &LevelUI::SerachAward);
  // `SetMiniPrefab` picks the furthest chapter itself only when `isUseCache` is set, so the
  // opening chapter is chosen here.
  currentIndex = FurthestChapter();
  Log::Info("DeTime-SetMiniPrefab-显示的:{} currentIndex:{}", FurthestStage(), currentIndex);
  StartRoutine(OnLevelUIInit());
}

void LevelUI::OnOpenLevelUI(const OpenLevelUIEvent& event) {
  HideMarker();
  levelBack->SetShown(event.Ison);
  if (event.Ison) ShowSelectedInfo();
  // Without buttons the first build has not got that far yet, and `OnLevelUIInit` will make them.
  // Otherwise they are rebuilt on closing as well as on opening.
  if (!currentLevelIndex.empty()) StartRoutine(SetMiniPrefab());
}

// The order matters: `SetMiniPrefab` looks the chapter up in `list`, which `BuildChapters` fills,
// and `ShowTab` draws the details of the stage that the build has selected.
Routine LevelUI::OnLevelUIInit() {
  BuildChapters();
  co_await SetMiniPrefab();
  SetText();
  ShowTab(selectedSearchType);
}

Routine LevelUI::clearObj() {
  Lobby::ClearChildren(*content);
  co_await NextFrame();
}

void LevelUI::BuildChapters() {
  Lobby::ClearChildren(*content);
  for (const auto& [chapter, rows] : ExcelUtility::GetAllLevelDatas()) {
    // Assigning an empty list drops the stages of an earlier reading, so a second start does not
    // double them.
    auto& stages = list[chapter] = {};
    for (const RowText& row : rows) {
      Level& stage = *stages.emplace_back(ClassFactory::CreateClass<Level>(row));
      // A sweep books the cost as a negative amount of stamina, so a cost of -5 would turn into a
      // gain of 5.
      stage.SubtractiveForce = std::max(stage.SubtractiveForce, 0);
    }
    levelsDir[chapter] = Instantiate(PrefabUtility::GetLevelDataPrefab(), *content);
    // The cover comes from the chapter's first stage, so a chapter needs at least one row.
    Lobby::SetSprite(levelsDir[chapter]->Require<Image>(), stages.front()->ChapterTexture);
  }
}

Routine LevelUI::SetMiniPrefab() {
  // Each run takes a new number and compares it after its wait. If runs 4 and 5 start in the same
  // frame, 4 finds 5 and ends, and only 5 adds buttons; otherwise the chapter would show two sets
  // of them.
  const int build = ++latestBuild_;
  if (isUseCache) {
    currentIndex = FurthestChapter();
    Log::Info("DeTime-SetMiniPrefab:{}", currentIndex);
  }
  // Comes before the buttons go, since a marker still waiting would read the position of one of
  // them.
  HideMarker();
  Lobby::ClearChildren(*miniContent);
  co_await NextFrame();
  if (build != latestBuild_) co_return;
  BuildStageButtons();
  SetContentPosition();
  SetText();
  // The handle is kept so that `HideMarker` can cancel the wait when another build starts or the
  // page is opened or closed.
  marking_ = StartRoutine(ShowMarkerLater());
}

void LevelUI::BuildStageButtons() {
  currentLevelIndex.clear();
  for (int position = 0; position < std::ssize(list.At(currentIndex)); ++position) {
    const UIEventRegister place{currentIndex, position};
    AddStageButton(place);
    // Each open stage takes the selection over from the one before, so the last open one keeps it:
    // with positions 0 to 3 open, 3 ends up selected. The button must already exist, since
    // `Select` may place the marker on it.
    if (IsUnlocked(place)) Select(place);
  }
}

void LevelUI::AddStageButton(UIEventRegister place) {
  SceneObject& object = *currentLevelIndex.emplace_back(Instantiate(PrefabUtility::GetMiniLevelPrefab(), *miniContent));
  const Level& stage = StageAt(place);
  const bool isUnlocked = IsUnlocked(place);
  Lobby::SetSprite(object.Require<Image>(), isUnlocked ? stage.Texture : stage.DisableTexture);
  object.GetInTree<Text>()->SetText(std::to_string(place.MiniLevelIndex + 1));
  auto& button = object.Require<MiniLevelUI>();
  // A locked stage passes `kLocked` in place of its star count, which also keeps its button from
  // being pressed.
  button.SetStarCount(isUnlocked ? stage.StarCount : MiniLevelUI::kLocked);
  // `place` is captured by value, as the parameter is gone by the time of a press.
  button.btn_select->onClick.Add({this, [this, place] { Select(place); }});
}

// A stage opens once the one before it has stars. Position 2 of a chapter looks at position 1, and
// position 0 of chapter 2 looks at the last stage of chapter 1. The stage with ID 1 has none
// before it, so it is let through first and the lookup of an earlier chapter is not reached.
bool LevelUI::IsUnlocked(UIEventRegister place) const {
  if (StageAt(place).ID == 1) return true;
  if (place.MiniLevelIndex > 0) return StageAt({place.LevelIndex, place.MiniLevelIndex - 1}).StarCount != 0;
  return list.At(place.LevelIndex - 1).back()->StarCount != 0;
}

void LevelUI::Select(UIEventRegister place) {
  selectedLevelIndex = place.LevelIndex;
  selectedMiniLevelIndex = place.MiniLevelIndex;
  // A marker that is not up yet needs no move: `ShowMarkerLater` places it by the selection that
  // holds when its delay ends.
  if (ga->IsActiveSelf()) PlaceMarker();
  ShowSelectedInfo();
}

// `selectedMiniLevelIndex` is used as a place among the shown chapter's buttons, so the selection
// must lie in that chapter. The layout is updated first because new buttons have no settled
// position before that.
void LevelUI::PlaceMarker() {
  Ui::UpdateLayout();
  ga->SetPosition(currentLevelIndex.at(selectedMiniLevelIndex)->Position());
}

void LevelUI::HideMarker() {
  // Without the stop, a marker still in its delay would come up again after being hidden.
  marking_.Stop();
  ga->SetActive(false);
}

Routine LevelUI::ShowMarkerLater() {
  // A chapter without an open stage leaves the selection elsewhere, and then no button here is the
  // selected one.
  if (selectedLevelIndex != currentIndex) co_return;
  Log::Info("DeTime:{}", currentLevelIndex.at(selectedMiniLevelIndex)->Name());
  co_await RealSeconds(kMarkerDelay);
  ga->SetActive(true);
  PlaceMarker();
}

void LevelUI::UpdateLevelInfo(int levelIndex, int MiniIndex, SearchType searchType) {
  const Level& stage = StageAt({levelIndex, MiniIndex});
  Lobby::ClearChildren(*levelInfoContent);
  Text& sweepLabel = btn_QuickClearLevel->Object().RequireChild("Text (Legacy)").Require<Text>();
  // The grey is just a hint, and the press still goes through: for a stage without stars,
  // `SweepingReward` answers it with a toast.
  sweepLabel.SetColor(stage.StarCount != 0 ? kWhite : Lobby::kGreyedOut);
  // Positions count from 0 and the title from 1, so position 0 of chapter 2 reads "2-1".
  stageText->SetText(fmt::format("{}-{} {}", levelIndex, MiniIndex + 1, stage.Name));
  Ap->SetText(fmt::format("x{}", stage.SubtractiveForce));
  if (searchType == SearchType::drop) return AddDropRows(*levelInfoContent, stage);
  AddEnemyRows(*levelInfoContent, stage.CompanionMonster, false);
  AddEnemyRows(*levelInfoContent, stage.MatchingBOSS, true);
}

void LevelUI::ShowSelectedInfo() {
  UpdateLevelInfo(selectedLevelIndex, selectedMiniLevelIndex, selectedSearchType);
  // The battle draws its field in its first frame. Loaded now, the picture is decoded by then, and not in that frame.
  selectedField_ = UIObjectUtility::GetSpriteInTexture(SelectedStage().BattleBg);
}

void LevelUI::ShowTab(SearchType searchType) {
  selectedSearchType = searchType;
  Lobby::TintTab(*btn_showMonster, *btn_showMonsterText, searchType == SearchType::monster);
  Lobby::TintTab(*btn_showDrop, *btn_showDropText, searchType == SearchType::drop);
  ShowSelectedInfo();
}

void LevelUI::TurnChapter(int step) {
  // With the flag still set, `SetMiniPrefab` would go back to the furthest chapter and undo the
  // turn.
  isUseCache = false;
  if (list.Contains(currentIndex + step)) {
    currentIndex += step;
    StartRoutine(SetMiniPrefab());
  }
  // The cover and the title follow the press at once, without waiting for the build, which repeats
  // both calls. At either end of the chapters they just confirm the present one.
  SetContentPosition();
  SetText();
}

void LevelUI::SetContentPosition() {
  const Ref<SceneObject> cover = levelsDir.ValueOr(currentIndex);
  if (!cover) return;
  Ui::UpdateLayout();
  // The content must travel as far as the cover is from the centre. With the centre at 500, the
  // cover at 800 and the content at 100 the goal is -200, a move of -300 for both.
  const float goal = center->Position().x - cover->Position().x + content->Position().x;
  // An earlier slide may still be running, and two tweens would pull the content towards different
  // goals.
  slide_.Kill();
  slide_ = Tween::Move(*content, Axis::X, goal, kSlideSeconds).UseRealTime();
}

void LevelUI::SetText() {
  Log::Info("第几章:{}", currentIndex);
  levelText->SetText(fmt::format("第{}章", currentIndex));
  // An arrow that leads to no chapter is greyed, since a press on it does nothing.
  left->Object().Require<Image>().color = list.Contains(currentIndex - 1) ? kWhite : Lobby::kGreyedOut;
  right->Object().Require<Image>().color = list.Contains(currentIndex + 1) ? kWhite : Lobby::kGreyedOut;
}

void LevelUI::SetGameOut() {
  const Level stage = SelectedStage();
  // The stamina is taken first, so a refusal leaves the waves and the battle's ground as they
  // were.
  if (!UserInfoUI::instance->UseActionPoint(stage.SubtractiveForce)) return;
  // The waves and the ground must be in place before the event below enters the battle.
  SetWavePicks(stage.ID);
  EventCenter::TriggerEvent(EnterBattleStateEvent{.IsEndLess = false, .AssistantArray = GlobalData::GetAssiestID()});
}

void LevelUI::SetWavePicks(int id) {
  Log::Info("关卡ID:{}", id);
  UserInfoUI::instance->UpdateUserInfo();
  // Reads the row anew by `id` and not from `list`, so it depends neither on the selection nor on
  // the chapters having been built.
  const auto stage = ClassFactory::CreateClass<Level>(ExcelUtility::GetLevelDataByID(id));
  GlobalData::SetWavePicks(ExcelUtility::GetAllWavePickInExcel(id), id, stage->Name);
  Log::Info("关卡-level:{}", stage->ID);
  Log::Info("关卡-levelbg:{}", stage->BattleBg);
  Wall::Instance().SetMapBg(stage->BattleBg);
}

void LevelUI::Sweeping() {
  StartRoutine(delayHide());
  // The exchange locks and returns the old value in one step: the first press finds false and
  // sweeps, and a press one second later finds true and does not.
  if (!std::exchange(clickStatus, true)) SweepingReward(SelectedStage());
}

Routine LevelUI::delayHide() {
  co_await RealSeconds(kSweepLockSeconds);
  clickStatus = false;
}

void LevelUI::SweepingReward(const Level& stage) {
  if (stage.StarCount <= 0) return ShowToast("请在通关后进行扫荡");
  const int staminaLeft = UserInfoUI::GetGameCurrency().Ap - stage.SubtractiveForce;
  Log::Info("当前扫荡的关数:{}   ap:{}", stage.ID, staminaLeft);
  // Spending the last of the stamina is allowed: 5 left at a cost of 5 gives 0 and passes, while 4
  // gives -1 and opens the shop.
  if (staminaLeft < 0) return Lobby::ShowStaminaShop();
  // Leaves before anything is booked, so a stage without drops costs no stamina.
  if (IsBlank(stage.DropData)) return;

  const auto rewards = DropOf(stage);
  // The cost goes in as a negative amount of stamina, together with the currencies and items
  // gained.
  GlobalData::RewardsUI(rewards->GoldCoin, rewards->Diamond, -stage.SubtractiveForce, rewards->GetPropDic());
  EventCenter::TriggerEvent(RoleExpUpgradEvent{rewards->EXP});
  GlobalData::RoleUpgrading();
  ReceiveAward(rewards->GetPropDic());
  AnalyticsData::Instance().SetEventData("SwingCount");
}

void LevelUI::rewardsLevel() {
  Log::Info("查询通关奖励");
  // Cleared even when the stage has no drops, since the page would otherwise still show those of
  // the stage viewed before.
  GlobalData::OverRewards->Clear();
  if (!IsBlank(SelectedStage().DropData)) GlobalData::OverRewards->Init(SelectedStage());
  completerew->Show();
}

void LevelUI::SerachAward() {
  ShowToast("当前等级不足，未能解锁");
  Log::Info("显示提示:");
}

void LevelUI::OpenSetUI() { UIMgr::Instance().ShowUIViewNew("Prefab/Set", "ShowUI"); }
