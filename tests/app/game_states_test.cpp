/*
 * Sends state events to the state machine and checks which UI and battle events it fires back, in
 * which order. The fixture builds a small scene, lets it run, and then subscribes to those events,
 * each of which adds a short string to one shared list. A test triggers a state event and compares
 * the strings gathered since the last look. The last test uses key presses instead and reads the
 * time scale.
 */
#include "engine/core/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "framework/events/battle_events.h"
#include "framework/events/state_events.h"
#include "framework/global_event_data.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

/// The state machine alone, with no screen or battle to answer its events.
class GameStatesTest : public TitleTest {
 protected:
  GameStatesTest() {
    // Listening starts only after these frames, so what the scene fires while starting up stays
    // out of the list.
    Build(R"({"components": {"GlobalState": {}}, "children": [{"name": "CityWall"}]})");
    RunFrames();
    Note("level", &OpenLevelUIEvent::Ison);
    Note("equipment", &EnterEquipmentEvent::IsOn);
    Note("tavern", &ShowTavernUIEvent::IsOn);
    Note("campsite", &ShowCampsiteUIEvent::Ison);
    Note("explore", &ShowExploreUIEvent::IsOn);
    Note("give-up", &GameEndUI::isShow);
    Note("end screen", &ShowOverUIEvent::IsOn);
    EventCenter::StartListenToEvent<GameEndAI>([this] { heard.emplace_back("reset"); });
    EventCenter::StartListenToEvent<GameStatusEvent>([this] { heard.emplace_back("sort"); });
    EventCenter::StartListenToEvent<EnterBattleEvent>([this] { heard.emplace_back("entered"); });
    EventCenter::StartListenToEvent<ShowBattleUIEvent>([this](const ShowBattleUIEvent& event) {
      heard.push_back(fmt::format("{}battle {} [{}]", event.Ison ? '+' : '-', event.IsEndLess,
                                  fmt::join(event.AssistantArray, ",")));
    });
  }

  // The flag comes as a member pointer because the events spell it differently (Ison, IsOn,
  // isShow).
  template <class Event>
  void Note(const std::string& name, bool Event::*isOn) {
    EventCenter::StartListenToEvent<Event>(
        [this, name, isOn](const Event& event) { heard.push_back((event.*isOn ? "+" : "-") + name); });
  }

  // Reads the list right after the trigger, with no frame between, so only answers given during
  // the trigger count. The exchange empties the list for the next call.
  template <class Event>
  std::vector<std::string> AnswersTo(const Event& event) {
    EventCenter::TriggerEvent(event);
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(GameStatesTest, EachTabHidesTheOneBeforeEvenItself) {
  EXPECT_THAT(AnswersTo(EnterLevelStateEvent()), ElementsAre("-level", "+level"));
  EXPECT_THAT(AnswersTo(EnterEquipmentStateEvent()), ElementsAre("-level", "+equipment"));
  EXPECT_THAT(AnswersTo(EnterTavernStateEvent()), ElementsAre("-equipment", "+tavern"));
  EXPECT_THAT(AnswersTo(EnterCampsiteStateEvent()), ElementsAre("-tavern", "+campsite"));
  EXPECT_THAT(AnswersTo(EnterExploreStateEvent()), ElementsAre("-campsite", "+explore"));
  EXPECT_EQ(StateName(), "ExploreState");
}

TEST_F(GameStatesTest, ABattleIsPreparedAndEnteredAndLeavesNothingBehind) {
  EXPECT_THAT(AnswersTo(EnterBattleStateEvent{true, {101, 102}}),
              ElementsAre("+give-up", "reset", "sort", "-level", "+battle true [101,102]", "entered"));
  Time::SetScale(0);
  GlobalEventData::Instance().ToTakeCardQueueAddData(1);
  GlobalEventData::Instance().ToLevelQueueAddData(1);
  // Leaving must undo what the battle left: the scale goes from 0 back to 1, and each queue, given
  // a 1 above, answers -1.
  EXPECT_THAT(AnswersTo(EnterTavernStateEvent()), ElementsAre("-end screen", "-battle true [101,102]", "+tavern"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(GlobalEventData::Instance().ComeTakeCardQueueTakeData(), -1);
  EXPECT_EQ(GlobalEventData::Instance().ComeLevelQueueTakeData(), -1);
}

TEST_F(GameStatesTest, TheSpeedKeysWorkButNotInAPauseOrWhileTyping) {
  PressKey("Space");
  EXPECT_EQ(Time::Scale(), 2);
  PressKey("B");
  EXPECT_EQ(Time::Scale(), 1);

  // At a scale of 0 neither key may set the game going again.
  Time::SetScale(0);
  PressKey("Space");
  PressKey("B");
  EXPECT_EQ(Time::Scale(), 0);

  Time::SetScale(1);
  Build(R"({"Canvas": {}, "children": [{"template": "Kit/InputField"}]})").GetInTree<InputField>()->Focus();
  PressKey("Space");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
