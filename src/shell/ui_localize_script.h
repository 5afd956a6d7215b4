#pragma once
// The language panel of the settings screen: the chosen language's name and
// flag, the sign-in and sign-out labels, the panel title, the legal links,
// and the sign-in icon, which sits left of a label whose length depends on
// the language.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/ui_localize.h"

namespace kalvette {

class ScriptLocalize : public platform::Component {
 public:
  static inline platform::Ref<ScriptLocalize> info;

  platform::Ref<platform::UiLabel> fblogin, fblogout, fbLogoutDisable, title;
  platform::Ref<platform::UiLabel> currentLanguage;
  platform::Ref<platform::UiImage> flag;
  // By language, English to Arabic; Hindi has none.
  std::vector<std::shared_ptr<platform::Sprite>> languageFlags;
  platform::Ref<platform::Node> fbImage, fbImageDisable;
  glm::vec2 initFbImagePos{-45.4f, 1};
  platform::Ref<platform::Node> dropDownGrey, dropDownActive;
  std::vector<platform::Ref<UiLocalize>> languageSelectionTexts;
  platform::Ref<UiLocalize> termsOfUseLocalize, privacyPolicyLocalize;

  // Opens a page of the publisher's site by path and says whether a browser
  // took it. The program points this at the browser and the publisher's site.
  static inline std::function<bool(std::string_view path)> openPublisherPage;

  void OnLocalize();
  void CorrectImagePositions();
  void LocalizeLanguages();
  void OnClickGreyDropDown();
  void GoToPrivacyPolicy();
  void GoToTermsOfUse();

  void Awake() override { info = this; }
  void OnEnable() override { initFbImagePos = {-45.4f, 1}; }
};

}  // namespace kalvette
