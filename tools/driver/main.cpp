/*
 * Reads the command line, starts the engine on a virtual clock and lets a script of commands play
 * the game. Each frame that the script causes goes through `RunCheckedFrame`, which turns a quit,
 * a failure of the application or a recorded fault into an exception. What is thrown ends in the
 * handler of `main`, which prints it and yields 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/game.h"
#include "driver/script.h"
#include "engine/device/application.h"
#include "engine/engine.h"
#include "engine/storage/folders.h"

namespace {

void RunCheckedFrame(Engine& engine) {
  if (Application::IsQuitRequested()) throw Error("the game has closed");
  engine.RunFrame();
  if (const auto& failure = Application::Failure()) throw Error("{}", *failure);
  if (Faults::Count() > 0) throw Error("fault: {}", Faults::Latest());
}

void Drive(const EngineOptions& options, std::istream& lines) {
  {
    Engine engine(options);
    StartGame();
    Hands hands([&] { RunCheckedFrame(engine); });
    RunCheckedFrame(engine);
    Script(hands, std::cout, *options.seed).Run(lines);
  }
  // The block above has destroyed the engine by now, so this also sees faults that its teardown
  // recorded.
  if (Faults::Count() > 0) throw Error("fault at quit: {}", Faults::Latest());
}

}  // namespace

int main(int argc, char** argv) try {
  EngineOptions options{.assetFolder = Folders::OfProgram() / "assets", .seed = 1};
  std::string now = "2026-01-31T12:00:00";
  std::string script;
  CLI::App flags("Plays Wallwatch headless, on a virtual clock, through pointer and key input.", "wallwatch-drive");
  flags.add_option("--data-dir", options.dataFolder, "The folder for saves and the log")->required();
  flags.add_option("--seed", options.seed, "The seed of all randomness (1)");
  flags.add_option("--now", now, "The date and time at the start")->capture_default_str();
  flags.add_option("script", script, "A file of commands, or - for standard input")->required();
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as a `CLI::Success` and exits with its own code; a real parse
    // error passes on to the outer handler.
    return flags.exit(help);
  }

  options.virtualStart = ParseLocalTime(now);
  if (!options.virtualStart) throw Error("--now takes a time such as 2026-01-31T12:00:00, not {}", now);
  std::ifstream file(script);
  if (script != "-" && !file) throw FileError("cannot read {}", script);
  Drive(options, script == "-" ? std::cin : file);
} catch (const std::exception& error) {
  std::cerr << "wallwatch-drive: " << error.what() << '\n';
  return 1;
}
