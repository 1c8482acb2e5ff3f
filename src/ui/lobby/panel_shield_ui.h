#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/ui/controls.h"

/// The shield panel, whose works are not built yet: it only closes again.
class PanelShieldUI final : public Behaviour {
 public:
  Ref<Button> btnClose;
  FIELDS(btnClose)

 private:
  void OnCreate() override;
};
