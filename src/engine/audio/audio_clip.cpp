#include "engine/audio/audio_clip.h"

#include "engine/video/media.h"

Asset<AudioClip> AudioClip::FromResource(std::string_view path) {
  const auto file = Assets::FindFile(path, ".ogg");
  if (!file) return nullptr;
  return std::make_shared<AudioClip>(AudioClip{file->stem(), *file, Media::Probe(*file).soundSeconds});
}
