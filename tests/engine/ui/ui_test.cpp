/*
 * Builds small scenes from JSON, plays pointer and key events into them, and compares screen
 * rectangles, drawn vertices and handler calls with worked-out numbers. The screen is 1080 by 1920
 * with y counted upwards, so a centred 400 by 200 panel covers x 340 to 740 and y 860 to 1060. A
 * test fills `canvas` first, through `Show` or `Build`, since `At` and the path form of `Box` look
 * below it.
 */
#include "engine/ui/ui.h"

#include <cstdlib>
#include <set>

#include "engine/device/input.h"
#include "engine/render/screenshot.h"
#include "engine/scene/template.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class UiTest : public EngineTest {
 protected:
  UiTest() : EngineTest("assets") {}

  void Show(std::string_view children) {
    canvas = Build(fmt::format(R"({{"name": "Canvas", "Canvas": {{}}, "children": [{}]}})", children));
  }
  SceneObject& At(std::string_view path) { return canvas->RequireChild(path); }
  std::array<float, 4> Box(const SceneObject& object) {
    const Rect rect = Ui::ScreenRect(object);
    return {rect.min.x, rect.min.y, rect.size.x, rect.size.y};
  }
  std::array<float, 4> Box(std::string_view path) { return Box(At(path)); }

  // A frame runs after each event, so a press and its release land in different frames and a test
  // can change the scene between them.
  void Send(std::initializer_list<Input::Event> events) {
    for (const Input::Event& event : events) {
      Input::Queue(event);
      RunFrames();
    }
  }
  void Tap(Vec2 point) { Send({Input::PointerDown{point}, Input::PointerUp{point}}); }
  void Key(const std::string& name) { Send({Input::KeyDown{name}, Input::KeyUp{name}}); }
  void CountClicks(SceneObject& button) {
    button.Require<Button>().onClick.Add([this] { ++clicks; });
  }
  // Copies go below the list's `Content`, not the list itself. Sprites repeat after seven: cell 6
  // takes slot_7 and cell 7 slot_1 again.
  static void AddCells(SceneObject& list, int count) {
    const auto cell = Assets::Require<Template>("Kit/ItemCell");
    for (int i = 0; i < count; ++i) {
      SceneObject& copy = *Instantiate(cell, list.Require<ScrollView>().Content());
      copy.Require<Image>().sprite = Assets::Require<Sprite>(fmt::format("Testure/ui/kit/slot_{}", i % 7 + 1));
      copy.RequireChild("Count").Require<Text>().SetText(std::to_string(i * 37));
    }
  }
  static size_t DrawnVertices() {
    DrawList list;
    Ui::Draw(list);
    size_t count = 0;
    for (const DrawList::Batch& batch : list.Batches()) count += batch.vertices.size();
    return count;
  }

  static constexpr Vec2 kMiddle{540, 960};
  Ref<SceneObject> canvas;
  int clicks = 0;
};

TEST_F(UiTest, RectanglesFollowTheirParentAndKeepWhatScriptsDid) {
  Show(R"({"name": "Panel", "UiRect": {"size": [400, 200]}, "children": [
    {"name": "Corner", "UiRect": {"anchor": "TopRight", "size": 40, "at": [-10, -10]}},
    {"name": "Plain", "children": [{"name": "Bar", "UiRect": {"anchor": "FillBottom", "size": 30, "margin": [10, 0, 30, 0]}}]}]})");
  // The panel's upper right corner is (740, 1060): 10 in and 40 wide gives 690 and 1010. `Plain`
  // has no `UiRect` yet passes the panel's rectangle on, so the bar starts at 340 + 10 and is 400
  // - 10 - 30 wide.
  EXPECT_THAT(Box("Panel/Corner"), ElementsAre(690, 1010, 40, 40));
  EXPECT_THAT(Box("Panel/Plain/Bar"), ElementsAre(350, 860, 360, 30));

  // Moving by hand turns the offset -10 into -5, and the resize must keep that: the panel now ends
  // at 840, so the corner starts at 840 - 5 - 40 = 795.
  At("Panel/Corner").Move({5, 0, 0});
  UiRect::Of(At("Panel")).SetSize({600, 200});
  EXPECT_EQ(UiRect::Of(At("Panel/Corner")).AnchoredPosition(), Vec2(-5, -10));
  EXPECT_THAT(Box("Panel/Corner"), ElementsAre(795, 1010, 40, 40));
  EXPECT_THAT(Box("Panel/Plain/Bar"), ElementsAre(250, 860, 560, 30));

  At("Panel/Corner").SetParent(canvas);
  EXPECT_THAT(Box("Corner"), ElementsAre(795, 1010, 40, 40));
  EXPECT_THAT(Box(*Instantiate(Assets::Require<Template>("Kit/RedDot"), At("Panel"))), ElementsAre(802, 1022, 48, 48));
}

