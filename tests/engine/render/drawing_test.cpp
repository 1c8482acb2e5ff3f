/*
 * Draws small scenes and checks the colours that come out, the batches behind them and how often a
 * texture's pixels are asked for. The fixture builds the camera, Lay puts a sprite flat on the
 * field facing it, and Seen takes a screenshot and returns one pixel as six hex digits. Since Seen
 * really draws, calling it also makes textures fill in their pixels, which the tests that count
 * reads depend on. Later tests draw as a window does, where a frame's picture comes back with the
 * next call.
 */
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/screenshot.h"
#include "support/engine_test.h"

namespace {

/// The camera looks down on the origin and shows 100 virtual pixels to the unit.
class Drawing : public EngineTest {
 protected:
  // Size is half the visible height: 2 × 9.6 units at 100 pixels each make the 1920 of the virtual
  // screen.
  Drawing() {
    Build(R"({"position": [0, 10, 0], "rotation": [90, 0, 0],
              "components": {"Camera": {"size": 9.6, "background": "#202020"}}})");
  }

  static SpriteRenderer& Lay(std::string_view sprite, Vec3 position = {}, int order = 0) {
    SceneObject& object = Build(R"({"rotation": [90, 0, 0], "components": {"SpriteRenderer": {}}})");
    object.SetPosition(position);
    auto& renderer = object.Require<SpriteRenderer>();
    renderer.sprite = Assets::Require<Sprite>(sprite);
    renderer.sortingOrder = order;
    return renderer;
  }

  static std::string ColorAt(const Pixels& picture, int x, int y) {
    // Three channels only; alpha is left out.
    return fmt::format("{:02x}", fmt::join(std::span(picture.At(x, y), 3), ""));
  }

  /// The colour that is seen at a place on the field.
  static std::string Seen(float x, float z) {
    const Vec2 point = Camera::Main()->WorldToScreen({x, 0, z});
    // The screenshot is a quarter of the virtual size. Screen y grows upwards but picture rows
    // count from the top, hence the flip.
    return ColorAt(TakeScreenshot(kScreenSize / 4.f), point.x / 4, (kScreenSize.y - point.y) / 4);
  }
};

TEST_F(Drawing, SpritesComeWithTheirSettingsAndMissingOnesAreNull) {
  const auto sprite = Assets::Require<Sprite>("Render/corners");
  // This sprite's settings put the pivot at the middle of its lower edge; one made straight from
  // the texture has it in the centre.
  EXPECT_EQ(sprite->Bounds(), (Rect{{-0.5f, 0}, {1, 2}}));
  EXPECT_EQ(sprite->border.top, 2);
  EXPECT_EQ(Sprite::FromTexture(sprite->texture)->Bounds(), (Rect{{-0.5f, -1}, {1, 2}}));
  EXPECT_EQ(Assets::Require<Sprite>("Atlas/render/cyan"),
            Assets::Require<SpriteAtlas>("Atlas/render")->GetSprite("cyan"));
  for (const char* path : {"Render/none", "Atlas/render/none", "Atlas/none/cyan", "Atlas/", ""}) {
    EXPECT_EQ(Assets::Load<Sprite>(path), nullptr) << path;
  }
}

