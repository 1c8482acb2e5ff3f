#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// The colour of whatever shows one: a renderer, an image, a text, or a page group, which has only an opacity. The kind
/// is found out once, so that setting it every frame is cheap.
class Paint {
 public:
  /// Throws for any other component.
  explicit Paint(Component& visual);
  /// The first such component of the object, a page group before all others when `wholePage` is set.
  static Paint On(SceneObject& object, bool wholePage);

  /// White, and unchangeable, once the component is gone.
  Color Get() const;
  void Set(Color color) const;
  void SetOpacity(float opacity) const { Set(Get().WithAlpha(opacity)); }

 private:
  enum class Kind { Renderer, Image, Text, PageGroup };
  static std::optional<Kind> KindOf(Component& component);

  Ref<Component> visual_;
  Kind kind_;
};
