#pragma once

#include <memory>
#include <string_view>

#include "engine/data/json.h"

/// Replaces every object of a scene or template that names a "template" by that template's tree. The object's own
/// members are merged over it, "overrides" are merged into its descendants, and "children" are added after its own.
/// It only reads files, so any thread may call it.
void ExpandIncludes(Json& object);
