/*
 * Puts a text on a label in the player's chosen language. PresentText fetches the label's authored
 * look, works out a style from it, and then sets the text, shaped first when the language is
 * Arabic.
 */
#include "shell/text_presentation.h"

#include <array>
#include <utility>

#include "platform/node.h"
#include "shell/text_language_store.h"

namespace kalvette {

namespace {

// Language tags that pick glyph forms; the tag a label was authored with wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTags = {{
    {"Chinese", "zh-CN"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Arabic", "ar"},
    {"Hindi", "hi"},
}};

std::string_view TagOf(std::string_view language) {
  for (const auto& [name, tag] : kTags) {
    if (name == language) return tag;
  }
  return {};
}

LabelAuthoredLook& AuthoredLook(platform::UiLabel& label) {
  platform::Node& node = label.node();
  // The look is taken once, before PresentText first replaces the style. Alignment, direction or
  // language set on the label later is overwritten by the next presented text.
  if (auto* look = node.GetComponent<LabelAuthoredLook>()) return *look;
  auto& look = node.AddComponent<LabelAuthoredLook>();
  look.alignment = label.style.alignment;
  look.direction = label.style.direction;
  look.language = label.style.language;
  return look;
}

}  // namespace

platform::UiTextStyle PresentedStyle(const platform::UiTextStyle& style, const LabelAuthoredLook& authored,
                                     std::string_view language) {
  platform::UiTextStyle presented = style;
  // These start from the authored values, not the current ones, so a label turned right for Arabic
  // goes back to the left in the next language.
  presented.alignment = authored.alignment;
  presented.direction = authored.direction;
  presented.language = authored.language.empty() ? std::string(TagOf(language)) : authored.language;
  if (language == "Arabic") {
    presented.direction = platform::UiTextDirection::kRightToLeft;
    // Only a left alignment is mirrored; centred and right-aligned labels keep theirs.
    if (authored.alignment == platform::UiAlign::kLeft) presented.alignment = platform::UiAlign::kRight;
  }
  return presented;
}

void PresentText(platform::UiLabel& label, std::string_view text, ArabicDigits digits) {
  std::string language = TextLanguageStore::Chosen();
  label.style = PresentedStyle(label.style, AuthoredLook(label), language);
  label.text = language == "Arabic" ? ArabicShaper::Shape(text, digits) : std::string(text);
}

}  // namespace kalvette
