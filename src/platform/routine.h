#pragma once
// Routines: C++20 coroutines owned by a component. A routine runs to its first
// wait inside the call that starts it, then resumes on later frames:
//
//   Routine Oven::Bake() {
//     co_await Seconds(bakeTime);       // scaled time; stands still at time scale 0
//     co_await EndOfFrame();
//     co_await Until([this] { return door->IsOpen(); });
//     co_await OtherRoutine();          // runs nested, resumes here when it ends
//   }
//
// Routines take their arguments by value: a reference parameter would outlive
// what it names once the routine waits.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/object.h"

namespace platform {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> parent;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Awaiting a routine runs it nested in the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended routine waits for.
enum class WaitKind { kNone, kNextFrame, kScaled, kRealtime, kEndOfFrame, kUntil };

struct Wait {
  WaitKind kind = WaitKind::kNone;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// A wait of 0 seconds lasts until the next frame.
inline Wait Seconds(double s) { return Wait{WaitKind::kScaled, s, {}}; }
inline Wait RealSeconds(double s) { return Wait{WaitKind::kRealtime, s, {}}; }
inline Wait NextFrame() { return Wait{WaitKind::kNextFrame, 0, {}}; }
inline Wait EndOfFrame() { return Wait{WaitKind::kEndOfFrame, 0, {}}; }
// Checked once a frame from the next frame on.
inline Wait Until(std::function<bool()> condition) { return Wait{WaitKind::kUntil, 0, std::move(condition)}; }
inline Wait While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}

// Names a started routine so that it can be stopped.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;
};

// One started routine with its nested frames; kept by the scheduler.
struct RoutineTask {
  Routine root;
  std::coroutine_handle<> current;
  platform::Handle owner;
  RoutineId id;
  WaitKind kind = WaitKind::kNone;
  double until = 0;
  std::uint64_t sinceFrame = 0;
  std::function<bool()> condition;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

}  // namespace platform
