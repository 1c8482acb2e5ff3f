/*
 * Draws the tavern tab and opens its two chest screens. Showing the tab redraws the badges from
 * the current counts, and the stamina pop-up asks for its own badge again after a count changes.
 */
#include "ui/lobby/tavern_ui.h"

#include "config/game_currency.h"
#include "engine/core/log.h"

REGISTER_CLASS(TavernUI)
    .Method("OnTreasure1Click", &TavernUI::OnTreasure1Click)
    .Method("OnTreasure2Click", &TavernUI::OnTreasure2Click);

namespace {

using Type = TreasureChestUI::Type;
using Tier = TreasureChestUI::Tier;

void ShowBadge(Text& label, SceneObject& diamond, bool isFree, std::string_view price) {
  label.SetText(isFree ? TreasureChestUI::kFreeLabel : price);
  diamond.SetActive(!isFree);
}

// A chest has one badge for both tiers, so a free draw in either makes it read as free.
bool HasAnyFreeDraw(Type type) {
  return TreasureChestUI::HasFreeDraw(type, Tier::Normal) || TreasureChestUI::HasFreeDraw(type, Tier::Premium);
}

}  // namespace

void TavernUI::OnEnable() {
  // Gives both chests their way back to this tab.
  treasureChest1UI->tavernUI = treasureChest2UI->tavernUI = *this;
  EventCenter::ListenWhileEnabled<ShowTavernUIEvent>(this, &TavernUI::OnShowTavernUI);
}

void TavernUI::OnShowTavernUI(const ShowTavernUIEvent& event) {
  backPack->SetShown(event.IsOn);
  // Both chest screens are closed on entering as well as on leaving, so the tab opens on its
  // entries.
  treasureChest1UI->Hide();
  treasureChest2UI->Hide();
  if (!event.IsOn) return;
  InitIcon();
  InitApIcon();
}

void TavernUI::OnTreasure1Click() { treasureChest1UI->Show(); }
void TavernUI::OnTreasure2Click() { treasureChest2UI->Show(); }

void TavernUI::InitIcon() {
  ShowBadge(*text, *diaIcon, HasAnyFreeDraw(Type::Equipment), "50");
  ShowBadge(*text1, *diaIcon1, HasAnyFreeDraw(Type::Deputy), "100");
}

void TavernUI::InitApIcon() {
  const int ApCount = GameCurrency::GetCount("videoCount");
  Log::Info("看广告获取体力剩余次数:{}", ApCount);
  ShowBadge(*text2, *diaIcon2, ApCount > 0, "50");
}
