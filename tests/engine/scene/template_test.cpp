/*
 * Checks that JSON templates become objects with the right poses, fields, references and
 * listeners, and that bad input is reported in the right way. A `Lamp` component carries one field
 * of many kinds and records what it could see when it was created, which shows how far loading had
 * come by then. A wrong field value is noted as a fault and the object is still built, whereas a
 * broken tree makes the read throw. The last tests load a scene that replaces the old one and a
 * scene that is added beside it.
 */
#include "engine/scene/template.h"

#include "engine/data/palette.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

// The names are those that content writes, and an unknown one is answered with this list.
NAMED_ENUM(Mood, Calm, Angry)

struct Lamp : Behaviour {
  int watts = 0;
  Mood mood = Mood::Calm;
  Color color;
  Ref<SceneObject> shade;
  std::vector<Ref<Lamp>> others;
  Asset<Template> spare;
  CallbackList<> onBreak;
  // Names the members that content may set. The two records below are left out, so they change
  // through `OnCreate` alone.
  FIELDS(watts, mood, color, shade, others, spare, onBreak)

  void SetWatts(int value) { watts = value; }
  void OnCreate() override {
    // Keeps the value seen at this moment, which proves that fields are filled in before the
    // callback.
    wattsAtCreation = watts;
    sawSocket = static_cast<bool>(SceneObject::Find("Socket"));
  }

  // Stays at -1 until `OnCreate` has run, as no template here sets such a wattage.
  int wattsAtCreation = -1;
  bool sawSocket = false;
};
// Registers the method by name, so that a listener in content can call it as "Lamp.SetWatts".
REGISTER_CLASS(Lamp).Method("SetWatts", &Lamp::SetWatts);

using TemplateTest = EngineTest;

TEST_F(TemplateTest, CopyKeepsPoseAndInactiveStateAndIsNamedAfterItsTemplate) {
  const auto source = Template::FromText("Prefab/Box", R"({"active": false, "rotation": [90, 0, 0], "scale": 2,
                                                           "layer": 9, "components": {"Lamp": {"watts": 5}}})");
  const auto copy = Instantiate(source, Vec3(1, 2, 3));
  // The copy takes the last part of the template's path as its name.
  EXPECT_EQ(copy->Name(), "Box(Clone)");
  EXPECT_EQ(copy->Position(), Vec3(1, 2, 3));
  // A quarter turn about x tips the up direction onto z, so a z of 1 means the template's rotation
  // was kept although a position was passed in.
  EXPECT_NEAR(copy->Up().z, 1, 1e-6);
  EXPECT_EQ(copy->LocalScale(), Vec3(2));
  EXPECT_EQ(copy->Layer(), 9);
  // The template is inactive, so creation waits for `SetActive`. The active template below is
  // created within `Instantiate` itself.
  EXPECT_EQ(copy->Get<Lamp>()->wattsAtCreation, -1);
  copy->SetActive(true);
  EXPECT_EQ(copy->Get<Lamp>()->wattsAtCreation, 5);
  const auto active = Template::FromText("Prefab/On", R"({"components": {"Lamp": {"watts": 6}}})");
  EXPECT_EQ(Instantiate(active)->Get<Lamp>()->wattsAtCreation, 6);
}

TEST_F(TemplateTest, IncludesMergeOverridesAndResolveReferencesInsideEachCopy) {
  SceneObject& room = Build(R"({"components": {"Lamp": {"others": ["Left", "Right"], "spare": "Scene/Lamp"},
                                               "Lamp#2": {"enabled": false}}, "children": [
    {"template": "Scene/Lamp", "name": "Left"},
    {"template": "Scene/Lamp", "name": "Right", "components": {"Lamp": {"mood": "Angry"}},
     "overrides": {"Stand/Shade": {"tag": "Red"}}, "children": [{"name": "Cord"}]}]})");
  const auto lamps = room.GetAll<Lamp>();
  ASSERT_EQ(lamps.size(), 2u);
  // "Lamp#2" is a second component of the same class on the same object, here a disabled one.
  EXPECT_FALSE(lamps[1]->IsRunning());
  EXPECT_EQ(lamps[0]->spare->Name(), "Lamp");
  // The names in "others" stand for child objects, and the references lead to the lamp on each.
  const Lamp& left = *lamps[0]->others.at(0);
  const Lamp& right = *lamps[0]->others.at(1);
  // Both copies come from one template, and each shade must be the one in its own copy. The tag
  // set for Right must not show up on Left either.
  EXPECT_EQ(left.shade->Path(), "Test/Left/Stand/Shade");
  EXPECT_EQ(left.shade->Tag(), "Untagged");
  EXPECT_EQ(left.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(right.shade->Tag(), "Red");
  // The include sets the mood and nothing more, so the 40 comes from the included template:
  // components merge field by field instead of being replaced.
  EXPECT_EQ(right.watts, 40);
  EXPECT_EQ(right.mood, Mood::Angry);
  // Children added by the include come after those of the template.
  EXPECT_EQ(right.Object().Child(1).Name(), "Cord");
}

