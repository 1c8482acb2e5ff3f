/*
 * Drives a small scene through text commands, as a user would, and checks the answers, the
 * screenshot and the error messages. The fixture builds the scene once per test, and each run
 * feeds its lines to a new Script whose hands advance the engine's frames. What one run changes in
 * the scene is still there for the next.
 */
#include "driver/script.h"

#include <sstream>

#include "engine/render/screenshot.h"
#include "engine/ui/controls.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

class ScriptTest : public EngineTest {
 protected:
  ScriptTest() : EngineTest("assets") {
    // Two children share the name Row, so a bare "Row" is ambiguous and needs an index. Tapping
    // the second shows Cover, which starts hidden.
    Build(R"({"Canvas": {}, "children": [
      {"template": "Kit/Button", "name": "Row", "UiRect": {"at": [0, 600]}},
      {"template": "Kit/Button", "name": "Row", "UiRect": {"at": [0, 400]},
       "Button": {"onClick": [{"call": "PageGroup.Show", "target": "Cover"}]},
       "overrides": {"Text": {"Text": {"text": "第 二"}}}},
      {"template": "Kit/Button", "name": "Dead", "Button": {"interactable": false}},
      {"template": "Kit/InputField", "UiRect": {"at": [0, -400]}},
      {"template": "Kit/Dim", "name": "Cover", "PageGroup": {"shown": false}}]})");
  }

  std::string Run(const std::string& text) {
    Hands hands([this] { RunFrames(); });
    std::istringstream lines(text);
    std::ostringstream answers;
    Script(hands, answers, 1).Run(lines);
    return answers.str();
  }
};

TEST_F(ScriptTest, ActsThroughInputAndAnswersInJson) {
  EXPECT_THAT(Run("tap InputField\ntype 城墙 ab\nkey Backspace\nexpect InputField 城墙 a\ntree"),
              HasSubstr(R"({"path":"Test/Row[2]","rect":[360,1294,360,132],"text":"第 二","tappable":true})"));
  // Cover is up after this tap and lies over everything, so the tree has no tappable node left.
  EXPECT_THAT(Run("# a comment\ntap Row[2]/Text\nuntil Cover\ntree"), testing::Not(HasSubstr(R"("tappable":true)")));
  EXPECT_THAT(Run("monkey 5\nclasses"), HasSubstr(R"("Button")"));
}

TEST_F(ScriptTest, TapsAPointAndDrawsTheFrameToAFile) {
  const auto file = dataFolder.Path() / "shot.png";
  // Row[2] has the rect 360,1294,360,132, so its centre is 360 + 180 = 540 and 1294 + 66 = 1360.
  EXPECT_EQ(Run(fmt::format("tap-at 540 1360\nuntil Cover\nshot {}", file.native())), "");
  const Pixels shot = Pixels::Load(file);
  EXPECT_EQ(glm::ivec2(shot.width, shot.height), glm::ivec2(kScreenSize));
}

TEST_F(ScriptTest, FailureNamesTheLineAndTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"\njump", "line 2: jump: there is no such command"},
      {"wait", "an argument is missing"},
      {"wait 1 2", "too much"},
      {"play 1 all", "only \"any\" may follow"},
      {"tap Row", "could be Test/Row[1] or Test/Row[2]"},
      {"tap ow", "nothing visible"},
      {"tap Dead", "dead or covered"},
      {"type a", "no text field"},
      {"expect Row[2] 第一", "the text is \"第 二\""},
      {"until Cover", "in vain"},
      {"tap Row[2]\ntap Row[1]", "in front is Test/Cover"},
  };
  // The cases share one scene, so the one that opens Cover must stay last.
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { Run(entry.first); }, testing::ThrowsMessage<Error>(HasSubstr(entry.second)));
  }
}

}  // namespace
