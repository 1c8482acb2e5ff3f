/*
 * Walks the object trees under the canvases to draw them, to find what lies under a point and to
 * tell what can be seen. A `Standing` gathers opacity, clip and switches on the way down, and a
 * `Survey` lists the running elements with it from back to front. Drawing follows that list, while
 * `Raycast` turns its hits around. Questions about a single object climb to its root through
 * `StandingOf` instead, and both ways must apply the same rules. Clips come from rectangles, so
 * layouts are brought up to date before clips are used.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/classes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace {

/// How far the children of a list's item may stick out of it and still be drawn while the item is out of view.
constexpr float kOverhang = 64;

/// What the canvases, pages and masks above an object make of it.
struct Standing {
  UiContext context;
  int order = 0;
  bool isOnCanvas = false;
  bool isSwitchedOff = false;
  bool blocksInput = true;
  bool isInteractable = true;

  bool IsPresent() const { return isOnCanvas && !isSwitchedOff; }
  bool IsSeen() const { return IsPresent() && context.alpha > 0; }
  // Opacity plays no part, so a page faded to 0 can still be hit.
  bool IsHit() const { return IsPresent() && blocksInput; }

  void Enter(const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (const auto* canvas = component->Class().Cast<Canvas>(*component)) {
        isOnCanvas = true;
        // An enabled canvas inside a disabled one does not switch its content back on.
        isSwitchedOff |= !canvas->IsEnabled();
        order = canvas->order;
      } else if (const auto* page = component->Class().Cast<PageGroup>(*component); page && page->IsEnabled()) {
        // Nested pages multiply: 0.5 inside 0.5 gives 0.25. The clamp keeps a page from making its
        // content more opaque than the pages above allow.
        context.alpha *= std::clamp(page->alpha, 0.f, 1.f);
        blocksInput &= page->blocksInput;
        isInteractable &= page->interactable;
      }
    }
  }

  void PassBelow(const UiElement& element) {
    // The clip reaches only what lies below, so an element is not clipped by its own rectangle.
    if (element.ClipsChildren()) context.clip = context.clip.Intersection(element.GetRect().ScreenRect());
  }
};

// Recursion settles the parent first, then adds the clips of the parent's running elements, and
// last the pages and canvases on the object itself.
Standing StandingOf(const SceneObject& object) {
  Standing standing;
  if (const Ref<SceneObject> parent = object.Parent()) {
    standing = StandingOf(*parent);
    for (const Ref<UiElement>& element : parent->GetAll<UiElement>()) {
      if (element->IsRunning()) standing.PassBelow(*element);
    }
  }
  standing.Enter(object);
  standing.isSwitchedOff |= !object.IsActive();
  return standing;
}

bool IsFarOutside(const SceneObject& object, const Rect& clip) {
  const Ref<UiRect> rect = object.Get<UiRect>();
  if (!rect) return false;
  const Rect box = rect->ScreenRect();
  // With a clip from 0 to 500, a box from 520 to 600 grows to 456 to 664 and stays, while one from
  // 570 to 650 grows to 506 to 714 and is skipped.
  return clip.Intersection({box.min - kOverhang, box.size + 2 * kOverhang}).IsEmpty();
}

/// The running elements of all canvases from back to front, without the trees that fail a test. No game code may run
/// while one is in use.
class Survey {
 public:
  struct Entry {
    UiElement* element;
    UiContext context;
    int order;
  };
  using Test = bool (Standing::*)() const;

  explicit Survey(Test counts) : counts_(counts) {
    Ui::UpdateLayout();
    Canvas::Roots().ForEach([&](const Canvas& canvas) { Add(canvas.Object(), StandingOf(canvas.Object())); });
    // A stable sort keeps tree order among equal orders, so later siblings and children stay in
    // front.
    std::ranges::stable_sort(entries_, {}, &Entry::order);
  }

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  void Add(const SceneObject& object, const Standing& standing) {
    // Leaving out the whole tree is right because nothing further down can undo a failed test:
    // alpha only shrinks and the switches only go one way.
    if (!(standing.*counts_)()) return;
    Standing below = standing;
    bool isList = false;
    for (const auto& component : object.Components()) {
      auto* element = component->Class().Cast<UiElement>(*component);
      if (!element || !element->IsRunning()) continue;
      entries_.push_back({element, standing.context, standing.order});
      below.PassBelow(*element);
      isList = isList || component->Class().Cast<Layout>(*component);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
      const SceneObject& child = object.Child(i);
      if (!child.IsActive() || (isList && IsFarOutside(child, below.context.clip))) continue;
      // Each child gets its own copy, so that a page on one does not affect its siblings.
      Standing own = below;
      own.Enter(child);
      Add(child, own);
    }
  }

  Test counts_;
  std::vector<Entry> entries_;
};

}  // namespace

namespace Ui {

void Draw(DrawList& list) {
  const Survey survey(&Standing::IsSeen);
  for (const Survey::Entry& entry : survey.Entries()) {
    list.PushClip(entry.context.clip);
    entry.element->Guarded([&] { entry.element->Draw(list, entry.context); });
    list.PopClip();
  }
}

std::vector<Ref<SceneObject>> Raycast(Vec2 point) {
  const Survey survey(&Standing::IsHit);
  std::vector<Ref<SceneObject>> hits;
  for (const auto& [element, context, order] : survey.Entries()) {
    if (!element->CatchesInput() || !context.clip.Contains(point) || !element->GetRect().Contains(point)) continue;
    // Elements of one object stand next to each other in the list, so a look at the last hit is
    // enough to name the object once.
    if (hits.empty() || hits.back() != element->Object()) hits.emplace_back(element->Object());
  }
  std::ranges::reverse(hits);
  return hits;
}

bool TakesInput(const SceneObject& object) {
  // Only switches are read here, not the clip, so the layout need not be current.
  const Standing standing = StandingOf(object);
  return standing.IsHit() && standing.isInteractable;
}

bool IsVisible(const SceneObject& object) {
  UpdateLayout();
  const Standing standing = StandingOf(object);
  const Rect box = ScreenRect(object);
  // A mere holder of other objects may have no area, and counts as a point.
  if (box.IsEmpty()) return standing.IsSeen() && standing.context.clip.Contains(Vec2(object.Position()));
  return standing.IsSeen() && !standing.context.clip.Intersection(box).IsEmpty();
}

Rect ScreenRect(const SceneObject& object) {
  UpdateLayout();
  const Ref<UiRect> rect = object.Get<UiRect>();
  return rect ? rect->ScreenRect() : Rect();
}

Rect VisibleRect(const SceneObject& object) {
  // `IsVisible` runs first and updates the layout that the clip and the rectangle are then read
  // from.
  return IsVisible(object) ? StandingOf(object).context.clip.Intersection(ScreenRect(object)) : Rect();
}

void UpdateLayout() { UiElement::ArrangePending(); }

}  // namespace Ui
