/*
 * Walks through the consent screen: disagreeing asks to quit and stores nothing, while agreeing
 * requests the missing permissions one after another and then leads to the intro. A restart keeps
 * the stored consent, so the screen doesn't return.
 */
#include "app/game.h"
#include "engine/device/application.h"
#include "engine/device/permissions.h"
#include "engine/scene/behaviour.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace {

using namespace Permissions;
using testing::ElementsAre;

class ConsentTest : public TitleTest {
 protected:
  /// Whether the consent screen is what shows.
  bool Start() {
    StartGame();
    RunFrames(3);
    EXPECT_NE(IsShown("Consent"), IsShown("Intro"));
    return IsShown("Consent");
  }
};

TEST_F(ConsentTest, OnlyAgreeingLeadsOnAndItIsAskedForOnce) {
  ASSERT_TRUE(Start());
  // Neither regained focus nor a tap beside the buttons may count as consent.
  Behaviour::AnnounceFocus(true);
  TapAt({20, 20});
  RunFrames(3);
  Tap("btn_notagree");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_FALSE(Preferences::HasKey("Agree"));

  Restart();
  ASSERT_TRUE(Start());
  Tap("btn_agree");
  hands.WaitFor("Intro");
  Restart();
  EXPECT_FALSE(Start());
}

TEST_F(ConsentTest, ADeniedPermissionIsRequestedOnceForEachPress) {
  SetGranted(kReadPhoneState, false);
  SetGranted(kWriteStorage, false);
  Start();
  Tap("btn_agree");
  Tap("btn_agree");
  RunSeconds(1);
  // Two presses give two requests for the first permission; the second one isn't requested until
  // the first is granted.
  EXPECT_THAT(Requests(), ElementsAre(kReadPhoneState, kReadPhoneState));

  SetGranted(kReadPhoneState, true);
  // Regained focus alone moves on to the storage permission, without another press.
  Behaviour::AnnounceFocus(true);
  RunSeconds(1);
  EXPECT_THAT(Requests(), ElementsAre(kReadPhoneState, kReadPhoneState, kWriteStorage));
  EXPECT_TRUE(IsShown("Consent"));

  SetGranted(kWriteStorage, true);
  Behaviour::AnnounceFocus(true);
  hands.WaitFor("Intro");
}

}  // namespace