TEST_F(UiTest, AScaledCanvasStillCoversTheScreen) {
  canvas = Build(R"({"Canvas": {}, "CanvasScaler": {"referenceResolution": [540, 960]},
    "children": [{"name": "Corner", "UiRect": {"anchor": "BottomRight", "size": 50}}]})");
  // 1080 / 540 gives a scale of 2, so 50 units become 100 pixels and the left edge is 1080 - 100.
  EXPECT_THAT(Box("Corner"), ElementsAre(980, 0, 100, 100));
}

TEST_F(UiTest, NestedLayoutsFollowEveryChangeOfTheirChildren) {
  Show(R"({"name": "Column", "UiRect": {"anchor": "TopLeft", "size": 200},
    "Column": {"fit": true, "spacing": 10, "padding": 5}, "children": [
      {"name": "Grid", "UiRect": {"anchor": "FillTop"}, "Grid": {"cell": 80, "fit": true}, "children": [
        {"name": "A", "Image": {}}, {"name": "B", "Image": {}}, {"name": "C", "Image": {}}]},
      {"name": "Foot", "UiRect": {"size": 50}}]})");
  // Two cells of 80 fit the width and a third does not, so the grid has two rows, 160 high. The
  // column is 5 + 160 + 10 + 50 + 5 = 230, hung from 1920 down to 1690.
  EXPECT_THAT(Box("Column"), ElementsAre(0, 1690, 200, 230));
  EXPECT_THAT(Box("Column/Grid/C"), ElementsAre(20, 1755, 80, 80));

  At("Column/Grid/A").SetActive(false);
  // An inactive cell takes no place: one row is left, and the foot sits at 1920 - 5 - 80 - 10 - 50
  // = 1775.
  EXPECT_THAT(Box("Column/Foot"), ElementsAre(75, 1775, 50, 50));
  At("Column/Foot").SetSiblingIndex(0);
  EXPECT_THAT(Box("Column/Foot"), ElementsAre(75, 1865, 50, 50));
  At("Column/Foot").SetParent(canvas);
  EXPECT_THAT(Box("Column"), ElementsAre(0, 1830, 200, 90));
}

