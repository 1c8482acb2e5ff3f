/*
 * Checks that files are replaced as a whole or not at all, that unfit folders and damaged
 * preferences stop the engine with a clear message, and that settings and preferences are read and
 * saved at the right times. The fixture starts an engine on a temporary data folder. Tests that
 * need the folder for themselves quit that engine first, and those that check what was stored
 * restart it. A simulated full disk makes chosen saves fail and counts the attempts.
 */
#include <unistd.h>

#include "engine/storage/assets.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "support/engine_test.h"
#include "support/save_tools.h"

namespace fs = std::filesystem;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

namespace {

TEST(SaveFileTest, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
  const TempFolder folder;
  const fs::path file = folder.Path() / "save";
  SaveFile(file, "old");
  for (const SaveStep step : {SaveStep::Write, SaveStep::Sync, SaveStep::Rename}) {
    // Fails the first save of this file at the given step. It goes out of scope with each round,
    // so the next step starts with a working disk.
    const FullDisk disk("save", 1, step);
    EXPECT_THAT([&] { SaveFile(file, "new"); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(file.native()), HasSubstr("No space"))));
    EXPECT_EQ(ReadFile(file), "old");
    // One entry means that no temporary file was left beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
  }
  // Shorter than the old text, so bytes left over from that would show.
  SaveFile(file, "n");
  EXPECT_EQ(ReadFile(file), "n");
}

class StorageTest : public EngineTest {
 protected:
  static void ExpectRefusal(const EngineOptions& options, const std::string& text) {
    // Starting a second engine must throw, and the message must fit on one line.
    EXPECT_THAT([&] { Engine{options}; }, ThrowsMessage<FileError>(AllOf(HasSubstr(text), Not(HasSubstr("\n")))));
  }

  fs::path preferences = dataFolder.Path() / "preferences.json";
};

TEST_F(StorageTest, RefusesUnfitFoldersInOneLine) {
  // The fixture's engine still holds the data folder at this point. After the quit the folder is
  // free, and the other two refusals have their own causes.
  ExpectRefusal(options, "in use by another copy");
  Quit();
  SaveFile(dataFolder.Path() / "file", "");
  // The path leads through a regular file, so no folder can be made there.
  ExpectRefusal({options.assetFolder, dataFolder.Path() / "file/data"}, "cannot make the folder");
  ExpectRefusal({dataFolder.Path() / "none", options.dataFolder}, "asset folder");
}

TEST_F(StorageTest, RespectsWriteProtection) {
  constexpr uid_t kNobody = 65534;
  Quit();
  const uid_t user = getuid();
  // Permissions do not bind root, so the test continues as another user. Root is kept as the saved
  // user id, without which the last line could not switch back. The engine was quit before, so its
  // shutdown does not run under the changed user.
  if (user == 0 && setresuid(kNobody, kNobody, user) != 0) GTEST_SKIP() << "root may write anywhere";
  {
    // Made after the switch, so the new user owns it, and removed at the closing brace while that
    // user is still in effect.
    const TempFolder folder;
    const fs::path file = folder.Path() / "save";
    SaveFile(file, "old");
    fs::permissions(file, fs::perms::owner_read);
    // A rename needs write access to the folder alone and would replace a read-only file. The save
    // has to respect the file's own protection nevertheless.
    EXPECT_THROW(SaveFile(file, "new"), FileError);
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    ExpectRefusal({folder.Path(), folder.Path()}, "cannot write to the data folder");
    // Without write access the folder could not be emptied and removed.
    fs::permissions(folder.Path(), fs::perms::owner_all);
  }
  EXPECT_EQ(setresuid(user, user, user), 0);
}

