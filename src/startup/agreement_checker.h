#pragma once
// The controller of the agreement scene, which the channel login scene loads
// once the account is known: it settles the text language from the device's
// language, records that the agreement step was passed, waits for one
// connectivity check and loads the splash scene.

#include <array>
#include <string_view>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace kalvette {

class AgreementChecker : public platform::Component {
 public:
  static constexpr const char* kSceneName = "AgreementScene";
  static constexpr std::array<std::string_view, 13> totalLanguages = {
      "English",  "Chinese", "German",     "Spanish", "French", "Indonesian", "Italian",
      "Japanese", "Korean",  "Portuguese", "Russian", "Arabic", "Hindi"};
  // Cleared when a connectivity check starts, set when it ends; lives for the whole run.
  static inline bool isInternetConnectionChecked = false;

  platform::Ref<platform::Node> agreementPopUp;

  void Start() override;
  void EnableAgreementPopup();
  void DisableAgreementPopup();
  void GoToTermsOfUse();
  void GoToPrivacyPolicy();

  // The language step, from the device's language name.
  static void SettleLanguage(std::string_view deviceLanguage);

 private:
  platform::Routine ChangeScene();
  void PlayTap();
};

// The age-rating hint: a panel opened and closed by two buttons.
class AgeHint : public platform::Component {
 public:
  platform::Ref<platform::Node> AgeHintChild;
  void OnClickOpen() {
    if (AgeHintChild) AgeHintChild->SetActive(true);
  }
  void OnClickClose() {
    if (AgeHintChild) AgeHintChild->SetActive(false);
  }
};

}  // namespace kalvette
