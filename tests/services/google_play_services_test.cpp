#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "startup/google_play_services.h"
#include "startup/social_platform.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

class FakeSocial : public SocialPlatform {
 public:
  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return "p1"; }
  // Succeeds at once and calls back from inside the request, so any delay a test sees comes from
  // the game itself.
  void Authenticate(Done done) override {
    ++asked;
    signedIn = true;
    done(true);
  }
  void ReportProgress(std::string_view, double, Done) override {}
  void ReportScore(std::int64_t, std::string_view, Done) override {}
  void ShowAchievementsUI() override {}
  void ShowLeaderboardUI() override { ++leaderboards; }
  bool signedIn = false;
  int asked = 0, leaderboards = 0;
};

class PlayServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(""));
    auto fake = std::make_unique<FakeSocial>();
    // Taken before ownership moves to the platform slot; it stays valid until teardown installs
    // nullptr.
    social = fake.get();
    SocialPlatform::Install(std::move(fake));
    LoadScene("Splash", [](platform::Scene& scene) { scene.CreateNode("GPGS").AddComponent<GooglePlayServices>(); });
    services = GooglePlayServices::instance();
  }
  void TearDown() override {
    SocialPlatform::Install(nullptr);
    GooglePlayServices::isGPGSInitDone = GooglePlayServices::isiCloudLoadingFail = false;
    GooglePlayServices::cloudLoadingTimer = 0;
    VX_Data::ResetChildList();
    EngineTest::TearDown();
    platform::Services::Reset();
  }
  FakeSocial* social = nullptr;
  GooglePlayServices* services = nullptr;
};

TEST_F(PlayServicesTest, TheLeaderboardOpensOnlyAfterTheSignIn) {
  services->DisplayLeaderboard();
  // At 60 frames a second, 5 frames are about 0.08 s and 15 are 0.25 s, one on each side of the
  // 0.15 s delay.
  Frames(5);
  EXPECT_EQ(social->leaderboards, 0);  // 0.15 s have not passed yet.
  Frames(10);
  EXPECT_EQ(social->asked, 1);
  EXPECT_EQ(social->leaderboards, 1);
  EXPECT_TRUE(GooglePlayServices::isGPGSInitDone);
  EXPECT_TRUE(GooglePlayServices::isSignedInFromSplash);
}

TEST_F(PlayServicesTest, SigningOutOnlyClearsTheGamesFlagUntilTheNextLogIn) {
  // The platform is signed in from the start. After SignOut the next LogIn finds it still so and
  // restores the flag without asking again, hence asked stays 0.
  social->signedIn = true;
  services->SignOut();
  EXPECT_FALSE(GooglePlayServices::checkAuthentication.Get());
  services->LogIn();
  Frames(1);
  EXPECT_TRUE(GooglePlayServices::checkAuthentication.Get());
  EXPECT_EQ(social->asked, 0);
}

// Simulated time, not real waiting: after 85 s the wait still holds, after 92 s it has failed with
// the counter at 10.
TEST_F(PlayServicesTest, TheCloudWaitRunsOutOnTheTenthCall) {
  services->RestartGoogleCloudTimer();
  Frames(60 * 85);
  EXPECT_FALSE(GooglePlayServices::isiCloudLoadingFail);
  Frames(60 * 7);
  EXPECT_TRUE(GooglePlayServices::isiCloudLoadingFail);
  EXPECT_EQ(GooglePlayServices::cloudLoadingTimer, 10);
}

}  // namespace
}  // namespace kalvette
