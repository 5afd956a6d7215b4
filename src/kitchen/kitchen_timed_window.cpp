#include "kitchen/kitchen_timed_window.h"

namespace kalvette {

void TimedWindow::Count(platform::Component& owner) {
  if (!Open() && *counter_ == 0) {
    owner_ = platform::Ref<platform::Component>(&owner);
    pending_ = owner.StartRoutine(ReportAfter(this, delay_));
  }
  ++*counter_;
}

void TimedWindow::Close() {
  if (platform::Component* owner = owner_.Get(); owner && pending_) owner->StopRoutine(pending_);
  pending_ = {};
  owner_ = {};
  *counter_ = 0;
}

bool TimedWindow::Open() const { return pending_ && owner_; }

platform::Routine TimedWindow::ReportAfter(TimedWindow* window, double delay) {
  co_await platform::Seconds(delay);
  // The window closes before the report, so a count made by the report itself opens the next one.
  window->pending_ = {};
  window->owner_ = {};
  if (window->report_) window->report_();
}

}  // namespace kalvette
