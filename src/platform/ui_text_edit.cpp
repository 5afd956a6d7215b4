/*
 * Edits a string at a byte caret that steps by whole characters. Typed text, SetText and new lines
 * all pass through Insert, which cleans them and applies the limit. Apply returns whether the text
 * changed, so caret moves return false.
 */
#include "platform/ui_text_edit.h"

#include "platform/ui_utf8.h"

namespace platform {

bool UiTextEdit::Insert(std::string_view typed) {
  std::string clean = CleanTypedText(typed, multiLine);
  if (characterLimit > 0) {
    // The inner minimum stops the unsigned subtraction from wrapping when the text is already over
    // the limit. With a limit of 10 and 8 characters present, two more fit, and the loop cuts
    // between characters, not inside one.
    std::size_t room =
        static_cast<std::size_t>(characterLimit) - std::min<std::size_t>(CharacterCount(text), characterLimit);
    std::size_t end = 0;
    for (std::size_t n = 0; n < room && end < clean.size(); ++n) end = NextCharacter(clean, end);
    clean.resize(end);
  }
  if (clean.empty()) return false;
  text.insert(caret, clean);
  caret += clean.size();
  return true;
}

void UiTextEdit::SetText(std::string_view value) {
  text.clear();
  caret = 0;
  Insert(value);
}

bool UiTextEdit::Apply(const TextInputEvent& e) {
  // The text may have become shorter since the last event, and erase or insert past its end would
  // throw.
  caret = std::min(caret, text.size());
  switch (e.key) {
    case TextKey::kText:
      return Insert(e.text);
    case TextKey::kBackspace: {
      if (caret == 0) return false;
      std::size_t from = PreviousCharacter(text, caret);
      text.erase(from, caret - from);
      caret = from;
      return true;
    }
    case TextKey::kDelete: {
      if (caret >= text.size()) return false;
      text.erase(caret, NextCharacter(text, caret) - caret);
      return true;
    }
    case TextKey::kLeft:
      caret = PreviousCharacter(text, caret);
      return false;
    case TextKey::kRight:
      caret = NextCharacter(text, caret);
      return false;
    case TextKey::kHome:
      caret = 0;
      return false;
    case TextKey::kEnd:
      caret = text.size();
      return false;
    case TextKey::kSubmit:
      return multiLine && Insert("\n");
  }
  return false;
}

}  // namespace platform
