#pragma once

#include "engine/core/math.h"
#include "engine/data/fields.h"

/// A place in a box, one of a grid of three by three. The values run row by row from the top left, so a place's column
/// counts from the left and its row from the top.
NAMED_ENUM(UiAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// 0, 1 or 2 from the left.
inline int ColumnOf(UiAlign align) { return static_cast<int>(align) % 3; }
/// 0, 1 or 2 from the top.
inline int RowOf(UiAlign align) { return static_cast<int>(align) / 3; }

/// From (0, 0) at the bottom left to (1, 1).
inline Vec2 ToFraction(UiAlign align) { return Vec2(ColumnOf(align), 2 - RowOf(align)) * 0.5f; }
