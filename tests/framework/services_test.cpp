/*
 * Checks the rules of the framework's shared services: when singletons are made, adopted and
 * destroyed, in what order queued routines and posted actions run, and how table rows and class
 * names turn into objects. The dispatcher tests share the list done, to which routines and actions
 * add their lines, so one comparison at the end covers both what ran and in which order. Most
 * results appear only after frames have run, so a test runs frames or seconds before it looks. An
 * error thrown inside a service is claimed with ExpectFault.
 */
#include <latch>
#include <thread>

#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/background.h"
#include "framework/class_factory.h"
#include "framework/development.h"
#include "framework/dispatchers.h"
#include "framework/scripts_factory.h"
#include "framework/singleton.h"
#include "framework/ui_mgr.h"
#include "support/engine_test.h"
#include "support/save_tools.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SingletonTest = EngineTest;

// The sleep keeps the constructor busy for 5 ms, so that other threads ask for the instance while
// the first is still making it. The counter is static and is not reset, so it adds up over all
// instances in the process.
struct SlowToMake : Singleton<SlowToMake> {
  SlowToMake() {
    ++made;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  static inline std::atomic<int> made;
};

TEST_F(SingletonTest, ThreadsThatComeFirstTogetherShareOneInstanceUntilTheEngineEnds) {
  for (int i = 0; i < 8; ++i) Background::Run([] { SlowToMake::Instance(); });
  // The pool has to be idle before the count is read; otherwise a late task could still be inside
  // the constructor.
  Background::Finish();
  EXPECT_EQ(SlowToMake::made, 1);
  // The restart drops the first instance, so the next call constructs again and the total goes
  // from 1 to 2.
  Restart();
  SlowToMake::Instance();
  EXPECT_EQ(SlowToMake::made, 2);
}

TEST_F(SingletonTest, AManagerSurvivesScenesButNotItsShutDown) {
  const LogSpy log;
  const Ref<CoroutineManager> first = CoroutineManager::Instance();
  EXPECT_EQ(first->Object().Name(), "CoroutineManager (MonoSingleton)");
  Await(Scenes::Load("Room"));
  EXPECT_EQ(CoroutineManager::Instance(), first);

  CoroutineManager::DestroyInstance();
  // Destruction takes effect once frames have run. The single call to Instance after that returns
  // null and accounts for the one warning counted below.
  RunFrames();
  EXPECT_FALSE(CoroutineManager::Instance());
  EXPECT_EQ(log.Count("[MonoSingleton] Instance 'CoroutineManager' already destroyed. Returning null."), 1);
  // An explicit CreateInstance makes the manager available again after its shutdown. This second
  // object is also why its farewell is counted twice below: once for DestroyInstance and once for
  // Quit.
  CoroutineManager::CreateInstance();
  EXPECT_TRUE(CoroutineManager::Instance());
  // Made just before the quit, this manager has one end only, and so one farewell line.
  ThreadManager::Instance();
  Quit();
  // The quit is announced before anything is destroyed, and each says so once.
  EXPECT_EQ(log.Count("[MonoSingleton] CoroutineManager is destroying..."), 2);
  EXPECT_EQ(log.Count("[MonoSingleton] ThreadManager is destroying..."), 1);
  Restart();
  EXPECT_TRUE(CoroutineManager::Instance());
}

TEST_F(SingletonTest, AManagerThatASceneHoldsIsAdoptedAndGoesWithIt) {
  // The component is added by hand before the first call to Instance, which then returns this one
  // instead of making its own. Since its object belongs to the scene, loading "Room" takes it
  // away.
  const Ref<ThreadManager> placed = SceneObject::Create("Placed")->Add<ThreadManager>();
  EXPECT_EQ(ThreadManager::Instance(), placed);
  Await(Scenes::Load("Room"));
  EXPECT_FALSE(ThreadManager::Instance());
}

TEST_F(SingletonTest, ASecondSceneSingletonDestroysItself) {
  const Ref<UIMgr> first = UIMgr::Instance();
  // The second component removes itself within the next frames: its Ref turns false, while the
  // first one stays the instance.
  const Ref<UIMgr> second = SceneObject::Create("Second")->Add<UIMgr>();
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(&UIMgr::Instance(), first.Get());
  EXPECT_EQ(first->Object().Name(), "UIMgr");
}

class DispatcherTest : public EngineTest {
 protected:
  // Notes its beginning, waits, and then notes its end. Two paths leave no end line: a token
  // cancelled during the wait, and the name "broken", which throws after it. The name is taken by
  // value because the coroutine outlives the call that made it.
  Routine Work(std::string name, float seconds, CancelToken token = {}) {
    co_await EndsWith(token);
    done.push_back(name + " begins");
    co_await Seconds(seconds);
    if (name == "broken") throw Error("broken");
    done.push_back(name + " ends");
  }
  ThreadManager::Action Note(std::string name) {
    return [this, name] { done.push_back(name); };
  }

