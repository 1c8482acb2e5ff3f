/*
 * Checks how asset paths are turned into textures, sprites and prefabs, then which sounds and
 * music play. The sound tests begin at the title screen and read the state of `AudioSource`
 * objects: the channels of `AudioManager` for effects, and two sources reached through `Audio` for
 * the click and the music.
 */
#include "framework/resources.h"

#include "engine/core/game_time.h"
#include "engine/storage/folders.h"
#include "framework/audio.h"
#include "framework/audio_manager.h"
#include "framework/events/lobby_events.h"
#include "framework/prefab_utility.h"
#include "support/game_test.h"

namespace {

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, AnImagePathNamesATextureOrASpriteOfAnAtlas) {
  using UIObjectUtility::GetSpriteInTexture;
  EXPECT_EQ(GetSpriteInTexture("Render/corners")->texture, UIObjectUtility::GetTexture("Render/corners"));
  EXPECT_EQ(GetSpriteInTexture("render,cyan")->name, "cyan");
  // The first part names the atlas and the second the sprite; a third is ignored.
  EXPECT_EQ(GetSpriteInTexture("render,grey,cyan")->name, "grey");
  const std::string absolute = Folders::Assets() / "Render/corners";
  // The last two lead to a texture that exists, as the first check shows, but by way of a parent
  // folder or an absolute path, and must find nothing. `c_str` keeps the list to one type.
  for (const std::string path :
       {"", "-100", "render,none", "none,cyan", "../test-assets/Render/corners", absolute.c_str()}) {
    EXPECT_FALSE(GetSpriteInTexture(path)) << path;
  }
  EXPECT_TRUE(PrefabUtility::GetPrefabInPath("Scene/Lamp"));
  EXPECT_FALSE(PrefabUtility::GetPrefabInPath("../test-assets/Scene/Lamp"));
}

class SoundTest : public TitleTest {
 protected:
  static int BusyChannels() {
    return std::ranges::count_if(AudioManager::Instance()->Object().GetAll<AudioSource>(),
                                 [](const Ref<AudioSource>& channel) { return channel->IsPlaying(); });
  }
};

TEST_F(SoundTest, ANinthSoundIsDroppedAndOneInAPauseStopsThemAll) {
  ShowTitle();
  AudioManager& sounds = *AudioManager::Instance();
  sounds.PlaySound("unknown", 1);
  sounds.PlaySound("au_skill_01_01", 1);
  Time::SetScale(0);
  EXPECT_EQ(BusyChannels(), 1);
  // With the time scale at 0, this call plays nothing and also stops the sound that was running.
  sounds.PlaySound("baosilaixi", 100);
  EXPECT_EQ(BusyChannels(), 0);

  Time::SetScale(1);
  for (int i = 0; i < 9; ++i) sounds.PlaySound("au_skill_01_01", 1);
  EXPECT_EQ(BusyChannels(), 8);
}

TEST_F(SoundTest, MusicFollowsTheIntroTheBattleAndItsOwnVolume) {
  ShowTitle();
  EXPECT_FALSE(SceneObject::FindComponent<Audio>());
  // Set before the start is pressed, as `Audio` does not exist until then and its click is checked
  // right after.
  GlobalBaseData::Music = 0.5f;
  PressStart();
  const Audio& audio = *SceneObject::FindComponent<Audio>();
  const AudioSource& click = audio.Object().Require<AudioSource>();
  EXPECT_TRUE(click.IsPlaying());
  EXPECT_EQ(click.Volume(), 0.5f);

  const AudioSource& music = *audio.backAudioSource;
  const auto playing = [&] { return music.IsPlaying() ? music.Clip()->name : ""; };
  // The music takes its volume from here and not from `Music`, which stays at 0.5.
  GlobalBaseData::BackMusic = 0.25f;
  EventCenter::TriggerEvent<ControllerVideo>();
  EXPECT_EQ(music.Volume(), 0.25f);
  EXPECT_EQ(playing(), "music_menu");
  EventCenter::TriggerEvent(ShowBattleUIEvent{.Ison = true});
  EXPECT_EQ(playing(), "music_battle");
  EventCenter::TriggerEvent(ShowBattleUIEvent{.Ison = false});
  EXPECT_EQ(playing(), "music_menu");
}

}  // namespace
