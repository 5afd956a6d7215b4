#pragma once
// The one save call and everything that moves the save document: it builds
// the document from the live state at the end of the frame, writes the local
// copy and offers the document to the upload gate; it reads the local copy
// back, and decides (and applies) a copy that arrives from the server.
//
// The upload gate sends a document to the account server only once this run
// has heard from the server (the login's download found the account's save,
// or found none): a device that could not download must never replace the
// server's save with its own, possibly blank, state. Beyond that the first
// upload of an account is free and later ones need an arming, and a document
// whose progress the server already holds (or is being sent) is not sent
// again: the copy is a few hundred kilobytes. Uploads go one
// at a time; a newer document waiting replaces an older one that has not left,
// so the server always ends with the newest. Only the server's positive
// answer counts as an upload.
//
// The manager lives on an object of its own that survives scene loads.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"
#include "state/stored.h"

namespace kalvette {

namespace save {
struct PlayerStanding;
}

class CloudDataManager : public platform::Component {
 public:
  // The manager, made on first use.
  static CloudDataManager* Instance();

  // Per account: present once the first upload was offered.
  static constexpr Stored<Int> firstUpSave{"FirstUpSave", 0};
  // Per account: a progress reset whose copy has not reached the server yet;
  // until it has, a server copy is never taken over the device's.
  static constexpr Stored<Flag> resetAwaitingUpload{"ResetAwaitingUpload", false};

  // Whether this run heard from the server about the account's save.
  static inline bool downloadSettled = false;
  // The server's copy is one this run must not replace by itself: the game
  // refused it. Only the player's manual upload goes over it.
  static inline bool serverCopyKept = false;
  // Tells the player, in these words, why the server's copy is kept.
  static inline std::function<void(std::string_view textKey)> keptNotice;
  // The last document received, for a later choice by the player.
  std::string LoadedData;

  // The save call: returns at once; nothing happens in the start-up scenes.
  void SaveAllDataToCloud();
  // The document of the live state, built now; nothing is written or sent.
  std::string GetPlayerLocalSave();
  // One street's block refreshed from the live state and its missions
  // stored, with no document built; in the start-up scenes it only notes
  // that something remains to be sent.
  void SaveCityDataOnCloud(int city);
  static inline bool dataRemainToPush = false;
  // Properties changed: the next save carries them (kept for old callers).
  void SavePropertiesData() {}

  // Applies a whole copy (checked first; a damaged one changes nothing).
  // True when it was applied.
  bool WriteAllCloudDataToLocal(std::string_view document);
  // A received copy (the platform's cloud copy, the local file read back):
  // applied, kept or put to the player, by the device-or-server rule; `then`
  // runs half a second of real time after that is settled (the popup's
  // choice runs it itself).
  static constexpr double kMoveOnSeconds = 0.5;
  void WriteToLocal(std::string_view document, std::function<void()> then);

  // The login's download: what it found. `document` is empty when the
  // server holds none; `ok` is false when the download failed. A device that
  // holds its own save file keeps its own state, unless the server's copy is
  // further on: then the player chooses which one goes on, and `then` waits
  // for the choice. A device without a save file takes the server's copy
  // whole. A copy the game refuses stays on the server (see serverCopyKept).
  void SaveDownloaded(bool ok, const std::string& document, std::function<void()> then);

  // After a progress reset: the reset state replaces the local copy and,
  // when it can, the server's.
  void ReplaceBothCopies();

  // The upload of one document, one at a time (see above). `done` hears
  // whether the server took it.
  void Upload(std::string document, int saveCounter, std::function<void(bool)> done = {});
  bool UploadInFlight() const { return inFlight_; }
  // Whether the last copy the server was heard to hold (this run's download
  // or the last upload it took) has the grant of that order.
  bool ServerCopyHoldsGrantedOrder(std::string_view orderId) const;

  // Waits until the local copy is on disk (quitting, tests).
  static void FlushLocalCopy();

 private:
  struct PendingUpload {
    std::string document;
    int counter = 0;
    std::function<void(bool)> done;
  };
  platform::Routine SaveAtEndOfFrame();
  void Offer(std::string document, int counter);
  void SendNext();
  platform::Routine Send(PendingUpload upload);
  void Decide(const std::string& document, std::function<void()> then);
  void AskWhichCopy(const save::PlayerStanding& server, std::string hintKey, std::function<void()> then);
  void TakeChosenCopy(bool takeServer);
  void MoveOnSoon(std::function<void()> then);
  void KeepServerCopy(std::string_view noticeKey);
  platform::Routine MoveOnAfterWait(std::function<void()> then);

  std::string serverCopy_;  // the last document the server was heard to hold, this run
  std::string sending_;     // the document of the upload in flight
  bool savePending_ = false;
  bool inFlight_ = false;
  std::optional<PendingUpload> waiting_;
};

}  // namespace kalvette
