/*
 * Exercises contacts, bodies, volumes and rays in small scenes of named objects. Make puts a
 * Feeler on the object it builds, and the Feelers write what they are told into the fixture's one
 * list: "a+b" when a hears that b entered, "a-b" for an exit and "a!b" for a collision. Heard runs
 * two frames, hands the list over and leaves it empty, so a check sees only what came since the
 * last one.
 */
#include "engine/physics/physics.h"

#include <set>

#include "engine/core/callback.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kShotLayer = 8;
constexpr int kCrowdLayer = 9;
/// Does not meet layer 0.
constexpr int kGhostLayer = 13;

MATCHER_P(IsNear, expected, "") {
  *result_listener << ToString(arg);
  return glm::distance(arg, expected) < 0.01f;
}

using Lines = std::vector<std::string>;

struct Feeler : Behaviour {
  explicit Feeler(Lines* lines) : lines(*lines) {}

  void OnPhysicsStep() override { ++steps; }
  void OnTriggerEnter(SceneObject& other) override {
    lines.push_back(Object().Name() + "+" + other.Name());
    // Runs after the line is written, so a handler can read the last line to learn which entry it
    // was called for.
    onEnter();
  }
  void OnTriggerExit(SceneObject& other) override { lines.push_back(Object().Name() + "-" + other.Name()); }
  void OnCollision(const Collision& collision) override {
    lines.push_back(Object().Name() + "!" + collision.other.Name());
    normal = collision.normal;
  }

  // The fixture's list, shared by the Feelers, so the order of its lines is the order of the calls
  // across objects.
  Lines& lines;
  int steps = 0;
  Vec3 normal;
  Callback<> onEnter;
};

class PhysicsTest : public EngineTest {
 protected:
  SceneObject& Make(std::string name, Vec3 position = {},
                    std::string_view components = R"("BoxCollider": {"isTrigger": true})") {
    SceneObject& object = Build(fmt::format(R"({{"components": {{{}}}}})", components));
    object.SetName(std::move(name));
    object.SetPosition(position);
    object.Add<Feeler>(&lines);
    return object;
  }

  /// What is heard in the next step or two.
  Lines Heard() {
    // At normal speed two frames last 1/30 s and a physics step 1/50 s, so at least one step falls
    // within them.
    RunFrames(2);
    return std::exchange(lines, {});
  }

  Lines lines;
};

TEST_F(PhysicsTest, StepsFollowGameTime) {
  const Feeler& feeler = Make("a").Require<Feeler>();
  RunFrames(60);
  EXPECT_EQ(feeler.steps, 50);
  Time::SetScale(0);
  RunFrames(60);
  EXPECT_EQ(feeler.steps, 50);
  Time::SetScale(1.8f);
  RunFrames(60);
  // 50 steps a second times 1.8 gives 90 more, and 50 + 90 = 140. The stopped second leaves
  // nothing to catch up on.
  EXPECT_EQ(feeler.steps, 140);
}

TEST_F(PhysicsTest, EntryIsToldOncePerOverlapHoweverItComesAbout) {
  SceneObject& a = Make("a");
  SceneObject& b = Make("b", {0.5f, 0, 0});
  BoxCollider& box = b.Require<BoxCollider>();
  const Lines entry{"a+b", "b+a"}, exit{"a-b", "b-a"};
  // Each step starts from where the one before left the objects, so their order matters. Disabling
  // or destroying raises no exit, while enabling or reactivating counts as a new entry even if the
  // objects never parted.
  const std::vector<std::tuple<std::string, std::function<void()>, Lines>> steps{
      {"spawned", [] {}, entry},
      {"moved within",
       [&] {
         a.Move({0.1f, 0, 0});
       },
       {}},
      {"moved out",
       [&] {
         b.SetPosition({3, 0, 0});
       },
       exit},
      {"grown",
       [&] {
         // A negative size counts by its magnitude: b at x = 3 now reaches from 0 to 6 and meets
         // a, which ends at 0.6. Half the scale then leaves 1.5 to 4.5, clear of a.
         box.SetSize({-6, 1, 1});
       },
       entry},
      {"scaled down", [&] { b.SetLocalScale(Vec3(0.5f)); }, exit},
      {"off centre",
       [&] {
         // The scale of 0.5 applies to the centre too: -4 becomes -2, so the box lies around x = 1
         // and reaches from -0.5 to 2.5.
         box.SetCenter({-4, 0, 0});
       },
       entry},
      {"turned away",
       [&] {
         // The turn swings the offset centre from the x axis onto the z axis, 2 units away from a.
         b.Rotate({0, 90, 0});
       },
       exit},
      {"turned back",
       [&] {
         b.Rotate({0, -90, 0});
       },
       entry},
      {"disabled", [&] { box.SetEnabled(false); }, {}},
      {"enabled", [&] { box.SetEnabled(true); }, entry},
      {"reused within a frame", [&] { b.SetActive(false), b.SetActive(true); }, entry},
      {"second collider", [&] { a.Add<SphereCollider>(); }, {}},
      {"nowhere", [&] { a.SetPosition(Vec3(NAN)); }, exit},
      {"back", [&] { a.SetPosition({}); }, entry},
      {"destroyed", [&] { a.Destroy(); }, {}},
  };
  for (const auto& [name, act, expected] : steps) {
    act();
    EXPECT_THAT(Heard(), testing::UnorderedElementsAreArray(expected)) << name;
  }
}

