#pragma once
// A counting window: the first count opens it and schedules a report after a
// delay; every count while it is open adds one. The report reads the counter
// and usually sets it back to 0. Windows start every level closed: a report
// still pending from the last level is dropped and the counter cleared, or a
// counter left above 0 would never open its window again.

#include <functional>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace kalvette {

class TimedWindow {
 public:
  TimedWindow(int& counter, double delay, std::function<void()> report)
      : counter_(&counter), delay_(delay), report_(std::move(report)) {}

  // Adds one; the first count of a closed window schedules the report on owner.
  void Count(platform::Component& owner);
  // Drops a pending report and clears the counter.
  void Close();
  bool Open() const;

 private:
  static platform::Routine ReportAfter(TimedWindow* window, double delay);

  int* counter_;
  double delay_;
  std::function<void()> report_;
  platform::Ref<platform::Component> owner_;
  platform::RoutineId pending_{};
};

}  // namespace kalvette
