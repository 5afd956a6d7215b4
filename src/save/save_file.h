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
#include <filesystem>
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
  // Waits until every queued document is written.
  void Flush();
  // Whether the last write failed (its error is logged).
  bool LastFailed();

 private:
  SaveFileWriter() = default;
  void Run();
  static void BeforeFork();
  static void AfterForkInParent();
  static void AfterForkInChild();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<std::pair<std::filesystem::path, std::string>> waiting_;
  bool busy_ = false, stop_ = false, lastFailed_ = false;
  std::thread thread_;
};

}  // namespace kalvette::save
