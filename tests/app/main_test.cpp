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

  Outcome Run(std::string_view line) const {
    const int status = std::system(
        fmt::format("cd '{}' && PATH='{}':$PATH env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} >out 2>errors",
                    folder.Path().native(), Folders::OfProgram().native(), line)
            .c_str());
    return {WEXITSTATUS(status), ReadFile(folder.Path() / "out"), ReadFile(folder.Path() / "errors")};
  }

  TempFolder folder;
};

TEST_F(Program, RefusesBadInputInOneLine) {
  std::ofstream(folder.Path() / "file");
  fs::create_directory_symlink(dataFolder.Path(), folder.Path() / "held");
  fs::copy_file(Folders::OfProgram() / "wallwatch", folder.Path() / "alone");
  const std::pair<const char*, const char*> cases[] = {
      {"wallwatch --fly", "--fly"},
      {"wallwatch --data-dir", "--data-dir"},
      {"wallwatch --data-dir file/saves", "folder file"},
      {"wallwatch --data-dir held", "held"},
      {"wallwatch --data-dir saves", "display"},
      // D-Bus, which SDL loads on the way, leaks.
      {"ASAN_OPTIONS=detect_leaks=0 DISPLAY=/nowhere:0 wallwatch --data-dir saves", "display"},
      {"./alone --data-dir saves", "assets"},
  };
  for (const auto& [line, reason] : cases) {
    const Outcome outcome = Run(line);
    EXPECT_THAT(outcome.status, testing::AnyOf(1, 2)) << line;
    EXPECT_THAT(outcome.errors, testing::MatchesRegex(fmt::format("wallwatch: [^\n]*{}[^\n]*\n", reason))) << line;
  }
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
