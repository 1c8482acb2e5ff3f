#pragma once

#include <string>

#include "engine/data/fields.h"

/// What differs from one distribution of the game to the next: settings.json in the asset folder.
struct Settings {
  std::string httpAddress;
  std::string bundleHost;
  /// The slot of the rewarded videos, and the key of the analytics, which is never logged.
  std::string videoSlot;
  std::string analyticsKey;

  FIELDS(httpAddress, bundleHost, videoSlot, analyticsKey)

  /// Without the file, every setting is empty.
  static Settings Load();
};