TEST_F(PhysicsTest, EveryKindOfVolumeKeepsOneContactAllTheWayThroughAnother) {
  constexpr std::array kKinds{"BoxCollider", "SphereCollider", "CapsuleCollider"};
  for (const char* outerKind : kKinds) {
    for (const char* innerKind : kKinds) {
      SceneObject& outer = Make("a", {}, fmt::format(R"("{}": {{"isTrigger": true}})", outerKind));
      outer.SetLocalScale(Vec3(5));
      SceneObject& inner = Make("b", {0, 0, -4}, fmt::format(R"("{}": {{}})", innerKind));
      // 32 moves of 0.25 carry the inner volume from z = -4 to 4. The two meet within 2.5 + 0.5 =
      // 3, so it starts and ends outside, and on the way it lies wholly inside the outer one,
      // where the surfaces do not touch.
      for (int i = 0; i < 32; ++i) {
        inner.Move(kForward * 0.25f);
        RunFrames(2);
      }
      EXPECT_THAT(Heard(), ElementsAre("a+b", "b+a", "a-b", "b-a")) << innerKind << " through " << outerKind;
      outer.DestroyNow();
      inner.DestroyNow();
    }
  }
}

TEST_F(PhysicsTest, LayersKeepObjectsApartAndChangingOneRaisesNoEntry) {
  SceneObject& a = Make("a");
  SceneObject& b = Make("b");
  b.SetLayer(kGhostLayer);
  EXPECT_THAT(Heard(), IsEmpty());
  // The layers may meet from here on, but the overlap is an old one, so it is not told as an entry
  // until the two have parted and met again.
  b.SetLayer(kCrowdLayer);
  EXPECT_THAT(Heard(), IsEmpty());
  a.SetPosition({5, 0, 0});
  Heard();
  a.SetPosition({});
  EXPECT_THAT(Heard(), ElementsAre("a+b", "b+a"));
  // The other way round, a change to a layer that does not meet a's raises no exit, and changing
  // back no second entry.
  for (const int layer : {kGhostLayer, 0, kCrowdLayer}) {
    b.SetLayer(layer);
    b.Move({0.01f, 0, 0});
    EXPECT_THAT(Heard(), IsEmpty()) << layer;
  }
}

TEST_F(PhysicsTest, ContactsComeOldestFirstAndDeactivationCancelsTheRest) {
  for (const auto& [name, z] : {std::pair{"x", 0.3f}, {"y", -0.3f}, {"z", 0.0f}})
    Make(name, {0, 0, z}).SetLayer(kCrowdLayer);
  // A pooled shot is put away, and another is destroyed.
  for (const bool isPooled : {true, false}) {
    SceneObject& shot = Make("shot");
    shot.Require<Feeler>().onEnter = [&] {
      // The first Feeler acts on meeting y. The second one, added below, must then not hear of y,
      // and neither may hear of z.
      if (lines.back() != "shot+y") return;
      isPooled ? shot.SetActive(false) : shot.DestroyNow();
    };
    shot.Add<Feeler>(&lines);
    // "shot+x" comes twice because the shot has two Feelers; "shot+y" comes once because the first
    // of them put the shot away.
    EXPECT_THAT(Heard(), ElementsAre("x+shot", "shot+x", "shot+x", "y+shot", "shot+y")) << isPooled;
  }
}

