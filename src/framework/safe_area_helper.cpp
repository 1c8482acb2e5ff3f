/*
 * Turns the safe area's left and right edges into anchors, as fractions of the screen's width,
 * whenever the area changes.
 */
#include "framework/safe_area_helper.h"

#include "engine/ui/ui.h"

REGISTER_CLASS(SafeAreaHelper);

void SafeAreaHelper::RefreshSafeArea() {
  const Rect area = Ui::SafeArea();
  if (area == lastSafeArea_) return;
  lastSafeArea_ = area;
  trans->SetAnchors({{area.min.x / kScreenSize.x, 0}, {(area.min.x + area.size.x) / kScreenSize.x, 1}});
}