TEST_F(TemplateTest, ListenersAreBoundByName) {
  SceneObject& lamp = Build(R"({"components": {"Lamp": {"onBreak": [{"call": "Lamp.SetWatts", "argument": 7}]}}})");
  lamp.Get<Lamp>()->onBreak.Run();
  EXPECT_EQ(lamp.Get<Lamp>()->watts, 7);
  // Also when it is attached by its type, which lives in a namespace.
  EXPECT_TRUE(lamp.Add<Lamp>()->Class().HasMethod("SetWatts"));
}

TEST_F(TemplateTest, BadFieldIsAFaultThatNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("wats": 1)", "Lamp on Test: Test: wats: there is no such field"},
      {R"("watts": 1.5)", "watts: expected a 32-bit whole number"},
      {R"("mood": "Sad")", "not one of Calm, Angry"},
      {R"("shade": "Nowhere")", "no object \"Nowhere\""},
      {R"("spare": "../escape")", "no Template \"../escape\""},
      {R"("onBreak": [{"call": "Lamp.Explode"}])", "no method \"Explode\""},
  };
  for (const auto& [field, message] : cases) {
    // Doubled braces print as one and the middle pair takes the field, so the first case becomes
    // {"components": {"Lamp": {"wats": 1}}}.
    Build(fmt::format(R"({{"components": {{"Lamp": {{{}}}}}}})", field));
    ExpectFault(message);
  }
}

TEST_F(TemplateTest, BrokenTreeFailsTheRead) {
  // Among these are an unknown component, a child that is not an object, a misspelt key and an
  // override for a path that does not exist. None of them may be skipped silently.
  for (const char* text :
       {R"({"components": {"Nothing": {}}})", R"({"template": "Scene/Loop"})", R"({"template": "Scene/Missing"})",
        R"({"children": [3]})", R"({"nmae": "x"})", R"({"template": "Scene/Lamp", "overrides": {"Bulb": {}}})"}) {
    EXPECT_THROW(Template::FromText("Test", text), DataError) << text;
  }
}

TEST_F(TemplateTest, WholeLoadReplacesAllButKeptObjects) {
  const auto old = SceneObject::Create("Old");
  const auto kept = SceneObject::Create("Kept");
  kept->KeepAcrossScenes();
  Await(Scenes::Load("Room"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scenes::ActiveName(), "Room");
  EXPECT_EQ(SceneObject::Find("Stand/Shade")->Path(), "Lamp/Stand/Shade");
  // The lamp found the socket during its own `OnCreate`, so the whole scene has to be built before
  // any callback runs.
  EXPECT_TRUE(SceneObject::FindComponent<Lamp>()->sawSocket);
}

TEST_F(TemplateTest, HeldBackgroundLoadStaysAtNineTenths) {
  const auto old = SceneObject::Create("Old");
  const auto load = SceneLoad::Start("Room");
  RunFrames(10);
  // Loading is finished after these frames but waits for permission, and until then none of the
  // scene's objects can be found.
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(SceneObject::Find("Socket"));
  load->AllowActivation();
  RunFrames();
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(SceneObject::Find("Socket"));
  // Unlike `Scenes::Load` above, this load adds the scene and leaves existing objects alone.
  EXPECT_TRUE(old);
}

}  // namespace