TEST_F(PhysicsTest, ChildColliderAlsoReportsToItsBodyAndIgnoresItsSiblings) {
  SceneObject& body = Make("body", {}, R"("RigidBody": {})");
  // Arm and hand overlap, from 1.5 to 2.5 and from 1 to 2, but share a body, so nothing is heard
  // of it.
  Make("arm", {2, 0, 0}).SetParent(body);
  Make("hand", {1.5f, 0, 0}).SetParent(body);
  Make("post", {3.5f, 0, 0});
  EXPECT_THAT(Heard(), IsEmpty());
  // The arm now ends at 3.2, past the post's near side at 3, while the hand ends at 2.7. The post
  // is told of the arm, not of the body.
  body.Move({0.7f, 0, 0});
  EXPECT_THAT(Heard(), ElementsAre("arm+post", "body+post", "post+arm"));
}

TEST_F(PhysicsTest, ContactsInAChangingCrowdMatchABruteForceSearch) {
  constexpr std::array kLayers{0, kShotLayer, kCrowdLayer};
  const auto somewhere = [] { return Vec3(Random::Float(0, 5), 0, Random::Float(0, 5)); };
  std::vector<Ref<SceneObject>> balls;
  for (int i = 0; i < 45; ++i) {
    balls.emplace_back(Make(std::to_string(i), somewhere(), R"("SphereCollider": {"isTrigger": true})"));
    balls.back()->SetLayer(kLayers[i % 3]);
  }
  std::set<std::string> touching;
  for (int round = 0; round < 20; ++round) {
    std::set<std::string> now;
    for (const auto& a : balls) {
      for (const auto& b : balls) {
        // Objects on the same layer meet only on layer 0; two balls of radius 0.5 touch when their
        // centres are less than 1 apart.
        const bool meet = a != b && (a->Layer() != b->Layer() || a->Layer() == 0);
        if (meet && glm::distance(a->Position(), b->Position()) < 1) now.insert(a->Name() + "+" + b->Name());
      }
    }
    for (std::string line : Heard()) {
      const size_t minus = line.find('-');
      // An entry must be new and an exit must end a known contact, so a repeated or unmatched line
      // fails even where the final set would agree.
      EXPECT_TRUE(minus == line.npos ? touching.insert(line).second : touching.erase(line.replace(minus, 1, "+")) == 1);
    }
    ASSERT_EQ(touching, now) << round;
    // Moves none to three balls; after a round that moves none, the next must hear nothing.
    for (int i = 0; i < round % 4; ++i) balls[Random::Int(0, 45)]->SetPosition(somewhere());
  }
}

TEST_F(PhysicsTest, BodyMovesEvenlyEveryFrameOnTopOfItsScript) {
  SceneObject& object = Make("a", {}, R"("RigidBody": {"mass": 2, "freezeY": true})");
  object.Require<RigidBody>().AddImpulse({0, 8, 12});
  for (int frame = 1; frame <= 12; ++frame) {
    object.Move(kRight);
    RunFrames();
    // The impulse of 12 on a mass of 2 gives 6 units a second, 0.1 a frame. There are fewer steps
    // than frames, so this holds only if the body also advances in frames without a step. The
    // upward part is frozen.
    EXPECT_THAT(object.Position(), IsNear(Vec3(frame, 0, frame * 0.1f)));
  }
}

TEST_F(PhysicsTest, ForceDragAndStops) {
  SceneObject& object = Make("a", {}, R"("RigidBody": {"mass": 2})");
  RigidBody& body = object.Require<RigidBody>();
  body.AddForce({100, 0, 0});
  RunFrames(10);
  // A force lasts for one step: 100 / 2 × 0.02 s = 1, however many frames follow.
  EXPECT_THAT(body.Velocity(), IsNear(kRight));

  object.SetPosition({});
  body.SetDrag(4);
  RunSeconds(2);
  // A speed of 1 fading at a rate of 4 covers 1 / 4 unit in all. The tiny rest left after two
  // seconds must have been cut to exactly zero.
  EXPECT_THAT(object.Position(), IsNear(kRight / 4.0f));
  EXPECT_EQ(body.Velocity(), Vec3());

  // Both ways of holding a body must drop its speed, the force still waiting and an impulse given
  // during the hold, so that nothing bursts out on release.
  for (const auto& hold : std::vector<std::function<void(bool)>>{[&](bool on) { body.SetKinematic(on); },
                                                                 [&](bool on) { object.SetActive(!on); }}) {
    body.AddImpulse(kUp);
    body.AddForce(kUp);
    hold(true);
    body.AddImpulse(kUp);
    hold(false);
    RunFrames(2);
    EXPECT_EQ(body.Velocity(), Vec3());
  }
}

