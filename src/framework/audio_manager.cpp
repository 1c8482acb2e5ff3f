/*
 * Fills a fixed pool of sources and a name table on creation; `PlaySound` then looks in both, and
 * gives up when either yields nothing.
 */
#include "framework/audio_manager.h"

#include "engine/core/game_time.h"

REGISTER_CLASS(AudioManager);

void AudioManager::PlaySound(std::string_view clipName, float volume) {
  const Ref<AudioSource> channel = GetFreeAudioChannel();
  const auto clip = audioClipDic_.find(clipName);
  if (!channel || clip == audioClipDic_.end()) return;
  // Reached only with a known name and a free channel; any other request during a pause stops
  // nothing.
  if (Time::Scale() == 0) return StopAllVoice();
  channel->SetClip(clip->second);
  channel->SetVolume(volume);
  channel->Play();
}

void AudioManager::StopAllVoice() {
  for (const Ref<AudioSource>& channel : audioChannels_) channel->Stop();
}

Ref<AudioSource> AudioManager::GetFreeAudioChannel() const {
  for (const Ref<AudioSource>& channel : audioChannels_) {
    if (!channel->IsPlaying()) return channel;
  }
  return nullptr;
}

void AudioManager::OnCreate() {
  Object().KeepAcrossScenes();
  for (int i = 0; i < maxAudioChannels; ++i) audioChannels_.push_back(Object().Add<AudioSource>());
  for (const Asset<AudioClip>& clip : audioClip) {
    if (!clip) continue;
    // `emplace` keeps the first entry and reports a repeated name.
    if (!audioClipDic_.emplace(clip->name, clip).second) throw DataError("two sounds are named {}", clip->name);
  }
}
