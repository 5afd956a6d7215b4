/*
 * Runs the settings screen: enabling the component shows and fills it from the stored settings,
 * and disabling it hides it. The buttons store a change first and then apply it to sound or texts,
 * so the next opening reads the same state back. A reset takes two steps, OnClickResetConfirmEvent
 * drawing the curtain and OnClickReset doing the work after a delay, while a profile deletion runs
 * at once but needs a connection. Both hand the clearing of progress to ProgressReset. The back
 * key and the close button end in the same closing path.
 */
#include "services/setting_script.h"

#include "shell/back_key_overlays.h"

#include <cctype>
#include <filesystem>

#include "analytics/analytics_manager.h"
#include "analytics/facebook_manager.h"
#include "channel/account_server.h"
#include "channel/plugin_halvorn.h"
#include "channel/policy_pages.h"
#include "level/pause_menu_state.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "services/progress_reset.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "startup/server_data_handler.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/run_context.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"
#include "upgrades/exterior_upgrade_state.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette {
namespace {

void Tap() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP);
}

// Looks at the node's own flag alone; OnScreen below also needs its parents to be active.
bool Shown(const platform::Ref<platform::Node>& node) { return node && node->ActiveSelf(); }
void Show(const platform::Ref<platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Continues behind the inserted value, so a value holding the token is not replaced again. The
// token must not be empty, as an empty one is found everywhere and the loop would not end; the
// callers pass fixed words.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
  return text;
}

bool OnScreen(const platform::Ref<platform::Node>& node) { return node && node->ActiveInHierarchy(); }

// The texts a screen writes itself (street names, levels, card effects) take a new language too;
// an upgrade screen is redrawn only while it shows, as opening it draws it anyway.
void RewriteScreenTexts() {
  if (CitySelectionState* map = CitySelectionState::instance()) map->CheckCities();
  if (LevelSelection* board = platform::FindObjectOfType<LevelSelection>()) board->WriteHeading();
  UpgradeMenuState* kitchen = UpgradeMenuState::instance();
  // The redraw callback may be unset, so it is tested before the call.
  if (kitchen && kitchen->redraw && OnScreen(kitchen->upgradeScreen)) kitchen->redraw();
  ExteriorUpgradeState* truck = ExteriorUpgradeState::instance();
  if (truck && truck->redraw && OnScreen(truck->exteriorUpgradeScreen)) truck->redraw();
}

}  // namespace

// Gives the text key under which a language's own name is looked up: "Chinese" becomes "chinese".
// The cast to unsigned char is needed because tolower is undefined for negative char values.
std::string LanguageKey(Languages language) {
  std::string key(LanguageName(language));
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// Just builds the text; the callers, RateUsState among them, keep it in lastLink and open it
// themselves.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
  // Every part is escaped: a body with "&", "#" or line ends must not cut the link or add to it.
  return "mailto:" + AccountServer::UrlEncode(address) + "?subject=" + AccountServer::UrlEncode(subject) +
         "&body=" + AccountServer::UrlEncode(body);
}

std::string DeletionMailBody(std::string_view utcNow, std::string_view deviceId, std::string_view userId) {
  std::string body = Localization::Get("MailForDelete");
  body = ReplaceAll(std::move(body), "ReplaceTime", utcNow);
  body = ReplaceAll(std::move(body), "ReplaceUIID", deviceId);
  // No value exists for these two tokens here, so they are cut out rather than left readable in
  // the mail.
  body = ReplaceAll(std::move(body), "ReplaceFCMRegisterationID", "");
  body = ReplaceAll(std::move(body), "ReplaceIDFAID", "");
  return ReplaceAll(std::move(body), "ReplaceUserID", userId);
}

// Over any screen, the back key closes the settings' top layer before the screen sees it.
void SettingScript::Awake() {
  back_key::AddOverlay(*this, kSettingsLayer, [this] {
    // False lets the key go on to the screen below when the settings are closed; true keeps it
    // here after one layer has been closed.
    if (!Enabled()) return false;
    OnSettingsBack();
    return true;
  });
}

void SettingScript::OnEnable() {
  // Closing the settings hides just the reset confirmation, so any other popup left open last time
  // is put away here before the screen shows.
  Show(languageSelectionPopUp, false);
  Show(resetConfirmScreen, false);
  Show(deleteProfilePopUp, false);
  Show(errorPopUpForNoInternet, false);
  Show(fbLogoutPopUp, false);
  if (MenuSystem* menu = MenuSystem::instance(); menu && fbLogoutPopUp) menu->fbLogoutPopUp = fbLogoutPopUp;
  const FacebookManager* social = FacebookManager::instance();
  Show(fbLogoutButton, social && social->IsLoggedIn());
  Show(settingScreen, true);
  if (bundleVersionCodeText) {
    // Without a server data handler the label falls back to "v21".
    const int code = ServerDataHandler::instance() ? ServerDataHandler::instance()->applicationCurrentVersionCode : 21;
    PresentText(*bundleVersionCodeText, fmt::format("v{}", code));
  }
  ReportOpening();
  // A stored name that matches no known language leaves languageSelected as it was.
  if (std::optional<Languages> stored = LanguageByName(Global::oldLanguageSelected.Get())) languageSelected = *stored;
  const bool music = Global::isBGMusicOn.Get(), effects = Global::isSfxOn.Get();
  // Each setting has two nodes, one for on and one for off, and exactly one of the pair is shown.
  Show(bgMusicOn, music);
  Show(bgMusicOff, !music);
  Show(sfxOn, effects);
  Show(sfxOff, !effects);
  ShowLanguage();
}

