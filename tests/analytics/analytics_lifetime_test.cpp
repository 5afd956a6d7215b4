// The analytics component's own duties: following the device's language and
// measuring scene changes.

#include "analytics_fixture.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "services/setting_script.h"
#include "shell/localization.h"
#include "state/run_context.h"
#include "state/stored_settings.h"

namespace kalvette::testing {
namespace {

// A row recreates what an earlier run stored, reports a device language and calls
// ResettingLanguage once. The device wins when its language differs from the one seen before and
// the game offers it; otherwise the stored choice stays.
TEST_F(AnalyticsTest, TheGameFollowsTheDeviceLanguageOnlyWhenTheDeviceChangedIt) {
  // An absent chosenBefore or deviceBefore means that the stored value is deleted, as on a first
  // run, not that it is empty.
  struct Case {
    const char* device;
    std::optional<std::string> chosenBefore;  // the player's choice from an earlier run
    const char* deviceBefore;                 // the device language seen in the earlier run
    std::string language;
    Languages index;
    bool markedOnce;
  };
  const Case cases[] = {
      {"French", std::nullopt, nullptr, "French", Languages::kFrench, true},
      {"French", "German", "French", "German", Languages::kGerman, true},  // the player's choice stands
      {"ChineseTraditional", std::nullopt, nullptr, "Chinese", Languages::kChinese, true},
      {"cibarA", "English", "German", "Arabic", Languages::kArabic, true},
      {"Dutch", "Italian", "German", "Italian", Languages::kItalian, true},   // not a game language
      {"English", "Korean", "German", "Korean", Languages::kEnglish, false},  // English changes nothing
  };
  AnalyticsManager* analytics = AnalyticsManager::instance();
  ASSERT_TRUE(analytics);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // Lowered for every row, so a true afterwards was set by this call.
    Global::setlanguageOnce.Set(false);
    // The last row expects kEnglish beside the stored "Korean" because the call leaves this
    // starting value alone.
    SettingScript::languageSelected = Languages::kEnglish;
    if (c.chosenBefore)
      Global::oldLanguageSelected.Set(*c.chosenBefore);
    else
      Global::oldLanguageSelected.Delete();
    if (c.deviceBefore)
      Global::SystemOldlanguage.Set(c.deviceBefore);
    else
      Global::SystemOldlanguage.Delete();
    // The lambda reads the current row, so it is replaced on each pass, and the fixture's TearDown
    // clears it.
    AnalyticsManager::deviceLanguage = [&] { return std::string(c.device); };
    analytics->ResettingLanguage();
    EXPECT_EQ(Global::oldLanguageSelected.Get(), c.language);
    EXPECT_EQ(SettingScript::languageSelected, c.index);
    EXPECT_EQ(Global::setlanguageOnce.Get(), c.markedOnce);
  }
  // The language is shared by the whole process, so English is put back for later tests.
  Localization::SetLanguage("English");
  SettingScript::languageSelected = Languages::kEnglish;
}

TEST_F(AnalyticsTest, EachSceneChangeIsNamedAndTimed) {
  ASSERT_TRUE(AnalyticsManager::instance());
  // Scenes not yet registered get an empty builder, enough for a scene change to happen.
  for (const char* scene : {"MainMenu", "City7", "Splash", "City1"}) {
    if (!platform::SceneManager::IsRegistered(scene)) platform::SceneManager::Register(scene, [](platform::Scene&) {});
  }
  struct Case {
    const char* from;
    const char* to;
    const char* scenario;
  };
  // The order matters: the third row expects the name left by the second.
  const Case cases[] = {
      {"MainMenu", "City7", "city_map_to_level_map"},
      {"City7", "MainMenu", "level_complete_to_home"},
      {"Splash", "City1", "level_complete_to_home"},  // no such transition: the last name stays
  };
  for (const Case& c : cases) {
    Global::previousSceneName = c.from;
    // The same variable serves twice: it holds the start moment before the load and the elapsed
    // seconds after it. A start at 12.0 and an arrival at 12.1 would leave about 0.1.
    Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
    // Emptied so that the check below proves this scene change filled it in.
    Global::loadTimeNetworkType.clear();
    platform::SceneManager::Load(c.to);
    driver.Frames(3);
    EXPECT_EQ(Global::loadTimeScenario, c.scenario) << c.from << " to " << c.to;
    EXPECT_GT(Global::loadTime, 0.0f);
    EXPECT_LT(Global::loadTime, 1.0f);
    EXPECT_FALSE(Global::loadTimeNetworkType.empty());
  }
  Global::previousSceneName.clear();
}

}  // namespace
}  // namespace kalvette::testing
