#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/fields.h"

/// A row of "Rewards.xlsx". Its items are drawn when the row is mapped, so each record is one outcome.
struct BasicRewards {
  /// Counts a negative amount (an empty cell) as 0, and draws the three items.
  void Init();
  /// Draws one of the ids and a count between the first and the last given, and adds them to `propDic`.
  void LoadPropInfo(std::string_view idStr, std::string_view countStr);
  const OrderedMap<int, int>& GetPropDic();

  int ID = 0;
  std::string Instructions;
  std::string Desripte;
  int EXP = 0;
  int GoldCoin = 0;
  int Diamond = 0;
  /// Item ids to draw one from, separated by commas.
  std::string ItemOne;
  /// A count, or "lo,hi", which draws lo to hi - 2.
  std::string ItemOneCount;
  std::string ItemTwo;
  std::string ItemTwoCount;
  std::string ItemThree;
  std::string ItemThreeCount;
  FIELDS(ID, Instructions, Desripte, EXP, GoldCoin, Diamond, ItemOne, ItemOneCount, ItemTwo, ItemTwoCount, ItemThree,
         ItemThreeCount)

  /// Item id to count. Empty item cells add up under the id -100, which is no item.
  std::optional<OrderedMap<int, int>> propDic;
};

/// One item: a row of "Property.xlsx".
struct BasicsProperty {
  /// The values of `Type` that have a meaning.
  enum Kind { kFragment = 1, kMaterial = 3, kChip = 8 };

  int ID = 0;
  std::string Name;
  std::string TexturePath;
  std::string Description;
  int Quality = 0;
  int Type = 0;
  int ResultantQuantity = 0;
  /// The assistant or chip that the item stands for. The cache files items under it.
  int RewardID = 0;
  FIELDS(ID, Name, TexturePath, Description, Quality, Type, ResultantQuantity, RewardID)

  /// The one rule for what an item grants: a chip item adds the chip `RewardID`, and a fragment item adds to the
  /// stars of the assistant `RewardID`. Every other item only stays in the wallet.
  bool IsChip() const { return Type == kChip; }
  bool IsFragment() const { return Type == kFragment; }

  bool isDrow = false;
};