TEST_F(UiTest, AClickNeedsPressAndReleaseOnOneLiveButton) {
  Show(R"({"name": "Page", "PageGroup": {}, "children": [{"template": "Kit/Button"}]},
          {"template": "Kit/Dim", "active": false})");
  CountClicks(At("Page/Button"));
  PageGroup& page = At("Page").Require<PageGroup>();
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  // Neither of these two pairs makes a click: one press ends off the button, the other begins off
  // it.
  Send({Input::PointerDown{kMiddle}, Input::PointerUp{{10, 10}}, Input::PointerDown{{10, 10}},
        Input::PointerUp{kMiddle}});
  // Hiding the page drops the press that is held, so a release after it shows again does not
  // count, though the pointer never moved.
  Send({Input::PointerDown{kMiddle}});
  page.Hide();
  RunFrames();
  EXPECT_FALSE(Ui::IsVisible(At("Page/Button")));
  page.Show();
  Send({Input::PointerUp{kMiddle}});
  page.interactable = false;
  Tap(kMiddle);
  page.interactable = true;
  At("Dim").SetActive(true);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  // The dim image lies in front and stops the press, though it offers no control itself. `Raycast`
  // still lists what is behind it, front first.
  EXPECT_FALSE(Ui::ControlAt(kMiddle));
  EXPECT_THAT(Ui::Raycast(kMiddle), ElementsAre(Ref(At("Dim")), Ref(At("Page/Button"))));

  At("Page").Add<Canvas>(10);
  EXPECT_EQ(Ui::ControlAt(kMiddle), Ref(At("Page/Button")));
  // The handler destroys the button that is calling it. The counting handler was added earlier,
  // and this click must still be counted.
  At("Page/Button").Require<Button>().onClick.Add([&] { At("Page").DestroyNow(); });
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AnImageFillsSlicesAndTakesTheSizeOfItsSprite) {
  Show(R"({"name": "Bar", "UiRect": {"size": [400, 200]}, "Image": {}}, {"name": "Icon", "UiRect": {"anchor": "Center"},
          "Image": {"sprite": "Testure/ui/kit/inset"}})");
  Image& image = At("Bar").Require<Image>();
  /// The distinct corners of what is drawn, along each axis.
  const auto cuts = [] {
    DrawList list;
    Ui::Draw(list);
    std::array<std::set<float>, 2> cuts;
    for (const DrawList::Batch& batch : list.Batches()) {
      for (const Vertex& vertex : batch.vertices) {
        for (const int axis : {0, 1}) cuts[axis].insert(std::round(vertex.position[axis]));
      }
    }
    return cuts;
  };
  EXPECT_THAT(Box("Icon"), ElementsAre(492, 912, 96, 96));
  At("Icon").SetActive(false);

  // A turn starts at the top middle and is measured so that an eighth ends in the box's corner:
  // the anticlockwise 0.125 reaches x 340, where a true 45 degrees would meet the top edge at 440.
  // An amount of 0 draws no vertices.
  const std::tuple<ImageFill, float, std::set<float>, std::set<float>> fills[] = {
      {ImageFill::Left, 0.25f, {340, 440}, {860, 1060}},
      {ImageFill::Right, 0.25f, {640, 740}, {860, 1060}},
      {ImageFill::Bottom, 0.5f, {340, 740}, {860, 960}},
      {ImageFill::Top, 0.5f, {340, 740}, {960, 1060}},
      {ImageFill::Clockwise, 0.25f, {540, 740}, {960, 1060}},
      {ImageFill::Anticlockwise, 0.125f, {340, 540}, {960, 1060}},
      {ImageFill::Clockwise, 0, {}, {}},
  };
  for (const auto& [fill, amount, xs, ys] : fills) {
    image.fill = fill;
    image.fillAmount = amount;
    EXPECT_THAT(cuts(), ElementsAre(xs, ys)) << EnumNames(fill)[static_cast<int>(fill)] << " " << amount;
  }

  // The corners keep their size however far the middle stretches, and a fill cuts the whole.
  image.sprite = Assets::Require<Sprite>("Testure/ui/kit/inset");
  image.fill = ImageFill::Left;
  // The border is 32: 340 + 32 = 372 and 740 - 32 = 708. Half filled, the box ends at 540 and its
  // right-hand corners begin at 508, still 32 wide, so the slices are laid out within the filled
  // part.
  for (const auto& [amount, xs] : {std::pair(1.f, std::set<float>{340, 372, 708, 740}), {0.5f, {340, 372, 508, 540}}}) {
    image.fillAmount = amount;
    EXPECT_THAT(cuts(), ElementsAre(xs, std::set<float>{860, 892, 1028, 1060})) << amount;
  }
}

