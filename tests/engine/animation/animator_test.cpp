/*
 * Plays small state machines, written inline as JSON, on one scene object and compares the state,
 * the pose and the callbacks with what each controller asks for. Play adds a player to the
 * fixture's object, RunFrames moves the clock on, and callbacks leave marks in a shared string
 * whose order is the order of the calls. Frame counts rest on sixty frames a second, so 0.1
 * seconds are 6 frames. Some tests need no player and question a parsed controller or its tracks
 * directly.
 */
#include "engine/animation/animator.h"

#include "engine/animation/controller.h"
#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "support/engine_test.h"

namespace {

// At namespace scope because the witnesses are made by class name from JSON and hold no link to
// the fixture. It outlives a test, so the fixture's constructor has to clear it.
std::string heard;

// A finished visit to a state leaves "<>", one that is cut short only "<".
class StateWitness : public StateBehaviour {
  void OnStateEnter(Animator&) override { heard += '<'; }
  void OnStateExit(Animator&) override { heard += '>'; }
};

// Clip events call these methods by their registered names. Park and Vanish take away the
// animator's own object in the midst of its update.
class EventWitness : public Component {
 public:
  void Ring() { heard += '!'; }
  void Park() { Object().SetActive(false); }
  void Vanish() { Object().DestroyNow(); }
};

REGISTER_CLASS(StateWitness);
REGISTER_CLASS(EventWitness)
    .Method("Ring", &EventWitness::Ring)
    .Method("Park", &EventWitness::Park)
    .Method("Vanish", &EventWitness::Vanish);

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() { heard.clear(); }

  template <class Player = Animator>
  Player& Play(std::string_view controller) {
    Player& player = *object.Add<Player>();
    player.controller = AnimationController::FromText(controller);
    return player;
  }

  // The scale of 2 shows that a scale track multiplies the object's own: a track value of 3 gives
  // 6. Spark starts inactive so that a track can switch it on.
  SceneObject& object = Build(R"({"position": [1, 0, 0], "rotation": [90, 0, 0], "scale": 2,
      "components": {"EventWitness": {}, "SpriteRenderer": {}, "BoxCollider": {}},
      "children": [{"name": "Spark", "active": false}]})");
};

// Play begins in Walk, the first state. "on" waits for a trigger, "when" for a bool, with "!" for
// false, and "next" follows the clip's end. Key times are seconds: the opacity in Die starts to
// fall at 0.25, halfway through.
constexpr std::string_view kCreature = R"({"any": {"on": {"Death": "Die"}}, "states": {
    "Walk": {"on": {"Attack": "Strike"}, "when": {"Angry": "Rage"}},
    "Strike": {"seconds": 0.1, "next": "Walk"},
    "Rage": {"when": {"!Angry": "Walk"}},
    "Die": {"seconds": 0.5, "next": "Walk", "behaviours": ["StateWitness"], "tracks": {
      "scale": [1, 0], "opacity": {"0.25": 1, "end InQuad": 0}, "Spark.active": true, "collider": false}}}})";

TEST_F(AnimatorTest, FollowsTriggersBoolsAndClipEnds) {
  Animator& animator = Play(kCreature);
  const auto after = [&](int frames) { return RunFrames(frames), animator.StateName(); };
  animator.SetTrigger("Unheard of");
  animator.SetTrigger("Attack");
  EXPECT_EQ(after(5), "Strike");
  EXPECT_EQ(after(1), "Walk");
  animator.SetBool("Angry", true);
  EXPECT_EQ(after(1), "Rage");
  // Rage has no way out on Attack, so the trigger stays pending. Once Angry is false, Walk is only
  // passed through and the waiting trigger leads on to Strike.
  animator.SetTrigger("Attack");
  EXPECT_EQ(after(9), "Rage");
  animator.SetBool("Angry", false);
  EXPECT_EQ(after(2), "Strike");
  animator.SetTrigger("Death");
  EXPECT_EQ(after(1), "Die");
}