TEST_F(Drawing, TheCameraCarriesPointsBothWays) {
  const Camera& camera = *Camera::Main();
  // The middle of the screen is (540, 960). One unit right adds 100, two units up the field add
  // 200, and the depth is 10 + 1 because the point lies one below the origin.
  EXPECT_EQ(ToString(camera.WorldToScreen({1, -1, 2})), "(640.00, 1160.00, 11.00)");
  const ScreenRay ray = camera.RayThrough({640, 1160});
  EXPECT_EQ(ToString(ray.origin + ray.direction * 11.f), "(1.00, -1.00, 2.00)");
  camera.Object().SetActive(false);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(Drawing, ASpriteFollowsPivotFlipTurnAndTint) {
  SpriteRenderer& renderer = Lay("Render/corners");
  EXPECT_EQ(Seen(-0.25f, 1.5f), "ff0000");
  EXPECT_EQ(Seen(0, 0.5f), "0000ff");
  EXPECT_EQ(Seen(0, -0.5f), "202020");
  renderer.flipX = true;
  EXPECT_EQ(Seen(-0.25f, 1.5f), "00ff00");
  renderer.Object().Rotate({0, 0, 90});
  // Flipped, the red corner is at (0.25, 1.5); a quarter turn takes (x, z) to (-z, x), which is
  // (-1.5, 0.25).
  EXPECT_EQ(Seen(-1.5f, 0.25f), "ff0000");
  renderer.color = {0.2f, 1, 1, 7};
  // 0.2 × 255 = 51, or 33 in hex. The alpha of 7 must act as 1.
  EXPECT_EQ(Seen(-1.5f, 0.25f), "330000");
  renderer.blend = Blend::Additive;
  // Added to the background: 20 + 33 = 53 in hex for red, and the other channels stay at 20.
  EXPECT_EQ(Seen(-1.5f, 0.25f), "532020");
}

TEST_F(Drawing, OrderComesBeforeNearnessAndNearnessBeforeAge) {
  SpriteRenderer& yellow = Lay("Atlas/render/yellow", {0.3f, 0, 0.3f});
  SpriteRenderer& cyan = Lay("Atlas/render/cyan", {-0.3f, 0, -0.3f});
  // Both cover the origin at equal height and order, so the one laid later is on top.
  EXPECT_EQ(Seen(0, 0), "00ffff");
  yellow.Object().Move(kUp);
  EXPECT_EQ(Seen(0, 0), "ffff00");
  cyan.sortingOrder = 1;
  EXPECT_EQ(Seen(0, 0), "00ffff");
  cyan.SetEnabled(false);
  EXPECT_EQ(Seen(0, 0), "ffff00");
}

TEST_F(Drawing, ALineStretchesItsSpriteFromEndToEnd) {
  Build(R"({"position": [1, 0, 0], "components": {"LineRenderer":
            {"points": [[0, 0, 0], [1, 0, 0], [1, 0, 0], [4, 0, 0]], "width": 1, "sprite": "Render/corners"}}})");
  // The line runs from x = 1 to 5 and shows one picture over its whole length, so the colours
  // change at 3. Stretched over the last segment alone they would change at 3.5. The repeated
  // point adds no length and must not disturb this.
  EXPECT_EQ(Seen(2.7f, 0.3f), "ff0000");
  EXPECT_EQ(Seen(3.3f, 0.3f), "00ff00");
  EXPECT_EQ(Seen(3, -0.3f), "0000ff");
  EXPECT_EQ(Seen(3, 0.6f), "202020");
}

TEST_F(Drawing, OneAtlasIsOneBatchAndWhatIsOffScreenIsLeftOut) {
  for (const char* sprite : {"Atlas/render/yellow", "Atlas/render/cyan", "Atlas/render/grey"}) Lay(sprite);
  Lay("Render/corners", {50, 0, 0});
  DrawList list;
  Renderer::DrawWorld(list);
  ASSERT_EQ(list.Batches().size(), 2);
  // Three sprites of six vertices each. The one at x = 50 is far beyond the screen's edge at 5.4
  // and adds none.
  EXPECT_EQ(list.Batches().back().vertices.size(), 18);
}

TEST_F(Drawing, ATrimmedSpriteIsDrawnOnlyWithinItsOutline) {
  SpriteRenderer& renderer = Lay("Render/wedge");
  const std::vector<Vec2>& outline = renderer.sprite->outline;
  ASSERT_GE(outline.size(), 4);
  DrawList list;
  Renderer::DrawWorld(list);
  const std::vector<Vertex>& fan = list.Batches().back().vertices;
  // A fan over n corners has n - 2 triangles of three vertices.
  ASSERT_EQ(fan.size(), 3 * (outline.size() - 2));
  double area = 0;
  for (size_t i = 0; i < fan.size(); i += 3) {
    const Vec2 one = fan[i + 1].position - fan[i].position;
    const Vec2 other = fan[i + 2].position - fan[i].position;
    // Half the cross product is a triangle's signed area; the sign depends on the winding, so only
    // the magnitude of the sum is compared.
    area += (one.x * other.y - one.y * other.x) / 2;
  }
  // The wedge is the upper left half of the 100 pixels square, and its edge pixels stick out a little.
  EXPECT_GT(std::abs(area), 5000);
  EXPECT_LT(std::abs(area), 5800);
  // The picture is where it was on the whole square, flipped or not.
  EXPECT_EQ(Seen(-0.3f, 0.3f), "ff0000");
  EXPECT_EQ(Seen(0.3f, -0.3f), "202020");
  renderer.flipX = true;
  EXPECT_EQ(Seen(0.3f, 0.3f), "ff0000");
  EXPECT_EQ(Seen(-0.3f, -0.3f), "202020");
}

