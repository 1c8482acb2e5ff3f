#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

/// One line of typed text. A press gives it the focus; Enter, a press elsewhere or being hidden takes that away. It
/// shows the text, and what the input method is still composing, through the `Text` that `label` names.
class InputField final : public Control {
 public:
  CallbackList<const std::string&> onValueChanged;
  CallbackList<const std::string&> onSubmit;

  std::string GetText() const { return EncodeUtf8(characters_); }
  void SetText(std::string_view text);

  bool HasFocus() const;
  void Focus();
  /// The field that keys go to, if any.
  static Ref<InputField> Focused();
  static void DropFocus();

  void OnPointerDown(Vec2) override { Focus(); }
  void Draw(DrawList& list, const UiContext& context) override;

  // For the engine's frame.
  void HandleKeys();

  FIELDS_AFTER(Control, label_, placeholder_, maxLength_, onValueChanged, onSubmit)

 private:
  void Arrange() override;
  void Edit(size_t from, size_t count, std::u32string inserted);
  void MoveCaret(size_t place);

  Ref<Text> label_;
  /// Shown while there is no text.
  Ref<SceneObject> placeholder_;
  /// In characters; 0 is no limit.
  int maxLength_ = 0;

  std::u32string characters_;
  std::string composition_;
  size_t caret_ = 0;
  /// From the label's left edge.
  float caretX_ = 0;
  double editTime_ = 0;
};