TEST_F(AnimatorTest, BehavioursComeAfterTheTriggerAndWaitOutAPause) {
  Play(kCreature).SetTrigger("Death");
  Time::SetScale(0);
  RunFrames(5);
  EXPECT_EQ(heard, "");
  Time::SetScale(1);
  // Die lasts 30 frames and the five paused ones do not count, so the exit comes with the
  // thirtieth frame from here.
  RunFrames(29);
  EXPECT_EQ(heard, "<");
  RunFrames();
  EXPECT_EQ(heard, "<>");
  // Walk has no scale track, so leaving Die gives back the scale that the clip had shrunk.
  EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, DeactivationAndDestructionAreNoExitAndDeactivationLeavesTheObjectClean) {
  Animator& animator = Play(kCreature);
  // All four are true on an object that no clip has touched, and false once Die is past 0.25
  // seconds; 20 frames are 0.33.
  const auto look = [&] {
    return std::tuple(object.LocalScale().x == 2, object.Require<Renderer>().color.a == 1,
                      !object.Child(0).IsActiveSelf(), object.Require<Collider>().IsEnabled());
  };
  animator.SetTrigger("Death");
  RunFrames(20);
  EXPECT_EQ(look(), std::tuple(false, false, false, false));
  // Neither the trigger set just before the deactivation nor the one set during it survives: the
  // animator starts afresh in Walk.
  animator.SetTrigger("Attack");
  object.SetActive(false);
  animator.SetTrigger("Death");
  object.SetActive(true);
  RunFrames(2);
  EXPECT_EQ(look(), std::tuple(true, true, true, true));
  EXPECT_EQ(animator.StateName(), "Walk");
  EXPECT_EQ(heard, "<");
  animator.SetTrigger("Death");
  RunFrames(2);
  object.DestroyNow();
  RunFrames();
  EXPECT_EQ(heard, "<<");
}

TEST_F(AnimatorTest, PosesAreRelativeAndABaseIsMergedUnder) {
  Play(R"({"base": "Animation/Door", "states": {"Swing": {"speed": 2, "tracks": {"scale": null}}}})")
      .SetTrigger("Open");
  // At speed 2, 15 frames play 0.5 seconds of the clip.
  RunFrames(15);
  EXPECT_LT(glm::distance(object.Position(), Vec3(1, 0, 3)), 1e-3);
  EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, ALoopRaisesEachEventOnceARound) {
  Play(R"({"states": {"Tick": {"seconds": 0.1, "loop": true, "events": {"0": "Ring", "end": "Ring"}}}})");
  RunFrames(60);
  EXPECT_EQ(heard.size(), 20);
}

TEST_F(AnimatorTest, AnEventMayParkOrDestroyItsObject) {
  for (const char* method : {"Park", "Vanish"}) {
    // The old player goes before the object wakes, or it would play again. "Vanish" has to be the
    // last method, as it destroys the object that this loop uses.
    object.RemoveAll<Animator>();
    object.SetActive(true);
    // The clip is shorter than a frame, so both events fall due in one update, and the first must
    // keep "end" from ringing. Doubled braces are how fmt writes single ones.
    Play(fmt::format(R"({{"states": {{"A": {{"seconds": 0.01, "events": {{"0": "{}", "end": "Ring"}}}}}}}})", method));
    RunFrames(2);
    EXPECT_EQ(heard, "");
  }
}

TEST_F(AnimatorTest, AClipThatDoesNotFitIsOneFaultAndStillEnds) {
  Animator& animator = Play(R"({"states": {"A": {"seconds": 0.1, "next": "B", "tracks": {"Tail.scale": 2}},
                                           "B": {"seconds": 0.1, "events": {"end": "Wag"}}}})");
  RunFrames(6);
  ExpectFault("Tail");
  EXPECT_EQ(animator.StateName(), "B");
  RunFrames(12);
  ExpectFault("Wag");
}

TEST_F(AnimatorTest, MistakesInAControllerSayWhereTheyStand) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"A": {"next": "B"}})", "A: there is no state \"B\""},
      {R"({"A": {"tracks": {"size": 1}}})", "A: size: \"size\" is not one of"},
      {R"({"A": {"seconds": 1, "events": {"2": "Ring"}}})", "A: 2: that is outside"},
      {R"({"A": {"loop": true}})", "A: a loop needs seconds"},
      {R"({"A": {"secs": 1}})", "A: secs: there is no such field"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { AnimationController::FromText(fmt::format(R"({{"states": {}}})", mistake.first)); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(mistake.second)));
  }
}

