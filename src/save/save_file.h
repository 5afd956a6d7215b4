#pragma once
// The enciphered local copy of the save document, "ZBK_GAME_DATA.txt" in the
// account's folder: one line of Base64 text. It is always replaced whole (a
// temporary file, synced, renamed over the old one), so a crash or a failed
// write leaves the previous copy or the new one, never a mix.
//
// Enciphering and writing take longer than a frame may, so the game hands the
// document to a writer thread; a newer document waiting replaces an older one
// that has not been started, and quitting waits for the last one.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/result.h"

namespace kalvette::save {

inline constexpr std::string_view kSaveFileName = "ZBK_GAME_DATA";

// The local copy of the account in use.
std::filesystem::path LocalSavePath();
// The local copy in an account's folder.
std::filesystem::path LocalSaveFileIn(const std::filesystem::path& accountFolder);
// Enciphers and replaces the file now, on the calling thread.
platform::Status WriteSaveFile(const std::filesystem::path& path, std::string_view document);
// The deciphered document, or empty text when the file is missing or cannot
// be deciphered.
std::string ReadSaveFile(const std::filesystem::path& path);

class SaveFileWriter {
 public:
  static SaveFileWriter& Get();
  ~SaveFileWriter();

  // Queues the document for `path`; returns at once.
  void Write(std::filesystem::path path, std::string document);
  // While the device's store commits once a frame, a document built in a
  // frame waits for that frame's commit: the file is never ahead of the
  // store, so a power cut between the two cannot leave a grant in the file
  // that the store forgot (its order would be granted again), nor the other
  // way round. Off, a document is queued at once.
  void FollowCommits(bool on);
  // Queues the document now, or holds it until Committed() when commits are followed.
  void WriteAfterCommit(std::filesystem::path path, std::string document);
  // The store has committed this frame: the held document is queued. It goes
  // to its file once the store's sync (below) has made that commit durable.
  void Committed();
  // How the writer's thread makes the store's commits so far durable before
  // it writes a document that waited for one: true once done. It is tried
  // again a little later while it fails, so the frame never waits for the
  // disk. Nothing set: such a document is written at once.
  void SyncStoreWith(std::function<bool()> sync);
  // A document waits for this frame's commit.
  bool Holding();
  // Waits until every queued document is written (a held one is not queued yet).
  void Flush();
  // Each queued document has the next number. Written() is the number of the
  // last one the writer has finished with (written, or its failure logged), so
  // a caller can wait for everything queued up to now without blocking the
  // frame: Written() >= Queued().
  std::uint64_t Written();
  std::uint64_t Queued();
  // Whether the last write failed (its error is logged).
  bool LastFailed();

 private:
  SaveFileWriter() = default;
  void Run();
  static void BeforeFork();
  static void AfterForkInParent();
  static void AfterForkInChild();

  struct Document {
    std::filesystem::path path;
    std::string text;
    bool afterSync = false;  // waited for a commit, which must be durable first
  };
  void Queue(Document document);
  bool SyncStore(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<Document> waiting_, held_;
  std::shared_ptr<std::function<bool()>> sync_;
  bool busy_ = false, stop_ = false, lastFailed_ = false, followCommits_ = false;
  std::uint64_t queued_ = 0, written_ = 0, waitingNumber_ = 0;
  std::thread thread_;
};

}  // namespace kalvette::save
