#include "engine/storage/settings.h"

#include "engine/storage/assets.h"

Settings Settings::Load() {
  const auto file = Assets::FindFile("settings", ".json");
  return file ? FromJsonFile<Settings>(*file, {.strict = true}) : Settings();
}
