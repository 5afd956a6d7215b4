#pragma once
// A short figure that pops up on its trigger, holds and goes away again, such
// as the coins a throw into the bin costs. The animator sits on a node whose
// child "Figure" is the figure, hidden until the trigger fires; a second
// trigger while it shows starts it again.

#include <memory>
#include <string>

#include "platform/animator_controller.h"

namespace kalvette::kit {

std::shared_ptr<platform::AnimatorController> PopFigureController(const std::string& name, const std::string& trigger,
                                                                  float seconds);

}  // namespace kalvette::kit
