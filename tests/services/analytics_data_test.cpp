/*
 * Checks the analytics log, a text file with one JSON record on each line. Events go in through
 * SetEventData or GetEventData, and the tests run frames before they read the file back. The
 * fixture keeps a reference to the shared instance, on which AnalyticsInit has to be called before
 * events are recorded.
 */
#include "services/analytics_data.h"

#include "config/global_base_data.h"
#include "engine/core/string_tools.h"
#include "engine/storage/files.h"
#include "services/providers.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public EngineTest {
 protected:
  AnalyticsData& analytics = AnalyticsData::Instance();
  const fs::path file = dataFolder.Path() / "analytics.jsonl";
};

TEST_F(AnalyticsTest, EachEventIsALineWithItsPayloadAndThePlayersId) {
  // This event comes before AnalyticsInit and leaves no line, so the list below starts with
  // "Fail".
  analytics.SetEventData("TooEarly");
  analytics.AnalyticsInit();
  analytics.SetEventData("Fail");
  analytics.GetEventData("HigProgress", "7");
  analytics.GetEventData("FailLevel", AnalyticsData::Attributes{{"Level", "8"}});
  RunFrames();
  // The dots in these patterns stand for the braces of the JSON. The last element expected below
  // is empty because the file ends with a line break.
  const std::string rest = fmt::format(R"("time":"[-0-9]{{10}}T[:0-9]{{8}}","channel":"{}".)", GlobalBaseData::UID);
  EXPECT_THAT(
      Split(ReadFile(file), '\n'),
      testing::ElementsAre(testing::MatchesRegex(R"(."id":"Fail",)" + rest),
                           testing::MatchesRegex(R"(."id":"HigProgress","label":"7",)" + rest),
                           testing::MatchesRegex(R"(."id":"FailLevel","attributes":."Level":"8".,)" + rest), ""));
  EXPECT_THAT(GlobalBaseData::UID, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(AnalyticsData::GeneratePlayerID(), GlobalBaseData::UID);
}

TEST_F(AnalyticsTest, TheFileIsLimitedAndAFailedWriteIsNoFault) {
  analytics.AnalyticsInit();
  // Each label fills a third of the limit and the other fields come on top, so three records
  // cannot share a file. Seven events therefore force more than one change of file.
  for (int event = 0; event < 7; ++event) analytics.GetEventData("DrawCard", std::string(kAnalyticsFileBytes / 3, 'x'));
  RunFrames();
  EXPECT_LE(fs::file_size(file), kAnalyticsFileBytes);
  EXPECT_LE(fs::file_size(dataFolder.Path() / "analytics.old.jsonl"), kAnalyticsFileBytes);

  fs::remove(file);
  // A directory under the file's name makes the write fail. The test expects no fault from it.
  fs::create_directory(file);
  analytics.SetEventData("Fail");
  RunFrames();
}

}  // namespace
