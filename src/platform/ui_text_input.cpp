/*
 * Keeps one process-wide queue of typed events tied to a single editor's handle, and queues events
 * only while that handle still resolves in the registry.
 */
#include "platform/ui_text_input.h"

namespace platform {
namespace {

struct Feed {
  Handle editor;
  std::vector<TextInputEvent> queue;
};

Feed& F() {
  static Feed feed;
  return feed;
}

}  // namespace

bool TextInput::Wanted() { return registry::Find(F().editor) != nullptr; }

void TextInput::FeedText(std::string_view utf8) {
  if (Wanted() && !utf8.empty()) F().queue.push_back({TextKey::kText, std::string(utf8)});
}

void TextInput::FeedKey(TextKey key) {
  if (Wanted() && key != TextKey::kText) F().queue.push_back({key, {}});
}

void TextInput::Begin(const Object& editor) {
  F().editor = editor.handle();
  F().queue.clear();
}

void TextInput::End(const Object& editor) {
  // An End from a field that has already lost the feed to another must not clear the newer field's
  // queue.
  if (F().editor == editor.handle()) Reset();
}

bool TextInput::IsEditing(const Object& editor) { return Wanted() && F().editor == editor.handle(); }

std::vector<TextInputEvent> TextInput::Take(const Object& editor) {
  if (!IsEditing(editor)) return {};
  return std::exchange(F().queue, {});
}

void TextInput::Reset() { F() = Feed(); }

}  // namespace platform
