/*
 * Builds a film from the header figures alone: a missing file gives null, and one without pictures
 * throws.
 */
#include "engine/video/video_clip.h"

#include "engine/video/media.h"

Asset<VideoClip> VideoClip::FromResource(std::string_view path) {
  const auto file = Assets::FindFile(path, ".mp4");
  if (!file) return nullptr;
  const Media::Info info = Media::Probe(*file);
  if (info.videoSeconds <= 0 || std::min({info.frameCount, info.width, info.height}) <= 0) {
    throw FileError("cannot play {}: it has no pictures", file->native());
  }
  VideoClip clip{*file, info.videoSeconds, info.frameCount, info.width, info.height};
  // The sound is read from the film's own file, so `films/intro.mp4` names it `intro`.
  if (info.soundSeconds > 0) clip.sound = {file->stem(), *file, info.soundSeconds};
  return std::make_shared<VideoClip>(std::move(clip));
}