TEST_F(AnimatorTest, FramesShareTheClipEvenly) {
  const auto controller =
      AnimationController::FromText(R"({"states": {"A": {"seconds": 1, "tracks": {"sprite": "walk_#4"}}}})");
  const AnimationTrack& track = controller->states[0].tracks[0];
  // A sprite track's value carries an index into `sprites` in x. Four sprites share one second,
  // 0.25 each, so 0.24 still gives index 0 and 0.76 gives 3.
  const auto frameAt = [&](float time) { return track.sprites[static_cast<size_t>(track.ValueAt(time).x)]; };
  EXPECT_EQ(frameAt(0.24f), "walk_1");
  EXPECT_EQ(frameAt(0.76f), "walk_4");
}

TEST_F(AnimatorTest, AValueHoldsOverItsWholeStillStretchAndMovesAsItsSpanTells) {
  // "0.4" and "0.40" are two JSON keys for one time, which makes the position jump there.
  const auto controller = AnimationController::FromText(R"({"states": {"A": {"seconds": 1, "tracks": {
      "sprite": "walk_#4", "opacity": {"0.25": 1, "0.5 InQuad": 0, "0.75": 0}, "Spark.active": {"0.3": true, "0.6": false},
      "position": {"0.1": 0, "0.4 OutBack": 1, "0.40": [0, 2], "0.7 InOutSine": [3, 1], "end": 0}}}}})");
  for (const AnimationTrack& track : controller->states[0].tracks) {
    for (int step = -10; step <= 110; ++step) {
      const float time = static_cast<float>(step) / 100;
      AnimationTrack::Span span;
      EXPECT_EQ(track.ValueAt(time, span), track.ValueAt(time));
      EXPECT_TRUE(span.stretch.Holds(time)) << time;
      // As long as its stretch holds, the span alone must give the same value as a full lookup.
      for (float later = time; span.towards && span.stretch.Holds(later); later += 0.01f) {
        EXPECT_EQ(AnimationTrack::ValueIn(span, later), track.ValueAt(later)) << time << " " << later;
      }
      AnimationTrack::Stretch still;
      const glm::vec4 value = track.ValueAt(time, still);
      EXPECT_EQ(value, track.ValueAt(time));
      if (still.from >= still.until) continue;
      EXPECT_TRUE(still.Holds(time));
      // `until` itself is outside, so the last time inside is the float just below it. Either end
      // may be infinite: the cap of 2 handles the upper one, the finite check the lower.
      const float last = std::nextafter(still.until, -INFINITY);
      for (const float inside : {still.from, std::min(last, 2.0f)}) {
        if (std::isfinite(inside)) EXPECT_EQ(track.ValueAt(inside), value) << time << " " << inside;
      }
    }
  }
}

TEST_F(AnimatorTest, AStillValueIsAScriptsToOverrideUntilTheClipMovesItAgain) {
  Play(R"({"states": {"A": {"seconds": 0.5, "loop": true, "tracks": {"scale": {"0": 1, "0.1": 3}}}}})");
  // After 0.2 seconds the track stands still at 3, so the script's 5 is left alone up to 0.4. Nine
  // more frames reach 0.55, which is 0.05 into the second round, where the scale climbs from 2
  // again.
  RunFrames(12);
  EXPECT_EQ(object.LocalScale(), Vec3(6));
  object.SetLocalScale(Vec3(5));
  RunFrames(12);
  EXPECT_EQ(object.LocalScale(), Vec3(5));
  RunFrames(9);
  EXPECT_GT(object.LocalScale().x, 2);
  EXPECT_LT(object.LocalScale().x, 5);
}

TEST_F(AnimatorTest, AChangedPrefixIsLookedUpAtTheNextEntry) {
  Animator& animator = Play(R"({"states": {"A": {"tracks": {"sprite": "wedge"}}}})");
  // Sprites are looked up as a state is entered, so the object goes off and on for a new prefix to
  // count. The third call shows that a failed lookup does not stick.
  const auto reenter = [&](std::string prefix) {
    object.SetActive(false);
    animator.sprites = std::move(prefix);
    object.SetActive(true);
    RunFrames();
    return object.Require<SpriteRenderer>().sprite;
  };
  EXPECT_EQ(reenter("Render/"), Assets::Require<Sprite>("Render/wedge"));
  EXPECT_EQ(reenter("Atlas/render/"), nullptr);
  ExpectFault("Atlas/render/wedge");
  EXPECT_EQ(reenter("Render/"), Assets::Require<Sprite>("Render/wedge"));
}

TEST_F(AnimatorTest, ASkeletonPlaysItsQueueAndLoopsTheLast) {
  auto& skeleton = Play<SkeletonPlayer>(R"({"states": {"rest": {}, "show": {"seconds": 0.1}, "open": {"seconds": 0.1},
                                                       "loop": {"seconds": 0.1, "events": {"end": "Ring"}}}})");
  skeleton.SetClip("show", false);
  skeleton.QueueClip("open", false);
  skeleton.QueueClip("loop", true);
  // Each clip lasts 6 frames, so the name is read in its middle, away from the changes.
  for (const char* clip : {"show", "open", "loop", "loop", "loop"}) {
    RunFrames(3);
    EXPECT_EQ(skeleton.StateName(), clip);
    RunFrames(3);
  }
  EXPECT_EQ(heard, "!!!");
  skeleton.Reset();
  RunFrames();
  EXPECT_EQ(skeleton.StateName(), "rest");
}

}  // namespace
