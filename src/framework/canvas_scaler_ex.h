#pragma once

#include "engine/ui/canvas.h"

/// Fits the width or the height, whichever keeps the whole reference layout on the screen.
class CanvasScalerEx : public CanvasScaler {
 protected:
  void ScaleWithScreenSize() override;
};
