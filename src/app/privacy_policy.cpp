/*
 * Goes straight on to the login scene when consent is stored, and otherwise waits for a button.
 * Agreeing stores the consent and then asks for permissions; the login follows at once if all are
 * granted, or else when the focus returns.
 */
#include "app/privacy_policy.h"

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/permissions.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "services/android_permission_mgr.h"

REGISTER_CLASS(PrivacyPolicy_UICtrl);

using namespace Permissions;

namespace {

constexpr float kSecondsBetweenChecks = 0.02f;

bool HasAgreed() { return Preferences::GetInt(PrivacyPolicy_UICtrl::kAgreeKey) > 0; }

}  // namespace

void PrivacyPolicy_UICtrl::OnCreate() { HasAgreed() ? LoadLogin() : ScriptsGenerator(); }

void PrivacyPolicy_UICtrl::OnFocus(bool hasFocus) {
  Log::Info("监听权限请求的回调:{}", hasFocus);
  if (!hasFocus) return;
  if (!IsGranted(kWriteStorage)) return Log::Info("Storage Permission Denied");
  // The phone state is not tested here, so refusing that permission alone does not keep the player
  // out.
  if (HasAgreed() && IsGranted(kReadStorage)) LoadLogin();
}

void PrivacyPolicy_UICtrl::ScriptsGenerator() {
  btn_agree->onClick.Add({this, &PrivacyPolicy_UICtrl::AwakeTest});
  btn_notagree->onClick.Add(Application::Quit);
}

void PrivacyPolicy_UICtrl::AwakeTest() {
  Preferences::SetInt(kAgreeKey, 1);
  Init();
  // Init has to fill the list first: all_of is true for an empty one.
  if (std::ranges::all_of(AndroidPermissionMgr::permissionList, IsGranted)) LoadLogin();
}

void PrivacyPolicy_UICtrl::Init() {
  AndroidPermissionMgr::permissionList = {kReadPhoneState, kReadStorage, kWriteStorage};
  AndroidPermissionMgr::StartCheckPermission(*this, kSecondsBetweenChecks);
  Log::Info("权限申请完毕");
}

void PrivacyPolicy_UICtrl::LoadLogin() {
  Scenes::Load("Login");
  Object().SetActive(false);
}
