#pragma once

#include "engine/scene/behaviour.h"

/// Hides the page group on its object for the length of a battle, for lobby parts that stay loaded under it.
class HiddenInBattle : public Behaviour {
 private:
  void OnEnable() override;
};
