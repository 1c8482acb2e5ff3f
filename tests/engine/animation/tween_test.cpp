/*
 * Runs tweens on a scene object for a counted number of frames and checks the values they reach,
 * the moment they end and who is told of it. Completion callbacks and awaiting coroutines append
 * single letters to the fixture's log, so one string shows both what ran and in which order. Frame
 * counts rest on sixty frames a second.
 */
#include "engine/animation/tween.h"

#include "engine/core/game_time.h"
#include "engine/render/renderers.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  SceneObject& object = *SceneObject::Create("Thing");
  std::string log;

  Callback<> Note(char mark) {
    return [this, mark] { log += mark; };
  }
};

// Runs on by itself even if the returned task is dropped. If the tween has already ended, the note
// is made before the call returns.
Task<> NoteAfter(Tween tween, Callback<> note) {
  co_await tween;
  note();
}

Routine NoteInRoutineAfter(Tween tween, Callback<> note) {
  co_await tween;
  note();
}

// Takes the curves from the enum's names, so a new one is covered without a change here. Step is
// left out because it jumps; the others may change by 0.006 per thousandth, a slope of about 6.
TEST(EaseTest, CurvesRunSmoothlyFromZeroToOne) {
  for (size_t index = 0; index < EnumNames(Ease()).size(); ++index) {
    const auto ease = static_cast<Ease>(index);
    if (ease == Ease::Step) continue;
    for (float i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000), Eased(ease, (i + 1) / 1000), 0.006f) << EnumNames(ease)[index] << " " << i;
    }
  }
}

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyOnTime) {
  const Tween tween = Tween::Move(object, {8, 0, 0.1f}, 0.5f).OnComplete(Note('c'));
  NoteAfter(tween, Note('t'));
  object.Add<Component>()->StartRoutine(NoteInRoutineAfter(tween, Note('r')));
  // Half the time with a quadratic ease-out covers 1 - 0.5 * 0.5 = 0.75 of the way, which is 6 of
  // 8.
  RunFrames(15);
  EXPECT_NEAR(object.Position().x, 6, 1e-4);
  RunFrames(14);
  EXPECT_EQ(log, "");
  RunFrames();
  EXPECT_EQ(object.Position(), Vec3(8, 0, 0.1f));
  NoteAfter(tween, Note('l'));
  // The tween's own callback comes first, then the waiting task, then the routine, and last the
  // task that began to wait after the end.
  EXPECT_EQ(log, "ctrl");
}

TEST_F(TweenTest, OnlyRealTimeTweensGoOnInAPause) {
  Time::SetScale(0);
  Tween::MoveLocal(object, Axis::X, 1, 0.5f);
  Tween::MoveLocal(object, Axis::Y, 1, 0.5f).UseRealTime();
  RunSeconds(1);
  EXPECT_EQ(object.Position(), Vec3(0, 1, 0));
  Time::SetScale(2);
  // At double speed 15 frames are 0.5 seconds of game time, the whole length of the tween that the
  // pause held back.
  RunFrames(15);
  EXPECT_EQ(object.Position(), Vec3(1, 1, 0));
}

TEST_F(TweenTest, EndsSilentlyHoweverItIsCalledOff) {
  const std::function<void(Tween, SceneObject&)> endings[] = {
      [](Tween tween, SceneObject&) { tween.Kill(); },
      [](Tween, SceneObject& target) { Tween::KillAll(target); },
      [](Tween, SceneObject& target) { target.DestroyNow(); },
      [](Tween, SceneObject& target) { target.Require<Component>().Remove(); },
  };
  for (const auto& end : endings) {
    const Ref<SceneObject> target = SceneObject::Create("Target");
    const Tween tween = Tween::Move(*target, kUp, 0.1f).EndWith(target->Add<Component>()).OnComplete(Note('c'));
    const Task<> waiter = NoteAfter(tween, Note('t'));
    RunFrames();
    const Vec3 stop = target->Position();
    end(tween, *target);
    RunSeconds(0.2f);
    // The waiting task is over, yet its note never ran: calling a tween off ends the coroutine at
    // its co_await.
    EXPECT_TRUE(waiter.IsDone());
    EXPECT_EQ(target.LastPosition(), stop);
    EXPECT_EQ(log, "");
  }
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnAndRepeats) {
  SpriteRenderer& renderer = *object.Add<SpriteRenderer>();
  Tween::Sequence(object)
      .AppendCall(Note('a'))
      .Append(Tween::Scale(object, Vec3(2), 0.1f))
      .Join(Tween::Fade(renderer, 0, 0.2f).SetEase(Ease::Linear))
      .AppendDelay(0.1f)
      .AppendCall(Note('b'))
      .SetLoops(2)
      .OnComplete(Note('!'));
  // The fade joins the scaling and is the longer, so the delay starts at 0.2 seconds and a round
  // lasts 0.3, or 18 frames. Frame 24 is therefore 0.1 seconds into the second round, with the
  // fade at half again.
  RunFrames(6);
  EXPECT_NEAR(object.LocalScale().x, 2, 1e-4);
  EXPECT_NEAR(renderer.color.a, 0.5f, 1e-4);
  RunFrames(18);
  EXPECT_EQ(log, "aba");
  EXPECT_NEAR(renderer.color.a, 0.5f, 1e-4);
  RunFrames(12);
  EXPECT_EQ(log, "abab!");
}

TEST_F(TweenTest, SpinsThroughFullTurnsAndBackAfterADelay) {
  Tween::RotateBy(object, {0, 0, 800}, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopStyle::BackAndForth);
  // One reading every half second: the delay, then 400 degrees, which look like 40, then 800,
  // which look like 80, and the same way back. The delay is not repeated between the loops.
  for (const float angle : {0.f, 40.f, 80.f, 40.f, 0.f}) {
    RunFrames(30);
    EXPECT_NEAR(AngleBetween(object.Up(), kUp), angle, 0.1f);
  }
}

TEST_F(TweenTest, TypesWholeCharacters) {
  Text& text = *object.Add<Text>();
  Tween::Type(text, "城墙守望", 0.4f);
  // Four characters in 0.4 seconds take 0.1 each, so 0.217 seconds show two. Each is three bytes
  // long in UTF-8, and counting bytes would cut one apart.
  RunFrames(13);
  EXPECT_EQ(text.GetText(), "城墙");
}

TEST_F(TweenTest, AThrowingTweenIsOneFault) {
  Tween::Value(object, 0, 1, 1, [] { throw Error("snapped"); });
  RunFrames(3);
  ExpectFault("snapped");
}

}  // namespace
