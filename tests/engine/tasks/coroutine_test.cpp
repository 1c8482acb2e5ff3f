/*
 * Checks when coroutines run, what ends them and where their errors go. Routines are started on a
 * component and stop with its object, while tasks run by themselves and can be tied to a cancel
 * token. The small coroutines at the top count or note their progress in shared memory, which
 * stays valid whatever is destroyed, and the tests compare it after a known number of frames. The
 * virtual clock makes 60 frames a second. The last tests cover background threads and the wait for
 * them on quitting.
 */
#include <atomic>
#include <numeric>
#include <thread>

#include "engine/core/game_time.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/background.h"
#include "support/engine_test.h"

namespace {

struct Counter : Behaviour {
  // Takes the pointer by value, so the coroutine holds its own share. The share count then tells
  // whether the coroutine's memory has been freed.
  Routine Tick(std::shared_ptr<int> count) {
    for (;;) {
      ++*count;
      co_await NextFrame();
    }
  }
  Routine TickInside(std::shared_ptr<int> count) { co_await Tick(count); }
  Routine RemoveSelf(std::shared_ptr<int> count) {
    // The host is gone from here on, but the code runs on until the first wait inside `Tick`. That
    // makes two counts and no more.
    Remove();
    ++*count;
    co_await Tick(count);
  }
  Routine Fail() {
    co_await NextFrame();
    throw Error("oops");
  }
  Task<std::string> NameLater() {
    co_await Seconds(1);
    co_return name;
  }

