#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "map/city_selection_state.h"
#include "platform/system_language.h"
#include "platform/ui_label.h"
#include "services/setting_script.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/analytics_context.h"
#include "state/session_state.h"
#include "state/stored_ftue.h"
#include "state/stored_settings.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

class SettingsTest : public ShellTest {
 protected:
  SettingScript& Open() {
    Start("MainMenu");
    Tap("SettingsButton");
    driver.Frames(2);
    return *platform::FindObjectOfType<SettingScript>(true);
  }
};

TEST_F(SettingsTest, TheSwitchesAreStoredAndShowTheirState) {
  Open();
  EXPECT_EQ(Global::invokedFromState, "CitySelectionScreen") << "reports name the screen the settings opened over";
  Tap("MusicOn");
  EXPECT_FALSE(Global::isBGMusicOn.Get());
  EXPECT_TRUE(Visible("MusicOff"));
  // A sound already playing goes quiet with the switch, and comes back with it.
  SoundManager& sound = *SoundManager::Instance();
  sound.PlaySFX(SoundState::SFX_LEVEL_UP);
  ASSERT_FALSE(SoundManager::sfxSourceList.empty());
  platform::Ref<platform::AudioSource> loop = SoundManager::sfxSourceList.back();
  auto loopMuted = [&loop] { return loop && loop->mute; };
  ASSERT_FALSE(loopMuted());
  Tap("SoundOn");
  EXPECT_FALSE(Global::isSfxOn.Get());
  EXPECT_TRUE(loopMuted());
  Tap("SoundOff");
  EXPECT_TRUE(Global::isSfxOn.Get());
  EXPECT_TRUE(Visible("SoundOn"));
  ASSERT_TRUE(loop) << "still playing";
  EXPECT_FALSE(loopMuted());
}

TEST_F(SettingsTest, ALanguageIsAppliedAtOnceAndStored) {
  Open();
  Tap("Language");
  Tap("Language2");  // German
  driver.Frames(1);
  EXPECT_EQ(Global::oldLanguageSelected.Get(), "German");
  EXPECT_EQ(Localization::Get("settingsTitle"), "Einstellungen");
  EXPECT_FALSE(Visible("LanguageSelectionPopUp/Window"));
  // The open panel's own labels follow without reopening it.
  bool shown = false;
  for (platform::UiLabel* label : platform::FindObjectsOfType<platform::UiLabel>(false))
    shown = shown || label->text == "Einstellungen";
  EXPECT_TRUE(shown);
}

TEST_F(SettingsTest, TheCityMapsCardsFollowTheLanguageAtOnce) {
  Open();
  CitySelectionState& map = *CitySelectionState::instance();
  ASSERT_GE(map.cities.size(), 2u);
  // The first card is open, the second still locked by the player's level.
  struct Case {
    int button;
    const char* name;
    const char* lock;
  };
  static constexpr Case kCases[] = {
      {2, "Pastastraße", "Level 4"},
      {11, "شارع المعكرونة", "المستوى 4"},
      {0, "Pasta Street", "Level 4"},
  };
  for (const Case& c : kCases) {
    Tap("Language");
    Tap("Language" + std::to_string(c.button));
    driver.Frames(1);
    EXPECT_EQ(map.cities[0].nameText->text, c.name) << "language button " << c.button;
    EXPECT_EQ(map.cities[1].lockText->text, c.lock) << "language button " << c.button;
  }
}

TEST_F(SettingsTest, EveryLanguageButtonLiesInsideItsPopup) {
  Open();
  Tap("Language");
  driver.Frames(60);  // the popup has grown to its size
  // The buttons stand on the popup's page: none reaches down over the frame.
  const platform::Node* window = driver.Find("LanguageSelectionPopUp/Window");
  ASSERT_NE(window, nullptr);
  const platform::Node* page = window->Find("Content");
  ASSERT_NE(page, nullptr);
  const glm::vec4 box = page->GetComponent<platform::UiRect>()->ScreenRect();
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
    const platform::Node* button = driver.Find("Language" + std::to_string(i));
    ASSERT_NE(button, nullptr) << kLanguageNames[i];
    const glm::vec4 r = button->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_GE(r.y, box.y) << kLanguageNames[i];
    EXPECT_LE(r.y + r.w, box.y + box.w) << kLanguageNames[i];
  }
}

