#pragma once
// A countdown: a clock icon and the time left, counted down in real time (it
// goes on while a level is paused). Under an hour it reads mm:ss, under a day
// hh:mm:ss, beyond that days and hours ("2d 5h").

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/ui_label.h"

namespace kalvette::kit {

std::string FormatCountdown(std::int64_t seconds);

class Countdown : public platform::Component {
 public:
  platform::Ref<platform::UiLabel> label;
  platform::Event<> onFinished;  // once, when it reaches 0

  void SetRemaining(double seconds);
  double Remaining() const;
  void Update() override;

 private:
  double endsAt_ = 0;
  bool running_ = false;
};

struct CountdownWidget {
  platform::Node& node;
  platform::UiLabel& label;
  Countdown& countdown;
};

CountdownWidget AddCountdown(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size = {200, 56});

}  // namespace kalvette::kit
