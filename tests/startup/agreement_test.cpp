// The agreement scene: the text language it settles from the device's, and
// its hand-over to the splash after a second and one connectivity check.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scene.h"
#include "platform/system_language.h"
#include "playtest/driver.h"
#include "services/setting_script.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "startup/agreement_checker.h"
#include "state/stored.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"

namespace {

using kalvette::AgreementChecker;
namespace Global = kalvette::Global;

// Runs the agreement step inside the real app, started by the playtest driver at the Boot scene.
// One test calls SettleLanguage directly over a table of device and stored languages; the other
// loads the scene and watches the clock until it moves on. Both lean on static state, which
// TearDown puts back.
class Agreement : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    ASSERT_TRUE(driver.Start(options, &error)) << error;
  }
  // The language override and the reset flag outlive the driver, so they are cleared here or the
  // next test would start with them.
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0);
    driver.Stop();
    kalvette::testing::ResetRun();
    platform::SetSystemLanguageOverride(std::nullopt);
    kalvette::SettingScript::isLanguagereset = false;
  }
  playtest::Driver driver;
};

TEST_F(Agreement, TheDeviceLanguageSettlesTheTextLanguageOnlyWhereItMay) {
  struct Case {
    const char* device;
    const char* stored;  // nullptr: nothing stored
    bool reset;
    const char* storedAfter;
    const char* textAfter;  // nullptr: the text language is left as it was
  };
  // Either Chinese device language wins over what is stored. With nothing stored, Chinese is
  // written as the default, yet a German device leaves the text language alone. Otherwise the
  // device's language is applied when it equals the stored one or a reset is pending; English over
  // stored German changes nothing without the reset.
  const Case cases[] = {
      {"ChineseTraditional", nullptr, false, "Chinese", "Chinese"},
      {"ChineseSimplified", "German", false, "Chinese", "Chinese"},
      {"German", nullptr, false, "Chinese", nullptr},
      {"German", "German", false, "German", "German"},
      {"English", "German", true, "English", "English"},
      {"English", "German", false, "German", nullptr},
      {"Klingon", "French", false, "French", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " over " + (c.stored ? c.stored : "nothing"));
    // No row uses Korean, so finding it afterwards proves the text language was not touched.
    kalvette::Localization::SetLanguage("Korean");
    kalvette::DeleteStoredKey(Global::oldLanguageSelected.Key());
    if (c.stored) Global::oldLanguageSelected.Set(c.stored);
    kalvette::SettingScript::isLanguagereset = c.reset;
    AgreementChecker::SettleLanguage(c.device);
    EXPECT_TRUE(kalvette::HasStoredKey(Global::oldLanguageSelected.Key()));  // a default is written back
    EXPECT_EQ(Global::oldLanguageSelected.Get(), c.storedAfter);
    EXPECT_EQ(kalvette::Localization::language(), c.textAfter ? c.textAfter : "Korean");
    // Only the row with a reset can fail this; for the others the condition is false from the
    // start.
    EXPECT_FALSE(kalvette::SettingScript::isLanguagereset && c.reset);  // the reset is used up
  }
}

TEST_F(Agreement, TheSceneHandsOverToTheSplashAfterASecondAndRecordsTheStep) {
  platform::SetSystemLanguageOverride("English");
  // With the check already marked as done, only the one second wait holds the scene back.
  AgreementChecker::isInternetConnectionChecked = true;  // a check already ended in this run
  platform::SceneManager::Load(AgreementChecker::kSceneName);
  // The waits look at 0.9 and 1.2 seconds, either side of the one second mark.
  driver.Wait(0.9);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, AgreementChecker::kSceneName);
  driver.Wait(0.3);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "Splash");
  EXPECT_TRUE(Global::IsAgreementPopUpShown.Get());
}

}  // namespace
