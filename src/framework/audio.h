#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "framework/events/state_events.h"

/// Plays the menu and battle music, and the click of every button, at the player's volumes.
class Audio : public Behaviour {
 public:
  /// The click, which the audio source on this object plays.
  Asset<AudioClip> btnAudioSource;
  /// The battle's music and the menus'.
  Asset<AudioClip> battAd;
  Asset<AudioClip> backUI;
  Ref<AudioSource> backAudioSource;
  FIELDS(btnAudioSource, battAd, backUI, backAudioSource)

 private:
  void OnEnable() override;

  void SetMusic(const Asset<AudioClip>& music);
  void PlayMusic(const Asset<AudioClip>& music);
  void OnShowBattleUI(const ShowBattleUIEvent& event) { PlayMusic(event.Ison ? battAd : backUI); }
  void PlayClick();

  Ref<AudioSource> audioSource_;
};
