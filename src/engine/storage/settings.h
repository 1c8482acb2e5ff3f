#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/fields.h"

/// What differs from one distribution of the game to the next: settings.json in the asset folder.
struct Settings {
  std::string httpAddress;
  std::string bundleHost;
  /// The slot of the rewarded videos, and the key of the analytics, which is never logged.
  std::string videoSlot;
  std::string analyticsKey;

  FIELDS(httpAddress, bundleHost, videoSlot, analyticsKey)

  /// Read once, with the other assets, so that asking again during a battle reads no file. Without the file, every
  /// setting is empty.
  static const Settings& Load();
  static std::shared_ptr<const Settings> FromResource(std::string_view path);
};
