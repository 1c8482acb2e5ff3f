/*
 * Fills and runs the victory and defeat pages. An end report comes in through UpdatePage or
 * UpdatePag, which build the damage rows and load the stage's drop into levelData_, rewards_ and
 * propDic_. The claim later pays from those same fields, so they must stay as shown until it is
 * done. A victory gives experience while its page is filled, a star tier when GameEndStar arrives,
 * and the drop on a claim. After the claim, level select is rebuilt before its state is entered.
 */
#include "ui/battle/over_pages.h"

#include "battle/battle_state.h"
#include "config/global_cache_data.h"
#include "config/global_const_data.h"
#include "config/grants.h"
#include "config/table_readers.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "framework/audio_manager.h"
#include "framework/events/lobby_events.h"
#include "framework/events/state_events.h"
#include "framework/prefab_utility.h"
#include "framework/resources.h"
#include "framework/ui_ctrl.h"
#include "skills/weapons/blow.h"
#include "ui/battle/flourish.h"
#include "ui/lobby/lobby_widgets.h"

REGISTER_CLASS(OverWinUISkillDamage);
REGISTER_CLASS(OverAwardUI);
REGISTER_CLASS(OverWinUI);
REGISTER_CLASS(OverLoseUI);

namespace {

// What a table cell holds when it is empty. It is compared as text before a path or a row number
// is used; parsed as a number it is negative, which the id checks below turn away.
constexpr std::string_view kEmptyText = "-100";
/// When the first star or award springs in, and the time to each next one.
constexpr float kRevealDelay = 0.25f;
constexpr float kStarSeconds = 0.25f;
constexpr float kAwardSeconds = 0.08f;
constexpr char kStarsNotSaved[] = "保存失败，星级未记录";

/// The item's row, or else an empty one.
std::shared_ptr<BasicsProperty> ReadItem(int id) {
  const auto item = Lobby::FindItem(id);
  return item ? item : std::make_shared<BasicsProperty>();
}

/// Row 0 is the stage's drop, and rows 1 to 3 are its star tiers.
std::shared_ptr<BasicRewards> ReadRewards(const Level& stage, int row) {
  // The cell names the first of the stage's rows, so with DropData "40" row 0 reads entry 40 and
  // the second star tier reads entry 42.
  if (stage.DropData == kEmptyText) return nullptr;
  return ClassFactory::CreateClass<BasicRewards>(
      ExcelUtility::GetExcelContentById(ParseInt(stage.DropData) + row, "Rewards"));
}

/// `id` is a fragment item's, or else an assistant's.
void GrantFragments(int id, int count) {
  // An empty tier cell parses to -100 and ends here.
  if (id < 0 || count < 0) return;
  const auto item = ReadItem(id);
  // ReadItem yields an empty record for an id without a row, so the test needs no null check.
  EventCenter::TriggerEvent(AssistantRisingStarEvent{item->IsFragment() ? item->RewardID : id, count});
}

/// One chip for each chip item, whatever its count. Yields the chips' save.
Task<> GrantChipsAndFragments(const ItemCounts& items) {
  std::vector<int> chips;
  for (const auto& [id, count] : items) {
    const auto item = ReadItem(id);
    Log::Info("游戏结算领取奖励:{}   lu:{}   id:{}", id, item->Type, item->RewardID);
    if (item->IsFragment()) GrantFragments(id, count);
    if (item->IsChip()) chips.push_back(item->RewardID);
  }
  // Must be read before the move below, which gives the list away.
  const bool hasChips = !chips.empty();
  Task<> save = GlobalData::GiveChips(std::move(chips));
  if (hasChips) EventCenter::TriggerEvent<EquipMentEvent>();
  return save;
}

/// A save that fails is logged, and the page goes on.
Task<> Pay(Amounts gain) {
  co_await Lobby::AwaitSaved(GameCurrency::Live().Grant(std::move(gain)), "a victory's reward was not saved: ");
}

}  // namespace

// The const view selects the overload that takes a const object. Without it the call would resolve
// to this same function and recurse without end.
void PlayOwnSound(SceneObject& object) { PlayOwnSound(std::as_const(object)); }

void OverWinUISkillDamage::InitializePage(int skillId, int totalDmg, int secondDmg, float percentage) {
  const auto skill = GlobalCacheData::GetCurrentSkill(skillId);
  // A skill that is not found, or has no icon, leaves the image as it is; the numbers are shown
  // all the same.
  if (skill && skill->TexturePath != kEmptyText)
    img_SkillIcon->sprite = UIObjectUtility::GetSpriteInTexture(skill->TexturePath);
  text_TotalDamage->SetText(std::to_string(totalDmg));
  text_SecondDamage->SetText(std::to_string(secondDmg));
  // The label needs a percentage and the bar the raw share: 0.256 reads "25.6%" and fills the bar
  // to 0.256.
  text_Percentage->SetText(fmt::format("{:.1f}%", percentage * 100));
  shareBar->SetValue(percentage);
}

