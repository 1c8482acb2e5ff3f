/*
 * Places controllers, pop-ups and pages below one canvas, drives them with taps, events and time,
 * and checks which objects are shown and where. `Place` runs a frame before it returns, so a
 * placed object has been through one when a test touches it. Child order matters: later children
 * lie in front, and a search by name takes the first it meets.
 */
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "framework/canvas_scaler_ex.h"
#include "framework/close_obj.h"
#include "framework/close_ui.h"
#include "framework/event_center.h"
#include "framework/tips_ui.h"
#include "framework/ui_animator_controller.h"
#include "framework/ui_ctrl.h"
#include "framework/ui_mgr.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kToast = "Prefab/UI/Tips/Tip";

class ScreensTest : public TitleTest {
 protected:
  SceneObject& Place(std::string_view json) {
    SceneObject& object = Build(json);
    object.SetParent(canvas, Keep::LocalPose);
    RunFrames();
    return object;
  }

  SceneObject& canvas = Build(R"({"name": "Canvas", "Canvas": {}})");
};

TEST_F(ScreensTest, AControllerFindsTheFirstObjectOfANameAndNothingBelowALaterOne) {
  SceneObject& form = Place(R"({"UiRect": {}, "children": [
      {"name": "Top", "children": [{"name": "Label", "active": false, "Text": {}}]},
      {"name": "Label", "Text": {}, "children": [{"name": "Icon"}]},
      {"name": "Ok", "Button": {}}]})");
  // Names are gathered as the controller is added, depth first and inactive objects included:
  // "Label" means the one under "Top". The search does not go below the second, so "Icon" stays
  // unknown, and so does "Late", made afterwards.
  const Ref<UI_ctrl> controller = form.Add<UI_ctrl>();
  SceneObject::Create("Late", form);
  EXPECT_FALSE(controller->GetObj("Icon"));
  EXPECT_FALSE(controller->GetObj("Late"));

  int clicks = 0;
  // "Label" has no button, "Ok" no text and "Nowhere" no object; the calls that do not fit must
  // pass without effect.
  for (const char* name : {"Label", "Ok", "Nowhere"}) {
    controller->setText(name, "set");
    controller->add_button_listener(name, [&] { ++clicks; });
  }
  Tap("Ok");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form.RequireChild("Top/Label").Require<Text>().GetText(), "set");
  EXPECT_EQ(form.RequireChild("Label").Require<Text>().GetText(), "");
}

TEST_F(ScreensTest, APopUpIsMadeOnceByAShowAndThenBroughtToTheFront) {
  UIMgr& popUps = UIMgr::Instance();
  popUps.ShowUIViewNew(kToast, "ShowUI", {}, false);
  EXPECT_THROW(popUps.ShowUIViewNew("Nowhere/Tip", "ShowUI"), DataError);
  EXPECT_EQ(canvas.ChildCount(), 0);

  ShowToast("first");
  Place("{}");
  popUps.ShowUIViewNew(kToast, "ShowUI", {}, false);
  EXPECT_FALSE(IsShown("Tip"));
  // Pop-ups are known by the last part of the path, so this finds the existing "Tip" and does not
  // load, where the same path threw above. The unknown operation is passed over.
  popUps.ShowUIViewNew("Nowhere/Tip", "NoSuchOperation");
  EXPECT_EQ(TextOf("Canvas/Tip/Text"), "first");
  EXPECT_EQ(canvas.ChildCount(), 2);
  EXPECT_EQ(canvas.Child(1).Name(), "Tip");
  EXPECT_THROW(popUps.ShowUIViewNew(kToast, "ShowUI", {5}), Error);
}

TEST_F(ScreensTest, AToastRisesInGameTimeLetsPressesThroughAndHidesOnTheFirstTimer) {
  ShowToast("first");
  EXPECT_TRUE(Ui::Raycast(kScreenSize / 2.0f).empty());
  RunSeconds(2);
  EXPECT_EQ(canvas.Child(0).LocalPosition().y, 200);
  Time::SetScale(0);
  ShowToast("second");
  RunSeconds(2);
  EXPECT_EQ(canvas.Child(0).LocalPosition().y, 0);
  Time::SetScale(1);
  // The first toast's timer goes on: 2 + 0.9 seconds of game time is before its end, 0.2 more is
  // past it. The pause does not count, nor does the second toast start it anew.
  RunSeconds(0.9f);
  EXPECT_EQ(TextOf("Tip/Text"), "second");
  RunSeconds(0.2f);
  EXPECT_FALSE(IsShown("Tip"));
}

