#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/assets.h"

/// A sound of the asset folder, named by its resource path without ".ogg". Loading one reads only its length, and where
/// a sound device is open starts decoding its samples on a worker, so that its first play finds them ready.
struct AudioClip {
  static Asset<AudioClip> FromResource(std::string_view path);

  /// The last name of its resource path.
  std::string name;
  std::filesystem::path file;
  double seconds = 0;
};
