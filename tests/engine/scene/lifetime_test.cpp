/*
 * Pins down when components are created, enabled, run, disabled and destroyed, and what happens
 * when a callback changes the scene in the middle of that. Witness components append words to one
 * diary string owned by the fixture, and the tests compare the diary with the expected sequence.
 * Reading the diary empties it, so a comparison covers what happened since the previous read. The
 * last tests leave the diary aside and check poses under reparenting and the list of moved
 * transforms.
 */
#include "engine/core/callback.h"
#include "engine/core/game_time.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace {

/// Notes each callback as its label and a word.
class Witness : public Behaviour {
 public:
  Witness(std::string& diary, std::string label) : diary_(diary), label_(std::move(label)) {}

  void Note(std::string_view word) { diary_ += fmt::format("{}{} ", label_, word); }
  void NoteCall() { Note("call"); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override {
    Note("enable");
    atEnable();
  }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    eachFrame();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

  // Lets a test run its own code from inside the frame callback. The word is noted first, so
  // whatever the code causes comes after it in the diary.
  Callback<> eachFrame;
  Callback<> atEnable;

 private:
  // Refers to the fixture's string, which must outlive the component because `OnDestroy` still
  // writes to it.
  std::string& diary_;
  std::string label_;
};

class LifetimeTest : public EngineTest {
 protected:
  // The diary is a member here and dies before the base class does. Quitting now lets the
  // remaining components write their last words while it still exists. A test may have quit
  // already, so a second call has to be harmless.
  ~LifetimeTest() override { Quit(); }

  Ref<Witness> Spawn(std::string label = "", const Ref<SceneObject>& parent = nullptr) {
    return SceneObject::Create("Thing", parent)->Add<Witness>(diary_, std::move(label));
  }
  /// What was noted since the last call.
  std::string Diary() { return std::string(Trim(std::exchange(diary_, {}))); }

  std::string diary_;
};

TEST_F(LifetimeTest, CallbacksComeInTheirOrder) {
  const auto witness = Spawn();
  EXPECT_EQ(Diary(), "create enable");
  RunFrames(2);
  // `OnFirstFrame` comes directly before the first `OnFrame`, in the same frame, and is not
  // repeated in the second.
  EXPECT_EQ(Diary(), "first frame frame");
  witness->Object().SetActive(false);
  RunFrames();
  witness->Object().SetActive(true);
  // The frame run while inactive leaves no word, and coming back enables the component without
  // creating it again.
  EXPECT_EQ(Diary(), "disable enable");
  witness->Object().Destroy();
  // `Destroy` waits for the end of the frame. The reference stays valid until then, and the
  // component gets one more `OnFrame` before it is disabled.
  EXPECT_TRUE(witness);
  RunFrames();
  EXPECT_EQ(Diary(), "frame disable destroy");
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->NoteCall(), Error);
  EXPECT_EQ(SceneObject::Count(), 0);
}

TEST_F(LifetimeTest, ActivatedTreeIsCreatedWholeBeforeAnyOfItIsEnabled) {
  const auto root = SceneObject::Create("Root");
  root->SetActive(false);
  Spawn("a.", root);
  Spawn("b.", root);
  // Under an inactive root nothing has been created yet, and searches pass over such objects.
  EXPECT_FALSE(SceneObject::Find("Thing"));
  EXPECT_FALSE(SceneObject::FindComponent<Witness>());
  root->SetActive(true);
  EXPECT_EQ(Diary(), "a.create b.create a.enable b.enable");
  EXPECT_EQ(SceneObject::Find("Root/Thing"), Ref(root->Child(0)));
}

TEST_F(LifetimeTest, ACallbackThatChangesAnotherTreeLetsTheChangeUnderWayFinish) {
  const auto root = SceneObject::Create("Root");
  root->SetActive(false);
  const auto first = Spawn("a.", root);
  Spawn("b.", root);
  const auto other = SceneObject::Create("Other");
  other->SetActive(false);
  for (const char* label : {"c.", "d.", "e."}) Spawn(label, other);
  // Runs while root is halfway through enabling its tree: a is enabled, b is not. The other tree
  // must be created and enabled completely before b's turn, and moving it under root must not
  // enable c, d and e a second time.
  first->atEnable = [&] {
    other->SetActive(true);
    other->SetParent(root);
  };
  root->SetActive(true);
  EXPECT_EQ(Diary(), "a.create b.create a.enable c.create d.create e.create c.enable d.enable e.enable b.enable");

  // Removing one of them turns the other tree off from inside the strip, and removes one that is still to come.
  SceneObject& object = first->Object();
  const auto second = object.Add<Witness>(diary_, "f.");
  object.Add<Witness>(diary_, "g.");
  // Runs before a's own `OnDisable`, so the words of c, d, e and f come ahead of "a.disable".
  // `RemoveAll` still has f on its way and must not remove it twice.
  first->AtDisable([&] {
    other->SetActive(false);
    second->Remove();
  });
  // Drops the words that adding f and g has just caused.
  Diary();
  object.RemoveAll<Witness>();
  EXPECT_EQ(Diary(), "c.disable d.disable e.disable f.disable f.destroy a.disable a.destroy g.disable g.destroy");
  EXPECT_FALSE(object.Get<Witness>());
}

