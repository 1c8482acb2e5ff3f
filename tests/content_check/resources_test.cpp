// Every scene, template, controller, sound and clip loads, and all that it names exists.

#include "engine/animation/animator.h"
#include "engine/animation/clip_binding.h"
#include "engine/animation/controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "engine/video/video_clip.h"
#include "support/engine_test.h"

namespace {

std::filesystem::path ContentFolder() { return std::filesystem::path(TESTS_FOLDER).parent_path() / "content"; }

/// The resource path of each source in a folder of content/. Names that start with "_" make nothing.
std::vector<std::string> ResourcesFrom(std::string_view folder, std::string_view prefix = "") {
  const auto root = ContentFolder() / folder;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string path = entry.path().lexically_relative(root).replace_extension();
    if (entry.is_regular_file() && ("/" + path).find("/_") == std::string::npos)
      paths.push_back(std::string(prefix) + path);
  }
  std::ranges::sort(paths);
  return paths;
}

/// An event may be meant for a script that is attached only in play, so any class will do.
bool IsMethodOfAnyClass(std::string_view method) {
  return std::ranges::any_of(Classes::Names(),
                             [&](const auto& name) { return Classes::Find(name)->HasMethod(method); });
}

void CheckNames(const AnimationController& controller) {
  for (const AnimationState& state : controller.states) {
    for (const std::string& behaviour : state.behaviours) Classes::Require(behaviour);
    for (const AnimationState::Event& event : state.events) {
      if (!IsMethodOfAnyClass(event.method))
        throw DataError("{}: no class has the method {}", state.name, event.method);
    }
  }
}

void CheckTracks(const Animator& animator) {
  if (!animator.controller) return;
  SpriteFrames frames;
  frames.Use(animator.controller, animator.sprites);
  for (const AnimationState& state : animator.controller->states) {
    ReadingAt(state.name, [&] { ClipBinding(state, animator.Object(), frames).Restore(); });
  }
}

bool IsIncluded(const std::string& path) {
  return std::ranges::any_of(
      ResourcesFrom("templates"), [mention = fmt::format(R"("template": "{}")", path)](const auto& other) {
        return ReadFile(ContentFolder() / "templates" / (other + ".json")).find(mention) != std::string::npos;
      });
}

/// No text is drawn smaller than this, in virtual pixels.
constexpr float kLeastTextSize = 28;

void CheckTextSizes(const SceneObject& root) {
  for (const Ref<Text>& text : root.GetAllInTree<Text>(Search::All)) {
    if (text->FontSize() < kLeastTextSize)
      throw DataError("{}: its text is {} px, below the least of {}", text->Object().Name(), text->FontSize(),
                      kLeastTextSize);
  }
}

/// Builds a copy under an inactive parent, which resolves every field and runs no script.
void CheckTemplate(const std::string& path) {
  const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
  shelf->SetActive(false);
  Instantiate(Assets::Require<Template>(path), *shelf);
  CheckTextSizes(*shelf);
  for (const Ref<Animator>& animator : shelf->GetAllInTree<Animator>(Search::All)) {
    // A base may leave its pictures to the templates that include it.
    if (!animator->sprites.empty() || !IsIncluded(path)) CheckTracks(*animator);
  }
  shelf->DestroyNow();
}

class ContentCheckResources : public EngineTest {
 protected:
  ContentCheckResources() : EngineTest("assets") {}

  static void CheckEach(const std::vector<std::string>& paths, void (*check)(const std::string& path)) {
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) {
      Faults::Guard(path, [&] { check(path); });
      EXPECT_EQ(Faults::Count(), 0) << Faults::Latest();
      Faults::Reset();
    }
  }
};

TEST_F(ContentCheckResources, Scenes) { CheckEach(ResourcesFrom("scenes", "Scenes/"), CheckTemplate); }

TEST_F(ContentCheckResources, Templates) {
  std::vector<std::string> paths = ResourcesFrom("templates");
  // The parts of the game scene name each other's objects, so they are checked within it.
  std::erase_if(paths, [](const std::string& path) { return path.starts_with("Game/"); });
  CheckEach(paths, CheckTemplate);
}

TEST_F(ContentCheckResources, Controllers) {
  CheckEach(ResourcesFrom("animation"),
            [](const std::string& path) { CheckNames(*Assets::Require<AnimationController>(path)); });
}

TEST_F(ContentCheckResources, SoundsAndClips) {
  CheckEach(ResourcesFrom("sound"), [](const std::string& path) { Assets::Require<AudioClip>(path); });
  CheckEach(ResourcesFrom("video"), [](const std::string& path) { Assets::Require<VideoClip>(path); });
}

}  // namespace
