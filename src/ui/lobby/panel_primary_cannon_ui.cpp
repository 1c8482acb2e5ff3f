/*
 * Lets the player browse the primary cannons, choose one and buy levels for its slots. Opening,
 * switching, choosing and a finished upgrade all go through `Refresh`, which sets `_currentIndex`;
 * the click handlers get their cannon back from it through `CurrentCannon`. `ShowSkillInfo` notes
 * the slot in `_currentLocation`, and the upgrade button buys for that slot, so the detail has to
 * be shown before it is pressed. Slot levels are kept by `GameCurrency`, while `GlobalCacheData`
 * maps cannon, slot and level to the table row of a step.
 */
#include "ui/lobby/panel_primary_cannon_ui.h"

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
#include "ui/lobby/campsite_ui.h"
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(PanelPrimaryCannonUI);

namespace {

constexpr char kTooFewMaterials[] = "升级材料不足";
constexpr char kNotSaved[] = "保存失败，材料已退还";

/// By slot. Slot 2 is titled Ⅲ and slot 3 Ⅱ, as they stand on the panel.
constexpr std::array<const char*, 6> kSlotTitles = {"核心升级",  "栏位Ⅰ升级", "栏位Ⅲ升级",
                                                    "栏位Ⅱ升级", "栏位Ⅳ升级", "栏位Ⅴ升级"};

// Without a `UserInfoUI` the tip is dropped, and the caller carries on.
void ShowTip(const std::string& text) {
  if (UserInfoUI::instance) UserInfoUI::instance->ShowTips(text);
}

// Null stands both for an id that means no step and for an id without a row. The click handlers
// take it as "at the maximum".
std::shared_ptr<SkillUpgrading> UpgradeRow(int id) {
  if (id <= 0) return nullptr;
  auto row = ClassFactory::CreateClass<SkillUpgrading>(ExcelUtility::GetSkillUpgradingInExcel(id));
  return row->ID == id ? row : nullptr;
}

/// The slot's next step; at the maximum, its last one. Empty cells read as none.
int StepForIcon(int primaryCannonId, int location, int level) {
  // A level counts the steps already bought, so it is also the index of the next one. With steps 0
  // to 2 and level 3, index 3 has no step and the search falls back to 2.
  for (int shown = level; shown >= 0; --shown) {
    const int id = GlobalCacheData::GetPrimaryCannonSkillId(primaryCannonId, location, shown);
    if (id > 0) return id;
  }
  return 0;
}

}  // namespace

using Campsite::CannonRecord;
using Campsite::FindStage;
using Campsite::ShowCannonNotices;

// The listeners are added once, at creation, so opening the panel again does not make a press
// count twice.
void PanelPrimaryCannonUI::OnCreate() {
  btnClose->onClick.Add({this, [this] { Object().SetActive(false); }});
  btnSwitchL->onClick.Add({this, [this] { Switch(-1); }});
  btnSwitchR->onClick.Add({this, [this] { Switch(1); }});
  btnSkillInfo->onClick.Add({this, [this] { objSkillInfo->SetActive(false); }});
  for (int location = 0; location < std::ssize(btnSubSkills); ++location) {
    // `location` is captured by value, so the button keeps its own slot after the loop has moved
    // on.
    btnSubSkills[location]->onClick.Add({this, [this, location] { ShowSkillInfo(location); }});
  }
  btnUpgrade->onClick.Add({this, &PanelPrimaryCannonUI::OnButtonUpgradeClick});
  btnSelect->onClick.Add({this, &PanelPrimaryCannonUI::OnButtonSelectClick});
}

void PanelPrimaryCannonUI::OnEnable() {
  // Collected at the first opening and kept. Sorting makes the switch buttons go through the
  // cannons by ascending id, whatever the order of the configuration.
  if (_sortSkillIds.empty()) {
    for (const auto& [id, levels] : GlobalCacheData::PrimaryCannonUpgradeConfig()) _sortSkillIds.push_back(id);
    std::ranges::sort(_sortSkillIds);
  }
  int cannon = GameCurrency::GetCurrentPrimaryCannon();
  // 0 means that no cannon has been chosen yet; the one with the lowest id is shown instead.
  if (cannon == 0 && !_sortSkillIds.empty()) cannon = _sortSkillIds.front();
  if (cannon == 0) return Log::Error("未能获取到主炮技能ID");
  Refresh(cannon);
  // A detail left open at the last closing may belong to another cannon than the one now shown.
  objSkillInfo->SetActive(false);
}

int PanelPrimaryCannonUI::CurrentCannon() const {
  // The index is -1 before the first `Refresh` and for a cannon that is not in the list; both give
  // 0.
  return _currentIndex >= 0 && _currentIndex < std::ssize(_sortSkillIds) ? _sortSkillIds[_currentIndex] : 0;
}

