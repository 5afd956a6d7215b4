#include "shell/menu_system_link_text.h"

#include "shell/menu_system_link_state.h"

namespace kalvette::TextLink {

namespace {
bool Arabic() { return GlobalLink::oldLanguageSelected.Get() == "Arabic"; }
}  // namespace

// TODO(shell localization): Localization::Get.
std::string Get(std::string_view key) { return std::string(key); }

// TODO(shell localization): Localization::language.
void SetLanguage(std::string_view) {}

// TODO(shell localization): the Arabic shaper.
std::string ForDisplay(std::string_view text) { return std::string(text); }

void AlignForLanguage(platform::UiLabel& label) {
  if (Arabic() && label.style.alignment == platform::UiAlign::kLeft) label.style.alignment = platform::UiAlign::kRight;
}

}  // namespace kalvette::TextLink
