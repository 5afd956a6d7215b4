/*
 * Settles the text language, then moves on to the next scene by itself. Start picks the language
 * and schedules EnableAgreementPopup one second later; that records the agreement step and starts
 * ChangeScene, which waits for a connectivity check if none has finished in this run.
 * DisableAgreementPopup takes the same path, with a tap sound and the panel hidden.
 */
#include "startup/agreement_checker.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/system_language.h"
#include "platform/world.h"
#include "services/setting_script.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_splash.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"

namespace kalvette {
namespace {

// Sets the language in use and the stored one together, so they agree.
void Apply(std::string_view language) {
  Localization::SetLanguage(language);
  Global::oldLanguageSelected.Set(language);
}

}  // namespace

void AgreementChecker::SettleLanguage(std::string_view device) {
  if (device == "English") {
    // English replaces the stored language only after a progress reset.
    if (!SettingScript::isLanguagereset) return;
    Apply("English");
    // Cleared so that one reset replaces the stored language only once.
    SettingScript::isLanguagereset = false;
    return;
  }
  if (std::find(totalLanguages.begin(), totalLanguages.end(), device) != totalLanguages.end()) {
    const std::string stored = Global::oldLanguageSelected.Get();
    // With "German" on the device and "French" stored, French stays stored and SetLanguage is not
    // called here.
    if (stored == device) {
      Apply(device);
    } else {
      Global::oldLanguageSelected.Set(stored);  // the default becomes stored
    }
    return;
  }
  // Both Chinese names map to the one listed language, whatever was stored. Other unlisted
  // languages change nothing.
  if (device == "ChineseTraditional" || device == "ChineseSimplified") Apply("Chinese");
}

void AgreementChecker::Start() {
  platform::Time::SetTimeScale(1);
  SettleLanguage(platform::SystemLanguage());
  Invoke(&AgreementChecker::EnableAgreementPopup, 1);
}

// Opens no panel, despite its name: it sets the flag and goes straight on.
void AgreementChecker::EnableAgreementPopup() {
  Global::IsAgreementPopUpShown.Set(true);
  StartRoutine(ChangeScene());
}

void AgreementChecker::DisableAgreementPopup() {
  PlayTap();
  Global::IsAgreementPopUpShown.Set(true);
  if (agreementPopUp) agreementPopUp->SetActive(false);
  StartRoutine(ChangeScene());
}

void AgreementChecker::GoToTermsOfUse() { PlayTap(); }
void AgreementChecker::GoToPrivacyPolicy() { PlayTap(); }

void AgreementChecker::PlayTap() {
  if (auto* sound = platform::FindObjectOfType<SoundManagerForSplash>()) sound->PlayTapSound();
}

platform::Routine AgreementChecker::ChangeScene() {
  Global::previousSceneName = kSceneName;
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
  if (!isInternetConnectionChecked) {
    StartRoutine(MenuSystem::CheckInternetSpeed());
    // The check runs as its own routine and reports through the static flag, so this one polls it
    // before loading.
    co_await platform::Until([] { return isInternetConnectionChecked; });
  }
  platform::SceneManager::Load(ServerDataHandler::kSceneName);
}

}  // namespace kalvette
