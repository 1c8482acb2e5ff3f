/*
 * Turns prices, grants and table items into the cells that lobby lists show, and wraps wallet
 * saves so that a failure is reported. Amounts become a list of `Goods` in `GoodsOf`, which looks
 * up the items' rows; `ShowCells` then lays that list out under a parent, and `FillCell` writes
 * one entry into one cell. Nothing is kept between calls: the scene objects passed in hold the
 * result.
 */
#include "ui/lobby/lobby_widgets.h"

#include "config/global_const_data.h"
#include "config/records/upgrading.h"
#include "config/table_readers.h"
#include "engine/core/log.h"
#include "engine/data/palette.h"
#include "engine/scene/template.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources.h"
#include "framework/ui_mgr.h"

namespace Lobby {
namespace {

constexpr int kBestQuality = 7;

// Removes from the back, so the children that stay keep their index. The loop reads the count
// afresh, so it relies on `DestroyNow` detaching the child at once; a deferred destruction would
// never let it end.
void KeepFirstChildren(SceneObject& parent, int count) {
  while (parent.ChildCount() > count) parent.Child(parent.ChildCount() - 1).DestroyNow();
}

}  // namespace

void ClearChildren(SceneObject& parent) { KeepFirstChildren(parent, 0); }

SceneObject& AddChild(SceneObject& parent, std::string_view path) {
  return *Instantiate(Assets::Require<Template>(path), parent);
}

SceneObject& AddChild(SceneObject& parent, const Asset<Template>& source) {
  if (!source) throw Error("there is no template for the children of {}", parent.Name());
  return *Instantiate(source, parent);
}

void SetSprite(Image& image, std::string_view path) { image.sprite = UIObjectUtility::GetSpriteInTexture(path); }

Color Enough(bool isEnough) { return ParseColor(isEnough ? "text-good" : "text-bad"); }

std::string QualitySlot(int quality) {
  // A quality of 0 gives "slot_1" and one of 9 gives "slot_7".
  return fmt::format("Testure/ui/kit/slot_{}", std::clamp(quality, 1, kBestQuality));
}

std::shared_ptr<BasicsProperty> FindItem(int id) {
  if (id < 0) return nullptr;
  const auto item = ClassFactory::CreateClass<BasicsProperty>(ExcelUtility::GetPropertyDataInExcel(id));
  // A record counts only if it carries the id that was asked for.
  return item->ID == id ? item : nullptr;
}

std::optional<Goods> GoodsOfItem(int id, int count) {
  // The count is tested first, so nothing is looked up for an item that would not be shown.
  const auto item = count > 0 ? FindItem(id) : nullptr;
  if (!item) return std::nullopt;
  return Goods{item->TexturePath, std::to_string(count), item->Quality, item->Name};
}

std::vector<Goods> GoodsOf(const Amounts& amounts) {
  std::vector<Goods> goods;
  const auto addCurrency = [&](std::string_view icon, int amount, std::string_view name) {
    // Currencies have no item row to take a quality from, so they get the lowest slot, 1.
    if (amount > 0) goods.push_back({std::string(icon), std::to_string(amount), 1, std::string(name)});
  };
  addCurrency(GlobalConstData::CoinPath, amounts.coins, kCoinName);
  addCurrency(GlobalConstData::DiamondPath, amounts.diamonds, kDiamondName);
  addCurrency(kStaminaIcon, amounts.stamina, kStaminaName);
  for (const auto& [id, count] : amounts.items) {
    // Items without a row are dropped, so the list can be shorter than `amounts.items`.
    if (const auto item = GoodsOfItem(id, count)) goods.push_back(*item);
  }
  return goods;
}

void FillCell(SceneObject& cell, const Goods& goods) {
  SetSprite(cell.Require<Image>(), QualitySlot(goods.quality));
  SetSprite(cell.Child(0).Require<Image>(), goods.icon);
  cell.GetInTree<Text>(Search::All)->SetText(goods.text);
  if (const Ref<SceneObject> name = cell.FindChild("Name")) name->Require<Text>().SetText(goods.name);
}

void ShowCells(SceneObject& parent, const std::vector<Goods>& goods, const Asset<Template>& cell) {
  int position = 0;
  for (const Goods& entry : goods) {
    // With two cells and three entries, positions 0 and 1 are refilled and position 2 equals the
    // child count, so a cell is appended there.
    FillCell(position < parent.ChildCount() ? parent.Child(position) : AddChild(parent, cell), entry);
    ++position;
  }
  // `position` is now the number of entries: five cells and three entries lose the last two, and
  // an empty list clears the parent.
  KeepFirstChildren(parent, position);
}

void ShowStaminaShop() { UIMgr::Instance().ShowUIViewNew("Prefab/BuyAP", "ShowUI", {std::any()}); }

void TintTab(Button& tab, Text& label, bool isChosen) {
  tab.Object().Require<Image>().color = isChosen ? kWhite : kGreyedOut;
  label.SetColor(isChosen ? kWhite : kBlack);
  // The dark outline lets white read on the light face; around black on the greyed face it only smudges the strokes.
  label.SetOutline(isChosen ? kLightTextOutline : 0);
}

}  // namespace Lobby

namespace Lobby {

Amounts PriceOf(const SkillUpgrading& step) {
  Amounts price{.coins = std::max(step.SpendGameCurrency, 0)};
  // Id and number must both be above 0. Otherwise `items` stays empty, which callers test to learn
  // whether the step needs an item at all.
  if (step.CostItemTypes > 0 && step.ConsumedNumber > 0) price.items[step.CostItemTypes] = step.ConsumedNumber;
  return price;
}

// Both parameters are taken by value, because the coroutine still needs them after the caller has
// moved on.
Task<> TellIfNotSaved(Task<> save, std::string tip) {
  try {
    co_await save;
  } catch (const Error&) {
    ShowToast(std::move(tip));
  }
}

Task<bool> AwaitSaved(Task<> save, std::string failure) {
  try {
    co_await save;
    co_return true;
  } catch (const Error& error) {
    Log::Error("{}{}", failure, error.what());
    co_return false;
  }
}

}  // namespace Lobby
