#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/ui_rect.h"

/// Keeps a rectangle between the left and right edges of the screen's safe area, at full height.
class SafeAreaHelper : public Behaviour {
 public:
  void RefreshSafeArea();

  Ref<UiRect> trans;
  FIELDS(trans)

 private:
  void OnFrame() override { RefreshSafeArea(); }

  Rect lastSafeArea_;
};
