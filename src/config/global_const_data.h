#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

/// The rules' fixed numbers, and the tables that a new save starts with.
namespace GlobalConstData {

constexpr int TaskOccurrence = 5;
/// Minutes for one point of stamina.
constexpr int PhysicalRecovery = 10;
/// Read by nothing: stamina regenerates to `GameCurrency::kStaminaCap`.
constexpr int UpperPhysicalLimit = 40;
constexpr int PercentageOfProfit = 60;
constexpr int ExpendedToExperience = 10;
/// The places of the loadout board.
constexpr int EquipmentBarInitialGrid = 8;
constexpr int LevelWatchAdsTwice = 5;
constexpr int BattleResurrection = 30;
/// For each day.
constexpr int NumberOfRevivals = 5;
/// The stamina of the stamina panel's video.
constexpr int WatchAdsRestore = 6;
/// Stamina videos, and purchases, for each day.
constexpr int WatchAdsToRecover = 4;
constexpr int DiamondsBuyBody = 20;
/// The price of a stamina purchase.
constexpr int DiamondsBuyPhysical = 50;
constexpr int DiamondsBuyPhysicalNumber = 3;
constexpr int PercentageOfInitialLevel = 100;
constexpr int SubsequentInitialLevel = 85;
/// The fragments that recruit an assistant, by its initial star.
constexpr std::string_view AssistantChipCount = "10, 30, 80, 150, 300";

constexpr std::string_view CoinPath = "Testure/ui/heard/ui_coin";
constexpr std::string_view DiamondPath = "Testure/ui/heard/ui_diamond";
/// The icon of a reward that may be one of several items.
constexpr std::string_view DefaultPropPath1 = "Testure/ui/heard/ui_box_1";
constexpr std::string_view DefaultPropPath2 = "Testure/ui/heard/ui_box_2";
constexpr std::string_view DefaultPropPath3 = "Testure/ui/heard/ui_box_3";
constexpr std::string_view DefaultPropPath4 = "Testure/ui/heard/ui_box_4";

enum class TreasureChestType { Equipment = 1, Deputy = 2 };
enum class TreasureChestTier { Normal = 1, Premium = 2 };

/// The endless rewards: a reward's id, and the waves that earn it.
extern const OrderedMap<int, std::vector<int>> EndLessCount;
/// The gift codes, each with its reward's id.
extern const OrderedMap<std::string, int> Exchange;

}  // namespace GlobalConstData
