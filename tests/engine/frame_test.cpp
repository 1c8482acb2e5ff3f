/*
 * Checks the order in which the steps of one engine frame run, once at double game time and once
 * with game time stopped. Callbacks, timers, a tween and a background task write their names into
 * one shared diary through Note, and the test compares it with the expected list. A warm-up frame
 * runs first, so that the frame under test can hold both a physics step and a first frame.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/background.h"
#include "support/engine_test.h"

namespace {

std::vector<std::string> diary;

/// Notes each step once, however often it runs in one frame.
void Note(const std::string& step) {
  // Only neighbouring repeats merge: two Steppers leave one "frame", but a step that came round
  // again later would show.
  if (diary.empty() || diary.back() != step) diary.push_back(step);
}

struct Stepper : Behaviour {
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnDestroy() override { Note("destroy"); }
  void Animated() { Note("animator"); }
};
REGISTER_CLASS(Stepper).Method("Animated", &Stepper::Animated);

Task<> NoteAfter(std::function<Wait()> wait, std::string step) {
  co_await wait();
  Note(step);
}

Task<> NoteAfterWork(std::string step) {
  co_await Background::Run([] {});
  Note(step);
}

Routine NoteInRoutineAfter(std::function<Wait()> wait, std::string step) {
  co_await wait();
  Note(step);
}

using FrameTest = EngineTest;

TEST_F(FrameTest, RunsItsStepsInTheirOrderAndAPauseStopsOnlyThoseOfGameTime) {
  const std::pair<float, std::vector<std::string>> cases[] = {
      {2.f,
       {"work", "real time", "physics", "first", "frame", "next frame", "game time", "tween", "animator",
        "end of frame", "destroy"}},
      {0.f, {"work", "real time", "first", "frame", "next frame", "end of frame", "destroy"}},
  };
  for (const auto& [scale, expected] : cases) {
    Time::SetScale(scale);
    SceneObject& object = Build(R"({"components": {"BoxCollider": {"isTrigger": true}}})");
    object.Add<Stepper>();
    RunFrames();
    // A behaviour hears of physics only after its first frame.
    object.Add<Stepper>();
    Animator& animator = *object.Add<Animator>();
    animator.controller = AnimationController::FromText(R"({"states": {"A": {"seconds": 0.01, "events":
                                                                             {"end": "Animated"}}}})");
    // Steps of different phases are started in the reverse of their order; those of one phase wake in the order begun.
    NoteAfter(EndOfFrame, "end of frame");
    Tween::Value(object, 0, 1, 0.01f, [](float) { Note("tween"); });
    object.GetAll<Stepper>()[0]->StartRoutine(NoteInRoutineAfter(NextFrame, "next frame"));
    NoteAfter([] { return Seconds(0.001f); }, "game time");
    NoteAfter([] { return RealSeconds(0.001f); }, "real time");
    NoteAfterWork("work");
    // Asked for before the frame runs, yet "destroy" is expected last: the object still takes part
    // in all of that frame.
    object.Destroy();
    // Drops what the warm-up frame wrote.
    diary.clear();
    RunFrames();
    EXPECT_EQ(diary, expected) << "at time scale " << scale;
  }
}

}  // namespace