TEST_F(Drawing, AWideSurfaceShowsThePictureBetweenBars) {
  Lay("Atlas/render/yellow").Object().SetLocalScale({100, 1, 1});
  SaveScreenshot(dataFolder.Path() / "shot.png", {308, 192});
  const Pixels picture = Pixels::Load(dataFolder.Path() / "shot.png");
  // At 192 high the 9:16 picture is 108 wide, which leaves bars of (308 - 108) / 2 = 100. Columns
  // 100 to 207 belong to the picture.
  EXPECT_EQ(ColorAt(picture, 99, 96), "000000");
  EXPECT_EQ(ColorAt(picture, 100, 96), "ffff00");
  EXPECT_EQ(ColorAt(picture, 207, 0), "202020");
  EXPECT_EQ(ColorAt(picture, 208, 96), "000000");
  EXPECT_THROW(SaveScreenshot(dataFolder.Path() / "missing/shot.png", {9, 16}), FileError);
}

TEST_F(Drawing, AsAWindowEachFrameReadsBackTheOneBeforeWhole) {
  constexpr Vec2 kSize = kScreenSize / 4.f;
  const auto seenIn = [](const std::optional<Pixels>& frame) {
    return frame ? ColorAt(*frame, TruncateToInt(kSize.x / 2), TruncateToInt(kSize.y / 2)) : "none";
  };
  SpriteRenderer& middle = Lay("Atlas/render/yellow");
  // Enough corners that the frame is sent to the renderer in two parts.
  for (int i = 0; i < 1200; ++i) Lay("Atlas/render/grey", {-4, 0, 0});
  // No frame came before, so there is nothing to read back.
  EXPECT_EQ(seenIn(DrawAsAWindow(kSize)), "none");
  middle.sprite = Assets::Require<Sprite>("Atlas/render/cyan");
  // The sprite is cyan by now, but what comes back is the frame drawn while it was yellow.
  EXPECT_EQ(seenIn(DrawAsAWindow(kSize)), "ffff00");
  middle.SetEnabled(false);
  const std::optional<Pixels> cyan = DrawAsAWindow(kSize);
  EXPECT_EQ(seenIn(cyan), "00ffff");
  middle.SetEnabled(true);
  ASSERT_TRUE(cyan);
  EXPECT_TRUE(cyan->bytes == TakeScreenshot(kSize).bytes);
  // The screenshot in between ended the run of window frames, so this call starts afresh with
  // nothing to return.
  EXPECT_EQ(seenIn(DrawAsAWindow(kSize)), "none");
  // A frame painted at another size is never shown, and the new one is shown in its place.
  middle.SetEnabled(false);
  const std::optional<Pixels> smaller = DrawAsAWindow(kSize / 2.f);
  ASSERT_TRUE(smaller);
  EXPECT_EQ(smaller->width, TruncateToInt(kSize.x / 2));
  EXPECT_EQ(ColorAt(*smaller, smaller->width / 2, smaller->height / 2), "202020");
}

TEST_F(Drawing, FineDetailDoesNotShimmerWhenShrunk) {
  const auto everyFourthColumn = [](Pixels& pixels) {
    for (int i = 0; i < pixels.width * pixels.height; ++i) {
      // Counting on past the first row works because the rows follow one another in memory; 128
      // divides by 4, so the red pixels line up as columns.
      std::ranges::copy(std::array<std::uint8_t, 4>{std::uint8_t(i % 4 == 0 ? 255 : 0), 0, 0, 255}, pixels.At(i, 0));
    }
  };
  SpriteRenderer& renderer = Lay("Render/corners");
  renderer.sprite = Sprite::FromTexture(std::make_shared<Texture>(128, 128, everyFourthColumn));
  for (int step = 0; step < 4; ++step) {
    // One pixel of the quarter-size screenshot spans four columns, one of them red: 255 / 4 rounds
    // to 64, or 40 in hex. Each move shifts the sprite by one column, and picking single columns
    // would make the colour jump.
    EXPECT_EQ(Seen(0, 0), "400000");
    renderer.Object().Move({0.01f, 0, 0});
  }
}

