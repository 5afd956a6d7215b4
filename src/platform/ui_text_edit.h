#pragma once
// The text of a field being typed into, with its caret. Edits work on whole
// characters, typed text is cleaned of control characters and broken UTF-8,
// and a character limit holds.

#include <cstddef>
#include <string>

#include "platform/ui_text_input.h"

namespace platform {

struct UiTextEdit {
  std::string text;
  std::size_t caret = 0;   // byte offset, always on a character boundary
  int characterLimit = 0;  // 0: none
  bool multiLine = false;

  // Applies one fed event; true when the text changed.
  bool Apply(const TextInputEvent& e);
  // Replaces the text (cleaned and limited), caret at the end.
  void SetText(std::string_view value);
  bool Insert(std::string_view typed);
};

}  // namespace platform
