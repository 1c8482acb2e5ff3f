#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/audio_clip.h"

/// A film of the asset folder, named by its resource path without ".mp4". Loading one decodes nothing.
struct VideoClip {
  static Asset<VideoClip> FromResource(std::string_view path);

  std::filesystem::path file;
  double seconds = 0;
  int frameCount = 0;
  int width = 0;
  int height = 0;
  std::optional<AudioClip> sound;
};