// The two documents are the ones the first start asks the player to accept:
// the settings' buttons must carry the very names the consent text uses.
TEST_F(SettingsTest, TheDocumentButtonsUseTheConsentTextsNamesInEveryLanguage) {
  Open();
  auto shown = [this](const char* node) {
    const platform::Node* button = driver.Find(node);
    const auto* label = button ? button->GetComponentInChildren<platform::UiLabel>(true) : nullptr;
    return label ? label->text : std::string();
  };
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
    Tap("Language");
    Tap("Language" + std::to_string(i));
    driver.Frames(1);
    for (const char* node : {"Terms", "Privacy"}) {
      const std::string name = shown(node);
      ASSERT_FALSE(name.empty()) << node;
      EXPECT_NE(Localization::Get("consentBody").find(name), std::string::npos) << kLanguageNames[i] << ": " << name;
      EXPECT_NE(Localization::Get("agreementBody").find(name), std::string::npos) << kLanguageNames[i] << ": " << name;
    }
  }
}

// The page reads as a grid in every language: the buttons of a column line up at one width, and no
// word on it is cut.
TEST_F(SettingsTest, ThePageIsAGridWithNoWordCutInAnyLanguage) {
  SettingScript& settings = Open();
  ASSERT_TRUE(settings.settingScreen);
  auto box = [this](const std::string& node) {
    const platform::Node* n = driver.Find(node);
    EXPECT_NE(n, nullptr) << node;
    return n ? n->GetComponent<platform::UiRect>()->ScreenRect() : glm::vec4(-1);
  };
  const std::vector<std::vector<std::string>> columns = {{"MusicOn", "SoundOn", "Language"},
                                                         {"Terms", "Privacy", "Support"},
                                                         {"ResetProgress", "DeleteProfile", "UploadSave"}};
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
    Tap("Language");
    Tap("Language" + std::to_string(i));
    driver.Frames(2);
    for (const auto& column : columns) {
      const glm::vec4 first = box(column[0]);
      for (const std::string& node : column) {
        EXPECT_FLOAT_EQ(box(node).z, first.z) << node << " is not as wide as " << column[0];
        if (&column != &columns.back()) EXPECT_FLOAT_EQ(box(node).x, first.x) << node << " stands out of its column";
      }
    }
    for (platform::UiLabel* label : settings.settingScreen->GetComponentsInChildren<platform::UiLabel>(false))
      EXPECT_FALSE(label->Clipped()) << kLanguageNames[i] << ": " << label->text;
  }
}

// The red dot that asks for an upload sits on the button's corner, clear of its words in every language.
TEST_F(SettingsTest, TheUploadDotLeavesTheButtonsWordsClear) {
  Open();
  const platform::Node* dot = driver.Find("UploadSave/GameDataListen/RedHint");
  const platform::Node* words = driver.Find("UploadSave/Label");
  ASSERT_TRUE(dot && words);
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
    Tap("Language");
    Tap("Language" + std::to_string(i));
    driver.Frames(2);
    auto& label = *words->GetComponent<platform::UiLabel>();
    const platform::UiRect& box = *words->GetComponent<platform::UiRect>();
    const glm::vec4 onScreen = box.ScreenRect();
    const float scale = onScreen.z / box.Size().x;
    // The words are centred in their box; only the part they cover counts.
    const glm::vec2 covered = label.TextSize() * scale;
    const float wordsRight = onScreen.x + (onScreen.z + covered.x) / 2;
    const float wordsTop = onScreen.y + (onScreen.w - covered.y) / 2;
    const glm::vec4 d = dot->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_TRUE(d.x >= wordsRight || d.y + d.w <= wordsTop)
        << kLanguageNames[i] << ": the dot touches \"" << label.text << "\"";
  }
}

TEST_F(SettingsTest, TheBackKeyClosesTheTopmostLayerFirst) {
  SettingScript& settings = Open();
  Tap("Language");
  settings.OnSettingsBack();
  driver.Frames(1);
  EXPECT_FALSE(settings.languageSelectionPopUp->ActiveSelf());
  EXPECT_TRUE(settings.Enabled());
  Tap("ResetProgress");
  Tap("ResetConfirmScreen/Window/Content/No");
  EXPECT_FALSE(settings.resetConfirmScreen->ActiveSelf());
  settings.OnSettingsBack();
  EXPECT_FALSE(settings.Enabled());
}

