/*
 * Turns presses and drags into the state, looks and notices of buttons, toggles and sliders. A
 * value is changed first and its listeners run afterwards, so they read the new state. A button's
 * look is worked out when its image draws, while a slider moves its fill and handle in `Arrange`,
 * which `Invalidate` asks for.
 */
#include "engine/ui/controls.h"

#include "engine/ui/ui.h"

REGISTER_CLASS(Button);
REGISTER_CLASS(Toggle);
REGISTER_CLASS(Slider);

namespace {

constexpr Color kPressedTint{0.8f, 0.8f, 0.8f};
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f};

Asset<Sprite> FindPressed(const Sprite& sprite) { return Assets::Load<Sprite>(sprite.path + "_pressed"); }

/// The colours of one shape share a sprite: "button_primary" goes with "button_disabled".
Asset<Sprite> FindDisabled(const Sprite& sprite) {
  if (auto own = Assets::Load<Sprite>(sprite.path + "_disabled")) return own;
  // Without an underscore `rfind` gives npos, which keeps the whole path, so the same name is
  // tried again.
  return Assets::Load<Sprite>(sprite.path.substr(0, sprite.path.rfind('_')) + "_disabled");
}

}  // namespace

void Button::OnLoaded() {
  UiElement::OnLoaded();
  if (const Ref<Image> image = Object().Get<Image>()) LooksOf(image->sprite);
}

const Button::Looks& Button::LooksOf(const Asset<Sprite>& sprite) const {
  // Holds the finds for one sprite. A failed search is kept as null too, so it is not repeated at
  // each draw.
  if (sprite == named_.of) return named_;
  named_ = {.of = sprite};
  if (!sprite) return named_;
  if (!pressedSprite_) named_.pressed = FindPressed(*sprite);
  if (!disabledSprite_) named_.disabled = FindDisabled(*sprite);
  return named_;
}

Image::Look Button::LookOf(const Asset<Sprite>& sprite) const {
  const bool isDisabled = !IsInteractable();
  if (!isDisabled && !isPressed_) return {sprite};
  Asset<Sprite> special = isDisabled ? disabledSprite_ : pressedSprite_;
  if (!special) special = isDisabled ? LooksOf(sprite).disabled : LooksOf(sprite).pressed;
  if (special) return {special};
  if (!tints_) return {sprite};
  return {sprite, isDisabled ? kDisabledTint : kPressedTint};
}

void Button::OnClick() {
  Ui::OnAnyClick().Run();
  onClick.Run();
}

void Toggle::SetOn(bool isOn) {
  if (isOn == isOn_) return;
  SetOnWithoutNotice(isOn);
  onValueChanged.Run(isOn);
}

void Toggle::SetOnWithoutNotice(bool isOn) {
  isOn_ = isOn;
  if (mark_) mark_->SetActive(isOn);
  // A state without a sprite leaves the image as it is.
  if (const auto& sprite = isOn ? onSprite_ : offSprite_) Object().Require<Image>().sprite = sprite;
}

void Toggle::OnClick() {
  Ui::OnAnyClick().Run();
  SetOn(!isOn_);
}

void Toggle::OnLoaded() {
  GetRect();
  SetOnWithoutNotice(isOn_);
}

void Slider::SetValue(float value) {
  const float former = value_;
  SetValueWithoutNotice(value);
  // Compared after clamping: at a maximum of 1, setting 3 on a value of 1 tells nobody.
  if (value_ != former) onValueChanged.Run(value_);
}

void Slider::SetValueWithoutNotice(float value) {
  // In this order a value that is no number becomes the minimum.
  value = std::max(min_, std::min(value, max_));
  if (std::exchange(value_, value) != value) Invalidate();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // The fraction can move while the value stays: 5 is half of 0 to 10 but a quarter of 0 to 20.
  Invalidate();
  SetValue(value_);
}

float Slider::Fraction() const { return max_ > min_ ? std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f) : 0; }

void Slider::OnDrag(Vec2 point) {
  const UiRect& track = handle_ ? UiRect::Of(*handle_->Parent()) : GetRect();
  const Rect span = track.LocalRect();
  // On a track 200 wide with a range of 0 to 10, a point 50 from the left edge gives 2.5.
  if (span.size.x > 0) SetValue(glm::mix(min_, max_, (track.ToLocal(point).x - span.min.x) / span.size.x));
}

void Slider::Arrange() {
  const auto span = [](SceneObject& object, float from, float to) {
    UiRect& rect = UiRect::Of(object);
    rect.SetAnchors({{from, rect.GetAnchors().min.y}, {to, rect.GetAnchors().max.y}});
  };
  if (fill_) span(*fill_, 0, Fraction());
  // Both anchors at one fraction make the handle a point on the track, not a span.
  if (handle_) span(*handle_, Fraction(), Fraction());
}