void OverAwardUI::InitializePage(Asset<Sprite> icon, std::string_view text, std::string_view name) {
  img_Icon->sprite = std::move(icon);
  text_Count->SetText(text);
  // The name label is optional, while the icon and the count must be set.
  if (text_Name) text_Name->SetText(name);
}

void OverPage::Clear() {
  Lobby::ClearChildren(*damageListContainer);
  Lobby::ClearChildren(*awardListContainer);
  levelData_ = nullptr;
  rewards_ = nullptr;
  propDic_.Clear();
}

void OverPage::LoadSkillDamgeList(const ShowOverUIEvent& report) {
  Lobby::ClearChildren(*damageListContainer);
  // The total needs a pass of its own, since each share depends on the whole. It is 64 bits wide
  // so that several large int totals do not overflow it.
  std::int64_t sum = 0;
  for (const auto& [id, damage] : report.AttNumber) sum += damage[0];
  for (const auto& [id, damage] : report.AttNumber) {
    const Ref<SceneObject> row = Instantiate(PrefabUtility::GetOverUISkillDamagePrefab(), *damageListContainer);
    // Damage of 300 and 100 gives shares of 0.75 and 0.25. When nobody did damage the share is 0,
    // not a division by zero.
    const float share = sum > 0 ? static_cast<float>(damage[0]) / static_cast<float>(sum) : 0;
    row->Require<OverWinUISkillDamage>().InitializePage(id, damage[0], damage[1], share);
  }
}

void OverPage::LoadAward(int stage) {
  Lobby::ClearChildren(*awardListContainer);
  propDic_.Clear();
  levelData_ = ClassFactory::CreateClass<Level>(ExcelUtility::GetLevelDataByID(stage));
  // levelData_ stays set when there is no drop, because the rating and the star record still need
  // it.
  rewards_ = ReadRewards(*levelData_, 0);
  if (!rewards_) return;
  CreateAward(GlobalConstData::CoinPath, rewards_->GoldCoin, Lobby::kCoinName);
  CreateAward(GlobalConstData::DiamondPath, rewards_->Diamond, Lobby::kDiamondName);
  for (const auto& [id, count] : rewards_->GetPropDic()) {
    // Negative ids are the empty cells. Leaving them out here keeps them out of the claim too,
    // which walks propDic_.
    if (id < 0) continue;
    propDic_[id] = count;
    // An item without a row is credited all the same, but not shown.
    if (const auto item = Lobby::FindItem(id)) CreateAward(item->TexturePath, count, item->Name);
  }
}

void OverPage::CreateAward(std::string_view path, int count, std::string_view name) {
  if (path == kEmptyText || count <= 0) return;
  const Ref<SceneObject> row = Instantiate(PrefabUtility::GetOverUIAwardPrefab(), *awardListContainer);
  row->Require<OverAwardUI>().InitializePage(UIObjectUtility::GetSpriteInTexture(path), std::to_string(count), name);
  // The row's place in the list sets its delay, so rows spring in one after another: index 0 after
  // 0.25 s, index 2 after 0.41 s.
  Flourish::PopIn(*row, 0, kRevealDelay + kAwardSeconds * row->SiblingIndex());
}

void OverWinUI::OnEnable() {
  ClickWhileEnabled(*btn_ReceiveAward, this, [this] { ReceiveAward(1); });
  ClickWhileEnabled(*btn_DoubleAward, this, &OverWinUI::DoubleAward);
  EventCenter::ListenWhileEnabled<GameEndStar>(this, &OverWinUI::CalsluteAndSaveData);
}

void OverWinUI::Clear() {
  // Nulls rewards_, which makes a later GameEndStar do nothing.
  OverPage::Clear();
  SetClaimable(false);
}

void OverWinUI::UpdatePage(const ShowOverUIEvent& event) {
  SetClaimable(true);
  Preferences::SetInt("SuccessLevel", GlobalData::levelId);
  LoadSkillDamgeList(event);
  // Must come before ShowRating and everything below it, which read levelData_ and rewards_.
  LoadAward(event.CurrentLevel);
  ShowRating(event.PlayHP);
  if (rewards_) {
    Log::Info("掉落数据:{}   data:{}  level:{}", levelData_->DropData, rewards_->EXP, event.CurrentLevel);
    EventCenter::TriggerEvent(RoleExpUpgradEvent{rewards_->EXP});
    GlobalData::RoleUpgrading();
  }
  // Outside the check for a drop, so a stage that drops nothing still records its stars.
  Lobby::TellIfNotSaved(levelData_->GiveLevelStart(event.PlayHP), kStarsNotSaved);
}

void OverWinUI::ShowRating(int wallPercent) {
  text_Wall->SetText(fmt::format("城墙完好度 {}%", wallPercent));
  for (int index = 0; const Ref<SceneObject>& star : stars) {
    // With a rate of 2, the stars at index 0 and 1 show. The index moves on only in the next
    // statement, after both uses.
    star->SetActive(index < levelData_->Rate(wallPercent));
    Flourish::PopIn(*star, 0, kRevealDelay + kStarSeconds * index++);
  }
}

