/*
 * Builds one endless sequence when enabled, with a call and a fade for each character. Disabling
 * kills it and puts the full text and opacity back, which the next enabling reads as its source.
 */
#include "framework/ui_animator_controller.h"

#include "engine/animation/tween.h"

REGISTER_CLASS(UIAnimatorController);

namespace {

constexpr float kSecondsPerCharacter = 0.1f;

}  // namespace

void UIAnimatorController::OnEnable() {
  // Decoded so that a prefix can't end in the middle of a multi-byte character.
  const std::u32string full = DecodeUtf8(text->GetText());
  if (full.empty()) return;
  const float opacity = text->GetColor().a;
  Show({}, 0);
  const Tween typing = Tween::Sequence(Object()).SetLoops(Tween::kForever);
  typing.AppendCall({this, [this] { Show({}, 0); }});
  for (size_t count = 1; count <= full.size(); ++count) {
    typing.AppendCall({this, [this, typed = full.substr(0, count)] { Show(typed, text->GetColor().a); }});
    // Only the first character fades in, from 0; after it the opacity is already 1, and the fade
    // serves as the delay. Three characters take 0.3 s a round.
    typing.Append(Tween::Fade(*text, 1, kSecondsPerCharacter));
  }
  AtDisable([this, typing, full, opacity] {
    typing.Kill();
    if (text) Show(full, opacity);
  });
}

void UIAnimatorController::Show(std::u32string_view characters, float opacity) {
  text->SetText(EncodeUtf8(characters));
  text->SetColor(text->GetColor().WithAlpha(opacity));
}
