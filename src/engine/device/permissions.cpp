/*
 * Remembers which permissions are denied rather than which are granted, so a name that was never
 * set counts as granted. Requests are only recorded and change no answer.
 */
#include "engine/device/permissions.h"

#include <algorithm>

namespace Permissions {
namespace {

std::vector<std::string> denied;
std::vector<std::string> requests;

}  // namespace

bool IsGranted(std::string_view permission) { return std::ranges::count(denied, permission) == 0; }

void Request(std::string_view permission) { requests.emplace_back(permission); }

void SetGranted(std::string_view permission, bool isGranted) {
  // Erasing first keeps a permission from being listed twice when it is denied again.
  std::erase(denied, permission);
  if (!isGranted) denied.emplace_back(permission);
}

const std::vector<std::string>& Requests() { return requests; }

void Reset() {
  denied.clear();
  requests.clear();
}

}  // namespace Permissions
