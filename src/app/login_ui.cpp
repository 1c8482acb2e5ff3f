/*
 * Plays the intro over a black picture, then offers the start button, and after a click waits for
 * the game scene before it asks for the switch. The end of the video, its failure and a press all
 * lead to EndVideo, so the button appears whichever comes first.
 */
#include "app/login_ui.h"

#include "app/global_scene_data.h"
#include "engine/core/log.h"
#include "engine/device/http.h"
#include "engine/device/input.h"
#include "framework/audio_manager.h"
#include "framework/ui_ctrl.h"

REGISTER_CLASS(LoginUI);

void LoginUI::StartGame() {
  if (std::exchange(hasStarted_, true)) return;
  Log::Info("StartGame");
  _image->Object().SetActive(false);
  login->SetActive(true);
  // Not awaited: the wait goes on over later frames, behind the overlay just switched on.
  EnterWhenReady();
}

void LoginUI::OnSkipBtnClick() {
  _videoPlayer->Stop();
  EndVideo();
}

Routine LoginUI::DownloadTxtFile(Callback<bool> callback) {
  const Http::Reply reply = co_await Http::Get(txtFileUrl, *this);
  if (!reply.Succeeded()) co_return Log::Error("Failed to download txt file: {}", reply.error);
  Log::Info("Downloaded txt file content: {}", reply.text);
  // The callback hears of success only. After a failed request, or for 0 or a negative number, it
  // is not called at all, so no caller may wait for a false.
  if (ParseInt(reply.text) > 0) callback(true);
}

void LoginUI::OnCreate() {
  GlobalSceneData::camera = _camera;
  _videoPlayer->Prepare("Testure/MP4/1月29日-横3_x264");
  GlobalSceneData::login = login;
  login->SetActive(false);
}

void LoginUI::OnEnable() {
  GlobalSceneData::LoginBack = Object().Require<PageGroup>();
  ClickWhileEnabled(*playerGameBtn, this, &LoginUI::StartGame);
  _image->Object().SetActive(true);
  _camera->Object().SetActive(true);
}

void LoginUI::OnFirstFrame() {
  // The switch shows LoginBack and LoginCanvas, so it has to follow the OnEnable of this class and
  // of LoadScene, which publish them.
  GlobalSceneData::SwitchingScenes(SceneData::Login);
  OpenVideo();
}

void LoginUI::OnFrame() {
  // Presses after the intro come here too, so EndVideo has to bear being repeated.
  if (Input::WasPointerPressed()) OnSkipBtnClick();
}

void LoginUI::OpenVideo() {
  _image->color = kBlack;
  playerGameBtn->Object().SetActive(false);
  _videoPlayer->onFinished.Add({this, &LoginUI::EndVideo});
  _videoPlayer->onFailed.Add({this, &LoginUI::EndVideo});
  _videoPlayer->SetVolume(GlobalBaseData::BackMusic);
  _videoPlayer->Play();
}

void LoginUI::EndVideo() {
  _videoPlayer->Object().SetActive(false);
  playerGameBtn->Object().SetActive(true);
  _image->color = kWhite;
  music->SetActive(true);
}

Task<> LoginUI::EnterWhenReady() {
  co_await EndsWith(*this);
  while (!GlobalSceneData::NetworkDisconnection) co_await NextFrame();
  co_await GlobalSceneData::SwitchingScenes(SceneData::Game);
}
