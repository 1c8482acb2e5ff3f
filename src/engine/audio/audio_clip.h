#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/assets.h"

/// A sound of the asset folder, named by its resource path without ".ogg". Loading one reads only its length: the
/// samples are decoded when a device first has to play them.
struct AudioClip {
  static Asset<AudioClip> FromResource(std::string_view path);

  /// The last name of its resource path.
  std::string name;
  std::filesystem::path file;
  double seconds = 0;
};
