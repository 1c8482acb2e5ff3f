/*
 * Edits the text of the one field that has the focus. `HandleKeys` turns the frame's typing into
 * calls of `Edit` and `MoveCaret`, which change the characters and the caret and then invalidate.
 * `Arrange` rebuilds the label and measures the caret's place, which `Draw` uses. The text is kept
 * as UTF-32, so a step of the caret is one code point.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_time.h"
#include "engine/device/input.h"
#include "engine/ui/ui.h"

REGISTER_CLASS(InputField);

namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

Ref<InputField> focused;

}  // namespace

void InputField::SetText(std::string_view text) { Edit(0, characters_.size(), DecodeUtf8(text)); }

bool InputField::HasFocus() const { return focused.Get() == this; }

void InputField::Focus() {
  if (HasFocus()) return;
  DropFocus();
  focused = *this;
  caret_ = characters_.size();
  editTime_ = Time::RealNow();
  Input::StartTextInput(Ui::ScreenRect(Object()));
  Invalidate();
}

Ref<InputField> InputField::Focused() { return focused; }

void InputField::DropFocus() {
  const Ref<InputField> field = std::exchange(focused, nullptr);
  if (field.GetLife()) Input::StopTextInput();
  if (!field) return;
  field->composition_.clear();
  field->Invalidate();
}

void InputField::Draw(DrawList& list, const UiContext& context) {
  // The caret shows in the first half of each second since the last edit or move: at 1.3 seconds
  // it is seen, at 1.7 it is not.
  if (!HasFocus() || std::fmod(Time::RealNow() - editTime_, kBlinkSeconds) > kBlinkSeconds / 2) return;
  const Rect box = label_->GetRect().LocalRect();
  const Vec2 size(kCaretWidth, label_->FontSize());
  const Rect caret{{box.min.x + caretX_, box.Center().y - size.y / 2}, size};
  list.AddRect(nullptr, {}, caret, label_->Object().LocalToWorld(), label_->GetColor().WithAlpha(context.alpha));
}

void InputField::HandleKeys() {
  if (std::exchange(composition_, Input::Composition()) != Input::Composition()) Invalidate();
  if (!Input::TypedText().empty()) Edit(caret_, 0, DecodeUtf8(Input::TypedText()));
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  if (Input::WasKeyTyped("Backspace") && caret_ > 0) Edit(caret_ - 1, 1, {});
  if (Input::WasKeyTyped("Delete")) Edit(caret_, 1, {});
  if (Input::WasKeyTyped("Left") && caret_ > 0) MoveCaret(caret_ - 1);
  if (Input::WasKeyTyped("Right")) MoveCaret(caret_ + 1);
  if (Input::WasKeyPressed("Home")) MoveCaret(0);
  if (Input::WasKeyPressed("End")) MoveCaret(characters_.size());
  if (!Input::WasKeyPressed("Return")) return;
  // The focus goes before the listeners run, so one that focuses a field again is not undone.
  DropFocus();
  onSubmit.Run(GetText());
}

void InputField::Arrange() {
  const std::u32string_view all = characters_;
  // The composition is shown at the caret but is not part of `characters_`, so `GetText` and the
  // listeners do not see it.
  const std::string beforeCaret = EncodeUtf8(all.substr(0, caret_)) + composition_;
  label_->SetText(beforeCaret + EncodeUtf8(all.substr(caret_)));
  if (placeholder_) placeholder_->SetActive(label_->GetText().empty());
  caretX_ = HasFocus() ? label_->Measure(beforeCaret) : 0;
  // A long text slides to the left, so that the caret stays in view.
  UiRect& rect = label_->GetRect();
  // With a label 200 wide and the caret at 250, the text moves by -53. Without the focus `caretX_`
  // is 0, so a long text shows its start again.
  rect.SetAnchoredPosition({std::min(0.f, rect.Size().x - caretX_ - kCaretWidth), rect.AnchoredPosition().y});
}

// `from` must not lie beyond the text, or `erase` throws. `MoveCaret` clamps the caret, so
// `HandleKeys` keeps to this, and Delete at the end removes nothing.
void InputField::Edit(size_t from, size_t count, std::u32string inserted) {
  std::erase_if(inserted, [](char32_t character) { return character < U' '; });
  const std::u32string former = characters_;
  characters_.erase(from, count);
  // Counted after the erasing, so replaced characters make room: at a limit of 5, a full text can
  // be swapped for five others.
  if (maxLength_ > 0) inserted = inserted.substr(0, maxLength_ - characters_.size());
  characters_.insert(from, inserted);
  MoveCaret(from + inserted.size());
  if (characters_ != former) onValueChanged.Run(GetText());
}

void InputField::MoveCaret(size_t place) {
  caret_ = std::min(place, characters_.size());
  editTime_ = Time::RealNow();
  Invalidate();
}
