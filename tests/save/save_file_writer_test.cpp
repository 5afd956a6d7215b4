// The save writer in a process copied by fork(): the playtest runs each game in
// such a copy, after the parent has already written saves of its own.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "save/save_file.h"

namespace kalvette::testing {
namespace {

namespace fs = std::filesystem;

TEST(SaveFileWriterFork, ACopyOfTheProcessWritesAndFlushesItsOwnSaves) {
  const fs::path dir = fs::temp_directory_path() / ("kalvette-writer-" + std::to_string(getpid()));
  fs::create_directories(dir);
  save::SaveFileWriter& writer = save::SaveFileWriter::Get();
  // The parent's writer thread is running when the copy is made.
  writer.Write(dir / "parent.txt", "{\"DataInfo\":[]}");
  writer.Flush();

  const pid_t pid = fork();
  if (pid == 0) {
    alarm(10);  // a writer that waits forever ends the copy on a signal
    save::SaveFileWriter& copy = save::SaveFileWriter::Get();
    copy.Write(dir / "child.txt", "{\"DataInfo\":[]}");
    copy.Flush();
    _exit(fs::exists(dir / "child.txt") && !copy.LastFailed() ? 0 : 1);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status)) << "the copy's flush never returned (signal " << WTERMSIG(status) << ")";
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
  // The parent's writer still works after the fork.
  writer.Write(dir / "after.txt", "{\"DataInfo\":[]}");
  writer.Flush();
  EXPECT_TRUE(fs::exists(dir / "after.txt"));
  fs::remove_all(dir);
}

// While the store commits once a frame, a frame's document waits for that
// commit: the file is never ahead of the store. A newer document of the same
// frame replaces the held one; turning the following off lets it go.
TEST(SaveFileWriterCommits, ADocumentWaitsForItsFramesCommit) {
  const fs::path dir = fs::temp_directory_path() / ("kalvette-commit-" + std::to_string(getpid()));
  fs::create_directories(dir);
  save::SaveFileWriter& writer = save::SaveFileWriter::Get();
  writer.FollowCommits(true);
  writer.WriteAfterCommit(dir / "a.txt", "{\"DataInfo\":[1]}");
  writer.WriteAfterCommit(dir / "a.txt", "{\"DataInfo\":[2]}");
  writer.Flush();
  EXPECT_FALSE(fs::exists(dir / "a.txt")) << "written before the commit";
  const std::uint64_t before = writer.Queued();
  writer.Committed();
  writer.Flush();
  EXPECT_EQ(save::ReadSaveFile(dir / "a.txt"), "{\"DataInfo\":[2]}");
  EXPECT_EQ(writer.Queued(), before + 1) << "one document for the frame";
  EXPECT_GE(writer.Written(), writer.Queued());

  writer.WriteAfterCommit(dir / "b.txt", "{\"DataInfo\":[]}");
  writer.FollowCommits(false);
  writer.Flush();
  EXPECT_TRUE(fs::exists(dir / "b.txt")) << "a held document goes when commits are no longer followed";
  writer.WriteAfterCommit(dir / "c.txt", "{\"DataInfo\":[]}");
  writer.Flush();
  EXPECT_TRUE(fs::exists(dir / "c.txt"));
  fs::remove_all(dir);
}

// The store's sync runs on the writer's thread, never in the frame that
// committed: the document waits while it fails, goes once it succeeds, and
// quitting lets a waiting one go after one more try, as a held one goes.
TEST(SaveFileWriterCommits, ADocumentWaitsOffTheFrameForTheStoresSync) {
  const fs::path dir = fs::temp_directory_path() / ("kalvette-sync-" + std::to_string(getpid()));
  fs::create_directories(dir);
  save::SaveFileWriter& writer = save::SaveFileWriter::Get();
  std::atomic<int> calls = 0, failuresLeft = 3;
  std::atomic<bool> onTheFramesThread = false;
  const std::thread::id frames = std::this_thread::get_id();
  writer.SyncStoreWith([&] {
    if (std::this_thread::get_id() == frames) onTheFramesThread = true;
    ++calls;
    return failuresLeft-- <= 0;
  });
  writer.FollowCommits(true);
  writer.WriteAfterCommit(dir / "a.txt", "{\"DataInfo\":[1]}");
  writer.Committed();
  writer.Flush();
  EXPECT_FALSE(onTheFramesThread) << "the frame waited for the disk";
  EXPECT_EQ(calls, 4) << "three failed syncs, then one that made the commit durable";
  EXPECT_EQ(save::ReadSaveFile(dir / "a.txt"), "{\"DataInfo\":[1]}");

  failuresLeft = 1'000'000;  // a disk that never syncs
  writer.WriteAfterCommit(dir / "b.txt", "{\"DataInfo\":[2]}");
  writer.Committed();
  while (calls < 6) std::this_thread::yield();
  EXPECT_FALSE(fs::exists(dir / "b.txt")) << "written ahead of the store";
  writer.FollowCommits(false);
  writer.Flush();
  EXPECT_EQ(save::ReadSaveFile(dir / "b.txt"), "{\"DataInfo\":[2]}");
  writer.SyncStoreWith(nullptr);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kalvette::testing