TEST_F(ScreensTest, APageClosesOnAPressThatHitsTheInterfaceButNotItsPanel) {
  Place(R"({"PageGroup": {}, "CloseUI": {"back": ".", "local": "Panel", "local1": "Companion"}, "children": [
      {"name": "Bar", "UiRect": {"anchor": "FillBottom", "size": 200}, "Image": {}},
      {"name": "Panel", "UiRect": {"size": 400}, "Image": {}, "children": [{"name": "Inner", "Image": {}}]},
      {"name": "Companion"}, {"name": "LayerMark"}]})");
  int dismissals = 0;
  EventCenter::StartListenToEvent<PageDismissedEvent>([&] { ++dismissals; });
  TapAt({540, 960});
  // Nothing of the interface lies here, so the press leaves the page open; the one at y 100 hits
  // the bar, which is outside the panel.
  TapAt({540, 1800});
  EXPECT_TRUE(IsShown("Panel"));
  TapAt({540, 100});
  EXPECT_FALSE(IsShown("Panel"));
  EXPECT_FALSE(SceneObject::Find("Companion"));
  EXPECT_FALSE(SceneObject::Find("LayerMark"));
  EXPECT_EQ(dismissals, 1);
}

TEST_F(ScreensTest, EachClickClosesOneTipPageHoweverOftenTheStackWasEnabled) {
  SceneObject& stack = Place(R"({"name": "Stack", "PageGroup": {},
      "TipsUI": {"btn_closeTips": "Close", "tipsPage": "."}, "children": [{"name": "Close", "Button": {}}]})");
  // Off and on again must not add the click handler twice, or one tap would take both pages.
  stack.SetActive(false);
  stack.SetActive(true);
  const Ref<SceneObject> lower = TipsUI::instance->AddTipsPage(Template::FromText("Page", "{}"));
  const Ref<SceneObject> upper = TipsUI::instance->AddTipsPage(Template::FromText("Page", "{}"));
  Tap("Close");
  EXPECT_TRUE(lower && !upper && IsShown("Stack"));
  Tap("Close");
  EXPECT_TRUE(!lower && !IsShown("Stack"));
}

TEST_F(ScreensTest, ACloseButtonHidesItsObject) {
  Place(R"({"name": "Page", "UiRect": {}, "children": [
      {"name": "Close", "Button": {}, "CloseObj": {"closeobject": ".."}}]})");
  Tap("Close");
  EXPECT_FALSE(IsShown("Page"));
}

TEST_F(ScreensTest, TheScalerKeepsTheWholeLayoutOnTheScreen) {
  for (const char* reference : {"[540, 800]", "[400, 960]"}) {
    const SceneObject& scaled =
        Build(fmt::format(R"({{"Canvas": {{}}, "CanvasScalerEx": {{"referenceResolution": {}}}}})", reference));
    // The smaller ratio wins: 1080 / 540 = 2 against 1920 / 800 = 2.4, then 1920 / 960 = 2 against
    // 1080 / 400 = 2.7.
    EXPECT_FLOAT_EQ(scaled.LocalScale().x, 2) << reference;
  }
}

TEST_F(ScreensTest, TheTypewriterCyclesAndPutsTheTextBackWhenDisabled) {
  SceneObject& label = Place(R"({"Text": {"text": "城墙守望者"}, "UIAnimatorController": {"text": "."}})");
  const Text& text = label.Require<Text>();
  // At 0.43 seconds all five characters show, and 0.2 later a new round has reached two. The
  // second pass shows that the round begins afresh after disabling, from the full text.
  for (int use = 0; use < 2; ++use) {
    RunSeconds(0.43f);
    EXPECT_EQ(text.GetText(), "城墙守望者");
    RunSeconds(0.2f);
    EXPECT_EQ(text.GetText(), "城墙");
    label.SetActive(false);
    RunSeconds(0.2f);
    EXPECT_EQ(text.GetText(), "城墙守望者");
    label.SetActive(true);
  }
}

}  // namespace