TEST_F(StorageTest, CreatesTheDefaultDataFolder) {
  setenv("HOME", dataFolder.Path().c_str(), 1);
  // The XDG standard says that a relative path here is to be ignored, so the folder under HOME is
  // used.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(Folders::DefaultData(), dataFolder.Path() / ".local/share/wallwatch");
  setenv("XDG_DATA_HOME", (dataFolder.Path() / "a/b/").c_str(), 1);
  // An empty path asks for the default. Its parents "a" and "b" do not exist yet and have to be
  // made as well.
  options.dataFolder.clear();
  Restart();
  EXPECT_TRUE(fs::exists(dataFolder.Path() / "a/b/wallwatch/wallwatch.log"));
}

TEST_F(StorageTest, ReadsTheShippedSettings) {
  const TempFolder assets;
  EXPECT_EQ(Settings::Load().httpAddress, "");
  SaveFile(assets.Path() / "settings.json", R"({"httpAddress": "http://here"})");
  options.assetFolder = assets.Path();
  // Settings are kept in memory while the engine runs; the restart is what makes the new file
  // count.
  Restart();
  EXPECT_EQ(Settings::Load().httpAddress, "http://here");
  // Read once: a battle asks for the video slot at every press, and reads no file.
  const size_t reads = Assets::ReadCount();
  SaveFile(assets.Path() / "settings.json", R"({"httpAddress": "http://there"})");
  EXPECT_EQ(Settings::Load().httpAddress, "http://here");
  EXPECT_EQ(Assets::ReadCount(), reads);
}

TEST_F(StorageTest, PreferencesKeepTheirTypesThroughARestart) {
  Preferences::SetInt("int", -7);
  Preferences::SetInt("gone", 1);
  // Saves "gone" to the file first, so that deleting it later has to remove it from there too.
  RunFrames();
  // Written carelessly, a float of 1 would come back as an integer. Below, `GetInt` must return
  // its default of 5 for this key, because the stored type is float.
  Preferences::SetFloat("whole", 1);
  Preferences::SetFloat("tenth", 0.1f);
  Preferences::SetString("text", "城墙\n\"");
  Preferences::DeleteKey("gone");
  Restart();
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("whole"), 1);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetString("text"), "城墙\n\"");
  EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, OnlyAFrameThatChangedAPreferenceSaves) {
  // Lets every save succeed and is used for counting the attempts.
  const FullDisk disk("preferences.json", 0);
  for (int i = 0; i < 3; ++i) {
    // The first round adds both keys and costs one save. Zero counts as a change while the key is
    // missing, and later rounds set equal values and save nothing.
    Preferences::SetInt("a", 0);
    Preferences::SetInt("b", 2);
    RunFrames(2);
  }
  EXPECT_EQ(disk.Attempts(), 1);
  EXPECT_THAT(ReadFile(preferences), HasSubstr(R"("a": 0)"));
}

TEST_F(StorageTest, AFailedFlushIsLoggedAndTriedAgain) {
  const LogSpy log;
  const FullDisk disk("preferences.json", 1);
  Preferences::SetInt("level", 3);
  RunSeconds(0.5f);
  EXPECT_EQ(log.Count("preferences.json: No space"), 1);
  // The disk would accept a second attempt, so the missing file shows that the retry does not
  // follow within this half second. It must come during the next second.
  EXPECT_FALSE(fs::exists(preferences));
  RunSeconds(1);
  EXPECT_THAT(ReadFile(preferences), HasSubstr(R"("level": 3)"));
}

TEST_F(StorageTest, DamagedPreferencesAreNamedAndLeftAlone) {
  Quit();
  // Empty, cut short, not UTF-8, not an object, a value of no known type, and a number beyond 32
  // bits. The file must stay as it is, byte for byte, so that its owner can still rescue it.
  for (const std::string bytes : {"", R"({"level": 3)", "\xff\xfe", "[]", R"({"a": null})", R"({"a": 9999999999})"}) {
    SaveFile(preferences, bytes);
    ExpectRefusal(options, preferences.native() + " is damaged");
    EXPECT_EQ(ReadFile(preferences), bytes);
  }
}

}  // namespace
