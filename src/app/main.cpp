#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/core/errors.h"
#include "engine/device/application.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/storage/folders.h"

namespace {

constexpr int kBadUsage = 2;

int Complain(std::string_view reason, int status = EXIT_FAILURE) {
  fmt::print(stderr, "wallwatch: {}\n", reason);
  return status;
}

int Play(const EngineOptions& options) {
  // The engine comes first, to refuse a bad folder before any window shows. It also goes first: while the window is
  // there, a second Ctrl-C does not cut the last saves short.
  std::optional<Engine> engine(std::in_place, options);
  Window window("城墙守望", "Testure/icon");
  const AudioDevice audio;
  StartGame();
  window.Run(*engine);
  engine.reset();

  const std::optional<std::string>& failure = Application::Failure();
  if (!failure) return EXIT_SUCCESS;
  Complain(*failure);
  window.ShowMessage(*failure + "\n\n点击任意位置退出");
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
  EngineOptions options{.assetFolder = Folders::OfProgram() / "assets"};
  CLI::App flags("Wallwatch: hold the city wall against the waves.", "wallwatch");
  flags.add_option("--data-dir", options.dataFolder, "Where saves and the log go (default: $XDG_DATA_HOME/wallwatch)")
      ->type_name("DIR");
  flags.add_flag("--verbose", options.verbose, "Copy the debug log to stderr");
  flags.set_version_flag("--version", "wallwatch " WALLWATCH_VERSION);
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& answer) {
    return flags.exit(answer);
  }
  return Play(options);
} catch (const CLI::ParseError& error) {
  return Complain(fmt::format("{} (see --help)", error.what()), kBadUsage);
} catch (const std::exception& error) {
  return Complain(error.what());
}