  // Destination of both Work and Note. Both reach it through this, so the fixture must outlive
  // whatever is still queued.
  std::vector<std::string> done;
};

// The first routine begins inside AddToQueue, which is why "cancelled begins" is there although
// the token is cancelled before any frame runs. Cancellation and the error each end one routine,
// and the queue moves on to the next. "late" finds the queue empty and starts at once, but even a
// wait of 0 seconds needs a frame, so its end is missing.
TEST_F(DispatcherTest, QueuedRoutinesRunOneAfterAnotherWhateverBecomesOfThem) {
  CoroutineManager& queue = *CoroutineManager::Instance();
  CancelSource battle;
  queue.AddToQueue(Work("cancelled", 1, battle.Token()));
  queue.AddToQueue(Work("slow", 2));
  queue.AddToQueue(Work("broken", 0));
  queue.AddToQueue(Work("quick", 0));
  battle.Cancel();
  RunSeconds(4);
  queue.AddToQueue(Work("late", 0));
  EXPECT_THAT(done, ElementsAre("cancelled begins", "slow begins", "slow ends", "broken begins", "quick begins",
                                "quick ends", "late begins"));
  ExpectFault("broken");
}

TEST_F(DispatcherTest, TheQueueGoesOnAfterItsObjectWasDeactivated) {
  CoroutineManager& queue = *CoroutineManager::Instance();
  queue.AddToQueue(Work("stopped", 1));
  queue.AddToQueue(Work("waiting", 0));
  // Deactivating the object stops the running routine for good, hence no "stopped ends". The
  // waiting one runs after the object is active again, and the queue still accepts new work.
  queue.Object().SetActive(false);
  RunSeconds(2);
  queue.Object().SetActive(true);
  RunSeconds(1);
  queue.AddToQueue(Work("later", 0));
  RunSeconds(1);
  EXPECT_THAT(done, ElementsAre("stopped begins", "waiting begins", "waiting ends", "later begins", "later ends"));
}

TEST_F(DispatcherTest, PostedActionsRunInOrderAtTheNextFramePastOneThatFails) {
  // An action posted from within an action lands in the next frame's batch. It was posted first of
  // all, yet it runs one frame after "first".
  ThreadManager::QueueOnMainThread([this] { ThreadManager::QueueOnMainThread(Note("posted by another")); });
  ThreadManager::QueueOnMainThread([] { throw Error("broken"); });
  ThreadManager::QueueOnMainThread(Note("first"));
  ThreadManager::RunAsync([this] { ThreadManager::QueueOnMainThread(Note("from the pool")); });
  RunFrames();
  EXPECT_THAT(done, ElementsAre("first", "from the pool"));
  RunFrames();
  EXPECT_EQ(done.back(), "posted by another");
  ExpectFault("broken");
}

TEST_F(DispatcherTest, ADelayedActionWaitsInGameTime) {
  ThreadManager::QueueOnMainThread(Note("due"), 2);
  RunSeconds(1.9f);
  // At scale 0 the second that passes adds nothing to the wait. Only 1.9 + 0.2 = 2.1 seconds
  // count, which is just past the 2 that were asked for.
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_TRUE(done.empty());
  Time::SetScale(1);
  RunSeconds(0.2f);
  EXPECT_THAT(done, ElementsAre("due"));
}

// Seven actions hold their places at the latch and the eighth sleeps for 20 ms and throws. The
// ninth RunAsync must block until that place is free, so hasOneEnded is already true when it
// returns.
TEST_F(DispatcherTest, ANinthPoolActionWaitsForAPlaceEvenThatOfAFailedOne) {
  std::latch release(1);
  std::atomic<bool> hasOneEnded = false;
  for (int i = 0; i < 7; ++i) ThreadManager::RunAsync([&] { release.wait(); });
  ThreadManager::RunAsync([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    hasOneEnded = true;
    throw Error("broken");
  });
  ThreadManager::RunAsync([] {});
  EXPECT_TRUE(hasOneEnded);
  // The latch must open before Finish, which would otherwise wait for the seven forever. Finish in
  // turn must come before the locals go, because the actions refer to them.
  release.count_down();
  Background::Finish();
  ExpectFault("broken");
}

TEST_F(DispatcherTest, AnAsynchronousSequenceIsWalkedToItsEnd) {
  // A source that gives "1", "2" and then nullopt, which ends the walk. The counter lives in the
  // mutable lambda, and each task gets its number by value, so the pool does not touch the
  // counter.
  const auto next = [count = 0]() mutable {
    return Background::Run([n = ++count] { return n < 3 ? std::optional(std::to_string(n)) : std::nullopt; });
  };
  const RoutineHandle walk = CoroutineManager::Instance()->StartRoutine(
      AsyncEnumerableExtensions::ToCoroutine(next, [this](const std::string& element) { done.push_back(element); }));
  RunUntil([&] { return !walk.IsRunning(); });
  EXPECT_THAT(done, ElementsAre("1", "2"));
}

// A target for rows: FIELDS sets which column fills which member, and Init freezes the values into
// summary. A summary with the values in it therefore proves that Init ran after the filling.
struct Crate {
  void Init() { summary = fmt::format("{}|{}|{}", ID, Weight, Name); }