TEST_F(UiTest, PagesMultiplyTheirOpacityAndAHiddenOneStillRuns) {
  Show(R"({"name": "Outer", "PageGroup": {"alpha": 0.5}, "children": [{"name": "Inner", "PageGroup": {"alpha": 0.5},
          "children": [{"name": "Face", "UiRect": {"size": 100}, "Image": {"color": "#ffffffcc"}}]}]})");
  const auto alphas = [] {
    DrawList list;
    Ui::Draw(list);
    std::set<float> alphas;
    for (const DrawList::Batch& batch : list.Batches()) {
      for (const Vertex& vertex : batch.vertices) alphas.insert(vertex.color.a);
    }
    return alphas;
  };
  // 0.5 * 0.5 * 0.8, as the alpha byte cc is 204 of 255.
  EXPECT_THAT(alphas(), ElementsAre(testing::FloatEq(0.2f)));
  At("Outer/Inner").Require<PageGroup>().Hide();
  RunFrames();
  EXPECT_THAT(alphas(), testing::IsEmpty());
  EXPECT_TRUE(At("Outer/Inner/Face").IsActive());
  EXPECT_TRUE(At("Outer/Inner/Face").Require<Image>().IsRunning());
}

TEST_F(UiTest, AButtonFindsItsLooksByName) {
  Show(R"({"template": "Kit/ButtonGreen"})");
  Button& button = At("ButtonGreen").Require<Button>();
  const auto look = [&] { return button.LookOf(At("ButtonGreen").Require<Image>().sprite).sprite->name; };
  // Taken after the button is built, so the two changes of look below must make do with sprites
  // already loaded.
  const size_t reads = Assets::ReadCount();
  Send({Input::PointerDown{kMiddle}});
  EXPECT_EQ(look(), "button_confirm_pressed");
  button.SetInteractable(false);
  EXPECT_EQ(look(), "button_disabled");
  EXPECT_EQ(Assets::ReadCount(), reads) << "found as the button loaded";
}

TEST_F(UiTest, TogglesAndSlidersTellOnlyOfNoticedChanges) {
  Show(R"({"template": "Kit/Slider"}, {"template": "Kit/Switch", "UiRect": {"at": [0, 300]}})");
  Slider& slider = At("Slider").Require<Slider>();
  Toggle& toggle = At("Switch").Require<Toggle>();
  std::vector<float> heard;
  slider.onValueChanged.Add([&](float value) { heard.push_back(value); });
  // Ten and minus ten keep the switch apart from the slider's values from 0 to 1 in one list.
  toggle.onValueChanged.Add([&](bool isOn) { heard.push_back(isOn ? 10 : -10); });

  slider.SetValueWithoutNotice(0.25f);
  toggle.SetOnWithoutNotice(true);
  EXPECT_THAT(Box("Slider/Track/Fill"), ElementsAre(250, 944, 145, 32));
  Send({Input::PointerDown{kMiddle}, Input::PointerMove{{2000, 0}}, Input::PointerUp{{2000, 0}}});
  Tap({540, 1260});
  // The quiet settings leave no entry. The press at the middle gives 0.5, the move far past the
  // end is held to 1, the release there changes nothing, and the tap turns the switch off.
  EXPECT_THAT(heard, ElementsAre(0.5f, 1, -10));
}

TEST_F(UiTest, AListScrollsClipsAndDrawsOnlyWhatIsInView) {
  Show(R"({"template": "Kit/GridList", "name": "List", "UiRect": {"size": [600, 600]}})");
  ScrollView& view = At("List").Require<ScrollView>();
  AddCells(At("List"), 15);
  const size_t fewVertices = DrawnVertices();
  AddCells(At("List"), 485);
  // The first 15 cells already fill the view, so 485 more below it must add no vertices.
  EXPECT_EQ(DrawnVertices(), fewVertices);

  SceneObject& cell = view.Content().Child(4);
  cell.Add<Button>();
  CountClicks(cell);
  const Vec2 start = Ui::ScreenRect(cell).Center();
  // A press that moves this far becomes a drag, so its release is no click. The list then coasts:
  // the pointer moved 100, the offset passes 400.
  Send({Input::PointerDown{start}, Input::PointerMove{start + Vec2(0, 50)}, Input::PointerUp{start + Vec2(0, 100)}});
  EXPECT_EQ(clicks, 0);
  RunSeconds(3);
  EXPECT_GT(view.Offset(), 400);
  EXPECT_FALSE(Ui::IsVisible(cell));
  EXPECT_FALSE(Ui::ControlAt(Ui::ScreenRect(cell).Center()));

  Send({Input::WheelTurn{{0, 100}}});
  EXPECT_NEAR(view.Offset(), 0, 0.01f);
  Tap(start);
  EXPECT_EQ(clicks, 1);

  view.ScrollTo(view.MaxOffset());
  while (view.Content().ChildCount() > 3) view.Content().Child(3).DestroyNow();
  // Three cells need no scrolling, so the offset left from the long list has to come back to 0.
  RunSeconds(1);
  EXPECT_NEAR(view.Offset(), 0, 0.01f);
}

