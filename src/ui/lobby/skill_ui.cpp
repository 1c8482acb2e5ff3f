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
#include "ui/lobby/lobby_widgets.h"
#include "ui/lobby/user_info_ui.h"

REGISTER_CLASS(SkillUI);
REGISTER_CLASS(SkillDataUI);
REGISTER_CLASS(SkillInfoUI);
REGISTER_CLASS(AdvancedSkillDataUI);
REGISTER_CLASS(AdvancedSkillInfo);

namespace {

/// Ids above this are assistants', chains and ultimates.
constexpr int kLastWeapon = 100;
constexpr char kNoItem[] = "无需材料";
constexpr char kNotSaved[] = "保存失败，已退还";

/// The palette's colour of each damage attribute, 1 to 6.
constexpr std::array<const char*, 6> kAttributeColours = {"damage-bullet",   "damage-blast",   "damage-chemical",
                                                          "damage-electric", "damage-machine", "damage-air"};

Color AttributeColour(int attribute) {
  if (attribute < 1 || attribute > std::ssize(kAttributeColours)) return ParseColor("text");
  return ParseColor(kAttributeColours[attribute - 1]);
}

/// Floats in their shortest form; a negative range reads as none.
std::string Figure(float value) { return fmt::format("{}", value); }
std::string NonNegative(float value) { return value < 0 ? "0" : Figure(value); }

std::shared_ptr<Skill> FreshCopy(int id) { return GlobalCacheData::GetBasicsSkillData<Skill>(id, false); }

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
  const Skill before = *weapon;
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
  co_await Saved(GameCurrency::Live().Grant(std::move(price)), "退还");
  co_return false;
}

}  // namespace

namespace WeaponLevels {

std::vector<SkillUpgrading> RowsOf(int weaponId) {
  std::vector<SkillUpgrading> rows;
  for (const RowText& row : ExcelUtility::GetAllSkillUpgradingInExcel(weaponId)) {
    const auto level = ClassFactory::CreateClass<SkillUpgrading>(row);
    if (level->BasicSkill == weaponId) rows.push_back(*level);
  }
  return rows;
}

std::optional<SkillUpgrading> NextOf(const std::vector<SkillUpgrading>& rows, int grade) {
  for (const SkillUpgrading& row : rows) {
    if (row.PostUpgradeLevel == grade + 1) return row;
  }
  return std::nullopt;
}

bool IsUnlocked(const Skill& weapon) { return Preferences::GetInt("RoleLevel", 1) >= weapon.UnlockLevel; }

float ItemShare(const std::optional<SkillUpgrading>& next) {
  if (!next) return 0;
  const Amounts price = Lobby::PriceOf(*next);
  if (price.items.empty()) return 1;
  const auto& [item, need] = *price.items.begin();
  const float share = static_cast<float>(GameCurrency::Live().GetPropCount(item)) / static_cast<float>(need);
  return std::clamp(share, 0.0f, 1.0f);
}

std::string GainText(float gain) { return gain > 0 ? "+" + Figure(gain) : ""; }

}  // namespace WeaponLevels

// The list.

void SkillUI::OnEnable() {
  instance = *this;
  LoadPage();
}

void SkillUI::LoadPage() {
  Lobby::ClearChildren(*skillContent);
  for (const auto& [id, row] : GlobalCacheData::GetAllBasicSkillData()) {
    if (id > kLastWeapon) continue;
    Lobby::AddChild(*skillContent, PrefabUtility::GetUISkillDataPrefab())
        .Require<SkillDataUI>()
        .InitializeUI(FreshCopy(id));
  }
}

// A card.

void SkillDataUI::OnEnable() {
  EventCenter::ListenWhileEnabled<SkillUprageEvent>(this, &SkillDataUI::reflash);
  ClickWhileEnabled(*btn_openPage, this, &SkillDataUI::OpenSkillInfoPage);
}

void SkillDataUI::InitializeUI(std::shared_ptr<Skill> skill) {
  skillData = std::move(skill);
  Object().SetName(fmt::format("Weapon{}", skillData->ID));
  Lobby::SetSprite(*img_icon, skillData->TexturePath);
  text_name->SetText(skillData->Name);
  text_type->SetText(QueryTypeName::GetDamageAtfloattribute(skillData->DamageAtfloattribute));
  text_type->SetColor(AttributeColour(skillData->DamageAtfloattribute));
  text_lv->SetText(fmt::format("等级{}", skillData->FoundationGrade));
  if (!WeaponLevels::IsUnlocked(*skillData)) {
    text_lv->SetText(fmt::format("等级{}解锁", skillData->UnlockLevel));
    img_icon->color = Lobby::kGreyedOut;
    for (Text* text : {text_name.Get(), text_lv.Get(), text_type.Get()}) text->SetColor(Lobby::kGreyedOut);
  }
  list = WeaponLevels::RowsOf(skillData->ID);
  ShowProgress();
}

float SkillDataUI::GetlvUpProgress(const Skill& skill) {
  return WeaponLevels::ItemShare(WeaponLevels::NextOf(list, skill.FoundationGrade));
}

