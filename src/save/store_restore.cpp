/*
 * Carries one integer mark in the preferences until a copy of the save is in place.
 * RestoreFromLocalCopy acts only while the mark is 1: it reads the account's file, applies it,
 * then deletes the mark. RestoredFromServer deletes it without applying anything.
 */
#include "save/store_restore.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "save/save_document.h"
#include "save/save_file.h"
#include "save/save_moments.h"

namespace kalvette::save {

void MarkRestorePending(platform::Preferences& prefs) { prefs.SetInt(kRestorePendingKey, 1); }

bool RestorePending() { return platform::Services::Prefs().GetInt(kRestorePendingKey) == 1; }

bool RestoreFromLocalCopy() {
  if (!RestorePending()) return false;
  // The path is that of the account in use, so the account must be settled before this is called.
  const std::filesystem::path path = LocalSavePath();
  std::string why;
  std::optional<SaveDocument> copy = SaveDocument::Read(ReadSaveFile(path), &why);
  // A copy that reads but holds no player is refused too, though its file stays in place.
  if (!copy || !copy->HasPlayer()) {
    platform::LogWarning("the local copy {} cannot restore the damaged store ({}); waiting for the server's copy",
                         path.string(), copy ? "it holds no player" : why);
    // A refused copy is kept, never written over by the game that starts without it.
    if (!copy && std::filesystem::exists(path)) platform::SetAsideDamaged(path);
    return false;
  }
  copy->Apply();
  // The mark is still set here, so a stop at this point makes the next start restore again.
  ReachSaveMoment(SaveMoment::kRestored);
  // Cleared in the same frame's transaction as the restored values.
  platform::Services::Prefs().DeleteKey(kRestorePendingKey);
  platform::LogInfo("the damaged store was restored from the local copy {}", path.string());
  return true;
}

void RestoredFromServer() { platform::Services::Prefs().DeleteKey(kRestorePendingKey); }

}  // namespace kalvette::save
