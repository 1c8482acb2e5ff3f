/*
 * Fills one weapon's card and keeps its progress bar in step with the wallet. `InitializeUI`
 * writes the fixed parts and loads the weapon's rows into `list`, from which `ShowProgress` finds
 * the next step and its price. An upgrade event runs `ShowProgress` again, and the card's button
 * hands the weapon to the information page.
 */
#include "ui/lobby/skill_data_ui.h"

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
#include "ui/lobby/skill_info_ui.h"
#include "ui/lobby/skill_ui.h"
#include "ui/lobby/user_info_ui.h"
#include "ui/lobby/weapon_levels.h"

REGISTER_CLASS(SkillDataUI);

namespace {

constexpr char kNoItem[] = "无需材料";

}  // namespace

using WeaponLevels::AttributeColour;
using WeaponLevels::FreshCopy;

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
    // Replaces the level text and colours set above, so it has to come after them. A locked weapon
    // with an `UnlockLevel` of 5 reads "等级5解锁".
    text_lv->SetText(fmt::format("等级{}解锁", skillData->UnlockLevel));
    img_icon->color = Lobby::kGreyedOut;
    for (Text* text : {text_name.Get(), text_lv.Get(), text_type.Get()}) text->SetColor(Lobby::kGreyedOut);
  }
  // Loaded before `ShowProgress`, which looks for the next step in it.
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
  // At the top level the price is empty as well, so this also hides the picture there.
  img_prop->Object().SetActive(!price.items.empty());
  if (!next) return label.SetText(Lobby::kAtMaximum);
  if (price.items.empty()) return label.SetText(kNoItem);
  // The label has room for one item, the first of the price: 3 held of 5 needed reads "3/5".
  const auto& [item, need] = *price.items.begin();
  label.SetText(fmt::format("{}/{}", GameCurrency::Live().GetPropCount(item), need));
  const auto found = Lobby::FindItem(item);
  Lobby::SetSprite(*img_prop, found ? found->TexturePath : "");
}

// Every change of the items may move the bar, down as well as up.
void SkillDataUI::reflash(const SkillUprageEvent&) {
  // The card listens from the moment it is enabled, which can be before it has been given a
  // weapon.
  if (skillData) ShowProgress();
}

void SkillDataUI::OpenSkillInfoPage() {
  if (!SkillInfoUI::instance || !skillData) return;
  // Passes a copy fetched now by id, since the card's own record dates from `InitializeUI`. The
  // page ignores a null one.
  SkillInfoUI::instance->InitializeUI(FreshCopy(skillData->ID));
}
