#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/game_currency.h"
#include "config/grants.h"
#include "config/records/rewards.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "framework/prefab_utility.h"

class Button;
class Image;
class Text;

/// What the lobby's screens share: lists that are refilled, and the cells that show goods. For a short tip there are
/// `ShowToast` and `UserInfoUI::ShowTips`.
namespace Lobby {

inline constexpr std::string_view kStaminaIcon = "Testure/ui/heard/ui_ap";
inline constexpr std::string_view kCoinName = "金币";
inline constexpr std::string_view kDiamondName = "钻石";
inline constexpr std::string_view kStaminaName = "体力";
/// The tint of what is out of reach or used up.
inline constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f, 1};
/// Said of a weapon, cannon slot or anything else that has no next level.
inline constexpr char kAtMaximum[] = "已满级";
/// The outline of light text on the interface kit, in virtual pixels.
inline constexpr float kLightTextOutline = 4;

/// Destroys every child at once.
void ClearChildren(SceneObject& parent);
/// A copy of the template at `path`, as the last child.
SceneObject& AddChild(SceneObject& parent, std::string_view path);
SceneObject& AddChild(SceneObject& parent, const Asset<Template>& source);
/// By a path from a table. One that names no picture leaves the image without any.
void SetSprite(Image& image, std::string_view path);

/// The palette's colour of a count that is, or is not, enough for a price.
Color Enough(bool isEnough);
/// The picture of the slot behind goods of `quality`, 1 to 7; others are drawn as the nearest.
std::string QualitySlot(int quality);

/// The item's row of "Property.xlsx", or null.
std::shared_ptr<BasicsProperty> FindItem(int id);

/// What one cell shows.
struct Goods {
  std::string icon;
  std::string text;
  /// 1 to 7.
  int quality = 1;
  /// Shown by cells that have a "Name" label.
  std::string name;
};

/// None for a count below 1, or an item without a row.
std::optional<Goods> GoodsOfItem(int id, int count);
/// Coins, diamonds, stamina and then the items, as far as they are above 0.
std::vector<Goods> GoodsOf(const Amounts& amounts);

/// For "Kit/ItemCell" and what is built like it: its own image is the quality's slot, its first child the icon, and its
/// first text the count. A child "Name", where there is one, shows what the goods are.
void FillCell(SceneObject& cell, const Goods& goods);
/// Leaves `parent` with exactly one cell for each entry, reusing those that it has. A new cell is made from `cell`.
void ShowCells(SceneObject& parent, const std::vector<Goods>& goods,
               const Asset<Template>& cell = PrefabUtility::GetrewardIcon());

/// A tab of `Lobby/InfoTab`: the chosen one is a white label on the tab's own colour, the others black on grey.
void TintTab(Button& tab, Text& label, bool isChosen);

/// Opens the pop-up that sells stamina.
void ShowStaminaShop();

using GlobalData::kChipsNotSaved;
/// Shows `tip` if `save` fails, whose failure is logged where it happened.
Task<> TellIfNotSaved(Task<> save, std::string tip);
/// Waits for `save` and says whether it was stored. A failure is logged as `failure` followed by its reason; whoever
/// paid or disabled a button before the save sets that right and tells the player.
Task<bool> AwaitSaved(Task<> save, std::string failure);

}  // namespace Lobby

struct SkillUpgrading;

namespace Lobby {

/// What a lobby step of a weapon or a cannon costs: its coins and its item. An empty cell or a missing item costs
/// nothing, so such a step costs only coins.
Amounts PriceOf(const SkillUpgrading& step);

}  // namespace Lobby
