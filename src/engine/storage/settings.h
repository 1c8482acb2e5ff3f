#pragma once

#include <string>

#include "engine/data/fields.h"

/// What differs from one distribution of the game to the next: settings.json in the asset folder.
struct Settings {
  std::string httpAddress;
  std::string bundleHost;

  FIELDS(httpAddress, bundleHost)

  /// Without the file, every setting is empty.
  static Settings Load();
};