void SettingScript::ReportOpening() {
  // The origin is written anew at each opening, before the event goes out. Over the pause menu it
  // becomes "PauseMenuScreen"; states other than the two named here use their own name, and a
  // missing menu system counts as NullStateID.
  const MenuSystem* menu = MenuSystem::instance();
  const StateID over = menu ? menu->CurrentStateID() : StateID::NullStateID;
  Global::invokedFromState = over == StateID::CitySelectionState ? "CitySelectionScreen"
                             : over == StateID::PauseMenuState   ? "PauseMenuScreen"
                                                                 : std::string(StateIDName(over));
  // The event is sent once; later openings stop here for as long as the flag stays set.
  if (isSettingShownFired) return;
  isSettingShownFired = true;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::settings_screen_shown);
}

void SettingScript::OnDisable() { Show(settingScreen, false); }

void SettingScript::ShowLanguage() {
  // The marks must stand in the order of the Languages values: with a language of value 2, the
  // mark at index 2 is lit and the others go dark.
  for (std::size_t i = 0; i < languageMarks.size(); ++i) {
    Show(languageMarks[i], static_cast<int>(i) == static_cast<int>(languageSelected));
  }
  if (currentLanguageText) PresentText(*currentLanguageText, Localization::Get(LanguageKey(languageSelected)));
}

void SettingScript::OnClickSettingEvents(int index) {
  switch (index) {
    case 0:
      Tap();
      Show(resetConfirmScreen, true);
      return;
    case 1: {
      Tap();
      // The stored value is flipped first, and mute is its opposite: music that was on is stored
      // as false and muted with true.
      const bool on = !Global::isBGMusicOn.Get();
      Global::isBGMusicOn.Set(on);
      SoundLink::SetMusicMuted(!on);
      Show(bgMusicOn, on);
      Show(bgMusicOff, !on);
      return;
    }
    case 2: {
      Tap();
      const bool on = !Global::isSfxOn.Get();
      Global::isSfxOn.Set(on);
      SoundLink::SetSfxMuted(!on);
      // Sounds already playing follow too; over a paused level they stay quiet until it resumes.
      if (!on || !PauseMenuState::isGamePause) SoundLink::MuteAllSFXFromList(!on);
      Show(sfxOn, on);
      Show(sfxOff, !on);
      return;
    }
    case 3:
      Show(resetConfirmScreen, false);
      Tap();
      // Closing means disabling the component, which hides the screen through OnDisable; popups
      // other than the reset confirmation are left for OnEnable to clear.
      SetEnabled(false);
      // Opened from a level's pause screen: its panel comes back.
      if (PauseMenuState* pause = PauseMenuState::Instance(); pause && Global::isGamePlayState) {
        pause->ReturnFromSettings();
      }
      return;
    case 4:
      Tap();
      Show(deleteProfilePopUp, true);
      return;
    default:
      return;
  }
}

// Tests the layers from the top down and closes one for each press. The connection error can open
// over the deletion popup, so it has to be tested before it.
void SettingScript::OnSettingsBack() {
  MainMenuState* title = MainMenuState::instance();
  if (title && Shown(title->notificationPopUp)) return title->DisableNotificationPopUp();
  if (Shown(errorPopUpForNoInternet)) return CloseErrorPopUpForNoInternet();
  if (Shown(deleteProfilePopUp)) return DisableDeleteProfilePopUp();
  if (Shown(languageSelectionPopUp)) return OnCloseLanguageSelectionPopUp();
  if (Shown(resetConfirmScreen)) {
    Tap();
    Show(resetConfirmScreen, false);
    return;
  }
  // With no popup left, the key does the same as the close button, including the return to a
  // level's pause panel.
  OnClickSettingEvents(3);
}

void SettingScript::OnClickLanguageChange() {
  Tap();
  ShowLanguage();
  Show(languageSelectionPopUp, true);
}

void SettingScript::OnCloseLanguageSelectionPopUp() {
  Tap();
  Show(languageSelectionPopUp, false);
}

void SettingScript::OnClickLocalizationOption(int index) {
  // The index comes from the button and must be a position in kLanguageNames; anything outside is
  // ignored without a sound.
  if (index < 0 || index >= static_cast<int>(kLanguageNames.size())) return;
  Tap();
  languageSelected = static_cast<Languages>(index);
  const std::string name(LanguageName(languageSelected));
  // OnEnable reads oldLanguageSelected back, so the choice must be stored there to survive the
  // next opening.
  Global::oldLanguageSelected.Set(name);
  Global::userSelectedLanguage.Set(name);
  // Every keyed text follows at once, right to left for Arabic.
  Localization::SetLanguage(name);
  // The HUD's next-reward row reads the other way round in Arabic.
  if (MenuSystem* menu = MenuSystem::instance()) menu->PlaceNextRewardRow();
  // Has to come after SetLanguage, since these screens fetch their texts again; the same goes for
  // ShowLanguage, which writes the language's name in the new language.
  RewriteScreenTexts();
  ShowLanguage();
  Show(languageSelectionPopUp, false);
}

