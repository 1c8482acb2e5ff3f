/*
 * Looks up the sound file, gives null if there is none, and otherwise returns a clip whose samples
 * may still be decoding.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/video/media.h"

Asset<AudioClip> AudioClip::FromResource(std::string_view path) {
  const auto file = Assets::FindFile(path, ".ogg");
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>(AudioClip{file->stem(), *file, Media::Probe(*file).soundSeconds});
  AudioDevice::DecodeAhead(*clip);
  return clip;
}