TEST_F(LifetimeTest, HandlerThatDestroysItsOwnObjectRunsToItsEnd) {
  const auto first = Spawn("a.");
  Spawn("b.", first->Object());
  first->Object().SetPosition({1, 2, 3});
  RunFrames();
  Diary();
  // Captures a plain reference, because going through the `Ref` would throw once the object is
  // destroyed. The component, and this handler stored in it, must therefore stay in memory until
  // the handler returns.
  first->eachFrame = [&self = *first] {
    self.Object().DestroyNow();
    self.Note("after");
  };
  RunFrames();
  // The child b is destroyed before its turn in this frame, so there is no "b.frame".
  EXPECT_EQ(Diary(), "a.frame a.disable b.disable a.destroy b.destroy a.after");
  EXPECT_EQ(first.LastPosition(), Vec3(1, 2, 3));
}

TEST_F(LifetimeTest, RemovedComponentIsGoneAtOnceAndItsObjectCanBeUsedAgain) {
  const auto oldUse = Spawn("old.");
  SceneObject& object = oldUse->Object();
  // Bound to the component that is about to be removed. Calling it later must do nothing, not even
  // reach the new component on the same object, so no "call" shows up below.
  const Callback<> late(oldUse.Get(), &Witness::NoteCall);
  Diary();
  oldUse->Remove();
  EXPECT_FALSE(object.Get<Witness>());
  const auto newUse = object.Add<Witness>(diary_, "new.");
  late();
  RunFrames();
  EXPECT_EQ(Diary(), "old.disable old.destroy new.create new.enable new.first new.frame");
  EXPECT_NE(oldUse, newUse);
}

TEST_F(LifetimeTest, ExceptionIsAFaultAndTheFrameGoesOn) {
  Spawn("a.")->eachFrame = [] { throw Error("oops"); };
  Spawn("b.");
  // With time standing still, frames must go on calling `OnFrame`.
  Time::SetScale(0);
  RunFrames();
  ExpectFault("Witness on Thing: oops");
  EXPECT_THAT(Diary(), testing::EndsWith("a.frame b.frame"));
}

TEST_F(LifetimeTest, QuitReachesEverythingBeforeAnythingIsDestroyed) {
  Spawn("a.");
  Spawn("b.")->Object().SetActive(false);
  Diary();
  Quit();
  // The inactive b hears of the quit as well, but was disabled earlier and so is only destroyed.
  EXPECT_EQ(Diary(), "a.quit b.quit a.disable a.destroy b.destroy");
}

TEST_F(LifetimeTest, ReparentingKeepsTheWorldPoseAndRefusesACircle) {
  SceneObject& parent = Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
  const auto child = SceneObject::Create("Child");
  child->SetPosition({3, 0, 0});
  child->SetParent(parent);
  // The child lies 2 along x from the parent. The parent's turn maps forward onto x and its scale
  // is 2, so the local position becomes one unit forward, while the child's world facing and scale
  // stay as they were.
  EXPECT_LT(glm::distance(child->LocalPosition(), kForward), 1e-5f);
  EXPECT_LT(glm::distance(child->Forward(), kForward), 1e-5f);
  EXPECT_LT(glm::distance(child->WorldScale(), Vec3(1)), 1e-5f);
  parent.Move(kUp);
  EXPECT_LT(glm::distance(child->Position(), Vec3(3, 1, 0)), 1e-5f);
  EXPECT_THROW(parent.SetParent(child), Error);
}

TEST_F(LifetimeTest, AWatchedTransformIsListedOnceForEachWayItMovesAndNotOnceFreed) {
  // Empties the list of whatever was moved earlier, so that the checks below see their own moves
  // alone.
  Transform::TakeMoved();
  SceneObject& carrier = Build("{}");
  const auto watched = SceneObject::Create("Watched", carrier);
  const auto other = SceneObject::Create("Other", carrier);
  watched->WatchMoves();
  EXPECT_THAT(Transform::TakeMoved(), testing::IsEmpty());
  for (const auto& move : std::vector<std::function<void()>>{
           [&] { watched->SetLocalPosition(kUp), watched->Move(kUp); },
           [&] {
             carrier.Rotate({0, 90, 0});
           },
           [&] { watched->SetParent(nullptr); },
       }) {
    move();
    // Reading the position between the move and the check must neither strike the transform from
    // the list nor list it again.
    watched->Position();
    EXPECT_THAT(Transform::TakeMoved(), testing::ElementsAre(watched.Get()));
  }
  other->Move(kUp);
  watched->Move(kUp);
  watched->DestroyNow();
  // The transform was listed by the move just before it died. The list holds pointers, so freeing
  // the object must take it off.
  Mortal::FreeTheDead();
  EXPECT_THAT(Transform::TakeMoved(), testing::IsEmpty());
}

}  // namespace
