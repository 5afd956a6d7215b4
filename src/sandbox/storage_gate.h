#pragma once
// Holds the file storage's readers while its files are being written aside,
// so that a request made meanwhile gets the finished file, never a missing
// or half-written one. Open unless someone is filling the storage.

#include <condition_variable>
#include <mutex>

namespace sandbox {

class StorageGate {
 public:
  void Close() {
    std::lock_guard hold(lock_);
    open_ = false;
  }
  void Open() {
    {
      std::lock_guard hold(lock_);
      open_ = true;
    }
    opened_.notify_all();
  }
  void Wait() {
    std::unique_lock hold(lock_);
    ++waiting_;
    opened_.wait(hold, [this] { return open_; });
    --waiting_;
  }
  // How many readers it holds now.
  int Waiting() {
    std::lock_guard hold(lock_);
    return waiting_;
  }

 private:
  std::mutex lock_;
  std::condition_variable opened_;
  bool open_ = true;
  int waiting_ = 0;
};

}  // namespace sandbox
