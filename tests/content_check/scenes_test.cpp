// The objects of the game scene that the code finds by name, and the field's layers, as the code expects them.

#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "support/engine_test.h"

namespace {

constexpr int kEnemies = 9, kWall = 10, kEdges = 11, kReflectors = 15;
/// Enemies spawn up to x ±6.55, and side launches start at ±8.
constexpr float kFieldEdge = 8;

class ContentCheckScenes : public EngineTest {
 protected:
  ContentCheckScenes() : EngineTest("assets") {
    shelf->SetActive(false);
    // The first scene is never unloaded, so its names meet the game's.
    for (const char* scene : {"Scenes/Login", "Scenes/Game"}) Instantiate(Assets::Require<Template>(scene), *shelf);
  }
  ~ContentCheckScenes() override { shelf->DestroyNow(); }

  /// Every object so named in the scene.
  std::vector<Ref<SceneObject>> Named(std::string_view name) const {
    std::vector<Ref<SceneObject>> found;
    const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
      if (object->Name() == name) found.push_back(object);
      for (const Ref<SceneObject>& child : object->Children()) visit(child);
    };
    visit(shelf);
    return found;
  }

  /// The one object so named, active in itself and under active parents up to the scene, as a search by name needs.
  /// The game's canvas alone waits, inactive, for the save.
  SceneObject* Found(std::string_view name) const {
    const std::vector<Ref<SceneObject>> found = Named(name);
    EXPECT_EQ(found.size(), 1u) << "objects named " << name;
    if (found.empty()) return nullptr;
    for (Ref<SceneObject> object = found[0]; object && object->Parent() != shelf; object = object->Parent()) {
      if (object->Name() == "Canvas" && object->Get<Canvas>()) break;
      EXPECT_TRUE(object->IsActiveSelf()) << object->Path() << ", above " << name << ", is inactive";
    }
    return found[0].Get();
  }

  Ref<SceneObject> shelf = SceneObject::Create("Shelf");
};

TEST_F(ContentCheckScenes, HoldTheObjectsThatTheCodeFindsByName) {
  for (const char* name : {"Canvas", "CityWall", "bg_001", "bg_qiang_001", "EXP", "WallHp", "WallPrefab", "HPPrefab",
                           "WallHPPrefab", "GlobalState", "Init"}) {
    SCOPED_TRACE(name);
    Found(name);
  }
  for (const char* slider : {"EXP", "WallHp"}) {
    if (SceneObject* object = Found(slider)) EXPECT_TRUE(object->Get<Slider>()) << slider << " is no slider";
  }
  // Copied for every health bar, so that children would be copied too.
  for (const char* bar : {"HPPrefab", "WallHPPrefab"}) {
    if (SceneObject* object = Found(bar)) EXPECT_EQ(object->ChildCount(), 0) << bar;
  }
  // Endless has no stage row to give the ground.
  if (SceneObject* ground = Found("bg_001")) {
    const Ref<SpriteRenderer> renderer = ground->Get<SpriteRenderer>();
    EXPECT_TRUE(renderer && renderer->sprite) << "bg_001 has no picture of its own";
  }
  SceneObject* wall = Found("CityWall");
  SceneObject* wallPicture = Found("bg_qiang_001");
  ASSERT_TRUE(wall && wallPicture);
  // A defeat hides the wall, and the picture shows it burning.
  for (Ref<SceneObject> above = wallPicture->Parent(); above; above = above->Parent()) {
    EXPECT_NE(above.Get(), wall) << "bg_qiang_001 is under CityWall";
  }
  // (0, 0, 0) stands for the commander in searches.
  EXPECT_NE(wall->Position(), Vec3(0)) << "CityWall is at the origin";
  EXPECT_EQ(Named("GlobalState").at(0)->GetInParents<Canvas>(), nullptr) << "GlobalState is inside a canvas";
}

TEST_F(ContentCheckScenes, PutTheFieldOnItsLayers) {
  SceneObject* wall = Found("CityWall");
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->Layer(), kWall);
  for (const Ref<Collider>& collider : shelf->GetAllInTree<Collider>(Search::All)) {
    const SceneObject& object = collider->Object();
    EXPECT_NE(object.Layer(), kEnemies) << object.Path() << ": layer 9 is for enemies alone";
  }
  // The solid edges stand outside the field, none near the wall, and the reflectors are the ones the wheel knows.
  for (const auto& [name, layer, side] :
       std::vector<std::tuple<const char*, int, int>>{{"Cube (2)", kEdges, -1},
                                                      {"Cube (3)", kEdges, 1},
                                                      {"Cube (4)", kEdges, 0},
                                                      {"Cube (22)", kReflectors, -1},
                                                      {"Cube (33)", kReflectors, 1}}) {
    SCOPED_TRACE(name);
    SceneObject* edge = Found(name);
    if (!edge) continue;
    EXPECT_EQ(edge->Layer(), layer);
    const Ref<Collider> collider = edge->Get<Collider>();
    ASSERT_TRUE(collider);
    if (layer != kEdges) continue;
    const Bounds bounds = collider->WorldBounds();
    if (side < 0) EXPECT_LE(bounds.max.x, -kFieldEdge);
    if (side > 0) EXPECT_GE(bounds.min.x, kFieldEdge);
    if (side == 0) EXPECT_GT(bounds.min.z, wall->Position().z);
  }
}

}  // namespace
