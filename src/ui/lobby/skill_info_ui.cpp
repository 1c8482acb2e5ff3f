/*
 * Shows one weapon with the gains, effects and price of its next level, and carries out the paid
 * break to that level. `InitializeUI` and `ReloadPage` take a record, key the weapon's rows by the
 * level they lead to, pick `next` and redraw the page from these. A break works from the cached
 * record instead: it pays, then `SaveLevel` stores the level or takes the change back. Afterwards
 * the weapon list and this page are loaded again, so that they show what was kept.
 */
#include "ui/lobby/skill_info_ui.h"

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
#include "ui/lobby/skill_ui.h"
#include "ui/lobby/user_info_ui.h"
#include "ui/lobby/weapon_levels.h"

REGISTER_CLASS(SkillInfoUI);

namespace {

constexpr char kNotSaved[] = "保存失败，已退还";

// A value below 0 is shown as "0", so -1 never reaches the page as a figure.
std::string NonNegative(float value) { return value < 0 ? "0" : WeaponLevels::Figure(value); }

void ShowTip(const std::string& text) {
  if (UserInfoUI::instance) UserInfoUI::instance->ShowTips(text);
}

/// Waits for one save and says whether it was stored.
Task<bool> Saved(Task<> save, std::string_view what) {
  return Lobby::AwaitSaved(std::move(save), fmt::format("武器升级保存{}失败:", what));
}

/// The break after its payment: the level is applied and saved, or else the weapon and the upgrade that it changes
/// are put back as they were, in the cache and on disk, and the price is refunded. No transaction spans the wallet,
/// the lists and "SkillValidation.xlsx", so the take-back is written out here.
Task<bool> SaveLevel(Task<> payment, SkillUpgrading level, Amounts price) {
  if (!co_await Saved(std::move(payment), "钱包")) co_return false;  // the payment took itself back

  const auto weapon = GlobalCacheData::GetAllBasicSkillData().ValueOr(level.BasicSkill);
  if (!weapon) co_return false;
  // A copy of the whole record, taken before the level is saved. `weapon` points into the cache,
  // so a second pointer would show the changed values and leave nothing to go back to.
  const Skill before = *weapon;
  // An upgrade takes part only if the row names one above 0 and the upgrades list is whole.
  // Otherwise `upgrade` is null, and the take-back neither changes nor saves that list.
  const auto upgrade =
      level.AdvancedSkillChangeEffect > 0 && GlobalCacheData::IsWhole(GlobalCacheData::SavedList::Upgrades)
          ? GlobalCacheData::GetAllAdvanceSkill().ValueOr(std::to_string(level.AdvancedSkillChangeEffect))
          : nullptr;
  const std::optional<AdvanceSkillBase> upgradeBefore = upgrade ? std::optional(*upgrade) : std::nullopt;

  if (co_await Saved(GameControl::SetSkillDataInExcel(level), "等级")) co_return true;

  // A list that was saved before the failure must not keep the level either.
  *weapon = before;
  if (upgrade) *upgrade = *upgradeBefore;
  co_await Saved(GlobalCacheData::Save(GlobalCacheData::SavedList::Skills), "撤回");
  if (upgrade) co_await Saved(GlobalCacheData::Save(GlobalCacheData::SavedList::Upgrades), "撤回");
  // The results of the take-back's saves are not tested, so the refund is tried even when a list
  // could not be written.
  co_await Saved(GameCurrency::Live().Grant(std::move(price)), "退还");
  co_return false;
}

}  // namespace

using WeaponLevels::AttributeColour;
using WeaponLevels::Figure;
using WeaponLevels::FreshCopy;

// The information page.

void SkillInfoUI::OnEnable() {
  // Cards reach the page through `instance`, and their press does nothing while it is empty.
  instance = *this;
  ClickWhileEnabled(*btn_Break, this, &SkillInfoUI::BreakSkillLevel);
}

void SkillInfoUI::InitializeUI(std::shared_ptr<Skill> skill) {
  if (!skill) return;
  skillData = std::move(skill);
  GetSkillUpgradingData();
  UpdatePage();
  ShowPage(true);
}

