#pragma once

#include "engine/audio/audio_source.h"
#include "framework/component_singletons.h"

namespace GlobalBaseData {

/// The player's volumes, from 0 to 1: of the music, and of clicks and sound effects.
inline float BackMusic = 0;
inline float Music = 0;

}  // namespace GlobalBaseData

/// Plays sound effects by name on a fixed number of channels. A sound that finds them all busy is dropped, which keeps
/// a crowded battle from turning into noise.
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  /// An unknown name plays nothing. A sound that would start during a pause stops every channel instead.
  void PlaySound(std::string_view clipName, float volume);
  void StopAllVoice();
  /// Empty when all are playing.
  Ref<AudioSource> GetFreeAudioChannel() const;

  int maxAudioChannels = 8;
  /// Every sound effect of the game.
  std::vector<Asset<AudioClip>> audioClip;
  FIELDS(maxAudioChannels, audioClip)

 private:
  void OnCreate() override;

  StringMap<Asset<AudioClip>> audioClipDic_;
  std::vector<Ref<AudioSource>> audioChannels_;
};

/// At the player's volume for sound effects.
inline void PlayEffect(std::string_view clipName) {
  if (const auto manager = AudioManager::Instance()) manager->PlaySound(clipName, GlobalBaseData::Music);
}
