#pragma once
// How a text from the tables goes onto a label in the chosen language. While
// Arabic is chosen the label reads right to left and a middle-left label turns
// middle-right; Chinese, Japanese and Korean labels get their language tag so
// that shared Han characters take the right forms. Any other language shows
// the label as it was authored.
//
// The authored look is remembered on the label's node the first time a text
// is presented there, so switching back from Arabic restores it.

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/ui_label.h"
#include "shell/arabic_shaper.h"

namespace kalvette {

// The alignment, direction and language a label was authored with.
class LabelAuthoredLook : public platform::Component {
 public:
  platform::UiAlign alignment = platform::UiAlign::kCenter;
  platform::UiTextDirection direction = platform::UiTextDirection::kAuto;
  std::string language;
};

// The label's style for showing a text in language (alignment, direction, tag).
platform::UiTextStyle PresentedStyle(const platform::UiTextStyle& style, const LabelAuthoredLook& authored,
                                     std::string_view language);

// Shows text on the label as the chosen language wants it.
void PresentText(platform::UiLabel& label, std::string_view text, ArabicDigits digits = ArabicDigits::kKeep);

}  // namespace kalvette
