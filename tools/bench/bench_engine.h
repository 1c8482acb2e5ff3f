#pragma once

#include "driver/temp_folder.h"
#include "engine/engine.h"
#include "engine/storage/folders.h"

/// A headless engine on the game's own assets and a fresh data folder.
struct BenchEngine {
  TempFolder data;
  Engine engine{{.assetFolder = Folders::OfProgram() / "assets",
                 .dataFolder = data.Path(),
                 .seed = 1,
                 .virtualStart = ParseLocalTime("2026-01-31T12:00:00")}};
};
