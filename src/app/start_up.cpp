/*
 * Creates the managers, loads the game scene behind the title, and later opens the data and the
 * save. LoadGameScene starts with the title and sets NetworkDisconnection once the scene is in;
 * the title waits for that before its switch runs AndroidExcelDataInit. That task sets
 * isSaveLoaded_ as its last step, and SaveProgress consults it at the end of the run.
 */
#include "app/start_up.h"

#include "app/global_scene_data.h"
#include "config/data_files.h"
#include "config/equipment_global_data.h"
#include "config/game_control.h"
#include "config/global_base_data.h"
#include "engine/device/permissions.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/audio_manager.h"
#include "framework/close_ui.h"
#include "framework/dispatchers.h"
#include "framework/scripts_factory.h"
#include "services/analytics_data.h"

REGISTER_CLASS(Init);
REGISTER_CLASS(LoadScene);

namespace {

constexpr float kHeldProgress = 0.9f;
constexpr float kSecondsBeforeCaches = 0.5f;
constexpr float kLoadingDelay = 1.5f;

void RequestMissingStoragePermissions() {
  using namespace Permissions;
  // If either permission is missing, both are requested, including one that is already granted.
  if (IsGranted(kWriteStorage) && IsGranted(kReadStorage)) return;
  Request(kWriteStorage);
  Request(kReadStorage);
}

}  // namespace

void Init::OnCreate() {
  CoroutineManager::CreateInstance();
  ThreadManager::CreateInstance();
  JewelryFactory::CreateInstance();
  GlobalData::InitPlayerData();
  GlobalBaseData::BackMusic = Preferences::GetFloat("BackMusic", 1);
  GlobalBaseData::Music = Preferences::GetFloat("Music", 1);
}

void Init::OnEnable() {
  EventCenter::ListenWhileEnabled<RoleExpUpgradEvent>(this, &Init::RoleExeAdd);
  EventCenter::ListenWhileEnabled<RoleLevelEvent>(this, &Init::RoleLevelAdd);
  EventCenter::ListenWhileEnabled<PageDismissedEvent>(this, [] { GlobalData::TemporaryIndex = -1; });
}

void Init::OnDestroy() {
  CoroutineManager::DestroyInstance();
  ThreadManager::DestroyInstance();
  JewelryFactory::DestroyInstance();
}

void Init::RoleExeAdd(const RoleExpUpgradEvent& event) {
  using GlobalBaseData::RoleExp;
  // The sum stops at the largest value instead of wrapping, so a huge gain cannot store a negative
  // experience.
  RoleExp = SaturatingAdd(RoleExp, event.exp);
  Preferences::SetInt("RoleExp", RoleExp);
  Log::Error("角色经验增加:{}   data:{}", event.exp, RoleExp);
}

void Init::RoleLevelAdd(const RoleLevelEvent& event) {
  // Logged before the assignment, so the line shows the new level beside the old one.
  Log::Error("角色等级升级的:{}   data:{}", event.level, GlobalBaseData::RoleLevel);
  GlobalBaseData::RoleLevel = event.level;
  Preferences::SetInt("RoleLevel", event.level);
  // Comes after both writes, so a listener that reads the level finds the new one.
  EventCenter::TriggerEvent<RoleLevelStoredEvent>();
}

Task<> LoadScene::AndroidExcelDataInit() {
  co_await EndsWith(*this);
  co_await DataFiles::CopyJsonFolder();
  co_await DataFiles::CopyFolder();
  co_await DataFiles::OpenAll();
  co_await GameControl::SingleLoadJson();
  co_await Seconds(kSecondsBeforeCaches);
  co_await GameControl::AddGameCacheData(true);
  Log::Info("Excel files copied to persistent data path.");
  // An exception in a step above leaves this false, so quitting after a failed load does not write
  // over the save with data that was never read.
  isSaveLoaded_ = true;
}

Routine LoadScene::DelayLoadingScene() { co_await Seconds(kLoadingDelay); }

void LoadScene::OnCreate() {
  RequestMissingStoragePermissions();
  StartRoutine(LoadGameScene());
}

void LoadScene::OnEnable() { GlobalSceneData::LoginCanvas = loginCanvas; }

void LoadScene::OnQuit() {
  Log::Error("在这里执行程序退出时需要进行的操作");
  // OnDestroy saves as well, so SaveProgress may run twice in one shutdown.
  SaveProgress();
}

void LoadScene::OnDestroy() {
  Log::Error("游戏退出的。");
  SaveProgress();
}

Routine LoadScene::LoadGameScene() {
  // A true left by an earlier load would let the title through before this one is done.
  GlobalSceneData::NetworkDisconnection = false;
  const std::shared_ptr<SceneLoad> load = SceneLoad::Start("Game");
  while (!load->IsDone()) {
    Log::Info("当前进度: {}%", load->Progress() * 100);
    // Activation is allowed from 0.9 on, which the line above logs as 90%. The call repeats in
    // later frames until the load is done.
    if (load->Progress() >= kHeldProgress) load->AllowActivation();
    co_await NextFrame();
  }
  AnalyticsData::Instance().AnalyticsInit();
  GlobalSceneData::LoadScene = *this;
  // Set last, because the title may go on as soon as it sees this, and EnterGame then calls
  // through the LoadScene reference.
  GlobalSceneData::NetworkDisconnection = true;
}

void LoadScene::SaveProgress() const {
  if (isSaveLoaded_) GameControl::GameQuitEvent();
  GameControl::StopAssistantStarEvent();
}
