#pragma once

#include <vector>

#include "engine/ui/align.h"
#include "engine/ui/ui_rect.h"

/// Places its object's active children that have a rectangle, whenever they or its own size have changed.
class Layout : public UiElement {
 public:
  FIELDS(padding_, align_, fit_)

 protected:
  explicit Layout(UiAlign align) : align_(align) {}

  std::vector<UiRect*> Items() const;
  /// The rectangle less the padding.
  Rect Inner() const { return padding_.Shrink(GetRect().LocalRect()); }
  /// Where a block of children of that size goes, once the rectangle has been fitted to it along `axis`.
  Rect PlaceBlock(Vec2 size, int axis);
  static void Place(UiRect& item, const Rect& place);

  Insets padding_;
  UiAlign align_;
  /// Whether its own length follows the children's.
  bool fit_ = false;

 private:
  void OnChildChanged() final { Invalidate(); }
};

/// Children side by side at their own lengths: `Row` from the left, `Column` from the top. A child whose anchors
/// stretch across the line fills its breadth, and those that stretch along it share the length that is left.
class LineLayout final : public Layout {
 public:
  explicit LineLayout(int axis) : Layout(axis == 0 ? UiAlign::Center : UiAlign::Top), axis_(axis) {}

  FIELDS_AFTER(Layout, spacing_)

 private:
  void Arrange() override;

  int axis_;
  float spacing_ = 0;
};

/// Children in cells of one size, row by row.
class Grid final : public Layout {
 public:
  Grid() : Layout(UiAlign::Top) {}

  FIELDS_AFTER(Layout, cell_, spacing_, columns_)

 private:
  void Arrange() override;
  int ColumnsThatFit() const;

  Vec2 cell_{160};
  Vec2 spacing_;
  /// 0 is as many as fit.
  int columns_ = 0;
};