// The reset closes the curtain first and changes nothing until it has closed;
// then the progress goes and the game starts again from its first scene.
TEST_F(SettingsTest, AConfirmedResetRunsBehindTheClosedCurtain) {
  Open();
  GameManager::SetTC(4321);
  Tap("ResetProgress");
  Tap("ResetConfirmScreen/Window/Content/Yes");
  driver.Frames(2);
  EXPECT_TRUE(MenuSystem::instance()->cloudObject->ActiveInHierarchy()) << "the curtain closes at once";
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_EQ(GameManager::TC(), 4321) << "nothing is reset while the curtain closes";
  driver.Wait(1.2);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "Splash");
  EXPECT_NE(GameManager::TC(), 4321);
}

// Three lessons learnt since the game started stay learnt through a reset; one
// learnt in an earlier run of the game is taught again.
TEST_F(SettingsTest, AResetKeepsOnlyThePastaAndPizzaLessonsLearntSinceTheStart) {
  Open();
  Global::IsFTUE028_WhiteSaucePastaFTUEDone.Set(true);
  Global::IsFTUE029_L2_FTUETapOnPizzaBase_Done.Set(true);  // learnt before this start
  Global::IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done.Set(true);
  Global::ftue_temp_container = {false, true, false, true};
  Tap("ResetProgress");
  Tap("ResetConfirmScreen/Window/Content/Yes");
  driver.Wait(1.2);
  ASSERT_EQ(platform::SceneManager::ActiveScene()->name, "Splash");
  EXPECT_TRUE(Global::IsFTUE028_WhiteSaucePastaFTUEDone.Get());
  EXPECT_FALSE(Global::IsFTUE029_L2_FTUETapOnPizzaBase_Done.Get());
  EXPECT_TRUE(Global::IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done.Get());
}

// The reset leaves the closed curtain up over the scene change; the title
// screen entered after a reset takes it away and goes straight to the map.
TEST_F(SettingsTest, TheResetsClosedCurtainGoesWithTheTitleThatFollows) {
  SettingScript& settings = Open();
  ASSERT_TRUE(settings.closedClouds);
  EXPECT_EQ(settings.closedClouds.Get(), Menu().closedCloudObject.Get());
  ASSERT_NE(Menu().CurrentStateID(), StateID::MainMenuState);
  settings.closedClouds->SetActive(true);
  SettingScript::isReset = true;
  Menu().changeState(StateID::MainMenuState, false);
  EXPECT_FALSE(settings.closedClouds->ActiveSelf());
  EXPECT_FALSE(SettingScript::isReset);
  MainMenuState& title = *Menu().node().GetComponent<MainMenuState>();
  if (title.CityMapCanvas) EXPECT_TRUE(title.CityMapCanvas->ActiveSelf());

  settings.OnClickReset();
  EXPECT_TRUE(settings.closedClouds->ActiveSelf()) << "shown while the reset runs";
  driver.Frames(1);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "Splash");
}

// After a reset the device's language is asked again: a language the game has
// keeps the stored choice, Chinese variants and unknown languages play in
// Chinese, and Arabic by another name plays in Arabic.
TEST_F(SettingsTest, AResetTakesTheLanguageAgainFromTheDevice) {
  Start("MainMenu");
  struct Case {
    std::string device, stored, storedAfter, textsAfter;
  };
  const Case cases[] = {
      {"German", "German", "German", "German"},
      {"German", "French", "French", ""},
      {"ChineseTraditional", "English", "Chinese", "Chinese"},
      {"Dutch", "English", "Chinese", "Chinese"},
      {"cibarA", "English", "Arabic", "Arabic"},
  };
  for (const Case& c : cases) {
    Global::oldLanguageSelected.Set(c.stored);
    Localization::SetLanguage(c.stored);
    platform::SetSystemLanguageOverride(c.device);
    SettingScript::SetLanguage();
    EXPECT_EQ(Global::oldLanguageSelected.Get(), c.storedAfter) << c.device;
    EXPECT_EQ(Localization::language(), c.textsAfter.empty() ? c.stored : c.textsAfter) << c.device;
    EXPECT_EQ(SettingScript::languageSelected, *LanguageByName(c.storedAfter)) << c.device;
    EXPECT_EQ(Global::SystemOldlanguage.Get().value_or(""), c.device);
  }
  platform::SetSystemLanguageOverride(std::nullopt);
  Localization::SetLanguage("English");
}

}  // namespace
}  // namespace kalvette::testing
