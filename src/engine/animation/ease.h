#pragma once

#include "engine/data/fields.h"

/// How a change is spread over its time. `Step` holds the old value until the end; `OutBack` overshoots.
NAMED_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutBack, OutBounce)

/// The share of the change that is done when `progress` of the time has passed. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float progress);
