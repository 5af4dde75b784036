/*
 * Launches the game, brings it to the main menu with the envelope waiting and touch blocked, and
 * checks that the blocker is lifted whichever way the advert request ends. SetUp must first reach
 * a ready SDK, then visit the settings and return, since that return brings the envelope.
 */
#include "services/sdk/PublishingSDKManager.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

class AdvertTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    Launch();
    Sdk().IsTestMode = true;
    ReachMainMenu(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return Sdk().IsSDKReady(); }, 600));
    Play("wait 10");
    Tap({"Settings", "Back"});
    Play("wait 2");
    ASSERT_TRUE(IsBlocked()) << "the envelope comes on the way back into the studio";
  }

  static PublishingSDKManager& Sdk() { return *PublishingSDKManager::Instance(); }
  static bool IsBlocked() { return Game::Instance().IsDisablingTouch(); }
  void OpenEnvelope() { Play("down 0 0.5 0.5\nwait 0.1\nup 0\nwait 1"); }
};

TEST_F(AdvertTest, TheBlockerComesDownWhenThereIsNoSdkToAsk) {
  Sdk().OnDestroy();
  OpenEnvelope();
  EXPECT_FALSE(IsBlocked());
}

TEST_F(AdvertTest, TheBlockerComesDownWhenTheSdkStaysSilentOrReportsAnError) {
  // Its answers stay in the queue.
  Sdk().SetEnabled(false);
  OpenEnvelope();
  Play("wait 8");
  // Nine seconds after the finger lifts the blocker still holds; by eleven it has given up
  // waiting.
  EXPECT_TRUE(IsBlocked());
  Play("wait 2");
  EXPECT_FALSE(IsBlocked());

  // Blocks again through a new request, so that the error alone can lift it.
  ASSERT_TRUE(Sdk().ShowAds() && IsBlocked());
  Sdk().OnError(PublishingSDK::SDKErrorCode::SDK_NOT_READY, "");
  EXPECT_FALSE(IsBlocked());
}

TEST_F(AdvertTest, TheEnvelopeStillOpensAfterTheCloudsCareerHasRefreshedTheMenu) {
  Game::Instance().UpdateInfoMainMenu();
  OpenEnvelope();
  EXPECT_TRUE(driver->WaitUntil([] { return !IsBlocked(); }, 20));
}

}  // namespace
}  // namespace zarvo
