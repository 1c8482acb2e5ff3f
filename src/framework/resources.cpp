/*
 * Finds textures and sprites by path, caches atlases, and builds the bundle address from the
 * settings. A sprite path with a comma goes through the atlas cache, and one without goes straight
 * to the asset loader. Cooldown pictures are found only after `InitCDSprite` has filled their map.
 */
#include "framework/resources.h"

#include "engine/storage/settings.h"

REGISTER_CLASS(LoadSpriteManager);
REGISTER_CLASS(ResMgr);

namespace {

constexpr int kCooldownSpriteCount = 15;

}  // namespace

Asset<Texture> UIObjectUtility::GetTexture(std::string_view path) { return Assets::Load<Texture>(path); }

Asset<Sprite> UIObjectUtility::GetSpriteInTexture(std::string_view path) {
  const std::vector<std::string> parts = Split(path, ',');
  if (parts.size() == 1) return Assets::Load<Sprite>(path);
  // "team,a_right_001" asks the atlas "team" for the sprite "a_right_001".
  return LoadSpriteManager::Instance()->LoadAtlasSprite(parts[0], parts[1]);
}

Asset<Sprite> LoadSpriteManager::LoadAtlasSprite(const std::string& atlasName, std::string_view spriteName) {
  // A failed load leaves a null entry, so the next request tries again.
  Asset<SpriteAtlas>& atlas = atlasDic_[atlasName];
  if (!atlas) atlas = Assets::Load<SpriteAtlas>("Atlas/" + atlasName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void LoadSpriteManager::InitCDSprite() {
  for (int i = 1; i <= kCooldownSpriteCount; ++i) {
    // The number is not padded: 1 gives "a_right_001", and 10 gives "a_right_0010".
    const std::string name = fmt::format("a_right_00{}", i);
    cdSkillSprite_[name] = LoadAtlasSprite("team", name);
  }
}

Asset<Sprite> LoadSpriteManager::GetCDSkillSprite(std::string_view name) const {
  const auto found = cdSkillSprite_.find(name);
  return found == cdSkillSprite_.end() ? nullptr : found->second;
}

Routine LoadSpriteManager::LoadSprite(Asset<SpriteAtlas> atlas, std::string name, Callback<Asset<Sprite>> callback) {
  // Even a sprite at hand is delivered a frame later, so the callback does not run inside the
  // caller's own call.
  co_await NextFrame();
  if (const Asset<Sprite> sprite = atlas ? atlas->GetSprite(name) : nullptr) {
    callback(sprite);
  } else {
    Log::Info("Sprite not found in the Sprite Atlas!");
  }
}

void ResMgr::OnCreate() {
  SceneSingleton::OnCreate();
  bundleURL = Settings::Load().bundleHost + "/AssetBundles/";
}