/// Pays the star tier that has just been reached.
void OverWinUI::CalsluteAndSaveData() {
  // rewards_ is tested first: when it is set, levelData_ is set as well and DropData is not the
  // empty text, so the tier's row can be worked out.
  if (!rewards_ || GlobalData::CurrStarLevel <= 0) return;
  Log::Info("加载星级数据:{}  level.DropData:{}", GlobalData::CurrStarLevel, levelData_->DropData);
  // The star level serves directly as the row offset, which is why 0 is turned away above: it
  // would read the drop itself.
  const auto tier = ReadRewards(*levelData_, GlobalData::CurrStarLevel);
  Log::Info("加载星级数据11:{} data:{}", tier->ItemTwo, tier->ItemTwoCount);
  GrantFragments(ParseInt(tier->ItemTwo), ParseInt(tier->ItemTwoCount));
  Log::Info("游戏胜利-星级钻石奖励:{}", tier->Diamond);
  Pay({.coins = tier->GoldCoin, .diamonds = tier->Diamond});
}

void OverWinUI::SetClaimable(bool isClaimable) {
  // A change of state in either direction also drops the ad request, so one made for an earlier
  // state is not kept.
  rewardAd_.Drop();
  btn_ReceiveAward->SetInteractable(isClaimable);
  btn_DoubleAward->SetInteractable(isClaimable);
}

void OverWinUI::DoubleAward() {
  rewardAd_.LoadReward({this, [this] { ReceiveAward(2); }});
}

Task<> OverWinUI::ReceiveAward(int times) {
  // Both buttons go dead before the first wait, so a second click cannot claim again while the
  // save is running.
  SetClaimable(false);
  const int next = GlobalData::levelId + 1;
  // Progress only rises. Winning stage 3 with currLevel at 7 leaves 7; winning stage 7 stores 8.
  if (Preferences::GetInt("currLevel", 1) < next) Preferences::SetInt("currLevel", next);
  if (rewards_) co_await Credit(times);
  PlayOwnSound(Object());
  // Starts once the credit has finished, or at once for a stage without a drop.
  StartRoutine(SetMiNi());
}

Task<> OverWinUI::Credit(int times) {
  // Saturating, so that doubling a huge amount stops at the type's limit and does not wrap round
  // to a negative one.
  Amounts drop{.coins = SaturatingMultiply(rewards_->GoldCoin, times),
               .diamonds = SaturatingMultiply(rewards_->Diamond, times)};
  for (const auto& [id, count] : propDic_) drop.items[id] = SaturatingMultiply(count, times);
  // Stays empty if the grant below throws; the coins, diamonds and items are then still paid.
  std::optional<Task<>> chips;
  // Has to run before `drop` is moved into Pay, since it reads the same items.
  Guarded([&] { chips = GrantChipsAndFragments(drop.items); });
  Log::Info("游戏胜利领取奖励:{}", drop.diamonds);
  const Task<> paid = Pay(std::move(drop));
  if (chips) co_await Lobby::TellIfNotSaved(*chips, Lobby::kChipsNotSaved);
  // Both saves are waited for before the claim goes on to leave the page.
  co_await paid;
}

/// Returns to a level select that shows the new stars and the stage that has opened.
Routine OverWinUI::SetMiNi() {
  // Each step waits for the one before: the old entries are cleared, the list is built anew, and
  // the lobby state is entered last.
  LevelUI->SetPageStatus();
  co_await LevelUI->clearObj();
  co_await LevelUI->OnLevelUIInit();
  EventCenter::TriggerEvent<EnterLevelStateEvent>();
}

void OverLoseUI::OnEnable() {
  // The empty braces mean no tab: the tavern is entered and no equipment tab is opened.
  ClickWhileEnabled(*btn_GetEquip, this, [] { LeaveLostBattle<EnterTavernStateEvent>({}); });
  ClickWhileEnabled(*btn_Skill, this, [] { LeaveLostBattle<EnterEquipmentStateEvent>(EquipmentTab::Skills); });
  ClickWhileEnabled(*btn_Team, this, [] { LeaveLostBattle<EnterEquipmentStateEvent>(EquipmentTab::Team); });
  ClickWhileEnabled(*btn, this, [] { LeaveLostBattle<EnterLevelStateEvent>(EquipmentTab::Team); });
}

void OverLoseUI::UpdatePag(const ShowOverUIEvent& event) {
  Log::Info("失败的时候-重新加载技能统计列表:{}", event.AttNumber.size());
  LoadSkillDamgeList(event);
  // Written in both cases, so that an ordinary defeat wipes the line left by an endless run.
  text_Endless->SetText(GlobalData::IsEndLess ? fmt::format("本次坚守到第 {} 波", GlobalData::EndLessCount) : "");
  if (!GlobalData::IsEndLess) LoadAward(event.CurrentLevel);
}
