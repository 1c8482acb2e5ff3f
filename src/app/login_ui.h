#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/controls.h"
#include "engine/video/video_player.h"

/// The title screen: an intro that any press skips, then the start button, then the loading overlay.
class LoginUI : public Behaviour {
 public:
  /// Only the first call counts.
  void StartGame();
  void OnSkipBtnClick();
  /// Calls back when the text at `txtFileUrl` is a number above 0.
  Routine DownloadTxtFile(Callback<bool> callback);

  Ref<Button> playerGameBtn;
  Ref<VideoPlayer> _videoPlayer;
  /// The title picture, which is black behind the intro.
  Ref<Image> _image;
  /// The loading overlay.
  Ref<SceneObject> login;
  Ref<Camera> _camera;
  /// Switched on after the intro, which has a sound of its own.
  Ref<SceneObject> music;
  std::string txtFileUrl;
  FIELDS(playerGameBtn, _videoPlayer, _image, login, _camera, music, txtFileUrl)

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OpenVideo();
  void EndVideo();
  Task<> EnterWhenReady();

  bool hasStarted_ = false;
};
