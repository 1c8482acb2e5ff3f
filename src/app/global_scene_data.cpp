#include "app/global_scene_data.h"

#include "app/start_up.h"
#include "engine/device/application.h"
#include "engine/render/picture_decoder.h"
#include "engine/tasks/background.h"
#include "framework/dispatchers.h"
#include "framework/events/state_events.h"

REGISTER_CLASS(CanvasUI);

namespace GlobalSceneData {
namespace {

constexpr float kSecondsBeforeAnnouncement = 0.1f;
constexpr float kSecondsBeforeReveal = 1;

void SetBack(bool isOn) {
  LoginBack->SetShown(isOn);
  LoginCanvas->Object().SetActive(isOn);
  if (!GameCanvas) return;
  GameCanvas->Object().SetActive(!isOn);
  if (!isOn) GlobalData::OnOnEnterLevelState();
}

Routine LoadGameData() {
  // The screens read the save as they start. They start here, behind the overlay, in time to hear the announcement.
  if (GameCanvas) GameCanvas->Object().SetActive(true);
  co_await Seconds(kSecondsBeforeAnnouncement);
  OnTriggerEnterGameScene();
  // Entered behind the overlay as well, the level state shows its pictures there, so that they are decoded and made
  // ready by the reveal, which enters it again.
  GlobalData::OnOnEnterLevelState();
  co_await Seconds(kSecondsBeforeReveal);
  // The lobby and the battle field behind it are drawn in the first frame after the reveal; without this it would
  // wait for their largest pictures.
  if (!PictureDecoder::AreLargeReady()) co_await Background::Run(PictureDecoder::WaitForLarge);
  camera->Object().SetActive(false);
  login->SetActive(false);
  SetBack(false);
}

Task<> EnterGame() {
  try {
    co_await LoadScene->AndroidExcelDataInit();
    CoroutineManager::Instance()->AddToQueue(LoadGameData());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    Application::Fail(error.what());
  }
}

}  // namespace

Task<> SwitchingScenes(SceneData newScene) {
  sceneData = newScene;
  if (newScene == SceneData::Login) SetBack(true);
  if (newScene == SceneData::Game) co_await EnterGame();
}

void OnTriggerEnterGameScene() { EventCenter::TriggerEvent<EnterGameSceneEvent>(); }

}  // namespace GlobalSceneData

void GlobalData::OnOnEnterLevelState() { EventCenter::TriggerEvent<EnterLevelStateEvent>(); }
