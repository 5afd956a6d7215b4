/*
 * Holds at most one waiting notice and hands it to the plugin at the first ShowStorageNotice that
 * finds one. Each kind is noted once until a reset; a damaged store or failed commit replaces what
 * waits.
 */
#include "app/storage_notice.h"

#include <string_view>

#include "channel/plugin_halvorn.h"

namespace kalvette {
namespace {

struct Notice {
  std::string_view waiting;  // the text key to show; empty: none
  bool damagedShown = false;
  bool failedShown = false;
  bool inMemoryShown = false;
};

Notice& N() {
  static Notice notice;
  return notice;
}

}  // namespace

void NoteStoreDamaged() {
  if (!N().damagedShown) N().waiting = "saveDamaged";
  N().damagedShown = true;
}

void NoteCommitFailed() {
  if (!N().failedShown) N().waiting = "cannotSave";
  N().failedShown = true;
}

void NoteOnlineSaveInMemory() {
  // This notice gives way: if another is waiting it is dropped, and its flag is still spent.
  if (!N().inMemoryShown && N().waiting.empty()) N().waiting = "onlineSaveInMemory";
  N().inMemoryShown = true;
}

void ShowStorageNotice() {
  if (N().waiting.empty()) return;
  PluginHalvorn* plugin = PluginHalvorn::Instance();
  if (!plugin) return;
  plugin->ShowNotice(N().waiting);
  N().waiting = {};
}

void ResetStorageNotice() { N() = {}; }

}  // namespace kalvette
