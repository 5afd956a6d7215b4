// The splash scene's rules, each from a prepared profile: the version check,
// the demo decision and its route, a broken balance file, the back key, the
// tips and the policy links.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui_align.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "playtest/driver.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "startup/server_data_handler.h"
#include "startup/splash_curtain.h"
#include "state/remote_switches.h"
#include "state/stored.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "state/vx_data.h"

namespace {

using kalvette::ServerDataHandler;
namespace Global = kalvette::Global;

class Splash : public testing::Test {
 protected:
  // A run parked on a bare scene, so the profile can be prepared before the splash starts.
  void SetUp() override {
    std::string error;
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    options.offline = offline;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
  }
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0);
    driver.Stop();
    kalvette::testing::ResetRun();
    kalvette::SplashCurtain::demoLevelReady = true;
    Global::isDemoLevelEnabled = true;
  }
  ServerDataHandler& EnterSplash() {
    platform::SceneManager::Load("Splash");
    driver.Frames(2);
    return *ServerDataHandler::instance();
  }
  std::filesystem::path BalanceFile() const { return kalvette::VX_Data::GetMyPath() / "ServerData.txt"; }
  void WriteBalanceFile(const std::string& text) const {
    std::filesystem::create_directories(BalanceFile().parent_path());
    std::ofstream(BalanceFile()) << text;
  }
  bool Until(const std::string& node, double seconds) {
    std::string error;
    return driver.Until(node, seconds, &error);
  }

  bool offline = false;
  playtest::Driver driver;
};

TEST_F(Splash, AChangedVersionDeletesTheBalanceFileAndTheStartIsCounted) {
  struct Case {
    int stored;
    bool fileKept;
  };
  for (Case c : {Case{0, false}, Case{20, false}, Case{21, true}}) {
    SCOPED_TRACE(c.stored);
    kalvette::StartupFlags::versionCode.Set(c.stored);
    kalvette::StartupFlags::gameSession.Set(4);
    WriteBalanceFile("{}");
    EnterSplash();
    EXPECT_EQ(std::filesystem::exists(BalanceFile()), c.fileKept);
    EXPECT_EQ(kalvette::StartupFlags::versionCode.Get(), 21);
    EXPECT_EQ(ServerDataHandler::versionCode, 21);
    EXPECT_EQ(ServerDataHandler::gameSession(), 5);
    platform::SceneManager::Load("Boot");
    driver.Frames(2);
  }
}

TEST_F(Splash, AnUnreadableBalanceFileIsRebuiltAndTheSplashGoesOn) {
  kalvette::StartupFlags::versionCode.Set(21);
  ServerDataHandler::SetIsDataLoaded(true);
  WriteBalanceFile("\x01\x02 not a cipher text");
  EnterSplash();
  EXPECT_TRUE(Until("GuestLogin", 10)) << driver.Tree();
  EXPECT_FALSE(Global::gameData.empty());
}

