// The first scene: the consent, the channel login and the account it sets,
// the splash pictures and the hand-over to the agreement scene; and the
// channel's small panels.

#include <gtest/gtest.h>

#include "channel/pay_orders.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include <string>
#include <vector>

#include "channel/hint_net_error.h"
#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"
#include "channel/splash_screen_manager.h"
#include "channel/splash_screen_view.h"
#include "channel/vx_huawei_set.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "playtest/driver.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "shell/ui_localize_script.h"
#include "shell/widgets/toast.h"
#include "state/vx_data.h"

namespace {

using kalvette::PluginHalvorn;
using kalvette::SplashScreenManager;

class FirstScene : public testing::Test {
 protected:
  void Start(const std::string& scene = "SplashScreen") {
    std::string error;
    playtest::DriverOptions options;
    options.firstScene = scene;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
  }
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0);
    driver.Stop();
    kalvette::testing::ResetRun();
  }
  // The plug-in answers a login with the account, which opens the pictures.
  bool LoggedIn() {
    driver.Frames(3);
    return SplashScreenManager::instance() && SplashScreenManager::instance()->bOpen;
  }
  platform::Preferences& Device() { return platform::Services::Prefs(); }
  void Tap(const std::string& node) {
    std::string error;
    ASSERT_TRUE(driver.Until(node, 3, &error)) << error;
    ASSERT_TRUE(driver.Tap(node, &error)) << error;
  }

  playtest::Driver driver;
};

TEST(SplashPicture, TakesSevenTenthsOfTheNarrowSideCentred) {
  using kalvette::SplashImageRect;
  EXPECT_EQ(SplashImageRect({200, 100}, {800, 400}), (kalvette::SplashRect{120, 60, 560, 280}));
  EXPECT_EQ(SplashImageRect({200, 100}, {400, 800}), (kalvette::SplashRect{60, 330, 280, 140}));
}

TEST_F(FirstScene, AgreeingNeedsTheTickAndThenAsksThePlugInOnce) {
  Start();
  Tap("Agree");
  SplashScreenManager& s = *SplashScreenManager::instance();
  EXPECT_TRUE(s.HintYS->ActiveSelf());
  // A second refused tap keeps the hint its full second from that tap.
  driver.Wait(0.7);
  Tap("Agree");
  driver.Wait(0.7);
  EXPECT_TRUE(s.HintYS->ActiveSelf()) << "the first tap's wait took the hint away under the second";
  driver.Wait(0.4);
  EXPECT_FALSE(s.HintYS->ActiveSelf());
  EXPECT_FALSE(Device().HasKey(SplashScreenManager::kPlayerSucceedEnter));
  // Once the hint has gone the box still shows that it is what is missing, until it is ticked.
  const auto boxColour = [&] {
    const platform::Node* box = driver.Find("TickRow/TickBox");
    return box ? box->GetComponent<platform::UiImage>()->DrawColor() : platform::Color::White();
  };
  driver.Wait(2);
  EXPECT_NE(boxColour(), platform::Color::White()) << "the box is not marked after a refused agree";
  Tap("TickBox");
  EXPECT_EQ(boxColour(), platform::Color::White());
  Tap("Agree");
  driver.Frames(3);
  EXPECT_FALSE(s.GameYSZC->ActiveSelf());
  // The plug-in took the consent: the next start logs in without asking.
  EXPECT_TRUE(Device().HasKey(SplashScreenManager::kPlayerSucceedEnter));
}

// A policy link on a device where no browser takes the page says so, and
// one that opens shows nothing more.
TEST_F(FirstScene, APolicyLinkThatCannotOpenItsPageSaysSo) {
  const auto opener = kalvette::ScriptLocalize::openPublisherPage;
  for (const bool opens : {false, true}) {
    SCOPED_TRACE(opens ? "a browser" : "no browser");
    Start();
    std::vector<std::string> asked;
    kalvette::ScriptLocalize::openPublisherPage = [&](std::string_view path) {
      asked.emplace_back(path);
      return opens;
    };
    for (const char* link : {"UserAgreement", "PrivacyPolicy"}) {
      Tap(link);
      driver.Frames(2);
      auto* notice = PluginHalvorn::Instance()->node().GetComponentInChildren<kalvette::kit::Toast>(true);
      ASSERT_NE(notice, nullptr);
      EXPECT_EQ(notice->node().ActiveInHierarchy(), !opens) << link;
      if (!opens) EXPECT_EQ(notice->label->text, kalvette::Localization::Get("pageCannotOpen")) << link;
    }
    EXPECT_EQ(asked.size(), 2u) << "each tap asks for its page";
    kalvette::ScriptLocalize::openPublisherPage = opener;
    driver.Stop();
    kalvette::testing::ResetRun();
  }
}

TEST_F(FirstScene, ALoginSetsTheAccountAndThePicturesHandOverToTheAgreementScene) {
  Start();
  Tap("TickBox");
  Tap("Agree");
  Tap("AllLoginBtn");
  driver.Frames(2);
  SplashScreenManager& s = *SplashScreenManager::instance();
  ASSERT_TRUE(s.bOpen);
  EXPECT_EQ(kalvette::VX_Data::UserID(), kalvette::VX_Data::UserOldID() + "a");
  EXPECT_TRUE(std::filesystem::is_directory(kalvette::VX_Data::GetMyPath()));
  // Two pictures: the last fades in from 5 s, is 95 % in at 5.95 s, and the scene goes 2 s later.
  driver.Wait(7.6);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, SplashScreenManager::kSceneName);
  EXPECT_FALSE(s.loadingOver);
  driver.Wait(0.6);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "AgreementScene");
}

