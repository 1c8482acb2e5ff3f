/*
 * Fetches the settings through `Assets`; when that yields nothing, `Load` answers with one static
 * object of empty strings and `FromResource` with null.
 */
#include "engine/storage/settings.h"

#include "engine/storage/assets.h"

const Settings& Settings::Load() {
  static const Settings none;
  const Asset<Settings> settings = Assets::Load<Settings>("settings");
  return settings ? *settings : none;
}

std::shared_ptr<const Settings> Settings::FromResource(std::string_view path) {
  auto settings = Assets::ReadJson<Settings>(path, Assets::Strictness::Strict);
  return settings ? std::make_shared<const Settings>(std::move(*settings)) : nullptr;
}