TEST_F(PhysicsTest, SolidStopsABodyAndGivesBothANormal) {
  SceneObject& edge = Make("edge", {3, 0, 0}, R"("BoxCollider": {"size": [2, 10, 50]})");
  // Sits inside the edge. Neither has a body, so the overlap of these two solids is not reported.
  Make("post", {3, 0, -5}, R"("BoxCollider": {})");
  SceneObject& ball = Make("ball", {}, R"("SphereCollider": {}, "RigidBody": {})");
  ball.Require<RigidBody>().SetVelocity({10, 0, 1});
  RunSeconds(1);
  EXPECT_THAT(lines, ElementsAre("edge!ball", "ball!edge"));
  EXPECT_THAT(ball.Require<Feeler>().normal, IsNear(-kRight));
  EXPECT_THAT(edge.Require<Feeler>().normal, IsNear(kRight));
  // The edge's face is at x = 2, so a ball of radius 0.5 stops at 1.5, while its speed along the
  // face carries it on to z = 1.
  EXPECT_THAT(ball.Position(), IsNear(Vec3(1.5f, 0, 1)));
}

TEST_F(PhysicsTest, VolumesScaleAndTurnWithTheirObject) {
  const std::pair<std::string_view, Vec3> cases[] = {
      {R"("BoxCollider": {"size": [1, 2, 3]})", {12, 6, 2}},
      {R"("SphereCollider": {"radius": 1})", {8, 8, 8}},
      {R"("CapsuleCollider": {"height": 4})", {4, 12, 4}},
      {R"("CapsuleCollider": {"height": 4, "axis": "X"})", {4, 4, 8}},
  };
  for (const auto& [collider, size] : cases) {
    SceneObject& object = Make("a", {}, collider);
    // Box sides scale to 2, 6 and 12, and the quarter turn swaps x and z. A sphere takes the
    // largest scale by magnitude, 4; a capsule takes the larger of the two across its axis for its
    // radius, and the one along it for its height.
    object.SetLocalScale({2, 3, -4});
    object.Rotate({0, 90, 0});
    for (int axis = 0; axis < 3; ++axis) {
      const Vec3 along = glm::mat3(1)[axis];
      EXPECT_NEAR(Physics::Raycast(along * -20.0f, along).value().distance, 20 - size[axis] / 2, 0.01f) << collider;
    }
    object.SetActive(false);
    EXPECT_THAT(object.Require<Collider>().WorldBounds().Size(), IsNear(size)) << collider;
  }
}

TEST_F(PhysicsTest, RayReturnsEveryHitNearestFirst) {
  Make("far", {0, 0, 9}, R"("CapsuleCollider": {})").SetLayer(kCrowdLayer);
  Make("near", {0, 0, 3});
  Make("around");
  Make("behind", {0, 0, -3});
  Make("ignored", {0, 0, 5}).SetLayer(kIgnoreRaysLayer);
  const auto names = [](const std::vector<RayHit>& hits) {
    Lines names;
    for (const RayHit& hit : hits) names.push_back(hit.object->Name());
    return names;
  };
  // The length of the direction is no limit: "far" is hit at 8.5 despite the 7. "around" is left
  // out because the ray starts inside it.
  EXPECT_THAT(names(Physics::RaycastAll({}, kForward * 7.0f)), ElementsAre("near", "far"));
  EXPECT_THAT(names(Physics::RaycastAll({}, kForward, 6, kAllLayers)), ElementsAre("near", "ignored"));
  const RayHit hit = Physics::Raycast({}, kForward, Physics::kUnlimited, MaskOf(kCrowdLayer)).value();
  EXPECT_THAT(hit.point, IsNear(Vec3(0, 0, 8.5f)));
  EXPECT_THAT(hit.normal, IsNear(-kForward));

  // None of these can be brought to unit length: zero, not finite, or, for 1e30, with a square
  // that overflows a float.
  for (const Vec3& direction : {Vec3(), Vec3(NAN), Vec3(INFINITY), Vec3(1e30f)})
    EXPECT_FALSE(Physics::Raycast({}, direction));
  EXPECT_FALSE(Physics::Raycast(Vec3(NAN), kForward));
  EXPECT_FALSE(Physics::Raycast({}, kForward, -1));
}

TEST_F(PhysicsTest, RayBetweenStepsDoesNotHideAMoveFromTheContacts) {
  Make("a");
  SceneObject& b = Make("b", {5, 0, 0});
  Heard();
  b.SetPosition({});
  // The ray must already find b at its new place, and bringing the volumes up to date for it must
  // not use up the entry expected next.
  EXPECT_EQ(Physics::RaycastAll({0, 5, 0}, -kUp).size(), 2u);
  EXPECT_THAT(Heard(), ElementsAre("a+b", "b+a"));
}

}  // namespace
