#pragma once
// The typing feed. The window passes typed text and editing keys in; the
// input field being edited takes them each frame. Nothing is kept while no
// field is being edited, and Wanted() tells the window when to start the
// platform's text entry (the on-screen keyboard on a phone).

#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace platform {

enum class TextKey { kText, kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kSubmit };

struct TextInputEvent {
  TextKey key = TextKey::kText;
  std::string text;  // for kText: what was typed, UTF-8
};

class TextInput {
 public:
  // --- the window ---
  static bool Wanted();
  static void FeedText(std::string_view utf8);
  static void FeedKey(TextKey key);

  // --- the field being edited ---
  static void Begin(const Object& editor);
  static void End(const Object& editor);
  static bool IsEditing(const Object& editor);
  // The events fed since the last call, for the editor only (others get none).
  static std::vector<TextInputEvent> Take(const Object& editor);

  static void Reset();
};

}  // namespace platform
