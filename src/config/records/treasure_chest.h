#pragma once

#include "engine/data/fields.h"

/// One tier (`Level`) of one kind of chest (`Type`). A draw picks a library by weight, then an entry of that library.
struct TreasureChest {
  int ID = 0;
  int Type = 0;
  int Level = 0;
  /// Diamonds for one draw, and for ten.
  int Price1 = 0;
  int Price2 = 0;
  int RandomLibrary1 = 0;
  int WeightedValue1 = 0;
  int RandomLibrary2 = 0;
  int WeightedValue2 = 0;
  int RandomLibrary3 = 0;
  int WeightedValue3 = 0;
  int RandomLibrary4 = 0;
  int WeightedValue4 = 0;
  int RandomLibrary5 = 0;
  int WeightedValue5 = 0;
  FIELDS(ID, Type, Level, Price1, Price2, RandomLibrary1, WeightedValue1, RandomLibrary2, WeightedValue2,
         RandomLibrary3, WeightedValue3, RandomLibrary4, WeightedValue4, RandomLibrary5, WeightedValue5)
};

/// One entry of a draw library: `Num` of `Item`.
struct TreasureChestPool {
  int ID = 0;
  int RandomLibraryID = 0;
  int Item = 0;
  int Num = 0;
  int Weight = 0;
  FIELDS(ID, RandomLibraryID, Item, Num, Weight)
};