void PanelPrimaryCannonUI::Switch(int step) {
  const int index = _currentIndex + step;
  // The list does not wrap round: a step past either end changes nothing.
  if (index < 0 || index >= std::ssize(_sortSkillIds)) return;
  // The detail belongs to the cannon it was opened for: its button must not buy a slot of the next one.
  objSkillInfo->SetActive(false);
  Refresh(_sortSkillIds[index]);
}

void PanelPrimaryCannonUI::Refresh(int primaryCannonId) {
  const auto cannon = CannonRecord(primaryCannonId);
  // An unknown id leaves the panel, and the index that the click handlers rely on, as they were.
  if (!cannon) return;
  const auto found = std::ranges::find(_sortSkillIds, primaryCannonId);
  _currentIndex = found == _sortSkillIds.end() ? -1 : static_cast<int>(found - _sortSkillIds.begin());
  btnSwitchL->Object().SetActive(_currentIndex > 0);
  // With three cannons, index 0 shows only the right button, 1 shows both and 2 only the left.
  // `std::ssize` is signed, so an empty list gives -1 here instead of wrapping to a huge number.
  btnSwitchR->Object().SetActive(_currentIndex < std::ssize(_sortSkillIds) - 1);
  btnSelect->Object().SetActive(primaryCannonId != GameCurrency::GetCurrentPrimaryCannon());

  imgIcon->sprite =
      UIObjectUtility::GetSpriteInTexture(fmt::format("Testure/ui/Campsite/ui_baolei_{}", primaryCannonId));
  txtTitle->SetText(cannon->Name);
  txtDesc->SetText(cannon->Description);

  const bool isUnlocked = CampsiteUI::IsUnlocked(*cannon);
  objSkills->SetActive(isUnlocked);
  objUnlockInfo->SetActive(!isUnlocked);
  // Leaves before the lines that store the ultimate, so looking at a locked cannon does not equip
  // it.
  if (!isUnlocked) return ShowCondition(*cannon);

  ShowSlots(primaryCannonId);
  // The preference and the global are both written before the event, so its listeners already find
  // the new cannon.
  Preferences::SetInt("GreateSkillId", cannon->ID);
  GlobalData::GreateSkillId = cannon->ID;
  EventCenter::TriggerEvent<MasterStrokeEvent>();
}

void PanelPrimaryCannonUI::ShowSlots(int primaryCannonId) {
  const auto* levels = GlobalCacheData::PrimaryCannonUpgradeConfig().Find(primaryCannonId);
  // The number of slots is read from the cannon's first row. Without rows it is 0, and the loop
  // below hides all the slot buttons.
  const int slots = levels && !levels->empty() ? levels->front()->NumberOfColumn : 0;
  // Any other number of slots leaves the buttons where they stand.
  const std::vector<Vec2>* positions = slots == 4   ? &location4Pos
                                       : slots == 5 ? &location5Pos
                                       : slots == 6 ? &location6Pos
                                                    : nullptr;
  for (int location = 0; location < std::ssize(btnSubSkills); ++location) {
    SceneObject& slot = btnSubSkills[location]->Object();
    slot.SetActive(location < slots);
    if (location >= slots) continue;
    if (positions && location < std::ssize(*positions)) {
      const Vec2 at = (*positions)[location];
      slot.SetLocalPosition({at.x, at.y, 0});
    }
    const int level = GameCurrency::GetPrimaryCannonLocationLevel(primaryCannonId, location);
    if (const Ref<SceneObject> icon = slot.FindChild("ImgIcon")) {
      // The icon is that of the item the next step costs, or at the maximum the item of the last
      // step.
      const auto step = UpgradeRow(StepForIcon(primaryCannonId, location, level));
      const auto item = step ? Lobby::FindItem(step->CostItemTypes) : nullptr;
      Lobby::SetSprite(icon->Require<Image>(), item ? item->TexturePath : "");
    }
    if (const Ref<SceneObject> text = slot.FindChild("TxtLevel")) {
      text->Require<Text>().SetText(fmt::format("Lv{}", level));
    }
  }
}

void PanelPrimaryCannonUI::ShowCondition(const Skill& cannon) {
  // A stage of 0 means that the captain's level is the only condition.
  if (cannon.UnlockStages == 0) return txtCondition->SetText(fmt::format("队长{}级", cannon.UnlockLevel));
  if (const auto stage = FindStage(cannon.UnlockStages)) {
    txtCondition->SetText(
        fmt::format("队长{}级\n{}-{}通关", cannon.UnlockLevel, stage->chapter, stage->stagesInChapter));
  }
}

