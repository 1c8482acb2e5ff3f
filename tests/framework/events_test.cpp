/*
 * Checks who is called when an event is raised, by the numbers that an `Ear` writes down, and then
 * that two queues of choices keep their order. The fixture's `ear` listens from the moment it is
 * enabled, so tests switch it off and on to choose its place among the listeners.
 */
#include "framework/events/battle_events.h"
#include "framework/events/lobby_events.h"
#include "framework/events/state_events.h"
#include "framework/global_event_data.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

struct Ear : Component {
  void Hear(const WavenumberChangeEvent& event) { heard.push_back(event.Number); }
  void OnEnable() override { EventCenter::ListenWhileEnabled<WavenumberChangeEvent>(this, &Ear::Hear); }

  std::vector<int> heard;
};

void Raise(int number) { EventCenter::TriggerEvent(WavenumberChangeEvent{number}); }

class EventCenterTest : public EngineTest {
 protected:
  Ref<Ear> ear = SceneObject::Create("Ear")->Add<Ear>();
};

TEST_F(EventCenterTest, AComponentListensOnlyWhileItIsEnabled) {
  Raise(1);
  ear->Object().SetActive(false);
  Raise(2);
  ear->Object().SetActive(true);
  Raise(3);
  EventCenter::TriggerEvent<GoLevelEvent>();
  EXPECT_THAT(ear->heard, ElementsAre(1, 3));
}

TEST_F(EventCenterTest, EachRegistrationIsCalledAndRemovedByItself) {
  EventCenter::StartListenToEvent<WavenumberChangeEvent>({ear.Get(), &Ear::Hear});
  Raise(1);
  // Two registrations of one handler make 1 heard twice. Each stop removes one of them, so 2 is
  // heard once and 3 not at all; the third stop finds nothing and does no harm.
  for (int number : {2, 3, 4}) {
    EventCenter::StopListenToEvent<WavenumberChangeEvent>({ear.Get(), &Ear::Hear});
    Raise(number);
  }
  EXPECT_THAT(ear->heard, ElementsAre(1, 1, 2));
}

TEST_F(EventCenterTest, ARaiseCallsTheListenersThatItBeganWith) {
  ear->SetEnabled(false);
  // The first raise switches the ear on too late to hear 1. The second switches it off, but the
  // ear was listening when that raise began and still hears 2.
  EventCenter::StartListenToEvent<WavenumberChangeEvent>([&] { ear->SetEnabled(!ear->IsEnabled()); });
  Raise(1);
  Raise(2);
  EXPECT_THAT(ear->heard, ElementsAre(2));
}

TEST_F(EventCenterTest, AnExceptionSkipsTheRestOfThatRaiseOnly) {
  ear->SetEnabled(false);
  EventCenter::StartListenToEvent<WavenumberChangeEvent>([](const WavenumberChangeEvent& event) {
    if (event.Number == 1) throw Error("broken");
  });
  // Enabled after the throwing listener was added, so the ear comes behind it and misses 1.
  ear->SetEnabled(true);
  EXPECT_THROW(Raise(1), Error);
  Raise(2);
  EXPECT_THAT(ear->heard, ElementsAre(2));
}

TEST_F(EventCenterTest, QueuedChoicesAreServedOnceAndEndWithTheirBattle) {
  GlobalEventData& queues = GlobalEventData::Instance();
  for (int entry : {1, 2, 3}) {
    queues.ToLevelQueueAddData(entry);
    queues.ToTakeCardQueueAddData(10 * entry);
  }
  EXPECT_EQ(queues.ComeLevelQueueTakeData(), 1);
  EXPECT_EQ(queues.ComeLevelQueueTakeData(), 2);
  EXPECT_EQ(queues.ComeTakeCardQueueTakeData(), 10);
  queues.ClearQueues();
  // The 3 still waiting is gone; -1 stands for an empty queue.
  EXPECT_EQ(queues.ComeLevelQueueTakeData(), -1);
  EXPECT_EQ(queues.ComeTakeCardQueueTakeData(), -1);
}

}  // namespace
