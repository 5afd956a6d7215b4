/*
 * Refreshes the settings panel for the stored language. OnLocalize selects that language, fills
 * the labels from the text table, sets the flag and then places the sign-in icon by the length of
 * the visible label. The legal links and the language list are UiLocalize components, which refill
 * themselves through CheckLocalization. The page buttons go through the openPublisherPage
 * callback.
 */
#include "shell/ui_localize_script.h"

#include <algorithm>
#include <cctype>

#include "platform/log.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "shell/text_language_store.h"
#include "shell/text_presentation.h"

namespace kalvette {

namespace {

constexpr float kFurthestIconX = -76.4f;
constexpr int kLabelLengthAtRest = 6;

std::string Upper(std::string text) {
  // The unsigned char parameter matters: toupper is undefined for negative values, which bytes of
  // accented letters can be as plain char.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Length as the layout counts it: UTF-16 code units.
int Utf16Length(std::string_view text) {
  int units = 0;
  for (unsigned char c : text) {
    // Continuation bytes add nothing, and a lead byte of 0xF0 or more starts a character that
    // takes a surrogate pair. So "é", two bytes, counts 1, and an emoji of four bytes counts 2.
    if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

// Wider scripts need less room per character; Japanese labels run the other way.
float Spacing(std::string_view language) {
  if (language == "Chinese" || language == "Korean") return 2;
  if (language == "Japanese") return -7;
  return 6;
}

void Show(const platform::Ref<platform::UiLabel>& label, std::string_view key) {
  if (label) PresentText(*label, Localization::Get(key));
}

}  // namespace

void ScriptLocalize::OnLocalize() {
  std::string chosen = TextLanguageStore::Chosen();
  Localization::SetLanguage(chosen);
  // This upper-case name stays only when LanguageByName does not know the choice; otherwise the
  // text under the lower-case name replaces it.
  if (currentLanguage) currentLanguage->text = Upper(chosen);
  if (std::optional<Languages> language = LanguageByName(chosen)) {
    Show(currentLanguage, Lower(chosen));
    auto index = static_cast<std::size_t>(*language);
    // For Hindi, or an index past the end of the list, the flag keeps the sprite it had.
    if (flag && *language != Languages::kHindi && index < languageFlags.size()) flag->sprite = languageFlags[index];
  }
  Show(fblogin, "login");
  Show(fblogout, "logout");
  Show(fbLogoutDisable, "logout");
  Show(title, "settings");
  if (dropDownActive && dropDownActive->ChildCount() >= 4) platform::Destroy(*dropDownActive->Child(3));
  // Must follow the sign-in and sign-out labels being filled, since it measures their text.
  CorrectImagePositions();
  if (termsOfUseLocalize) termsOfUseLocalize->CheckLocalization();
  if (privacyPolicyLocalize) privacyPolicyLocalize->CheckLocalization();
}

void ScriptLocalize::CorrectImagePositions() {
  float spacing = Spacing(Localization::language());
  bool signedOut = fblogin && fblogin->node().ActiveSelf();
  const platform::Ref<platform::UiLabel>& label = signedOut ? fblogin : fblogout;
  // The Portuguese sign-out label sits one unit further right.
  glm::vec2 offset{0, 0};
  if (!signedOut && TextLanguageStore::Chosen() == LanguageName(Languages::kPortuguese)) offset = {1, 0};
  int length = label ? Utf16Length(label->text) : 0;
  // Six units leave the icon at its starting x, and longer labels push it left as far as the
  // limit. With spacing 6, eight units give -45.4 - 12 = -57.4, while twelve would give -81.4 and
  // are held at -76.4. A negative spacing moves it right instead.
  float x = std::max(initFbImagePos.x - spacing * static_cast<float>(length - kLabelLengthAtRest), kFurthestIconX);
  glm::vec3 position{x - offset.x, initFbImagePos.y - offset.y, 0};
  for (const auto& icon : {fbImage, fbImageDisable}) {
    if (icon) icon->SetLocalPosition(position);
  }
}

void ScriptLocalize::LocalizeLanguages() {
  for (const auto& text : languageSelectionTexts) {
    if (text) text->CheckLocalization();
  }
}

void ScriptLocalize::OnClickGreyDropDown() {
  if (dropDownGrey) dropDownGrey->SetActive(false);
  if (dropDownActive) dropDownActive->SetActive(true);
}

void ScriptLocalize::GoToPrivacyPolicy() {
  // An unset callback and one that returns false both end in the warning.
  if (openPublisherPage && openPublisherPage("/privacy-policy/")) return;
  platform::LogWarning("No browser to open the privacy policy");
}

void ScriptLocalize::GoToTermsOfUse() {
  if (openPublisherPage && openPublisherPage("/terms-of-service/")) return;
  platform::LogWarning("No browser to open the terms of service");
}

}  // namespace kalvette
