/*
 * Pins down the edge cases of the engine's basic helpers: rotations and directions, number
 * conversion and parsing, UTF-8, random ranges and callback lists. The tests need no engine
 * fixture and call the functions directly with inputs at the limits of their ranges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/string_tools.h"

namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, ToString(expected)) { return glm::length(arg - expected) < 1e-3f; }

TEST(Space, EulerAnglesApplyZThenXThenY) {
  EXPECT_THAT(FromEuler({90, 0, 0}) * kUp, IsNear(kForward));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  // Z turns right into up, X turns up into forward, and Y turns forward into right again. Another
  // order would end elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  EXPECT_THAT(ToEuler(FromEuler({20, -30, 40})), IsNear(Vec3(20, 330, 40)));
  // With X at 90 degrees, Y and Z turn about the same axis and many angle triples mean one
  // rotation, so the rotations are compared and not the angles.
  EXPECT_THAT(FromEuler(ToEuler(FromEuler({90, 30, 10}))) * kRight, IsNear(FromEuler({90, 30, 10}) * kRight));
}

TEST(Space, DegenerateDirectionsGiveUsableAnswers) {
  EXPECT_EQ(Normalized({9e-6f, 0, 0}), Vec3());
  EXPECT_EQ(AngleBetween({}, kUp), 0);
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
  EXPECT_THAT(LookRotation({}) * kForward, IsNear(kForward));
  // Opposite directions have no single axis between them, so one has to be chosen.
  EXPECT_THAT(FromToRotation(kForward, -kForward) * kForward, IsNear(-kForward));
  EXPECT_EQ(MoveTowards({}, {0, 0, 1}, 5), kForward);
}

TEST(Numbers, ConversionsSaturateAndKeepFloatRounding) {
  EXPECT_EQ(TruncateToInt(1e20f), INT32_MAX);
  EXPECT_EQ(TruncateToInt(-INFINITY), INT32_MIN);
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
  // 0.15 as a float is slightly too large, and times 100 it rounds to just above 15, so the
  // ceiling is 16. Computing in double or simplifying the expression would change the result.
  EXPECT_EQ(CeilToInt(15 / 100.f * 100), 16);
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
  EXPECT_EQ(TryParseInt(" -100 "), -100);
  EXPECT_EQ(TryParseInt("+7"), 7);
  EXPECT_EQ(TryParseFloat("2.5e1"), 25);
  for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST(Utf8, StepsByCharacterAndSurvivesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("城a墙"), U"城a墙");
  EXPECT_EQ(EncodeUtf8(U"城a😀"), "城a😀");
  // Two bytes of a three-byte character give one replacement character each.
  EXPECT_EQ(DecodeUtf8("a\xE5\x9F"), U"a\uFFFD\uFFFD");
}

TEST(Random, StaysInsideItsRangeAtBothExtremes) {
  Random::SetSource([] { return 0u; });
  EXPECT_EQ(Random::Int(-3, 4), -3);
  EXPECT_EQ(Random::Float(1, 2), 1);
  Random::SetSource([] { return UINT32_MAX; });
  EXPECT_EQ(Random::Int(-3, 4), 3);
  // The upper bound of Int is excluded, and this width does not fit into an int. Float, in
  // contrast, may return its upper bound.
  EXPECT_EQ(Random::Int(INT32_MIN, INT32_MAX), INT32_MAX - 1);
  EXPECT_EQ(Random::Int(5, 5), 5);
  EXPECT_EQ(Random::Float(1, 2), 2);
}

// Has to be owned by a shared_ptr, which is how a callback can tell that its listener is gone.
struct Listener : std::enable_shared_from_this<Listener> {
  void Hear(int value) { heard.push_back(value); }
  void HearTwice(int value) { heard.push_back(2 * value); }
  std::vector<int> heard;
};

TEST(Callbacks, AreRemovedByObjectAndMethod) {
  const auto first = std::make_shared<Listener>();
  const auto second = std::make_shared<Listener>();
  CallbackList<int> list;
  list.Add({first.get(), &Listener::Hear});
  list.Add({first.get(), &Listener::HearTwice});
  list.Add({second.get(), &Listener::Hear});
  list.Remove({first.get(), &Listener::Hear});
  list.Run(3);
  EXPECT_THAT(first->heard, ElementsAre(6));
  EXPECT_THAT(second->heard, ElementsAre(3));
}

TEST(Callbacks, RunAsASnapshotAndSkipAFreedRecord) {
  auto listener = std::make_shared<Listener>();
  CallbackList<int> list;
  // Clears the list while it runs: the listener after it still hears 1, but nothing is left to
  // hear 2. The copy keeps its own entries and meets the freed listener in the last run.
  list.Add([&] { list.Clear(); });
  list.Add({listener.get(), &Listener::Hear});
  const CallbackList<int> copy = list;
  list.Run(1);
  list.Run(2);
  EXPECT_THAT(listener->heard, ElementsAre(1));
  listener.reset();
  copy.Run(3);
}

}  // namespace