TEST_F(Splash, TheDemoDecisionFollowsTheWalletTheTutorialAndTheSwitch) {
  struct Case {
    const char* name;
    int coins;
    bool welcomeDone, demoDone, switchOn, demoInGame;
    bool expected;
  };
  const Case cases[] = {
      {"fresh player", 0, true, false, true, true, true},
      {"fresh, welcome not done", 0, false, false, true, true, true},
      {"has coins", 10, true, false, true, true, false},
      {"has coins, welcome not done", 10, false, false, true, true, true},
      {"demo done", 0, false, true, true, true, false},
      {"switch off", 0, true, false, false, true, false},
      {"no demo level in the game", 0, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kalvette::ScrambledB::Write("TC", c.coins);
    Global::isWelcomingOnBoardingDone.Set(c.welcomeDone);
    Global::IsDemoLevelCompleted.Set(c.demoDone);
    Global::isDemoLevelEnabled = c.switchOn;
    kalvette::SplashCurtain::demoLevelReady = c.demoInGame;
    EnterSplash();
    EXPECT_EQ(ServerDataHandler::OpenDemoLevel(), c.expected);
    if (!c.switchOn) EXPECT_TRUE(Global::IsDemoLevelCompleted.Get());
    platform::SceneManager::Load("Boot");
    driver.Frames(2);
  }
}

TEST_F(Splash, TheBackKeyOnTheLoginPanelQuitsOnlyOnTwoPressesWithinTheirTime) {
  ServerDataHandler& s = EnterSplash();
  ASSERT_TRUE(Until("GuestLogin", 10));
  driver.Back();
  driver.Frames(1);
  EXPECT_TRUE(s.pressAgainToExit->ActiveSelf());
  driver.Wait(3);  // too late: the prompt went away
  EXPECT_FALSE(s.pressAgainToExit->ActiveSelf());
  driver.Back();
  driver.Frames(1);
  EXPECT_TRUE(s.pressAgainToExit->ActiveSelf());
  driver.Wait(2);
  driver.Back();
  driver.Wait(0.9);
  EXPECT_FALSE(platform::Engine::QuitRequested());
  driver.Wait(0.8);  // the phone's helper closes the game a moment after it is asked
  EXPECT_TRUE(platform::Engine::QuitRequested());
}

TEST_F(Splash, TipsShowEachOnceBeforeAnyRepeatsWithTheKeysOfTheLanguage) {
  for (const char* language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    Global::oldLanguageSelected.Set(language);
    ServerDataHandler& s = EnterSplash();
    s.loadingTextData.Tips.assign(4, "");
    s.textID.clear();
    const int first = std::string(language) == "Arabic" ? 0 : 1;
    std::set<std::string> expected, shown;
    for (int i = first; i < first + 4; ++i) expected.insert(kalvette::Localization::Get("tip" + std::to_string(i)));
    for (int i = 0; i < 4; ++i) {
      s.ShowTip();
      shown.insert(s.tiptxt->text);
    }
    EXPECT_EQ(shown, expected);
    platform::SceneManager::Load("Boot");
    driver.Frames(2);
  }
}

// The links show only once they stand where they go: no frame draws them at their first places.
TEST_F(Splash, ThePolicyLinksShowOnlyWhereTheyStand) {
  for (const char* language : {"German", "Arabic"}) {
    SCOPED_TRACE(language);
    Global::oldLanguageSelected.Set(language);
    ServerDataHandler& s = EnterSplash();
    ASSERT_TRUE(Until("GuestLogin", 10));
    platform::Node* row = std::string(language) == "Arabic" ? s.TermsOfuse_Arabic.Get() : s.TermsOfuse_English.Get();
    ASSERT_NE(row, nullptr);
    const auto places = [row] {
      std::vector<float> at;
      for (const char* part : {"TermsOfUse", "And", "PrivacyPolicy"}) {
        const auto* rect = row->Find(part)->GetComponent<platform::UiRect>();
        at.insert(at.end(), {rect->anchoredPosition.x, rect->sizeDelta.x});
      }
      return at;
    };
    // Seen: drawn, and not see-through.
    const auto seen = [row] {
      const platform::Node* words = row->Find("TermsOfUse/Text");
      const auto* label = words ? words->GetComponent<platform::UiLabel>() : nullptr;
      return label && words->ActiveInHierarchy() && label->DrawColor().a > 0;
    };
    std::vector<std::vector<float>> shown;
    for (int frame = 0; frame < 30; ++frame) {
      if (seen()) shown.push_back(places());
      driver.Frames(1);
    }
    ASSERT_TRUE(seen()) << "the links show";
    for (const std::vector<float>& at : shown) EXPECT_EQ(at, places()) << "a frame shows the links out of place";
    platform::SceneManager::Load("Boot");
    driver.Frames(2);
  }
}

TEST_F(Splash, ThePolicyLinksStandWhereTheLanguageWantsThemOnceTheLoginPanelShows) {
  struct Case {
    const char* language;
    float x, scale;
  };
  // Russian's place (-151) would start the row past the panel's left edge: it moves in (the test after).
  for (Case c : {Case{"German", -116, 0.9f}, Case{"Hindi", -34, 1}}) {
    SCOPED_TRACE(c.language);
    Global::oldLanguageSelected.Set(c.language);
    ServerDataHandler& s = EnterSplash();
    ASSERT_TRUE(Until("GuestLogin", 10));
    driver.Wait(0.4);
    EXPECT_FLOAT_EQ(s.termsOfUseRect->anchoredPosition.x, c.x);
    EXPECT_FLOAT_EQ(s.termsOfUseRect->node().LocalScale().x, c.scale);
    // The link ends where it is drawn, at the language's scale.
    const float termsEnd = s.termsOfUseRect->anchoredPosition.x + s.termsOfUseRect->sizeDelta.x * c.scale;
    EXPECT_FLOAT_EQ(s.andTextRect->anchoredPosition.x, termsEnd + 15);
    EXPECT_FLOAT_EQ(s.privacyPolicyRect->anchoredPosition.x,
                    s.andTextRect->anchoredPosition.x + s.andTextRect->sizeDelta.x);
    EXPECT_TRUE(s.TermsOfuse_English->ActiveSelf());
    platform::SceneManager::Load("Boot");
    driver.Frames(2);
  }
}

// Where a label's text is drawn across the screen: its box, and the text placed in it as its alignment says.
glm::vec2 DrawnTextSpan(platform::Node& label) {
  auto* text = label.GetComponent<platform::UiLabel>();
  auto* box = label.GetComponent<platform::UiRect>();
  const glm::vec4 r = box->ScreenRect();
  const float width = text->TextSize().x * r.z / box->Size().x;
  const float left = r.x + (r.z - width) * platform::AlignFactor(text->style.alignment).x;
  return {left, left + width};
}

// In every language, the mirrored one too, the "and" between the two policy links stands clear of the one
// before it and of the one after it, by the same small gap, also where the first link is drawn narrower;
// both links are drawn at one size, neither shrunk to a box too narrow for its words, inside the panel.
TEST_F(Splash, TheAndBetweenThePolicyLinksStandsClearOfBothLinksInEveryLanguage) {
  for (std::string_view language : kalvette::kLanguageNames) {
    SCOPED_TRACE(std::string(language));
    Global::oldLanguageSelected.Set(std::string(language));
    kalvette::Localization::SetLanguage(std::string(language));
    ServerDataHandler& s = EnterSplash();
    ASSERT_TRUE(Until("GuestLogin", 10));
    driver.Wait(0.4);
    const bool arabic = language == "Arabic";
    platform::Node* row = arabic ? s.TermsOfuse_Arabic.Get() : s.TermsOfuse_English.Get();
    ASSERT_NE(row, nullptr);
    platform::Node* first = row->Find(arabic ? "PrivacyPolicy/Text" : "TermsOfUse/Text");
    platform::Node* middle = row->Find("And/Text");
    platform::Node* last = row->Find(arabic ? "TermsOfUse/Text" : "PrivacyPolicy/Text");
    ASSERT_TRUE(first && middle && last);
    const glm::vec2 before = DrawnTextSpan(*first), word = DrawnTextSpan(*middle), after = DrawnTextSpan(*last);
    const float leading = word.x - before.y, trailing = after.x - word.y;
    EXPECT_GT(leading, 8) << leading;
    EXPECT_GT(trailing, 8) << trailing;
    EXPECT_LT(leading, 24) << leading;
    EXPECT_LT(trailing, 24) << trailing;
    EXPECT_NEAR(leading, trailing, 2);
    EXPECT_FLOAT_EQ(first->GetComponent<platform::UiLabel>()->UsedSize(),
                    last->GetComponent<platform::UiLabel>()->UsedSize());
    const glm::vec4 panel = s.TermsOfuse->Parent()->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_GT(before.x, panel.x);
    EXPECT_LT(after.y, panel.x + panel.z);
    platform::SceneManager::Load("Boot");
    driver.Frames(2);
  }
  kalvette::Localization::SetLanguage("English");
}

TEST_F(Splash, TheNoInternetPopupStartsTheSplashOverWhichHandsOverAtOnceWithTheDataRead) {
  ServerDataHandler& first = EnterSplash();
  ASSERT_TRUE(Until("GuestLogin", 10));
  first.ShowInternetConnectionPopup();
  std::string error;
  ASSERT_TRUE(driver.Tap("InternetConnectionPopup/Window/Content/Button", &error)) << error << driver.Tree();
  driver.Wait(0.6);
  driver.Frames(2);
  ServerDataHandler* again = ServerDataHandler::instance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, &first);
  EXPECT_TRUE(again->isSceneLoaded);  // the document is already read in this run: nothing is loaded again
  EXPECT_TRUE(Until("GuestLogin", 2));
}

class OfflineSplash : public Splash {
 protected:
  void SetUp() override {
    offline = true;
    Splash::SetUp();
  }
};

TEST_F(OfflineSplash, AFreshPlayerArmedForTheDemoIsTakenToTheFirstStreetBehindTheCurtain) {
  kalvette::SplashCurtain::demoLevelReady = true;
  EnterSplash();
  driver.Wait(5);
  EXPECT_TRUE(ServerDataHandler::isDemoLevelPlaying);
  EXPECT_TRUE(ServerDataHandler::OpenDemoLevel());
  ASSERT_EQ(platform::SceneManager::ActiveScene()->name, "City1");
  EXPECT_NE(kalvette::MenuSystem::instance(), nullptr);  // the street's screens run
}

TEST_F(OfflineSplash, AnOfflineStartShowsNoLoginPanelAndGoesToTheMenu) {
  kalvette::SplashCurtain::demoLevelReady = false;
  EnterSplash();
  driver.Wait(5);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "MainMenu");
}

}  // namespace
