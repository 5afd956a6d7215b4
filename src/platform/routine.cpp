/*
 * Passes control between nested coroutine frames and records what a suspended one waits for. The
 * frames of one routine share a RoutineTask, whose current names the frame to resume. Awaiting a
 * routine moves current down to the child, and the child's end moves it back to the parent or
 * marks the task finished.
 */
#include "platform/routine.h"

#include "platform/component.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/world.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.task = awaiting.promise().task;
  child.parent = awaiting;
  if (child.task) child.task->current = handle_;
  return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  RoutineTask* task = p.task;
  // A child that threw has already set finished, so its parent is not resumed.
  if (p.parent && task && !task->finished) {
    task->current = p.parent;
    return p.parent;
  }
  if (task) task->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  const Component* owner = task ? static_cast<const Component*>(registry::Find(task->owner)) : nullptr;
  try {
    throw;
  } catch (const std::exception& e) {
    World::ReportException(owner, "routine", e.what());
  } catch (...) {
    World::ReportException(owner, "routine", "unknown exception");
  }
  // The whole routine ends, nested frames included.
  if (task) task->finished = true;
}

void Wait::await_suspend(Routine::Handle h) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  World& world = World::Get();
  FrameClock& clock = world.Clock();
  task->current = h;
  task->kind = kind;
  task->sinceFrame = clock.frame;
  task->condition = std::move(condition);
  // The deadline is fixed when the wait starts: Seconds(2.5) at time 10 gives 12.5.
  if (kind == WaitKind::kScaled) task->until = clock.time + seconds;
  if (kind == WaitKind::kRealtime) task->until = clock.realtime + seconds;
  // Queued last, once the task holds this wait's frame and kind.
  if (kind == WaitKind::kEndOfFrame) world.QueueEndOfFrame(*task);
}

}  // namespace platform
