/*
 * Reads commands line by line and carries each out through `Hands`, `Pilot`, `Screen` or the
 * monkey. `RunLine` looks up the first word in a table, and the command found takes its own
 * arguments from the same `Words`, which shrinks as it is read. Commands that ask something write
 * their answer as JSON to the output. An error in any line ends the run, with the line's number
 * and text put in front of the message.
 */
#include "driver/script.h"

#include <iostream>

#include "config/records/level.h"
#include "driver/pilot.h"
#include "driver/screen.h"
#include "engine/render/screenshot.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

/// What is left of a line. A word with blanks in it stands in double quotes.
class Script::Words {
 public:
  explicit Words(std::string_view line) : rest_(Trim(line)) {}

  // Takes one word off the front. From `"a b" c` it drops the opening quote, finds the closing one
  // at 3, yields `a b` and leaves `c`.
  std::string Word() {
    if (rest_.empty()) throw Error("an argument is missing");
    const bool isQuoted = rest_.starts_with('"');
    rest_.remove_prefix(isQuoted);
    // Without a closing quote or a further blank, the word runs to the end of the line.
    const size_t end = std::min(rest_.find(isQuoted ? '"' : ' '), rest_.size());
    std::string word(rest_.substr(0, end));
    rest_ = Trim(rest_.substr(std::min(end + 1, rest_.size())));
    return word;
  }
  // Unquoted, it takes everything left, blanks included, so `tap My Button` needs no quotes.
  // Quoted, it stops at the closing quote, and anything after that is caught by `ExpectEnd`.
  std::string Rest() { return rest_.starts_with('"') ? Word() : std::string(std::exchange(rest_, {})); }
  float Number() { return ParseFloat(Word()); }
  int Stage() {
    const std::string word = Word();
    return word == "endless" ? WavePick::kEndlessStage : ParseInt(word);
  }
  // The braces matter: they evaluate from left to right, so x is read before y. The arguments of a
  // plain call have no such order.
  Vec2 Point() { return {Number(), Number()}; }
  bool IsEmpty() const { return rest_.empty(); }
  void ExpectEnd() const {
    if (!rest_.empty()) throw Error("\"{}\" is too much", rest_);
  }

 private:
  std::string_view rest_;
};

namespace {

struct ControlInfo {
  std::string path;
  // The corner `min` of the visible rectangle and then its size, each rounded by itself: a span
  // from 10.4 to 30.8 gives 10 and 20.
  std::vector<int> rect;
  std::string text;
  // False for a mere label, even where a tap on it would reach the button around it.
  bool tappable = false;
  FIELDS(path, rect, text, tappable)
};

struct TreeAnswer {
  std::vector<ControlInfo> controls;
  FIELDS(controls)
};

struct ClassesAnswer {
  std::vector<std::string> classes;
  FIELDS(classes)
};

ControlInfo Describe(const SceneObject& object) {
  const Rect rect = Ui::VisibleRect(object);
  const glm::ivec4 numbers(glm::round(rect.min), glm::round(rect.size));
  return {Screen::PathOf(object),
          {numbers.x, numbers.y, numbers.z, numbers.w},
          Screen::TextOf(object),
          Screen::IsControl(object) && Screen::TapPoint(object)};
}

TreeAnswer Tree() {
  TreeAnswer tree;
  for (const auto& object : Screen::Visible()) {
    if (Screen::IsControl(*object) || object->Get<Text>()) tree.controls.push_back(Describe(*object));
  }
  return tree;
}

}  // namespace

template <class T>
void Script::Answer(const T& value) {
  answers_ << ToJson(value) << std::endl;
}

void Script::Run(std::istream& lines) {
  std::string line;
  // Blank lines and comments are counted too, so that the number in an error fits the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      if (!Trim(line).empty() && !Trim(line).starts_with('#')) RunLine(line);
    } catch (const std::exception& error) {
      throw Error("line {}: {}: {}", number, Trim(line), error.what());
    }
  }
}

void Script::RunLine(std::string_view line) {
  Words words(line);
  // Built anew for each line, since the functions refer to this line's `words`.
  const OrderedMap<std::string, std::function<void()>> commands = {
      {"tap", [&] { hands_.Tap(words.Rest()); }},
      {"tap-at", [&] { hands_.TapAt(words.Point()); }},
      {"drag", [&] { Drag(words); }},
      {"type", [&] { hands_.Type(words.Rest()); }},
      {"key", [&] { hands_.Key(words.Rest()); }},
      {"wait", [&] { hands_.Wait(words.Number()); }},
      {"until", [&] { hands_.WaitFor(words.Rest()); }},
      {"expect", [&] { Expect(words); }},
      {"enter", [&] { Pilot::Enter(hands_); }},
      {"play", [&] { Play(words); }},
      {"monkey", [&] { monkey_.Play(words.Number()); }},
      {"tree", [&] { Answer(Tree()); }},
      {"state", [&] { Answer(Pilot::ReadState()); }},
      {"classes", [&] { Answer(ClassesAnswer{Classes::Names()}); }},
      {"shot", [&] { Shoot(words); }},
  };
  const auto* command = commands.Find(words.Word());
  if (!command) throw Error("there is no such command");
  (*command)();
  // Only the command knows how many words it takes, so this comes after it: `wait 1 2` waits for a
  // second and then fails.
  words.ExpectEnd();
}

void Script::Expect(Words& words) {
  const std::string actual = Screen::TextOf(Screen::Require(words.Word()));
  // With nothing after the path, the text has to be empty.
  if (actual != words.Rest()) throw Error("the text is \"{}\"", actual);
}

void Script::Play(Words& words) {
  const int stage = words.Stage();
  const bool isAnyCard = !words.IsEmpty();
  if (isAnyCard && words.Word() != "any") throw Error("after the stage only \"any\" may follow");
  // The dice belong to the script and roll on from battle to battle, so a second `play 1 any` does
  // not start the same draws over.
  Answer(Pilot::Play(hands_, stage, isAnyCard ? &pickDice_ : nullptr));
}

void Script::Shoot(Words& words) {
  const std::string file = words.Word();
  // A window of another shape shows the same screen, scaled to fit and bordered.
  SaveScreenshot(file, words.IsEmpty() ? kScreenSize : words.Point());
}

void Script::Drag(Words& words) {
  // Read in a statement of its own, so that the start is surely taken from the line before the
  // end.
  const Vec2 from = words.Point();
  hands_.Drag(from, words.Point());
}
