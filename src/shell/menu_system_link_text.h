#pragma once
// What the screen machine asks of the text tables, in one place.
// TODO(shell localization): Localization lands in the shell's localization
// files; then these forward to Localization::Get, Localization::language and
// the Arabic presentation. Until then a key shows as itself (what the table
// gives for a key it has no row for) and text is shown as it is.

#include <string>
#include <string_view>

#include "platform/ui_label.h"

namespace kalvette::TextLink {

std::string Get(std::string_view key);
// Tells the text tables which language to use (screens copy the stored language over).
void SetLanguage(std::string_view language);
// Text prepared for right-to-left display while the stored language is Arabic.
std::string ForDisplay(std::string_view text);
// A label aligned middle-left turns to middle-right while the stored language is Arabic.
void AlignForLanguage(platform::UiLabel& label);

}  // namespace kalvette::TextLink