TEST_F(FirstScene, AfterALogoutTheLoginStartsAtOnceAndAnAccountChangeSwitchesTheAccount) {
  Start("Boot");
  Device().SetInt(SplashScreenManager::kPlayerLoginOut, 1);
  platform::SceneManager::Load(SplashScreenManager::kSceneName);
  driver.Frames(2);
  EXPECT_EQ(Device().GetInt(SplashScreenManager::kPlayerLoginOut), 0);
  EXPECT_TRUE(LoggedIn());

  platform::SceneManager::Load("Boot");
  driver.Frames(2);
  PluginHalvorn::Instance()->UsetChangeID = "777";
  platform::SceneManager::Load(SplashScreenManager::kSceneName);
  driver.Frames(2);
  EXPECT_EQ(kalvette::VX_Data::UserOldID(), "777");
  EXPECT_EQ(kalvette::VX_Data::UserID(), "777a");
  EXPECT_TRUE(PluginHalvorn::Instance()->UsetChangeID.empty());
}

// The splash's pictures start decoding while the window opens; its first frame
// (the consent panel over the title, at a first start) shows no other page.
TEST_F(FirstScene, ThePagesDecodedBeforeTheWindowAreAllTheFirstFrameShows) {
  Start();
  const std::vector<std::shared_ptr<platform::Texture>> early = kalvette::DecodeSplashPicturesAside();
  ASSERT_TRUE(SplashScreenManager::instance()->GameYSZC->ActiveSelf());
  std::vector<const platform::Texture*> shown;
  auto add = [&](const std::shared_ptr<platform::Sprite>& sprite) {
    if (sprite && sprite->texture && sprite->texture->Name().find(".kvb") != std::string::npos)
      shown.push_back(sprite->texture.get());
  };
  for (const platform::UiImage* image : platform::FindObjectsOfType<platform::UiImage>()) add(image->sprite);
  for (const platform::SpriteRenderer* sprite : platform::FindObjectsOfType<platform::SpriteRenderer>())
    add(sprite->sprite);
  ASSERT_FALSE(shown.empty());
  for (const platform::Texture* page : shown) {
    EXPECT_TRUE(std::any_of(early.begin(), early.end(), [&](const auto& e) { return e.get() == page; }))
        << page->Name() << " is shown at once but not decoded early";
  }
}

TEST_F(FirstScene, AnAcceptedAgreementLogsInWithoutTheConsentPanel) {
  Start("Boot");
  Device().SetInt(SplashScreenManager::kPlayerSucceedEnter, 1);
  platform::SceneManager::Load(SplashScreenManager::kSceneName);
  driver.Frames(2);
  EXPECT_TRUE(LoggedIn());  // the plug-in's set-up message started the login
  EXPECT_FALSE(SplashScreenManager::instance()->GameYSZC->ActiveSelf());
}

TEST_F(FirstScene, AnAccountIdThatNamesNoSafeFolderIsRefused) {
  Start();
  driver.Frames(2);
  const std::string before = kalvette::VX_Data::UserID();
  SplashScreenManager::Receive("EnterNextScene", "../../elsewhere");
  EXPECT_FALSE(SplashScreenManager::instance()->bOpen);
  EXPECT_EQ(kalvette::VX_Data::UserID(), before);
}

TEST_F(FirstScene, TheNetworkHintSwitchesLayersAndOnlyOneRegisters) {
  Start("Boot");
  platform::SceneManager::Register("HintLab", [](platform::Scene& s) {
    kalvette::BuildHintNetError(s);
    kalvette::BuildHintNetError(s);  // a second one removes itself
  });
  platform::SceneManager::Load("HintLab");
  driver.Frames(3);
  EXPECT_EQ(platform::FindObjectsOfType<kalvette::HintNetError>(true).size(), 1u);
  kalvette::HintNetError& hint = *kalvette::HintNetError::Instance();
  hint.OpenLoadingLayer();
  driver.Frames(2);
  const float turned = hint.LoadRota->LocalEulerZ();
  EXPECT_NE(turned, 0);
  hint.OpenErrorLayer();
  driver.Frames(2);
  EXPECT_TRUE(hint.ErrorLayer->ActiveSelf());
  EXPECT_FALSE(hint.LoadLayer->ActiveSelf());
  EXPECT_EQ(hint.LoadRota->LocalEulerZ(), turned);  // the spinner stopped
  hint.OnClickClose();
  EXPECT_FALSE(hint.ErrorRoot->ActiveSelf());
}

TEST_F(FirstScene, TheRestoreButtonAsksThePlugInOrSaysThereIsNothingToRestore) {
  Start();
  struct Case {
    bool pluginChecks;
    std::string record;  // the pending order stored, "" for none
    bool nothingToRestore;
  };
  ASSERT_TRUE(kalvette::VX_Data::SignIn("123456789"));
  const std::string me = kalvette::VX_Data::UserOldID();
  const Case cases[] = {
      {true, "", false},  // the plug-in's own check answers for itself
      {false, "", true},
      {false, "KV77/" + me + "/2/1", false},  // this account's order is asked about
      {false, "KV78/someoneelse/2/1", true},  // another account's is refused, and the player is told
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    PluginHalvorn::Instance()->HWBuDanBtn = c.pluginChecks;
    kalvette::PayOrders::pending.Set(c.record.empty() ? "null" : c.record);
    platform::Node& panel = platform::CreateNode("RestorePanel");
    auto& restore = panel.AddComponent<kalvette::VX_HuaweiSet>();
    platform::Node& nothing = platform::CreateNode("ShowChild", &panel);
    nothing.SetActive(false);
    restore.ShowChild = &nothing;
    restore.OnClickHuiHu();
    EXPECT_EQ(nothing.ActiveSelf(), c.nothingToRestore);
    platform::DestroyImmediate(panel);
  }
  kalvette::PayOrders::ClearPending();
}

}  // namespace