void SettingScript::OnClickPolicy(int page) {
  Tap();
  // Page 0 is the user agreement; any other number opens the privacy page.
  PolicyPages::Open(page == 0 ? PolicyPages::kUserAgreement : PolicyPages::kPrivacy);
}

void SettingScript::OnClickSupport() {
  Tap();
  // The player's ID is put below the localized text, two line ends down; MailLink escapes those
  // line ends along with the rest.
  lastLink = MailLink(supportMail, Localization::Get("supportMailSubject"),
                      fmt::format("{}\n\nID: {}", Localization::Get("supportMailBody"), VX_Data::UserOldID()));
  platform::OpenInBrowser(lastLink);
}

void SettingScript::OnClickResetConfirmEvent(int index) {
  Tap();
  // Answer 1 cancels and 0 confirms; any other index has played the tap sound and changes nothing.
  if (index == 1) {
    Show(resetConfirmScreen, false);
    return;
  }
  if (index != 0) return;
  isReset = true;
  isLanguagereset = true;
  Show(resetConfirmScreen, false);
  // The curtain closes over the screen first; the reset runs behind it a second later.
  if (CitySelectionState* map = CitySelectionState::instance()) {
    // The HUD's parent is switched off along with it, if it has one.
    if (platform::Node* hud = map->menuHUD.Get()) {
      hud->SetActive(false);
      if (hud->Parent()) hud->Parent()->SetActive(false);
    }
  }
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(0);  // shows the curtain and closes it
  // Of these scene flags just the reset one is raised; OnClickReset lowers it again before it
  // loads the splash.
  Global::loadLevelResetScreen = true;
  Global::loadExteriorUpgradeScreen = false;
  Global::loadLevelSelectionScreen = false;
  Global::loadCitySelectionState = false;
  Global::loadInteriorUpgradeScreen = false;
  Global::IsAgreementPopUpShown.Set(false);
  // The settings can be open over a paused level, so time goes back to normal speed before the
  // delayed call is set up.
  platform::Time::SetTimeScale(1);
  Invoke(&SettingScript::OnClickReset, kResetDelaySeconds);
}

void SettingScript::OnClickReset() {
  // Asked before anything is cleared. LeaveDemoForLevelMap does its own reset, so this branch must
  // return: going on would run a second reset and load the splash over the level map.
  if (ProgressReset::DemoPending()) {
    // A reset while the demo is still due ends it the way the demo's own end does.
    SetEnabled(false);
    ProgressReset::LeaveDemoForLevelMap();
    return;
  }
  // The progress is cleared before the splash loads, so the scenes that follow start from the
  // reset state.
  ProgressReset::Run(ProgressReset::Kind::kReset);
  // The title screen that follows takes it away.
  Show(closedClouds, true);
  SetEnabled(false);
  Global::loadCitySelectionStateFromIngame = false;
  Global::loadLevelResetScreen = false;
  Global::previousSceneName.clear();
  platform::SceneManager::Load("Splash");
}

void SettingScript::OnClickConfirmDeleteProfile() {
  // Checked before anything is touched: without a connection the progress and the files stay as
  // they are and the player sees the error popup.
  if (!MenuSystem::CheckInternetConnection()) {
    Show(errorPopUpForNoInternet, true);
    Tap();
    return;
  }
  Tap();
  ProgressReset::Run(ProgressReset::Kind::kDeletion);
  std::error_code error;
  // With an error code given, a file that cannot be removed raises no exception; the failure is
  // logged and the deletion goes on. A folder that does not exist is no error.
  std::filesystem::remove_all(VX_Data::GetMyPath(), error);
  if (error) platform::LogWarning("the account's files could not all be removed: {}", error.message());
  Show(deleteProfilePopUp, false);
  SetEnabled(false);
  // Told last, after the local progress and files have been dealt with; without a bridge this step
  // is skipped.
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->SendDeletePlayerSave();
}

void SettingScript::DisableDeleteProfilePopUp() {
  Tap();
  Show(deleteProfilePopUp, false);
}

void SettingScript::SendMailForDeleteProfile() {
  Tap();
  // Takes the clock's Now, where the feedback mail of RateUsState takes LocalNow.
  const std::string now = Global::DateText(platform::Services::Clock().Now());
  lastLink = MailLink(sendMailForGDPR, mailSubject, DeletionMailBody(now, VX_Data::UserID(), VX_Data::UserOldID()));
  platform::OpenInBrowser(lastLink);
}

void SettingScript::CloseErrorPopUpForNoInternet() {
  Show(errorPopUpForNoInternet, false);
  Tap();
}

}  // namespace kalvette
