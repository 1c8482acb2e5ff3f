#pragma once

#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "framework/component_singletons.h"

/// Images by the paths that tables and code give. Null when there is none.
namespace UIObjectUtility {

Asset<Texture> GetTexture(std::string_view path);
/// `path` is a texture's resource path, or an atlas's name, a comma and a sprite's name.
Asset<Sprite> GetSpriteInTexture(std::string_view path);

}  // namespace UIObjectUtility

/// Keeps each atlas that has been asked for. A missing atlas or sprite yields null.
class LoadSpriteManager : public MonoSingleton<LoadSpriteManager> {
 public:
  Asset<Sprite> LoadAtlasSprite(const std::string& atlasName, std::string_view spriteName);

  /// Collects the weapons' cooldown pictures.
  void InitCDSprite();
  Asset<Sprite> GetCDSkillSprite(std::string_view name) const;
  /// Hands over the sprite in the next frame.
  Routine LoadSprite(Asset<SpriteAtlas> atlas, std::string name, Callback<Asset<Sprite>> callback);

 private:
  StringMap<Asset<SpriteAtlas>> atlasDic_;
  StringMap<Asset<Sprite>> cdSkillSprite_;
};

/// The cache of downloaded assets. All assets ship with the game, so it holds none.
class ResMgr : public SceneSingleton<ResMgr> {
 public:
  template <class T>
  Asset<T> GetAssetCache(std::string_view /*name*/) const {
    return nullptr;
  }

  std::string bundleURL;
  Callback<> downAssetaction;

 private:
  void OnCreate() override;
};