void SkillDataUI::ShowProgress() {
  const auto next = WeaponLevels::NextOf(list, skillData->FoundationGrade);
  slider_lvUpProgress->SetValueWithoutNotice(GetlvUpProgress(*skillData));
  Text& label = slider_lvUpProgress->Object().RequireChild("Text").Require<Text>();
  const Amounts price = next ? Lobby::PriceOf(*next) : Amounts{};
  img_prop->Object().SetActive(!price.items.empty());
  if (!next) return label.SetText(Lobby::kAtMaximum);
  if (price.items.empty()) return label.SetText(kNoItem);
  const auto& [item, need] = *price.items.begin();
  label.SetText(fmt::format("{}/{}", GameCurrency::Live().GetPropCount(item), need));
  const auto found = Lobby::FindItem(item);
  Lobby::SetSprite(*img_prop, found ? found->TexturePath : "");
}

// Every change of the items may move the bar, down as well as up.
void SkillDataUI::reflash(const SkillUprageEvent&) {
  if (skillData) ShowProgress();
}

void SkillDataUI::OpenSkillInfoPage() {
  if (!SkillInfoUI::instance || !skillData) return;
  SkillInfoUI::instance->InitializeUI(FreshCopy(skillData->ID));
}

// The information page.

void SkillInfoUI::OnEnable() {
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
  if (const auto fresh = FreshCopy(skillID)) {
    skillData = fresh;
    GetSkillUpgradingData();
    UpdatePage();
  }
}

void SkillInfoUI::GetSkillUpgradingData() {
  skillUpgradings.clear();
  for (const SkillUpgrading& row : WeaponLevels::RowsOf(skillData->ID))
    skillUpgradings.try_emplace(row.PostUpgradeLevel, row);
  next = GetNextLevelUpgrading(skillData->FoundationGrade);
}

std::optional<SkillUpgrading> SkillInfoUI::GetNextLevelUpgrading(int level) const {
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
  btn_BreakGa->SetActive(isUnlocked && next);
  text_State->Object().SetActive(!isUnlocked || !next);
  text_State->SetText(!isUnlocked ? fmt::format("队长{}级解锁", _level) : Lobby::kAtMaximum);
  ShowGains();
  ShowUpgradeLines();
  ShowCosts();
}

// Every gain is written anew, so that none shows what another level or weapon added.
void SkillInfoUI::ShowGains() {
  const auto gain = [this](float SkillUpgrading::*column) { return next ? WeaponLevels::GainText(*next.*column) : ""; };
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
  text_CurCoin->SetColor(Lobby::Enough(wallet.Coin >= price.coins));
  costProp->SetActive(!price.items.empty());
  if (price.items.empty()) return;
  const auto& [item, need] = *price.items.begin();
  const int owned = wallet.GetPropCount(item);
  text_CurProp->SetText(std::to_string(owned));
  text_NeedProp->SetText(fmt::format("/{}", need));
  text_CurProp->SetColor(Lobby::Enough(owned >= need));
  const auto found = Lobby::FindItem(item);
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

  isBreaking_ = true;
  btn_Break->SetInteractable(false);
  const Ref<SkillInfoUI> self(*this);
  const bool isSaved = co_await SaveLevel(std::move(*payment), *level, price);
  if (!self) co_return;
  isBreaking_ = false;
  btn_Break->SetInteractable(true);
  if (!isSaved) ShowTip(kNotSaved);
  if (SkillUI::instance) SkillUI::instance->LoadPage();
  ReloadPage(ShownSkill());
}

// An upgrade line.

void AdvancedSkillDataUI::OnEnable() {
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
  btn_ShowInfoGa->SetActive(GlobalCacheData::GetIdToAdvanceStrData<AdvanceSkillBase>(std::to_string(Id), false) !=
                            nullptr);
}

void AdvancedSkillDataUI::CreateAdvancedSkillInfo(int id, int needLevel, bool skillEnable) {
  Log::Info("查看进阶技能:{}  需要等级:{}", id, needLevel);
  if (!AdvancedSkillInfo::instance) return;
  AdvancedSkillInfo::instance->InitializeUI(id, needLevel, skillEnable);
  AdvancedSkillInfo::instance->ShowPage();
}

// The upgrade pop-up.

void AdvancedSkillInfo::OnEnable() {
  instance = *this;
  ClickWhileEnabled(*Close_btn, this, [this] { ShowOrClosePage(*back, false); });
}

void AdvancedSkillInfo::InitializeUI(int id, int needLevel, bool skillEnable) {
  const auto upgrade = GlobalCacheData::GetIdToAdvanceStrData<AdvanceSkillBase>(std::to_string(id), false);
  if (!upgrade) return;
  Lobby::SetSprite(*img_Icon, upgrade->TexturePath);
  text_Content->SetText(upgrade->Description);
  text_NeedLevel->SetText(std::to_string(needLevel));
  text_BaseSkillName->SetText(upgrade->Name == kEmptyCellText ? "" : upgrade->Name);
  text_NeedLevel->SetColor(skillEnable ? kWhite : ParseColor("text-bad"));
}
