/*
 * Runs the built programs as child processes and judges them by exit status and output. Each test
 * works in a fresh temporary folder that serves as working directory and receives the captured
 * output. One table of command lines covers the refusals, and separate tests cover an orderly end
 * on SIGTERM and the two informational options.
 */
#include <sys/wait.h>

#include <fstream>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

/// Runs the real program without a display. The fixture's own engine holds `dataFolder`.
class Program : public EngineTest {
 protected:
  struct Outcome {
    int status;
    std::string out;
    std::string errors;
  };

  // Changes into the temporary folder, so relative paths in `line` resolve there, and puts the
  // program's folder first on PATH. `line` follows env, so it may begin with assignments, which is
  // how a case sets DISPLAY again after its removal. Each run overwrites the files out and errors.
  Outcome Run(std::string_view line) const {
    const int status = std::system(
        fmt::format("cd '{}' && PATH='{}':$PATH env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} >out 2>errors",
                    folder.Path().native(), Folders::OfProgram().native(), line)
            .c_str());
    // std::system returns a wait status, not the exit code: an exit with 1 typically arrives as
    // 256.
    return {WEXITSTATUS(status), ReadFile(folder.Path() / "out"), ReadFile(folder.Path() / "errors")};
  }

  TempFolder folder;
};

TEST_F(Program, RefusesBadInputInOneLine) {
  // A plain file, so the path file/saves can't be created beneath it.
  std::ofstream(folder.Path() / "file");
  // Leads to the folder that the fixture's engine holds, so the refusal must also work through a
  // link.
  fs::create_directory_symlink(dataFolder.Path(), folder.Path() / "held");
  fs::copy_file(Folders::OfProgram() / "wallwatch", folder.Path() / "alone");
  fs::copy_file(Folders::OfProgram() / "wallwatch-drive", folder.Path() / "alone-drive");
  std::ofstream(folder.Path() / "script") << "state\n";
  const std::pair<const char*, const char*> cases[] = {
      {"wallwatch --fly", "--fly"},
      {"wallwatch --data-dir", "--data-dir"},
      {"wallwatch --data-dir file/saves", "folder file"},
      {"wallwatch --data-dir held", "held"},
      {"wallwatch --data-dir saves", "display"},
      // D-Bus, which SDL loads on the way, leaks.
      {"ASAN_OPTIONS=detect_leaks=0 DISPLAY=/nowhere:0 wallwatch --data-dir saves", "display"},
      {"./alone --data-dir saves", "assets"},
      {"wallwatch-drive --data-dir saves --fly script", "--fly"},
      {"wallwatch-drive script", "--data-dir"},
      {"wallwatch-drive --data-dir saves", "script"},
      {"wallwatch-drive --data-dir saves --now noon script", "noon"},
      {"wallwatch-drive --data-dir saves none", "none"},
      {"wallwatch-drive --data-dir file/saves script", "folder file"},
      {"wallwatch-drive --data-dir held script", "held"},
      {"./alone-drive --data-dir saves script", "assets"},
  };
  for (const auto& [line, reason] : cases) {
    const Outcome outcome = Run(line);
    EXPECT_THAT(outcome.status, testing::AnyOf(1, 2)) << line;
    const std::string program =
        std::string_view(line).find("drive") == std::string_view::npos ? "wallwatch" : "wallwatch-drive";
    // The pattern has to match the whole error output, so a second line or anything ahead of the
    // program's name fails the case.
    EXPECT_THAT(outcome.errors, testing::MatchesRegex(fmt::format("{}: [^\n]*{}[^\n]*\n", program, reason))) << line;
  }
}

// The inner shell polls the log up to 1200 times, 0.1 s apart, so about two minutes, before it
// sends the signal. Its status is that of the last wait, hence the program's own: 0 proves a
// normal exit, where death by SIGTERM would give 143.
TEST_F(Program, OpensItsWindowWithoutAnXServerAndEndsCleanlyOnSigterm) {
  // The graphics driver and D-Bus never free some of what they set up.
  const Outcome outcome =
      Run("sh -c \"ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen wallwatch --verbose --data-dir saves 2>log & "
          "for i in \\$(seq 1200); do grep -qs 'drawing with' log && break; sleep 0.1; done; "
          "sleep 1; kill -TERM \\$!; wait \\$!\"");
  EXPECT_EQ(outcome.status, 0);
  const std::string log = ReadFile(folder.Path() / "log");
  EXPECT_THAT(log, testing::HasSubstr("drawing with"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("fault in")));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("ALSA lib")))
      << "without a sound card ALSA's own lines go to the log";
}

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay) {
  for (const auto& [line, answer] :
       {std::pair("wallwatch --help", "--data-dir"), {"wallwatch --version", "wallwatch "}}) {
    const Outcome outcome = Run(line);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, testing::HasSubstr(answer));
  }
}

}  // namespace
