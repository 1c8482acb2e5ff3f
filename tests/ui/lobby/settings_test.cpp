/*
 * Works the settings page by taps on its switches and sliders and follows the two volumes through
 * each place that holds them: the controls, the global data, the preferences and the audio
 * sources. Switch and slider of one volume are tied together, so each test moves one and checks
 * the other. The tests also cover a page opened repeatedly and volumes that must survive a
 * restart.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio.h"
#include "framework/audio_manager.h"
#include "framework/event_center.h"
#include "framework/events/lobby_events.h"
#include "support/game_test.h"

namespace {

class SettingsTest : public GameTest {
 protected:
  // The two volumes differ and neither is 0, so a mix-up of music and sound shows, and both
  // switches start on.
  void Seed() override {
    Preferences::SetFloat("BackMusic", 0.8f);
    Preferences::SetFloat("Music", 0.6f);
  }

  // A failed check here leaves only this function, not the test that called it.
  void Open() {
    Tap("Settings");
    ASSERT_TRUE(IsShown("Set/Panel"));
  }
  void Close() { Tap("Set/Panel/Close"); }

  /// Presses the slider at this share of its rail, as a player's finger would.
  void SetSlider(std::string_view name, float share) {
    // Share 0 is the left end of the rail, 1 the right end, and 0.25 a quarter of the way. The
    // value comes from a position on the screen, so the tests allow it a deviation of 0.01.
    const Rect rail = UiRect::Of(Screen::Require(name).RequireChild("Rail")).ScreenRect();
    TapAt({rail.min.x + share * rail.size.x, rail.Center().y});
  }

  static const Toggle& Switch(std::string_view name) { return *Screen::Require(name).Get<Toggle>(); }
  static const Slider& Bar(std::string_view name) { return *Screen::Require(name).Get<Slider>(); }

  static const Audio& Player() { return *SceneObject::FindComponent<Audio>(); }
  static const AudioSource& MusicSource() { return *Player().backAudioSource; }
  // The clicks use the source on the same object as the Audio component, while the music has a
  // source of its own.
  static const AudioSource& ClickSource() { return Player().Object().Require<AudioSource>(); }

  /// Both volumes, as the game holds them and as the preferences keep them.
  static void ExpectVolumes(float music, float sound) {
    EXPECT_NEAR(GlobalBaseData::BackMusic, music, 0.01f);
    // A preference that is missing reads as -1, which lies outside the range of volumes and so
    // fails the check.
    EXPECT_NEAR(Preferences::GetFloat("BackMusic", -1), music, 0.01f);
    EXPECT_NEAR(GlobalBaseData::Music, sound, 0.01f);
    EXPECT_NEAR(Preferences::GetFloat("Music", -1), sound, 0.01f);
  }
};

TEST_F(SettingsTest, OpensOnTheStoredVolumesAndClosesBackToLevelSelect) {
  Open();
  EXPECT_TRUE(Switch("tog1").IsOn());
  EXPECT_FLOAT_EQ(Bar("sli1").Value(), 0.8f);
  EXPECT_TRUE(Switch("tog2").IsOn());
  EXPECT_FLOAT_EQ(Bar("sli2").Value(), 0.6f);
  EXPECT_FLOAT_EQ(MusicSource().Volume(), 0.8f);

  // Switched off before closing, so that the page has an old state to forget: the music volume is
  // set back below, and its switch must show on again.
  Tap("tog1");
  Close();
  EXPECT_FALSE(IsShown("Set/Panel"));
  EXPECT_EQ(StateName(), "LevelState");
  // The volumes changed elsewhere are what it shows next, whatever its switches showed before.
  GlobalBaseData::BackMusic = 0.8f;
  GlobalBaseData::Music = 0;
  Open();
  EXPECT_TRUE(Switch("tog1").IsOn());
  EXPECT_FLOAT_EQ(Bar("sli1").Value(), 0.8f);
  EXPECT_FALSE(Switch("tog2").IsOn());
  EXPECT_FLOAT_EQ(Bar("sli2").Value(), 0);
  Close();
  Tap("Award");
}

TEST_F(SettingsTest, TheMusicControlsAreHeardAtOnceAndSwitchingOnGivesALowVolume) {
  Open();
  SetSlider("sli1", 0.5f);
  ExpectVolumes(0.5f, 0.6f);
  EXPECT_NEAR(MusicSource().Volume(), 0.5f, 0.01f);
  EXPECT_TRUE(MusicSource().IsPlaying());

  Tap("tog1");
  ExpectVolumes(0, 0.6f);
  EXPECT_FLOAT_EQ(Bar("sli1").Value(), 0);
  EXPECT_EQ(MusicSource().Volume(), 0);
  Tap("tog1");
  // Switching on does not bring back the 0.5 from before; it starts at 0.1.
  ExpectVolumes(0.1f, 0.6f);
  EXPECT_FLOAT_EQ(Bar("sli1").Value(), 0.1f);
  EXPECT_FLOAT_EQ(MusicSource().Volume(), 0.1f);
  EXPECT_EQ(MusicSource().Clip()->name, "music_menu");
  EXPECT_TRUE(MusicSource().IsPlaying());

  SetSlider("sli1", 0);
  // The switch follows the slider: off when it reaches 0, on again as soon as it leaves it.
  EXPECT_FALSE(Switch("tog1").IsOn());
  ExpectVolumes(0, 0.6f);
  SetSlider("sli1", 1);
  EXPECT_TRUE(Switch("tog1").IsOn());
  EXPECT_EQ(MusicSource().Volume(), 1);
}

TEST_F(SettingsTest, TheSoundControlsSetTheVolumeOfTheNextClick) {
  Open();
  SetSlider("sli2", 0);
  EXPECT_FALSE(Switch("tog2").IsOn());
  ExpectVolumes(0.8f, 0);
  SetSlider("sli2", 0.75f);
  EXPECT_TRUE(Switch("tog2").IsOn());
  ExpectVolumes(0.8f, 0.75f);
  Tap("tog2");
  ExpectVolumes(0.8f, 0);
  Close();
  // Read after the page is closed, because the tap that closes it is the click that must take the
  // new volume.
  EXPECT_EQ(ClickSource().Volume(), 0);

  Open();
  Tap("tog2");
  ExpectVolumes(0.8f, 0.1f);
  EXPECT_FLOAT_EQ(Bar("sli2").Value(), 0.1f);
  Close();
  EXPECT_FLOAT_EQ(ClickSource().Volume(), 0.1f);
  EXPECT_TRUE(ClickSource().IsPlaying());
}

TEST_F(SettingsTest, ShowingItAgainAndAgainHooksEachControlOnce) {
  for (int i = 0; i < 3; ++i) {
    Open();
    Close();
  }
  // The listener holds a share of the counter, so the counter lasts as long as the listener does,
  // even past the end of the test.
  const auto raised = std::make_shared<int>(0);
  EventCenter::StartListenToEvent<ControllerVideo>([raised](const ControllerVideo&) { ++*raised; });
  Open();
  SetSlider("sli1", 0.3f);
  // The page has been shown four times by now. Hooks added at each showing would raise the event
  // several times for one press.
  EXPECT_EQ(*raised, 1);
  Tap("tog1");
  // The switch also moves the slider to 0, yet the two together may raise only one event.
  EXPECT_EQ(*raised, 2);
  SetSlider("sli2", 0.3f);
  Tap("tog2");
  // The sound controls do not raise this event, so the count stays at 2.
  EXPECT_EQ(*raised, 2);
}

TEST_F(SettingsTest, TheChoiceIsKeptAcrossARestart) {
  Open();
  SetSlider("sli1", 0.25f);
  Tap("tog2");
  Close();
  // What the stores hold is not what is read again.
  GlobalBaseData::BackMusic = 1;
  GlobalBaseData::Music = 1;
  RestartAndEnter();
  EXPECT_NEAR(GlobalBaseData::BackMusic, 0.25f, 0.01f);
  // Exactly 0, without a tolerance, because the switch sets it and not a position on the rail.
  EXPECT_EQ(GlobalBaseData::Music, 0);
  EXPECT_NEAR(MusicSource().Volume(), 0.25f, 0.01f);
  Open();
  EXPECT_TRUE(Switch("tog1").IsOn());
  EXPECT_NEAR(Bar("sli1").Value(), 0.25f, 0.01f);
  EXPECT_FALSE(Switch("tog2").IsOn());
}

}  // namespace
