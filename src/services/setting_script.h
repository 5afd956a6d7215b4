#pragma once
// The settings screen, an overlay over the title screen, the city map, the
// level map or the pause screen: music and sound switches, the language (13,
// applied at once), the publisher's policy pages, a mail to support, the
// progress reset and the profile deletion, each behind its confirmation. It
// is a component on the screen machine's object, enabled while open.

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_label.h"
#include "shell/localization_languages.h"

namespace kalvette {

class SettingScript : public platform::Component {
 public:
  static inline Languages languageSelected = Languages::kEnglish;
  // The player confirmed a progress reset: the next start takes the language again.
  static inline bool isLanguagereset = false;
  // A reset is under way; the title screen clears it.
  static inline bool isReset = false;
  // The privacy contact that receives a deletion request, and support's address (settings).
  static inline std::string sendMailForGDPR = "privacy@kalvette.example";
  static inline std::string supportMail = "support@kalvette.example";
  static constexpr std::string_view mailSubject = "Request to delete game data.";

  bool isSettingShownFired = false;  // this screen's first opening was reported
  platform::Ref<platform::Node> settingScreen, resetConfirmScreen, deleteProfilePopUp, languageSelectionPopUp;
  platform::Ref<platform::Node> errorPopUpForNoInternet;
  // The social logout: its button, shown while logged in, and its confirmation.
  platform::Ref<platform::Node> fbLogoutButton, fbLogoutPopUp;
  platform::Ref<platform::Node> bgMusicOn, bgMusicOff, sfxOn, sfxOff;
  platform::Ref<platform::Node> closedClouds;  // the closed curtain, shown while a reset runs
  platform::Ref<platform::UiLabel> bundleVersionCodeText, currentLanguageText;
  std::vector<platform::Ref<platform::Node>> languageMarks;  // the tick on the chosen language

  // The settings' canvas, drawn over every screen and the order panels.
  static constexpr int kSettingsLayer = 80;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // 0 reset, 1 music, 2 sound effects, 3 close, 4 delete profile.
  void OnClickSettingEvents(int index);
  void OnSettingsBack();
  void OnClickLanguageChange();
  void OnCloseLanguageSelectionPopUp();
  void OnClickLocalizationOption(int index);
  void OnClickPolicy(int page);  // 0 user agreement, 1 privacy
  void OnClickSupport();
  // 0 confirm, 1 cancel.
  void OnClickResetConfirmEvent(int index);
  // The reset itself, once the curtain has closed.
  void OnClickReset();
  static constexpr double kResetDelaySeconds = 1;
  void OnClickConfirmDeleteProfile();
  void DisableDeleteProfilePopUp();
  void SendMailForDeleteProfile();
  void CloseErrorPopUpForNoInternet();
  // Takes the language again from the device, as a progress reset ends: a
  // device language the game has keeps the stored choice, Chinese variants
  // and any other language play in Chinese, Arabic by its other names plays
  // in Arabic.
  static void SetLanguage();

  // Where the last link went (the browser may be absent).
  std::string lastLink;

 private:
  void ShowLanguage();
  void ReportOpening();
};

// The text key of a language's own name ("german").
std::string LanguageKey(Languages language);
// The mail link: address, subject and body each escaped for the link.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);
// The deletion request's body with its placeholders filled.
std::string DeletionMailBody(std::string_view utcNow, std::string_view deviceId, std::string_view userId);

// Builds the settings screen onto the screen machine's object (disabled).
SettingScript& BuildSettingsScreen(platform::Scene& scene, platform::Node& menuObject);

}  // namespace kalvette
