/*
 * Starts the menu music when enabled, changes it on events, mutes it during a takeover, and plays
 * the click on the object's own source.
 */
#include "framework/audio.h"

#include "engine/ui/ui.h"
#include "framework/audio_manager.h"
#include "framework/events/lobby_events.h"
#include "framework/takeover.h"

REGISTER_CLASS(Audio);

void Audio::OnEnable() {
  EventCenter::ListenWhileEnabled<ShowBattleUIEvent>(this, &Audio::OnShowBattleUI);
  // Only sets the clip, whereas `ShowBattleUIEvent` also starts it.
  EventCenter::ListenWhileEnabled<ControllerVideo>(this, [this] { SetMusic(backUI); });
  EventCenter::ListenWhileEnabled<TakeoverEvent>(this, [this] { backAudioSource->SetMute(Takeover::IsActive()); });
  PlayMusic(backUI);
  audioSource_ = Object().Require<AudioSource>();
  Ui::OnAnyClick().Add({this, &Audio::PlayClick});
  // Pairs with the `Add` above, so that clicks go unheard while this is disabled.
  AtDisable([this] { Ui::OnAnyClick().Remove({this, &Audio::PlayClick}); });
}

void Audio::SetMusic(const Asset<AudioClip>& music) {
  backAudioSource->SetVolume(GlobalBaseData::BackMusic);
  backAudioSource->SetClip(music);
}

void Audio::PlayMusic(const Asset<AudioClip>& music) {
  SetMusic(music);
  backAudioSource->Play();
}

void Audio::PlayClick() {
  audioSource_->SetClip(btnAudioSource);
  audioSource_->SetVolume(GlobalBaseData::Music);
  audioSource_->Play();
}
