/*
 * Matches the axis with the smaller screen-to-reference ratio, then runs the base scaling.
 */
#include "framework/canvas_scaler_ex.h"

REGISTER_CLASS(CanvasScalerEx);

void CanvasScalerEx::ScaleWithScreenSize() {
  const Vec2 ratio = kScreenSize / referenceResolution;
  matchWidthOrHeight = ratio.x < ratio.y ? 0 : 1;
  CanvasScaler::ScaleWithScreenSize();
}
