#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the system lets the game do. A desktop grants everything; tests can deny a permission and see what was asked.
namespace Permissions {

constexpr std::string_view kReadPhoneState = "android.permission.READ_PHONE_STATE";
constexpr std::string_view kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
constexpr std::string_view kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

bool IsGranted(std::string_view permission);
/// The answer is not reported: ask `IsGranted` later.
void Request(std::string_view permission);

void SetGranted(std::string_view permission, bool isGranted);
/// Every request so far, in order.
const std::vector<std::string>& Requests();
/// Grants everything and forgets the requests.
void Reset();

}  // namespace Permissions
