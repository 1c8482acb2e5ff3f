#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Asks for permissions one after another. The system does not report an answer, so it is polled for; a permission is
/// requested once for each start, and the ones after it wait until it has been granted.
namespace AndroidPermissionMgr {

inline std::vector<std::string_view> permissionList;

/// Replaces a check that is still running. It ends with `host`, and `interval` is in seconds.
void StartCheckPermission(Component& host, float interval);

}  // namespace AndroidPermissionMgr