TEST_F(Drawing, ALargePictureIsReadOnceThoughAZoomOutCallsForASmallerCopy) {
  int reads = 0;
  const auto texture = std::make_shared<Texture>(1024, 1024, [&](Pixels& pixels) {
    ++reads;
    for (int i = 0; i < pixels.width * pixels.height; ++i) {
      std::ranges::copy(std::array<std::uint8_t, 4>{0x33, 0x66, 0x99, 255}, pixels.At(i, 0));
    }
  });
  SpriteRenderer& renderer = Lay("Render/corners");
  renderer.sprite = Sprite::FromTexture(texture);
  // Shown at its own size, and then at a quarter of it.
  renderer.Object().SetLocalScale(Vec3{4});
  EXPECT_EQ(Seen(0, 0), "336699");
  renderer.Object().SetLocalScale(Vec3{1});
  EXPECT_EQ(Seen(0, 0), "336699");
  // The smaller copy has to come from the pixels already read, not from asking for them again.
  EXPECT_EQ(reads, 1);
}

TEST_F(Drawing, WhatAWhollyOpaquePictureOverTheScreenHidesIsNotRead) {
  const auto plain = [](int seeThroughPixels) {
    return std::make_shared<Texture>(108, 192, [seeThroughPixels](Pixels& pixels) {
      for (int i = 0; i < pixels.width * pixels.height; ++i) {
        std::ranges::copy(std::array<std::uint8_t, 4>{0x33, 0x66, 0x99, 255}, pixels.At(i, 0));
      }
      for (int i = 1; i <= seeThroughPixels; ++i) pixels.At(pixels.width - i, pixels.height - 1)[3] = 254;
    });
  };
  struct Case {
    std::string_view name;
    std::function<void(SpriteRenderer&)> change;
    bool hides;
  };
  const std::vector<Case> cases = {
      {"over all", [](SpriteRenderer&) {}, true},
      {"short of the top and bottom",
       [](SpriteRenderer& cover) {
         // 9.9 × 1.92 units is about 19.0, just under the screen's 19.2, so a strip stays open at
         // the top and bottom.
         cover.Object().SetLocalScale({10.5f, 9.9f, 1});
       },
       false},
      {"see-through tint", [](SpriteRenderer& cover) { cover.color.a = 0.99f; }, false},
      {"a see-through pixel", [&](SpriteRenderer& cover) { cover.sprite = Sprite::FromTexture(plain(1)); }, false},
      {"added", [](SpriteRenderer& cover) { cover.blend = Blend::Additive; }, false},
  };
  for (const auto& [name, change, hides] : cases) {
    // A tenth of the screen, a little larger than it.
    SpriteRenderer& cover = Lay("Render/corners", {}, 1);
    cover.sprite = Sprite::FromTexture(plain(0));
    cover.Object().SetLocalScale(Vec3{10.5f});
    change(cover);
    // Draws the cover alone first, so that its pixels have been read before there is anything
    // behind it to leave out.
    Seen(0, 0);
    int reads = 0;
    SpriteRenderer& behind = Lay("Render/corners");
    behind.sprite = Sprite::FromTexture(std::make_shared<Texture>(64, 64, [&](Pixels& pixels) {
      ++reads;
      std::ranges::fill(pixels.bytes, 255);
    }));
    const std::string seen = Seen(0, 0);
    EXPECT_EQ(reads == 0, hides) << name;
    if (hides) EXPECT_EQ(seen, "336699") << name;
    // Clears the field, or this cover would hide the next case's sprites.
    for (SpriteRenderer* renderer : {&cover, &behind}) renderer->Object().SetActive(false);
  }
}

TEST_F(Drawing, PixelsAreAskedForOnlyWhenDrawnAfterAChange) {
  int reads = 0;
  const auto texture = std::make_shared<Texture>(64, 64, [&](Pixels& pixels) {
    if (++reads == 3) throw FileError("damaged");
    // The first read gives clear pixels and the second white ones, so the colour seen tells which
    // read it came from.
    std::ranges::fill(pixels.bytes, reads == 1 ? 0 : 255);
  });
  texture->Invalidate();
  Lay("Render/corners").sprite = Sprite::FromTexture(texture);
  RunFrames();
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(Seen(0, 0), "202020");
  // Still the background: a second read without a change would have turned it white.
  EXPECT_EQ(Seen(0, 0), "202020");
  texture->Invalidate();
  EXPECT_EQ(Seen(0, 0), "ffffff");
  texture->Invalidate();
  // The third read throws. Drawing must go on, with the same colour both times.
  EXPECT_EQ(Seen(0, 0), Seen(0, 0));
  ExpectFault("damaged");
}

}  // namespace
