/*
 * Settles once which of four kinds a component is, then reads and writes its colour through casts
 * that rely on that kind. `On` picks the component, the constructor fixes the kind, and `Get` and
 * `Set` switch on it after checking that the component still exists.
 */
#include "engine/animation/paint.h"

#include "engine/render/renderers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

Paint::Paint(Component& visual) : visual_(visual) {
  const auto kind = KindOf(visual);
  if (!kind) throw Error("{} has no colour", visual.ClassName());
  kind_ = *kind;
}

Paint Paint::On(SceneObject& object, bool wholePage) {
  if (const auto page = object.Get<PageGroup>(); page && wholePage) return Paint(*page);
  for (const auto& component : object.Components()) {
    // A component without a colour counts as a page group here, so one test skips both. An object
    // with just a page group therefore ends in the throw below unless `wholePage` is set.
    if (KindOf(*component).value_or(Kind::PageGroup) != Kind::PageGroup) return Paint(*component);
  }
  throw DataError("{} has nothing with a colour", object.Path());
}

Color Paint::Get() const {
  if (!visual_) return kWhite;
  switch (kind_) {
    case Kind::Renderer: return static_cast<Renderer&>(*visual_).color;
    case Kind::Image: return static_cast<Image&>(*visual_).color;
    case Kind::Text: return static_cast<Text&>(*visual_).GetColor();
    // White fills in for the colour it lacks, so `SetOpacity` can go through `Get` and `Set`,
    // which keeps just the alpha.
    case Kind::PageGroup: return kWhite.WithAlpha(static_cast<PageGroup&>(*visual_).alpha);
  }
  return kWhite;
}

void Paint::Set(Color color) const {
  if (!visual_) return;
  switch (kind_) {
    case Kind::Renderer: static_cast<Renderer&>(*visual_).color = color; break;
    case Kind::Image: static_cast<Image&>(*visual_).color = color; break;
    case Kind::Text: static_cast<Text&>(*visual_).SetColor(color); break;
    case Kind::PageGroup: static_cast<PageGroup&>(*visual_).alpha = color.a; break;
  }
}

std::optional<Paint::Kind> Paint::KindOf(Component& component) {
  // Asked for each coloured track at every entry into a state: the class remembers what its components are.
  const ComponentClass& type = component.Class();
  if (type.Cast<Renderer>(component)) return Kind::Renderer;
  if (type.Cast<Image>(component)) return Kind::Image;
  if (type.Cast<Text>(component)) return Kind::Text;
  if (type.Cast<PageGroup>(component)) return Kind::PageGroup;
  return std::nullopt;
}