  // A long text is kept on the heap, so reading it after the component's memory was freed would
  // not go unnoticed as easily.
  std::string name = "a name too long to be stored in place";
};

// Takes a function that makes the wait, so that the wait begins after the starting frame was
// noted.
Task<long> FramesTaken(std::function<Wait()> makeWait) {
  const long start = Time::Frame();
  co_await makeWait();
  co_return Time::Frame() - start;
}

Task<> SetLater(CancelToken token, std::shared_ptr<int> count) {
  // Ties the task to the token, and the wait that follows ends early when the token is cancelled.
  co_await EndsWith(token);
  co_await RealSeconds(1);
  ++*count;
}

Task<> NoteAfter(float seconds, std::optional<CancelToken> token, int id, std::shared_ptr<std::vector<int>> order) {
  if (token) co_await EndsWith(*token);
  co_await Seconds(seconds);
  order->push_back(id);
}

Task<> SetAfter(Task<> first, std::shared_ptr<int> count) {
  co_await first;
  ++*count;
}

Task<> CountAround(std::shared_ptr<int> count) {
  ++*count;
  co_await NextFrame();
  ++*count;
}

Task<> FailLater() {
  co_await NextFrame();
  throw Error("oops");
}

class CoroutineTest : public EngineTest {
 protected:
  // Needs a running engine, which the base class provides before members are initialised.
  Ref<Counter> counter = SceneObject::Create("Host")->Add<Counter>();
  std::shared_ptr<int> count = std::make_shared<int>();
};

TEST_F(CoroutineTest, RoutineRunsToItsFirstWaitAndStopsWithItsObject) {
  const RoutineHandle handle = counter->StartRoutine(counter->TickInside(count));
  EXPECT_EQ(*count, 1);
  counter->SetEnabled(false);
  RunFrames(2);
  // Disabling the component does not stop its routine, which counts in both frames: 1 + 2 = 3.
  EXPECT_EQ(*count, 3);
  counter->Object().SetActive(false);
  counter->Object().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(*count, 3);
  EXPECT_FALSE(handle.IsRunning());
  // The fixture's share is the last one, so the outer routine and the one it awaited have both
  // been freed.
  EXPECT_EQ(count.use_count(), 1);
}

TEST_F(CoroutineTest, RoutineThatRemovesItsHostRunsToItsNextWait) {
  counter->StartRoutine(counter->RemoveSelf(count));
  RunFrames(2);
  EXPECT_EQ(*count, 2);
}

TEST_F(CoroutineTest, TaskRunsToItsFirstWaitInsideTheCall) {
  const auto task = CountAround(count);
  EXPECT_EQ(*count, 1);
  Await(task);
  EXPECT_EQ(*count, 2);
}

TEST_F(CoroutineTest, TaskOutlivesItsComponentAndKeepsItsMemory) {
  const std::string name = counter->name;
  const auto task = counter->NameLater();
  // The task still has to read the component's name a second from now, so the component must stay
  // in memory until the task ends.
  counter->Object().DestroyNow();
  EXPECT_EQ(Await(task), name);
}

TEST_F(CoroutineTest, CancellingEndsTheTaskAndWhoeverAwaitsItWithoutAFault) {
  CancelSource battle;
  // Here the task ends with the token, and the one that awaits it must end as well, without
  // reaching its own count.
  const auto waiter = SetAfter(SetLater(battle.Token(), count), count);
  // A component serves as the token here, so the task ends when `Remove` is called on it.
  SetLater(counter, count);
  // Cancels the tokens handed out so far. The token taken afterwards is a fresh one, and its task
  // is the single one to count.
  battle.Renew();
  counter->Remove();
  SetLater(battle.Token(), count);
  RunSeconds(2);
  EXPECT_TRUE(waiter.IsDone());
  EXPECT_EQ(*count, 1);
}

TEST_F(CoroutineTest, WaitsThatEndInOneFrameResumeInTheOrderTheyBeganAndACancelledOneAtTheNext) {
  CancelSource battle, stage;
  const auto order = std::make_shared<std::vector<int>>();
  NoteAfter(1, std::nullopt, 1, order);
  NoteAfter(1, battle.Token(), 2, order);
  const auto cancelled = NoteAfter(1, stage.Token(), 0, order);
  RunFrames(30);
  // Due a little earlier than the first two, but in the same frame.
  NoteAfter(0.4999f, battle.Token(), 3, order);
  NoteAfter(0.4999f, std::nullopt, 4, order);
  stage.Cancel();
  RunFrames();
  EXPECT_TRUE(cancelled.IsDone());
  // 30 + 1 + 28 gives frame 59, one short of the second, so nothing may have been noted yet.
  RunFrames(28);
  EXPECT_THAT(*order, testing::IsEmpty());
  RunFrames();
  EXPECT_THAT(*order, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(CoroutineTest, FailureReachesItsWaiterOrElseIsAFault) {
  // The error passes through the waiting task to the caller of `Await`. As somebody received it,
  // no fault is counted.
  EXPECT_THROW(Await(SetAfter(FailLater(), count)), Error);
  EXPECT_EQ(Faults::Count(), 0);
  // Nobody awaits this task, so its error has no receiver and becomes a fault.
  FailLater();
  RunFrames();
  ExpectFault("oops");
  counter->StartRoutine(counter->Fail());
  RunFrames();
  ExpectFault("Counter: oops");
}

TEST_F(CoroutineTest, OnlyTimedWaitsFollowTheTimeScale) {
  EXPECT_EQ(Await(FramesTaken([] { return Seconds(0.5f); })), 30);
  Time::SetScale(2);
  // At double speed, half a second of game time passes in 15 frames instead of 30.
  EXPECT_EQ(Await(FramesTaken([] { return Seconds(0.5f); })), 15);
  Time::SetScale(0);
  // At scale 0 game time stands still and this task cannot finish, while real seconds and frames
  // go on.
  const auto timed = FramesTaken([] { return Seconds(0.1f); });
  EXPECT_EQ(Await(FramesTaken([] { return RealSeconds(0.5f); })), 30);
  EXPECT_EQ(Await(FramesTaken(NextFrame)), 1);
  EXPECT_FALSE(timed.IsDone());
}

Task<bool> HopsThreads() {
  const auto main = std::this_thread::get_id();
  // The function runs on a worker, and the code after `co_await` must be back on the main thread.
  const auto worker = co_await Background::Run([] { return std::this_thread::get_id(); });
  co_return worker != main&& std::this_thread::get_id() == main;
}

TEST_F(CoroutineTest, BackgroundWorkRunsOnAWorkerAndEndsOnTheMainThread) {
  EXPECT_TRUE(Await(HopsThreads()));
  EXPECT_THROW(Await(Background::Run([] { throw Error("oops"); })), Error);
}

TEST_F(CoroutineTest, LaneKeepsItsOrderAndQuitFinishesIt) {
  // `done` is filled without a lock, which is correct only if a lane runs its jobs one at a time.
  // The other jobs may run at once and in any order, so their counter is atomic.
  std::vector<int> expected(300), done;
  std::iota(expected.begin(), expected.end(), 0);
  std::atomic<int> others = 0;
  for (const int i : expected) {
    Background::RunInLane("file", [&done, i] { done.push_back(i); });
    Background::Run([&others] { ++others; });
  }
  // Must wait for the jobs still queued. Reading `done` is allowed after that, as no worker writes
  // to it any more.
  Quit();
  EXPECT_EQ(done, expected);
  EXPECT_EQ(others, 300);
}

TEST_F(CoroutineTest, WorkRunAsideHoldsUpNoFrameOfTheVirtualClockButTheQuitWaitsForIt) {
  std::atomic<bool> mayEnd = false;
  std::atomic<bool> ended = false;
  Background::RunAside([&] {
    while (!mayEnd) std::this_thread::yield();
    ended = true;
  });
  const auto ordinary = Background::Run([] {});
  // If frames waited for this job, the test would hang here, since the job is released further
  // down. Ordinary work is waited for and is done after these frames.
  RunFrames(2);
  EXPECT_TRUE(ordinary.IsDone());
  EXPECT_FALSE(ended);
  mayEnd = true;
  Quit();
  EXPECT_TRUE(ended);
}

}  // namespace
