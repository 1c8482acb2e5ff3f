/*
 * Checks finding components by class or by interface, and how a component's class is identified.
 * The types are shaped so that the interface lies at different places inside them: behind the
 * base, in a virtual base, or twice. The tests add them to objects and compare the pointers or
 * labels that come back. Several repeat their lookups, because the first pass may store answers
 * that the second one uses.
 */
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace {

/// An interface that components implement beside their base, so that it lies at an offset inside them.
struct Named {
  virtual ~Named() = default;
  virtual std::string Label() const = 0;
  std::string padding = "keeps the interface away from the start";
};

struct Plain : Behaviour {};
struct Lantern : Behaviour, Named {
  std::string Label() const override { return "lantern"; }
};
struct Torch final : Lantern {
  std::string Label() const override { return "torch"; }
};
/// Its `Named` is a virtual base, which lies elsewhere in each class derived from it.
struct Beacon : Behaviour, virtual Named {
  std::string Label() const override { return "beacon"; }
};
struct Ballast {
  // These 24 bytes change how far the virtual `Named` lies from the start in a `Lighthouse`, so an
  // offset learnt from a `Beacon` would be wrong there.
  double weights[3] = {};
};
struct Lighthouse : Ballast, Beacon {
  std::string Label() const override { return "lighthouse"; }
};
struct Echo : Named {
  std::string Label() const override { return "echo"; }
};
/// Has two `Named`, so a cast to that is ambiguous and finds nothing.
struct Twice : Lantern, Echo {};
REGISTER_CLASS(Lantern);
REGISTER_CLASS(Beacon);
// A second name for the type `Lantern`. The components of both names have the same C++ type but
// different classes, so the type alone cannot tell them apart. The constant exists for the
// registration, which its initialiser performs.
[[maybe_unused]] const ComponentClass& kCandle = Classes::Register<Lantern>("Candle");

std::string Labels(const std::vector<Ref<Named>>& found) {
  std::string labels;
  // A space follows the last label too, which is why the expected strings end in one.
  for (const Ref<Named>& named : found) labels += named->Label() + " ";
  return labels;
}

using LookUpTest = EngineTest;

TEST_F(LookUpTest, FindsTheFirstOfAClassOrInterfaceInTheComponentsOrder) {
  const auto object = SceneObject::Create("Thing");
  object->Add<Plain>();
  const Lantern& lantern = *object->Add<Lantern>();
  object->Add<Torch>();
  // The second of two, so that taking the last of all torches shows whether the order of adding is
  // kept.
  const Torch& torch = *object->Add<Torch>();
  object->Add<Beacon>();
  object->Add<Lighthouse>();
  object->Add(Classes::Require("Candle"));
  // Twice, so that the second answer comes from what the first one learnt.
  for (int pass = 0; pass < 2; ++pass) {
    // The cast moves the pointer to the `Named` part inside the lantern. A lookup that returned
    // the component's own address would fail here.
    EXPECT_EQ(object->Get<Named>().Get(), static_cast<const Named*>(&lantern));
    EXPECT_EQ(object->Get<Lantern>().Get(), &lantern);
    EXPECT_EQ(object->GetAll<Torch>().back().Get(), &torch);
    EXPECT_EQ(Labels(object->GetAll<Named>()), "lantern torch torch beacon lighthouse lantern ");
    // One lantern, two torches derived from it and the candle, which is a lantern by type, make
    // four.
    EXPECT_EQ(object->GetAll<Lantern>().size(), 4);
    EXPECT_EQ(object->GetAll<Beacon>().size(), 2);
    EXPECT_EQ(object->GetAll<Behaviour>().size(), 7);
    EXPECT_EQ(object->GetAll<Component>().size(), 7);
    EXPECT_EQ(object->GetAll<Echo>().size(), 0);
  }
}

TEST_F(LookUpTest, ByClassFindsThatClassAloneNotOneDerivedFromItNorAnotherNameForItsType) {
  const auto object = SceneObject::Create("Thing");
  object->Add<Torch>();
  const Ref<Component> candle = object->Add(Classes::Require("Candle"));
  const Ref<Lantern> lantern = object->Add<Lantern>();
  // Both the torch and the candle were added earlier and would be found first if derived classes
  // or equal types counted.
  EXPECT_EQ(object->GetByClass(lantern->Class()).Get(), lantern.Get());
  EXPECT_EQ(object->GetByClass(candle->Class()).Get(), candle.Get());
  EXPECT_EQ(SceneObject::Create("Bare")->GetByClass(lantern->Class()), nullptr);
}

TEST_F(LookUpTest, EachClassKnowsItsOwnAnswers) {
  const auto first = SceneObject::Create("First");
  const auto second = SceneObject::Create("Second", first);
  // `first` holds a lighthouse and a `Twice`, its child `second` a `Twice` and a beacon. Answers
  // stored for one class must not be applied to another, nor those for one interface to a second.
  first->Add<Lighthouse>();
  first->Add<Twice>();
  second->Add<Twice>();
  second->Add<Beacon>();
  for (int pass = 0; pass < 2; ++pass) {
    // A virtual base lies at another offset in each class.
    EXPECT_EQ(first->Get<Named>()->Label(), "lighthouse");
    // The `Twice` comes first but cannot be cast to `Named` without ambiguity, so it is passed
    // over and the beacon answers. Asked for `Echo` or `Lantern`, the same component is found, as
    // it has one of each.
    EXPECT_EQ(second->Get<Named>()->Label(), "beacon");
    EXPECT_EQ(Labels(second->GetAll<Named>()), "beacon ");
    EXPECT_EQ(second->Get<Echo>()->Label(), "echo");
    EXPECT_EQ(second->GetAll<Lantern>().size(), 1);
    EXPECT_EQ(second->GetInParents<Lighthouse>()->Label(), "lighthouse");
    EXPECT_EQ(first->GetInTree<Torch>(), nullptr);
  }
}

TEST_F(LookUpTest, AComponentAddedFromCodeHasTheClassThatContentNames) {
  const auto object = SceneObject::Create("Thing");
  const Ref<Beacon> fromCode = object->Add<Beacon>();
  const Ref<Component> byName = object->Add(Classes::Require("Beacon"));
  // Compares addresses: there must be one class object per name, however the component was added.
  // The next line expects the same of `Plain`, which is not registered here; its first use must
  // make a class that the second use shares.
  EXPECT_EQ(&fromCode->Class(), &byName->Class());
  EXPECT_EQ(&object->Add<Plain>()->Class(), &object->Add<Plain>()->Class());
}

TEST_F(LookUpTest, AClassThatWasGivenAnotherTypeIsRefused) {
  // Not registered, so that no other test comes across it.
  const ComponentClass wrong(
      "Mislabelled", [] { return std::make_shared<Plain>(); }, &Classes::ListFields<Plain>, typeid(Lantern));
  const auto object = SceneObject::Create("Thing");
  EXPECT_THROW(object->Add(wrong), Error);
  // The refusal must come before the component joins the object, which stays empty.
  EXPECT_EQ(object->Components().size(), 0);
}

}  // namespace
