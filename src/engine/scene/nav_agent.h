#pragma once

#include "engine/scene/component.h"

/// Marks an object that may find its own way. Enemies walk straight, so all that an agent has is its on and off switch.
class NavAgent final : public Component {};
