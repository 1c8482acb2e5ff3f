/*
 * Draws from a stock by comparing a random number with the weight divided by the cards left.
 */
#include "ui/lobby/draw_card_ui.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/classes.h"

REGISTER_CLASS(DrawCardUI).Method("OnButtonClick", &DrawCardUI::OnButtonClick);

int DrawCardUI::DrawCard() {
  // The empty check comes first and keeps the division from zero. Weight 2 with 8 cards left gives
  // a limit of 0.25.
  if (quantity_stock <= 0 || Random::Float() > weight / static_cast<float>(quantity_stock)) return -1;
  --quantity_stock;
  return stock_number;
}

void DrawCardUI::OnButtonClick() { Log::Info("抽到了库存编号为 {} 的卡牌", DrawCard()); }
