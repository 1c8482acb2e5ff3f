// A started routine's memory goes to a later one once it has ended: nothing of the first may reach the second.
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace {

struct Host : Behaviour {
  Routine Tick(std::shared_ptr<int> count) {
    for (;;) {
      // The wait comes before the count, so starting the routine adds nothing and each later frame
      // adds one: two frames give 2.
      co_await NextFrame();
      ++*count;
    }
  }
  Routine TickUntil(CancelToken token, std::shared_ptr<int> count) {
    co_await EndsWith(token);
    co_await Tick(count);
  }
  Routine Nothing() { co_return; }
};

class RoutineReuseTest : public EngineTest {
 protected:
  Ref<Host> host = SceneObject::Create("Host")->Add<Host>();
  std::shared_ptr<int> count = std::make_shared<int>();
};

TEST_F(RoutineReuseTest, AHandleOfAnEndedRoutineNeitherSeesNorStopsTheNext) {
  const RoutineHandle ended = host->StartRoutine(host->Nothing());
  // `Nothing` has no wait, so it has ended by the time `StartRoutine` returns and its memory is
  // free before the next one starts.
  EXPECT_FALSE(ended.IsRunning());
  host->StopRoutines();
  const RoutineHandle next = host->StartRoutine(host->Tick(count));
  EXPECT_FALSE(ended.IsRunning());
  ended.Stop();
  RunFrames(2);
  EXPECT_TRUE(next.IsRunning());
  EXPECT_EQ(*count, 2);
}

TEST_F(RoutineReuseTest, ARoutineIsNotBoundByTheTokensOfAnEarlierOne) {
  SceneObject& bound = *SceneObject::Create("Bound");
  const RoutineHandle first = host->StartRoutine(host->TickUntil(bound, count));
  host->StopRoutines();
  // Destroyed only after `first` was stopped: a tie to this object left over in the memory would
  // end `second`, and `count` would fall short of 3. No frame ran for `first`, so all three ticks
  // come from `second`.
  bound.DestroyNow();
  const RoutineHandle second = host->StartRoutine(host->Tick(count));
  RunFrames(3);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
  EXPECT_EQ(*count, 3);
}

}  // namespace
