#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/text.h"

/// Types a text out character by character, over and over, while it is enabled.
class UIAnimatorController : public Behaviour {
 public:
  Ref<Text> text;
  FIELDS(text)

 private:
  void OnEnable() override;
  void Show(std::u32string_view characters, float opacity);
};