void SkillInfoUI::ReloadPage(int skillID) {
  // Unlike `InitializeUI` this does not open the page, so one that was closed during a break stays
  // closed. If no copy is found, the page keeps what it shows.
  if (const auto fresh = FreshCopy(skillID)) {
    skillData = fresh;
    GetSkillUpgradingData();
    UpdatePage();
  }
}

void SkillInfoUI::GetSkillUpgradingData() {
  // `try_emplace` keeps a row that is already there, so rows of the weapon shown before must go
  // first. Of two rows for the same level, the first one counts.
  skillUpgradings.clear();
  for (const SkillUpgrading& row : WeaponLevels::RowsOf(skillData->ID))
    skillUpgradings.try_emplace(row.PostUpgradeLevel, row);
  // Searches the map just filled, so it has to follow the loop.
  next = GetNextLevelUpgrading(skillData->FoundationGrade);
}

std::optional<SkillUpgrading> SkillInfoUI::GetNextLevelUpgrading(int level) const {
  // Rows are keyed by the level they lead to: at level 4 this looks for 5. No such row means the
  // top level, and the empty result hides the break button and the costs.
  const auto found = skillUpgradings.find(level + 1);
  if (found == skillUpgradings.end()) return std::nullopt;
  return found->second;
}

void SkillInfoUI::UpdatePage() {
  const Skill& skill = *skillData;
  Lobby::SetSprite(*img_SkillIcon, skill.TexturePath);
  text_title->SetText(skill.Name);
  text_SkillName->SetText(skill.Name);
  text_SkillLevel->SetText(fmt::format("LV.{}", skill.FoundationGrade));
  text_SkillType->SetText(QueryTypeName::GetDamageAtfloattribute(skill.DamageAtfloattribute));
  text_SkillType->SetColor(AttributeColour(skill.DamageAtfloattribute));
  _level = skill.UnlockLevel;
  text_SkillDes->SetText(skill.Description);
  text_DamageValue->SetText(std::to_string(skill.DamageValue));
  text_RangeInjury->SetText(NonNegative(skill.RangeInjury));
  text_SkillCoolDown->SetText(Figure(skill.SkillCooldown));
  text_SkillRange->SetText(NonNegative(skill.SkillRange));

  const bool isUnlocked = WeaponLevels::IsUnlocked(skill);
  // The break button and the state line take turns: exactly one of them is on. Being locked is
  // tested first for the words, so a locked weapon without a next level still reads as locked.
  btn_BreakGa->SetActive(isUnlocked && next);
  text_State->Object().SetActive(!isUnlocked || !next);
  text_State->SetText(!isUnlocked ? fmt::format("队长{}级解锁", _level) : Lobby::kAtMaximum);
  ShowGains();
  ShowUpgradeLines();
  ShowCosts();
}

// Every gain is written anew, so that none shows what another level or weapon added.
void SkillInfoUI::ShowGains() {
  // The column comes as a pointer to member, so one test of `next` serves each float gain. Without
  // a next level the text is empty.
  const auto gain = [this](float SkillUpgrading::*column) { return next ? WeaponLevels::GainText(*next.*column) : ""; };
  // Whole-number columns have another pointer type and need a lambda of their own, which converts
  // the value for `GainText`.
  const auto intGain = [this](int SkillUpgrading::*column) {
    return next ? WeaponLevels::GainText(static_cast<float>(*next.*column)) : "";
  };
  text_UpDamageValue->SetText(intGain(&SkillUpgrading::Damage));
  text_UpSkillRange->SetText(gain(&SkillUpgrading::DamageRange));
  text_Uptext_RangeInjury->SetText(intGain(&SkillUpgrading::RangeDamageValue));
  text_UpSkillCoolDown->SetText(gain(&SkillUpgrading::Cooling));
}

