#pragma once

#include "engine/core/callback.h"
#include "engine/scene/references.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

/// The base of what the player operates. It catches the pointer in its whole rectangle, with or without an image.
class Control : public UiElement, public PressHandler {
 public:
  /// Its own switch; the pages above it have theirs.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  bool CatchesInput() const override { return true; }
  bool AcceptsPress() const override { return interactable_; }

  FIELDS(interactable_)

 private:
  bool interactable_ = true;
};

/// Clicks when it is pressed and released. The image on its object shows its state: by the sprites given here, else by
/// the sprites named like the image's own with "_pressed" and "_disabled", else by a darker tint.
class Button : public Control {
 public:
  CallbackList<> onClick;

  /// How its image shows `sprite` in the present state.
  Image::Look LookOf(const Asset<Sprite>& sprite) const;

  void OnPointerDown(Vec2) override { isPressed_ = true; }
  void OnPointerUp() override { isPressed_ = false; }
  void OnClick() override;

  FIELDS_AFTER(Control, onClick, pressedSprite_, disabledSprite_, tints_)

 private:
  /// Finds the sprites named like the image's, so that a press in a battle reads no file.
  void OnLoaded() override;

  struct Looks {
    /// The image's sprite that these go with.
    Asset<Sprite> of;
    Asset<Sprite> pressed;
    Asset<Sprite> disabled;
  };
  /// The sprites named like `sprite`'s, found once for each sprite that the image shows.
  const Looks& LooksOf(const Asset<Sprite>& sprite) const;

  Asset<Sprite> pressedSprite_;
  Asset<Sprite> disabledSprite_;
  /// Whether a state that has no sprite darkens the image.
  bool tints_ = true;
  bool isPressed_ = false;
  mutable Looks named_;
};

/// Flips on a click. It shows its state by the object `mark`, or by two sprites for the image on its own object.
class Toggle final : public Control {
 public:
  CallbackList<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  /// Tells the listeners when that is a change.
  void SetOn(bool isOn);
  void SetOnWithoutNotice(bool isOn);

  void OnClick() override;

  FIELDS_AFTER(Control, isOn_, onValueChanged, mark_, onSprite_, offSprite_)

 private:
  void OnLoaded() override;

  bool isOn_ = false;
  Ref<SceneObject> mark_;
  Asset<Sprite> onSprite_;
  Asset<Sprite> offSprite_;
};

/// A value in a range, from left to right. `fill` spans that share of its parent and `handle` stands at it. One that is
/// not interactable is a progress bar, and lets the pointer through.
class Slider final : public Control, public DragHandler {
 public:
  CallbackList<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamps it to the range, and tells the listeners when that is a change.
  void SetValue(float value);
  void SetValueWithoutNotice(float value);
  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetRange(float min, float max);
  void SetMax(float max) { SetRange(min_, max); }
  /// 0 to 1; 0 for an empty range.
  float Fraction() const;

  bool CatchesInput() const override { return IsInteractable(); }
  void OnPointerDown(Vec2 point) override { OnDrag(point); }
  bool AcceptsDrag(Vec2) const override { return IsInteractable(); }
  void OnDrag(Vec2 point) override;

  FIELDS_AFTER(Control, min_, max_, value_, onValueChanged, fill_, handle_)

 private:
  void Arrange() override;

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  Ref<SceneObject> fill_;
  Ref<SceneObject> handle_;
};