void PanelPrimaryCannonUI::ShowSkillInfo(int location) {
  const int cannon = CurrentCannon();
  const int level = GameCurrency::GetPrimaryCannonLocationLevel(cannon, location);
  const int id = GlobalCacheData::GetPrimaryCannonSkillId(cannon, location, level);
  const auto next = UpgradeRow(id);
  // Leaves before the detail is touched, so a slot at its maximum does not replace the slot noted
  // for the upgrade button.
  if (!next) {
    Log::Info("主炮栏位已满级");
    return ShowTip(Lobby::kAtMaximum);
  }
  Log::Info("click index = {}, id={},lv={}", location, id, level);
  if (location >= 0 && location < std::ssize(kSlotTitles)) txt_tit->SetText(kSlotTitles[location]);

  const GameCurrency& wallet = GameCurrency::Live();
  const Amounts price = Lobby::PriceOf(*next);
  const bool needsItem = !price.items.empty();
  // `needsItem` follows the rule of `PriceOf`, so what is shown matches what the upgrade will
  // charge.
  const int owned = needsItem ? wallet.GetPropCount(next->CostItemTypes) : 0;
  Log::Info("拥有道具{}个数:{}", next->CostItemTypes, owned);

  // The effect in force comes from the step bought last, one below the level. At level 2 that is
  // step 1, and step 2 is the one on offer; at level 0 there is none.
  const auto current =
      level > 0 ? UpgradeRow(GlobalCacheData::GetPrimaryCannonSkillId(cannon, location, level - 1)) : nullptr;
  txtCurrEffect->SetText(current ? "当前效果：" + current->EffectDescription : "当前效果：无");
  txtNextEffect->SetText("进阶效果：" + next->EffectDescription);

  imgCostIcon->Object().SetActive(needsItem);
  txtCostItemCount->Object().SetActive(needsItem);
  if (needsItem) {
    txtCostItemCount->SetText(fmt::format("{}/{}", owned, next->ConsumedNumber));
    // Owning 4 of 5 is drawn as too few, 5 of 5 as enough.
    txtCostItemCount->SetColor(Lobby::Enough(owned >= next->ConsumedNumber));
    const auto item = Lobby::FindItem(next->CostItemTypes);
    Lobby::SetSprite(*imgCostIcon, item ? item->TexturePath : "");
  }
  txtCostCoinCount->SetText(fmt::format("{}/{}", price.coins, wallet.Coin));
  txtCostCoinCount->SetColor(Lobby::Enough(wallet.Coin >= price.coins));

  _currentLocation = location;
  objSkillInfo->SetActive(true);
}

Task<> PanelPrimaryCannonUI::OnButtonUpgradeClick() {
  co_await EndsWith(*this);
  // A press during a running save is ignored, so one level is not paid for twice.
  if (isUpgrading_) co_return;
  // Copied before the wait: the player may switch cannons or open another slot during the save,
  // and the steps after it must still concern the slot that was paid for.
  const int cannon = CurrentCannon();
  const int location = _currentLocation;
  const int level = GameCurrency::GetPrimaryCannonLocationLevel(cannon, location);
  // Looked up again instead of taken from the detail, so the price belongs to the level held at
  // the press.
  const auto next = UpgradeRow(GlobalCacheData::GetPrimaryCannonSkillId(cannon, location, level));
  if (!next) {
    Log::Info("主炮栏位已满级");
    co_return ShowTip(Lobby::kAtMaximum);
  }
  GameCurrency& wallet = GameCurrency::Live();
  auto payment = wallet.TryPay(Lobby::PriceOf(*next));
  // An empty result means that the wallet cannot cover the price; the level has not been touched
  // yet.
  if (!payment) {
    Log::Info("主炮升级材料不足");
    co_return ShowTip(kTooFewMaterials);
  }
  // Stored with the payment, so that a quit during the save keeps both; a failed save takes both back.
  GameCurrency::SetPrimaryCannonLocationLevel(cannon, location, level + 1);
  isUpgrading_ = true;
  btnUpgrade->SetInteractable(false);
  const bool isSaved = co_await Lobby::AwaitSaved(std::move(*payment), "主炮升级保存失败:");
  if (!isSaved) GameCurrency::SetPrimaryCannonLocationLevel(cannon, location, level);
  // Released before the early returns below, which would otherwise leave the button locked.
  isUpgrading_ = false;
  btnUpgrade->SetInteractable(true);
  if (!isSaved) co_return ShowTip(kNotSaved);
  // The player has moved on to another cannon, and refreshing would pull the panel back. The new
  // level appears when this cannon is shown again.
  if (cannon != CurrentCannon()) co_return;
  Refresh(cannon);
  // Asks for the step after the one just bought. With steps 0 to 2, buying at level 2 leads to
  // level 3, which has none, so the detail closes.
  if (GlobalCacheData::GetPrimaryCannonSkillId(cannon, location, level + 1) > 0) {
    ShowSkillInfo(location);
  } else {
    objSkillInfo->SetActive(false);
    ShowTip(Lobby::kAtMaximum);
  }
}

void PanelPrimaryCannonUI::OnButtonSelectClick() {
  const int cannon = CurrentCannon();
  // Stored before `Refresh`, which compares with the chosen cannon to hide the select button.
  GameCurrency::SetCurrentPrimaryCannon(cannon);
  Refresh(cannon);
  ShowCannonNotices(false);
}
