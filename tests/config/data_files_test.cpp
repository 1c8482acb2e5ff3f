/*
 * Runs the start of the game's storage on a temporary data folder and checks which files are
 * copied, kept, refused or finished later. DataFilesTest covers the shipped files, with kills, a
 * full disk, a missing permission and damaged content; ListFilesTest covers loading and saving
 * single JSON lists. Restart drops what is held in memory, so a check after it sees what really
 * reached the disk.
 */
#include "config/data_files.h"

#include <unistd.h>

#include "config/excel_data_utility.h"
#include "config/store_test.h"
#include "engine/device/permissions.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/background.h"
#include "framework/parse_load_json.h"

namespace fs = std::filesystem;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

namespace {

constexpr int kSaveFiles = 4 + 23;

class DataFilesTest : public StoreTest {
 protected:
  // The order matters: OpenAll reads the files that the two copies before it put in place. A
  // failure in a step comes out of its Await as an exception and the later steps do not run.
  void Start() {
    Await(DataFiles::CopyJsonFolder());
    Await(DataFiles::CopyFolder());
    Await(DataFiles::OpenAll());
  }

  void ExpectTheShippedSave() {
    auto files = SavedFiles(dataFolder.Path());
    files.erase("preferences.json");
    EXPECT_EQ(files.size(), kSaveFiles);
    for (const auto& [name, bytes] : files) EXPECT_TRUE(bytes == ReadFile(options.assetFolder / name)) << name;
  }

  /// Ends the process without any clean-up.
  void StartAndDieAt(int steps) {
    // The counter is the lambda's own copy, so 0 dies at the first save step, 1 at the second.
    // Returning 0 lets a step go ahead. It is set before the engine exists, and a start that
    // outlives the count exits with 1, which fails the expected code 0.
    SetSaveSaboteur([steps](SaveStep, const fs::path&) mutable {
      if (steps-- == 0) _exit(0);
      return 0;
    });
    engine.emplace(options);
    Start();
    _exit(1);
  }
};

TEST_F(DataFilesTest, CopiesExactlyWhatIsMissing) {
  Start();
  ExpectTheShippedSave();
  EXPECT_EQ(Preferences::GetInt("persistentDataPath"), 100);
  Quit();

  // What the preference says makes no difference: a start completes what an earlier one left unfinished, and lost
  // preferences replace nothing.
  SaveFile(dataFolder.Path() / "Skill.json", "[]");
  for (const char* lost : {"PlayData.json", "ExcelFiles/Play/Sign.xlsx", "ExcelFiles/Effects"})
    fs::remove_all(dataFolder.Path() / lost);
  Restart();
  Start();
  // One more than kSaveFiles because preferences.json is counted here. The same total further down
  // therefore also needs that file to be back after its removal.
  EXPECT_EQ(SavedFiles(dataFolder.Path()).size(), kSaveFiles + 1);
  fs::remove(dataFolder.Path() / "preferences.json");
  Restart();
  Start();
  RunFrames(2);
  EXPECT_EQ(ReadFile(dataFolder.Path() / "Skill.json"), "[]");
  EXPECT_EQ(SavedFiles(dataFolder.Path()).size(), kSaveFiles + 1);
}

TEST_F(DataFilesTest, AKilledFirstStartIsCompletedByTheNext) {
  // A forked child has no workers, so this needs a process that has not started any.
  if (std::distance(fs::directory_iterator("/proc/self/task"), {}) > 2) GTEST_SKIP() << "run it by itself";
  Quit();
  // Each child works on the same folder and leaves its files there, so the next one starts from
  // what the earlier deaths left. Restart alone must clear the unfinished saves; Start then
  // completes the set.
  for (const int steps : {0, 1, 2, 5, 7, 8, 13, 14}) EXPECT_EXIT(StartAndDieAt(steps), testing::ExitedWithCode(0), "");
  Restart();
  for (const fs::path& file : fs::recursive_directory_iterator(dataFolder.Path())) {
    EXPECT_NE(file.extension(), ".unfinished-save");
  }
  Start();
  ExpectTheShippedSave();
}

TEST_F(DataFilesTest, AnUnreadableShippedFileFailsTheStartAndIsNotWritten) {
  const TempFolder assets;
  SaveFile(assets.Path() / "Skill.json", "[]");
  options.assetFolder = assets.Path();
  Restart();
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<FileError>(HasSubstr("AssistantRisingStar.json")));
  EXPECT_EQ(SavedFiles(dataFolder.Path()).size(), 1);
  // The key is set by a complete start, so a failed one must not leave it behind.
  EXPECT_FALSE(Preferences::HasKey("persistentDataPath"));
}

TEST_F(DataFilesTest, AFailedCopyFailsTheStartAndLeavesNoPartOfTheFile) {
  const fs::path sign = dataFolder.Path() / "ExcelFiles/Play/Sign.xlsx";
  {
    // The full disk lasts for this block. The second Start runs in the same engine, without a
    // restart, and has to copy the file that failed.
    const FullDisk disk("Sign.xlsx");
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<FileError>(AllOf(HasSubstr(sign.native()), HasSubstr("No space"))));
  }
  EXPECT_FALSE(fs::exists(sign));
  Start();
  ExpectTheShippedSave();
}

TEST_F(DataFilesTest, AMissingPermissionIsAskedForAndNamed) {
  Permissions::SetGranted(Permissions::kReadStorage, false);
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<PermissionError>(HasSubstr("READ_EXTERNAL_STORAGE")));
  EXPECT_THAT(Permissions::Requests(), testing::ElementsAre(Permissions::kWriteStorage, Permissions::kReadStorage));
  EXPECT_TRUE(SavedFiles(dataFolder.Path()).empty());
}

