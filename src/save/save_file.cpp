#include "save/save_file.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <utility>

#include "platform/files.h"
#include "save/cipher_keys.h"
#include "save/ciphers.h"
#include "state/vx_data.h"

namespace kalvette::save {

std::filesystem::path LocalSaveFileIn(const std::filesystem::path& accountFolder) {
  return accountFolder / (std::string(kSaveFileName) + ".txt");
}

std::filesystem::path LocalSavePath() { return LocalSaveFileIn(VX_Data::GetMyPath()); }

platform::Status WriteSaveFile(const std::filesystem::path& path, std::string_view document) {
  std::string line = Ostrelle::EncryptionTool::EncryptString(document, CipherKeys::Current().saveFileKey);
  line += '\n';
  // The account's folder is made at sign-in; a copy is not lost when it is missing.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  return platform::WriteFileAtomic(path, line);
}

std::string ReadSaveFile(const std::filesystem::path& path) {
  std::optional<platform::Bytes> bytes = platform::ReadFile(path);
  if (!bytes || bytes->empty()) return {};
  std::string text(platform::ToText(*bytes));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.empty()) return {};
  return Ostrelle::EncryptionTool::DecryptString(text, CipherKeys::Current().saveFileKey);
}

SaveFileWriter& SaveFileWriter::Get() {
  static SaveFileWriter& writer = *[] {
    static SaveFileWriter made;
    pthread_atfork(&SaveFileWriter::BeforeFork, &SaveFileWriter::AfterForkInParent, &SaveFileWriter::AfterForkInChild);
    return &made;
  }();
  return writer;
}

// A copy of the process made by fork() has no writer thread, yet would see
// the thread object joinable and any write under way as still busy: its own
// writes would wait forever. So a fork waits until the writer is idle (it then
// holds no lock, not even the logger's), and the copy starts with a writer of
// its own. What was queued is the parent's to write, not the copy's.
void SaveFileWriter::BeforeFork() {
  SaveFileWriter& w = Get();
  std::unique_lock lock(w.mutex_);
  w.idle_.wait(lock, [&w] { return !w.waiting_ && !w.busy_; });
  lock.release();  // held across the fork, so that no write starts meanwhile
}

void SaveFileWriter::AfterForkInParent() { Get().mutex_.unlock(); }

void SaveFileWriter::AfterForkInChild() {
  // The old members still describe the parent's thread: they are left as
  // they are, never destroyed (that would join a thread that is not here).
  new (&Get()) SaveFileWriter();
}

SaveFileWriter::~SaveFileWriter() {
  {
    std::unique_lock lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SaveFileWriter::Write(std::filesystem::path path, std::string document) {
  Queue({std::move(path), std::move(document)});
}

void SaveFileWriter::Queue(Document document) {
  {
    std::unique_lock lock(mutex_);
    waiting_ = std::move(document);
    waitingNumber_ = ++queued_;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void SaveFileWriter::FollowCommits(bool on) {
  std::optional<Document> release;
  {
    std::unique_lock lock(mutex_);
    followCommits_ = on;
    if (!on) release = std::exchange(held_, std::nullopt);
  }
  wake_.notify_all();  // a sync tried again stops waiting out its pause
  if (release) Queue(std::move(*release));
}

void SaveFileWriter::WriteAfterCommit(std::filesystem::path path, std::string document) {
  {
    std::unique_lock lock(mutex_);
    if (followCommits_) {
      held_.emplace(Document{std::move(path), std::move(document), true});  // a newer one of the same frame replaces it
      return;
    }
  }
  Write(std::move(path), std::move(document));
}

void SaveFileWriter::Committed() {
  std::optional<Document> release;
  {
    std::unique_lock lock(mutex_);
    release = std::exchange(held_, std::nullopt);
  }
  if (release) Queue(std::move(*release));
}

void SaveFileWriter::SyncStoreWith(std::function<bool()> sync) {
  std::unique_lock lock(mutex_);
  sync_ = sync ? std::make_shared<std::function<bool()>>(std::move(sync)) : nullptr;
}

bool SaveFileWriter::Holding() {
  std::unique_lock lock(mutex_);
  return held_.has_value();
}

std::uint64_t SaveFileWriter::Written() {
  std::unique_lock lock(mutex_);
  return written_;
}

std::uint64_t SaveFileWriter::Queued() {
  std::unique_lock lock(mutex_);
  return queued_;
}

void SaveFileWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !busy_; });
}

bool SaveFileWriter::LastFailed() {
  std::unique_lock lock(mutex_);
  return lastFailed_;
}

// Called and left with the lock held. A sync that fails is tried again a
// little later, each wait longer, while commits are followed; once they are
// not (quitting), the document goes after one more try, as a held one does.
bool SaveFileWriter::SyncStore(std::unique_lock<std::mutex>& lock) {
  std::chrono::milliseconds pause{2};
  for (;;) {
    std::shared_ptr<std::function<bool()>> sync = sync_;
    if (!sync) return true;
    lock.unlock();
    const bool synced = (*sync)();
    lock.lock();
    if (synced) return true;
    if (!followCommits_ || stop_) return false;
    wake_.wait_for(lock, pause, [this] { return stop_ || !followCommits_; });
    pause = std::min(pause * 2, std::chrono::milliseconds{200});
  }
}

void SaveFileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stop_; });
    if (!waiting_) return;  // stopping with nothing left to write
    Document document = std::move(*waiting_);
    waiting_.reset();
    const std::uint64_t number = waitingNumber_;
    busy_ = true;
    // The store's commit this document waited for is made durable first, so
    // the file is never ahead of what a power cut leaves of the store. A
    // document queued meanwhile waits its turn and its own sync.
    if (document.afterSync) SyncStore(lock);
    lock.unlock();
    const bool failed = !WriteSaveFile(document.path, document.text);
    lock.lock();
    busy_ = false;
    lastFailed_ = failed;
    written_ = number;  // a failed write is logged; nothing waits for a file that cannot be written
    if (!waiting_) idle_.notify_all();
  }
}

}  // namespace kalvette::save