TEST_F(UiTest, AFieldEditsByCharacterWhileItHasTheFocus) {
  Show(R"({"template": "Kit/InputField", "InputField": {"maxLength": 4}})");
  InputField& field = At("InputField").Require<InputField>();
  Send({Input::TextTyped{"x"}});
  Tap(kMiddle);
  Send({Input::TextTyped{"礼包"}, Input::TextComposed{"ma"}});
  EXPECT_EQ(At("InputField/Area/Text").Require<Text>().GetText(), "礼包ma");
  EXPECT_FALSE(At("InputField/Area/Placeholder").IsActive());
  // This would make five characters, so the limit of 4 drops the 2. The caret then steps back
  // before the 1 and Backspace takes the whole 码, three bytes in UTF-8.
  Send({Input::TextComposed{""}, Input::TextTyped{"码12"}});
  Key("Left");
  Key("Backspace");
  EXPECT_EQ(field.GetText(), "礼包1");

  Tap({10, 10});
  EXPECT_FALSE(field.HasFocus());
  Tap(kMiddle);
  EXPECT_TRUE(Input::TextInputArea());
  // A field destroyed with the focus must also end text input, which would otherwise stay on with
  // no field to receive it.
  At("InputField").DestroyNow();
  RunFrames();
  EXPECT_FALSE(Input::TextInputArea());
}

TEST_F(UiTest, ATextShrinksToItsBoxOrTheBoxGrowsToTheText) {
  Show(R"({"name": "Shrunk", "UiRect": {"size": [200, 44]}, "Text": {"text": "一二三四五六七"}},
          {"name": "Grown", "UiRect": {"size": [200, 44]}, "Text": {"size": 40, "fit": "Height"}})");
  const TextLayout& shrunk = At("Shrunk").Require<Text>().Lines();
  EXPECT_EQ(shrunk.Lines().size(), 1u);
  EXPECT_LE(shrunk.Size().x, 200);
  At("Grown").Require<Text>().SetText("一二三四五六七");
  // Seven characters at size 40 need more than 200, so they wrap to a second line and the box
  // grows from 44 to 100.
  EXPECT_FLOAT_EQ(Box("Grown")[3], 100);
}

/// Set WALLWATCH_GALLERY to a file name to keep the picture.
TEST_F(UiTest, TheWholeKitLoadsAndStaysInsideItsPanel) {
  canvas = Build(ReadFile(TESTS_FOLDER "/engine/ui/kit_gallery.json"));
  AddCells(At("Popup/Panel/Body/GridList"), 12);
  AddCells(At("Popup/Panel/Body/RowList"), 8);
  const Rect panel = Ui::ScreenRect(At("Popup/Panel"));
  for (const Ref<Control>& control : At("Popup/Panel/Body").GetAllInTree<Control>()) {
    const Rect rect = Ui::ScreenRect(control->Object());
    EXPECT_TRUE(!rect.IsEmpty() && panel.Contains(rect.min) && panel.Contains(rect.Max())) << control->Object().Path();
  }
  if (const char* file = std::getenv("WALLWATCH_GALLERY")) SaveScreenshot(file);
}

}  // namespace