TEST_F(DataFilesTest, ADamagedFileIsNamedAndNothingChanges) {
  Start();
  const auto expectRefusal = [&](const fs::path& file) {
    // Restarting first makes Start read the damaged file from disk. Quit comes before the
    // comparison so that anything written on the way out would show as well. Removing the file and
    // starting again brings back the shipped copy, which the next round relies on.
    Restart();
    const auto before = SavedFiles(dataFolder.Path());
    EXPECT_THAT([&] { Start(); },
                ThrowsMessage<DamagedFileError>(AllOf(HasSubstr(file.native()), HasSubstr("moving it away"))));
    Quit();
    EXPECT_TRUE(SavedFiles(dataFolder.Path()) == before);
    fs::remove(file);
    Restart();
    Start();
  };
  for (const char* name : {"PlayData.json", "ExcelFiles/Levels/LevelData.xlsx"}) {
    const std::string sound = ReadFile(options.assetFolder / name);
    // Three kinds of damage: a file cut in half, an empty one, and valid JSON of the wrong shape,
    // which is no workbook either.
    for (const std::string& damaged : {sound.substr(0, sound.size() / 2), std::string(), std::string("[1, 2]")}) {
      SaveFile(dataFolder.Path() / name, damaged);
      expectRefusal(dataFolder.Path() / name);
    }
  }
  Put("Diamond.xlsx", {{"Coin"}, {"many"}});
  expectRefusal(*ExcelUtility::GetPath("Diamond.xlsx"));
  ExpectTheShippedSave();
}

TEST_F(DataFilesTest, OpenedWorkbooksAreServedFromMemory) {
  Start();
  fs::remove_all(dataFolder.Path() / "ExcelFiles");
  for (const auto& group : ExcelDataUtility::Datas()) {
    for (const fs::path& file : group) EXPECT_NO_THROW(ExcelUtility::Read(file.filename().native()));
  }
}

// The defaults stand in for keys that a file lacks: a record saved with an ID alone comes back as
// \"unnamed\" and is written with that name.
struct Entry {
  int ID = 0;
  std::string Name = "unnamed";
  FIELDS(ID, Name)
};

class ListFilesTest : public StoreTest {
 protected:
  static auto Load(std::string_view name) { return ParseLoadJson::Instance().LoadJsonConvertEntiy<Entry>(name); }
  static Task<> Save(std::string_view name, const std::vector<std::shared_ptr<Entry>>& records) {
    return ParseLoadJson::Instance().SaveJsonData(name, records);
  }

  fs::path file = dataFolder.Path() / "Skill.json";
};

TEST_F(ListFilesTest, SavesTheRecordsAsTheyWereAtTheCallAndInOrder) {
  SaveFile(file, R"([{"Extra": [], "ID": 1}])");
  const auto records = Load("Skill");
  // The saves are not awaited while the shared record keeps changing, so each must keep the values
  // of its own call. The loop leaves 21 in memory, but the last save was made at 20, and Load must
  // return that one.
  for (; records[0]->ID <= 20; ++records[0]->ID) Save("Skill", records);
  EXPECT_EQ(Load("Skill").at(0)->ID, 20);
  EXPECT_EQ(ReadFile(file), "[\n  {\n    \"ID\": 20,\n    \"Name\": \"unnamed\"\n  }\n]");
  const FullDisk disk("Skill.json", 1);
  EXPECT_THROW(Await(Save("Skill", {})), FileError);
  EXPECT_EQ(Load("Skill").size(), 1);
}

TEST_F(ListFilesTest, AListThatFailedToLoadIsNeverSavedOver) {
  SaveFile(file, R"([{"ID": "x"}])");
  EXPECT_THAT([] { Load("Skill"); }, ThrowsMessage<DamagedFileError>(HasSubstr("entry 1: ID")));
  EXPECT_THROW(Await(Save("Skill", {})), FileError);
  EXPECT_EQ(ReadFile(file), R"([{"ID": "x"}])");
}

TEST_F(ListFilesTest, OtherNamesAreShippedListsAndCannotLeaveTheirFolder) {
  EXPECT_FALSE(Load("AI").empty());
  EXPECT_EQ(JsonIo::As<int>(*ParseLoadJson::Instance().GetJsonData("AI").at(0).At("ID")), Load("AI")[0]->ID);
  // A lower-case \"skill\" does not stand for Skill, and neither a relative nor an absolute path
  // is accepted, even where it leads to an existing list.
  for (const std::string& name : Texts{"skill", "../assets/AI", Folders::Assets() / "AI"}) {
    EXPECT_THROW(Load(name), FileError) << name;
  }
  EXPECT_THROW(Await(Save("../escape", {})), FileError);
  EXPECT_FALSE(ParseLoadJson::Instance().CheckFileExistence((Folders::Assets() / "AI.json").native()));
}

TEST_F(ListFilesTest, ABackgroundLoadRunsInItsFilesLaneAfterTheSavesBeforeIt) {
  SaveFile(file, R"([{"ID": 1}])");
  const auto records = Load("Skill");
  records[0]->ID = 2;
  // Not awaited on purpose: the load queued next in the same lane has to run after this save and
  // see 2 instead of the 1 on disk.
  const Task<> saved = Save("Skill", records);
  const auto loadedThere = Background::RunInLane(ParseLoadJson::LaneOf("Skill"), [] { return Load("Skill"); });
  // Elsewhere on a worker it would have to wait, and a worker that waits may starve the save that it waits for.
  const auto loadedElsewhere = Background::Run([] { return Load("Skill"); });
  EXPECT_EQ(Await(loadedThere).at(0)->ID, 2);
  EXPECT_THROW(Await(loadedElsewhere), std::logic_error);
  Await(saved);
  EXPECT_EQ(ParseLoadJson::LaneOf("AI"), "");
}

}  // namespace
