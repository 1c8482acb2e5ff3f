/*
 * Queues input events and checks in which frame each one shows, then checks how a frame pacer
 * turns elapsed time into frames. Events that arrive together are spread over several frames where
 * one frame would hide one of them.
 */
#include "engine/device/input.h"

#include "engine/device/frame_pacer.h"
#include "support/engine_test.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapQueuedAtOnceIsAPressAndThenARelease) {
  Input::Queue(Input::PointerDown{{10, 20}});
  Input::Queue(Input::PointerUp{{30, 40}});
  Input::Queue(Input::PointerMove{{50, 60}});
  const auto next = [&] {
    RunFrames();
    return std::tuple(Input::WasPointerPressed(), Input::IsPointerHeld(), Input::WasPointerReleased(),
                      Input::PointerPosition().x);
  };
  // One event a frame: were the press and the release taken together, a quick tap would go unseen.
  // The position follows the event of its own frame.
  EXPECT_EQ(next(), std::tuple(true, true, false, 10.f));
  EXPECT_EQ(next(), std::tuple(false, false, true, 30.f));
  EXPECT_EQ(next(), std::tuple(false, false, false, 50.f));
}

TEST_F(InputTest, ARepeatTypesAKeyButDoesNotPressIt) {
  Input::Queue(Input::KeyDown{"S"});
  Input::Queue(Input::KeyDown{"S"});
  Input::Queue(Input::KeyUp{"S"});
  const auto next = [&] {
    RunFrames();
    return std::tuple(Input::WasKeyPressed("S"), Input::WasKeyTyped("S"), Input::Axis("Vertical"));
  };
  EXPECT_EQ(next(), std::tuple(true, true, -1.f));
  // The second KeyDown without a KeyUp between is a repeat, so the key counts as typed again but
  // not as pressed, while the axis stays at -1.
  EXPECT_EQ(next(), std::tuple(false, true, -1.f));
  EXPECT_EQ(next(), std::tuple(false, false, 0.f));
}

TEST_F(InputTest, TextKeepsItsPlaceAmongKeysAndEndsTheComposition) {
  Input::Queue(Input::TextTyped{"a"});
  Input::Queue(Input::TextComposed{"cheng"});
  Input::Queue(Input::KeyDown{"Backspace"});
  Input::Queue(Input::TextTyped{"城"});
  RunFrames();
  // The text behind the Backspace waits for the next frame; joined to "a" it would seem to have
  // been typed before the key.
  EXPECT_EQ(Input::TypedText() + "|" + Input::Composition(), "a|cheng");
  RunFrames();
  EXPECT_EQ(Input::TypedText() + "|" + Input::Composition(), "城|");
}

TEST(FramePacer, KeepsSixtyFramesASecondAndForgetsALongStall) {
  using namespace std::chrono_literals;
  for (const auto drawTime : {4ms, 20ms, 50ms}) {
    const FramePacer::Moment start;
    FramePacer pacer(start);
    int frames = 0;
    // Each draw time divides one second evenly, so the last call falls exactly on its end: 60
    // frames, and one more for the start itself.
    for (auto now = start; now <= start + 1s; now += drawTime) frames += pacer.TakeDueFrames(now);
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(pacer.TakeDueFrames(start + 1h), FramePacer::kMostFramesAtOnce);
    // What an hour's stall left over beyond the cap is dropped, not owed to the next call.
    EXPECT_EQ(pacer.TakeDueFrames(start + 1h), 0);
  }
}

}  // namespace