  int ID = 0;
  float Weight = 0;
  std::string Name;
  std::string summary;
  FIELDS(ID, Weight, Name)
};

TEST(RowMapperTest, CellsFillTheFieldsInOrderBeforeInit) {
  // Numbers may have spaces around them, a plus sign or an exponent, so " +7 " gives 7 and "2.5e1"
  // gives 25, while text keeps its leading space. Cells beyond the last field are ignored, and
  // fields beyond the last cell keep their defaults. An empty or absent cell becomes -100, even in
  // a text field.
  const std::pair<RowText, std::string> cases[] = {
      {{{" +7 ", "2.5e1", " box", "surplus"}}, "7|25| box"},
      {{{"0"}}, "0|0|"},
      {{{"", "", ""}}, "-100|-100|-100"},
      {{{std::nullopt, std::nullopt, std::nullopt}}, "-100|-100|-100"},
  };
  for (const auto& [row, summary] : cases) EXPECT_EQ(ClassFactory::CreateClass<Crate>(row)->summary, summary);
}

TEST(RowMapperTest, ABadCellIsLoggedAndThrownWithItsPlace) {
  const LogSpy log;
  // None of these is a whole number for ID: a fraction, a letter, a lone space and a grouped
  // thousand. The space fails although an empty cell would be accepted. Columns are counted from 1
  // in the message.
  for (const char* cell : {"2.5", "x", " ", "1,000"}) {
    const RowText row{{cell}, "Crates.xlsx", 12};
    EXPECT_THAT([&] { ClassFactory::CreateClass<Crate>(row); },
                ThrowsMessage<DataError>(HasSubstr("Crates.xlsx: row 12, column 1: ID")));
  }
  EXPECT_EQ(log.Count("Crates.xlsx: row 12, column 1: ID"), 4);
  // A row that is absent altogether is an error too, not an object with default values.
  EXPECT_THROW(ClassFactory::CreateClass<Crate>(std::optional<RowText>()), DataError);
}

TEST(ScriptsFactoryTest, FindsAClassOnlyByItsExactName) {
  EXPECT_EQ(ScriptsFactory::Create("CloseUI")->Name(), "CloseUI");
  EXPECT_FALSE(ScriptsFactory::Create("closeui"));
  EXPECT_FALSE(ScriptsFactory::Create(""));
}

}  // namespace
