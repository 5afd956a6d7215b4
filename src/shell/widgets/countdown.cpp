/*
 * Counts down to a stored moment on the real-time clock and writes the time left into a label.
 * SetRemaining fixes that moment and starts the run; Update then works out the rest afresh each
 * frame, so uneven frames add no drift, and stops itself at zero.
 */
#include "shell/widgets/countdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/world.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/nodes.h"

namespace kalvette::kit {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

}  // namespace

std::string FormatCountdown(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // Minutes are dropped here: 190800 s is 2 days and 18000 s, so "2d 5h". One second below a day
  // still reads "23:59:59".
  if (seconds >= kDay) return fmt::format("{}d {}h", seconds / kDay, seconds % kDay / kHour);
  if (seconds >= kHour) return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / 60, seconds % 60);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void Countdown::SetRemaining(double seconds) {
  endsAt_ = platform::Time::realtimeSinceStartup() + seconds;
  running_ = true;
  // The label is right at once, and a time of 0 or less raises onFinished before this returns.
  Update();
}

double Countdown::Remaining() const { return std::max(0.0, endsAt_ - platform::Time::realtimeSinceStartup()); }

void Countdown::Update() {
  if (!running_) return;
  double left = Remaining();
  // A second shows until it has fully passed, so 00:00 appears only at the end.
  if (label) label->text = FormatCountdown(static_cast<std::int64_t>(std::ceil(left)));
  if (left <= 0) {
    // Cleared before the event, so a handler may call SetRemaining to start again without its run
    // being switched off here.
    running_ = false;
    onFinished.Raise();
  }
}

CountdownWidget AddCountdown(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size) {
  platform::UiRect& rect = AddRect(parent, std::move(name), anchor, position, size);
  AddImage(rect.node(), "Toast");
  float icon = size.y - 8;
  AddIcon(rect.node(), "Icon", Icon::kClock, icon, at::kLeft, {6, 0});
  platform::UiLabel& label =
      AddLabel(rect.node(), "Time", FormatCountdown(0), TextRole::kCounter, {icon + 10, 8, 14, 6});
  label.style.evenDigits = true;  // it ticks every second; its digits must not shift
  auto& countdown = rect.node().AddComponent<Countdown>();
  countdown.label = platform::Ref<platform::UiLabel>(&label);
  return {rect.node(), label, countdown};
}

}  // namespace kalvette::kit