void SkillInfoUI::ShowUpgradeLines() {
  Lobby::ClearChildren(*content_AdvancedSkill);
  for (const auto& [level, row] : skillUpgradings) {
    // One row can give up to three lines, one for each of these columns that is filled, all with
    // the row's level and description. At level 5 the rows for 5 and below are passed as reached,
    // and the row for 6 is not.
    for (const int id : {row.AdvancedSkillChangeEffect, row.EffectiveEffect, row.UnlockAdvance}) {
      if (id == kEmptyCell) continue;
      Lobby::AddChild(*content_AdvancedSkill, PrefabUtility::GetUIAdvancedSkillData())
          .Require<AdvancedSkillDataUI>()
          .InitializeUI(skillData->FoundationGrade >= row.PostUpgradeLevel, row.PostUpgradeLevel, row.EffectDescription,
                        id);
    }
  }
}

// The top level leaves the whole cost row hidden and empty; a step without an item hides its item part.
void SkillInfoUI::ShowCosts() {
  for (Text* text : {text_CurCoin.Get(), text_NeedCoin.Get(), text_CurProp.Get(), text_NeedProp.Get()}) {
    text->SetText("");
  }
  img_PopTexture->sprite = {};
  costRow->SetActive(next.has_value());
  if (!next) return Log::Info("{}已满级", skillData->Name);
  const GameCurrency& wallet = GameCurrency::Live();
  const Amounts price = Lobby::PriceOf(*next);
  text_CurCoin->SetText(std::to_string(wallet.Coin));
  text_NeedCoin->SetText(fmt::format("/{}", price.coins));
  // Holding exactly the price counts as enough: 300 coins for a price of 300.
  text_CurCoin->SetColor(Lobby::Enough(wallet.Coin >= price.coins));
  costProp->SetActive(!price.items.empty());
  if (price.items.empty()) return;
  // Only the first item of the price is shown, as on the weapon's card.
  const auto& [item, need] = *price.items.begin();
  const int owned = wallet.GetPropCount(item);
  text_CurProp->SetText(std::to_string(owned));
  text_NeedProp->SetText(fmt::format("/{}", need));
  text_CurProp->SetColor(Lobby::Enough(owned >= need));
  const auto found = Lobby::FindItem(item);
  // An item that is not found or has no picture leaves the sprite empty, as it was cleared above.
  if (found && found->TexturePath != kEmptyCellText) Lobby::SetSprite(*img_PopTexture, found->TexturePath);
}

Task<> SkillInfoUI::BreakSkillLevel() {
  if (isBreaking_ || !skillData) co_return;
  // From the cached record at the press: the page may have been filled before another break or a reload.
  const int id = skillData->ID;
  const auto weapon = GlobalCacheData::GetAllBasicSkillData().ValueOr(id);
  if (!weapon || !WeaponLevels::IsUnlocked(*weapon)) co_return;
  const auto level = WeaponLevels::NextOf(WeaponLevels::RowsOf(id), weapon->FoundationGrade);
  if (!level) co_return;
  const Amounts price = Lobby::PriceOf(*level);
  auto payment = GameCurrency::Live().TryPay(price);
  if (!payment) co_return;

  // Nothing waits between the test of this flag at the top and this line, so the task cannot be
  // suspended with a payment begun and the flag still clear.
  isBreaking_ = true;
  btn_Break->SetInteractable(false);
  // The page can be destroyed while the save is awaited. This reference lives in the task and is
  // empty by then, so no member may be touched after the wait until it has been tested.
  const Ref<SkillInfoUI> self(*this);
  // The price goes along as a copy, because `SaveLevel` grants it back if the level cannot be
  // stored.
  const bool isSaved = co_await SaveLevel(std::move(*payment), *level, price);
  if (!self) co_return;
  isBreaking_ = false;
  btn_Break->SetInteractable(true);
  if (!isSaved) ShowTip(kNotSaved);
  // Both reloads also run after a failure, as the take-back changes the cached weapon and the
  // wallet too.
  if (SkillUI::instance) SkillUI::instance->LoadPage();
  // Another weapon may have been opened during the wait, so this asks which one is shown now and
  // does not use `id`.
  ReloadPage(ShownSkill());
}
