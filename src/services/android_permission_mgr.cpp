/*
 * Works through the list with nested routines: `GetEach` awaits `Get` for each permission, and
 * `Get` awaits `Check`, which polls.
 */
#include "services/android_permission_mgr.h"

#include "engine/core/log.h"
#include "engine/device/permissions.h"

namespace AndroidPermissionMgr {
namespace {

RoutineHandle running;

// Tests before it waits, and has no time limit. A grant is noticed up to `interval` seconds late.
Routine Check(std::string permission, float interval) {
  while (!Permissions::IsGranted(permission)) co_await Seconds(interval);
}

Routine Get(std::string permission, float interval) {
  if (!Permissions::IsGranted(permission)) {
    Permissions::Request(permission);
    Log::Info("正在获取的权限：{}", permission);
    co_await Check(permission, interval);
  }
  Log::Info("权限已经获取：{}", permission);
}

// The list is taken by value, so a change to `permissionList` during the check has no effect until
// the next start.
Routine GetEach(std::vector<std::string_view> permissions, float interval) {
  for (const std::string_view permission : permissions) co_await Get(std::string(permission), interval);
}

}  // namespace

void StartCheckPermission(Component& host, float interval) {
  Log::Info("开始权限申请");
  running.Stop();
  running = host.StartRoutine(GetEach(permissionList, interval));
}

}  // namespace AndroidPermissionMgr
