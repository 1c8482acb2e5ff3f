/*
 * Places children in lines and grids. Each `Arrange` gathers the running child rectangles, adds up
 * the size of their block, has `PlaceBlock` fit the container and align the block within it, and
 * then places the children one by one. Heights count upwards, so rows and columns start from the
 * block's upper edge.
 */
#include "engine/ui/layout.h"

REGISTER_CLASS(Grid);

namespace {

[[maybe_unused]] const ComponentClass& kRow = Classes::Register<LineLayout>("Row", 0);
[[maybe_unused]] const ComponentClass& kColumn = Classes::Register<LineLayout>("Column", 1);

/// The space between that many items.
float Gaps(size_t count, float spacing) { return count == 0 ? 0 : static_cast<float>(count - 1) * spacing; }

}  // namespace

std::vector<UiRect*> Layout::Items() const {
  std::vector<UiRect*> items;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    UiRect* item = Object().Child(i).Get<UiRect>().Get();
    if (item && item->IsRunning()) items.push_back(item);
  }
  return items;
}

Rect Layout::PlaceBlock(Vec2 size, int axis) {
  // Comes before `Inner` is read, since fitting changes the rectangle that it is taken from.
  if (fit_) GetRect().FixLength(axis, size[axis] + padding_.Total()[axis]);
  return {Inner().min + (Inner().size - size) * ToFraction(align_), size};
}

void Layout::Place(UiRect& item, const Rect& place) {
  item.SetSize(place.size);
  // The position is that of the pivot: a place from 10 with a length of 100 and a pivot of 0.5
  // gives 60.
  const Vec3 position(place.min + item.Pivot() * place.size, item.Object().LocalPosition().z);
  if (position != item.Object().LocalPosition()) item.Object().SetLocalPosition(position);
}

void LineLayout::Arrange() {
  const std::vector<UiRect*> items = Items();
  const int across = 1 - axis_;
  float fixedLength = Gaps(items.size(), spacing_);
  float stretchers = 0;
  for (const UiRect* item : items) {
    item->GetAnchors().Stretches(axis_) ? ++stretchers : fixedLength += item->Size()[axis_];
  }
  // In a length of 500 with a spacing of 10, one child of 100 and two that stretch leave 380
  // spare, 190 for each. A fitted line has nothing to spare, so there the stretching ones get no
  // length.
  const float spare = fit_ || stretchers == 0 ? 0 : std::max(0.f, Inner().size[axis_] - fixedLength);

  Vec2 blockSize = Inner().size;
  blockSize[axis_] = fixedLength + spare;
  const Rect block = PlaceBlock(blockSize, axis_);
  float passed = 0;
  for (UiRect* item : items) {
    Rect place{{}, item->Size()};
    if (item->GetAnchors().Stretches(axis_)) place.size[axis_] = spare / stretchers;
    if (item->GetAnchors().Stretches(across)) place.size[across] = block.size[across];
    place.min = block.min + (block.size - place.size) * ToFraction(align_);
    place.min[axis_] = axis_ == 0 ? block.min.x + passed : block.Max().y - passed - place.size.y;
    Place(*item, place);
    passed += place.size[axis_] + spacing_;
  }
}

void Grid::Arrange() {
  const std::vector<UiRect*> items = Items();
  const Vec2 step = cell_ + spacing_;
  const size_t columns = std::max(1, columns_ > 0 ? columns_ : ColumnsThatFit());
  // Rounded up: 7 items in 3 columns take 3 rows.
  const size_t rows = (items.size() + columns - 1) / columns;
  const Rect block =
      PlaceBlock(Vec2(columns, rows) * cell_ + Vec2(Gaps(columns, spacing_.x), Gaps(rows, spacing_.y)), 1);
  const Vec2 first(block.min.x, block.Max().y - cell_.y);
  for (size_t i = 0; i < items.size(); ++i) {
    Place(*items[i], {first + Vec2(i % columns, i / columns) * Vec2(step.x, -step.y), cell_});
  }
}

int Grid::ColumnsThatFit() const {
  // A row has one gap fewer than cells, so one spacing is added to the width: with cells of 160
  // and gaps of 20, a width of 520 gives 540 / 180 = 3.
  return static_cast<int>((Inner().size.x + spacing_.x) / std::max(1.f, cell_.x + spacing_.x));
}
