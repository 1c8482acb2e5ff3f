#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/image.h"

/// Draws one card from a stock, by weight.
class DrawCardUI : public Behaviour {
 public:
  /// `stock_number`, or -1 when the draw fails or the stock is empty.
  int DrawCard();
  void OnButtonClick();

  int weapon_id = 0;
  int stock_number = 0;
  int quantity_stock = 0;
  int weapons_number = 0;
  float weight = 0;
  Ref<Image> image;
  FIELDS(weapon_id, stock_number, quantity_stock, weapons_number, weight, image)
};
