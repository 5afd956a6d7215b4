#pragma once
// The wall clock, injected so that days, streaks and timed offers can be tested
// and played at any date. Now() is UTC; UtcOffset() is the player's time zone
// (local time = Now() + UtcOffset()).

#include "platform/dates.h"

namespace platform {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual DateTime Now() const = 0;
  virtual TimeSpan UtcOffset() const = 0;
  DateTime LocalNow() const { return Now() + UtcOffset(); }
};

// The device's clock and time zone; the zone may be overridden.
class SystemClock : public WallClock {
 public:
  SystemClock() = default;
  explicit SystemClock(TimeSpan fixedOffset) : fixedOffset_(fixedOffset), hasFixedOffset_(true) {}
  DateTime Now() const override;
  TimeSpan UtcOffset() const override;

 private:
  TimeSpan fixedOffset_;
  bool hasFixedOffset_ = false;
};

// A clock that moves only when told to: tests and playtests (`--now`).
class FixedClock : public WallClock {
 public:
  explicit FixedClock(DateTime now, TimeSpan utcOffset = {}) : now_(now), offset_(utcOffset) {}
  DateTime Now() const override { return now_; }
  TimeSpan UtcOffset() const override { return offset_; }
  void Set(DateTime now) { now_ = now; }
  void Advance(TimeSpan span) { now_ += span; }
  void SetUtcOffset(TimeSpan offset) { offset_ = offset; }

 private:
  DateTime now_;
  TimeSpan offset_;
};

}  // namespace platform
