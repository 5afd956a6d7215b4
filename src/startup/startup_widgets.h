#pragma once
// Small pieces the start-up screens share: a label that follows the chosen
// language by its text key, a button bound to a handler of the screen's
// controller, and a spinner that turns while shown.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_label.h"
#include "shell/widgets/kit.h"

namespace kalvette::startup_view {

// A label filled from a text key, refilled when the language changes.
platform::UiLabel& KeyedLabel(platform::Node& node, std::string name, std::string key, kit::TextRole role,
                              kit::Insets insets = {}, bool overPicture = false);
// Gives a label a text key.
void KeyLabel(platform::UiLabel& label, std::string key);
// Gives a kit button's label a text key.
void KeyButton(const kit::Button& button, std::string key);
// Lets a button's words take two close lines: the policy documents keep their
// full names, which run long in some languages.
void TwoLines(const kit::Button& button);
// Calls f when the button is clicked, for as long as owner lives.
void OnClick(const kit::Button& button, const platform::Object& owner, std::function<void()> f);

// A picture that turns about its centre while shown, standing at a point of its parent.
platform::Node& AddSpinner(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 centre, float side);

// Turns its node clockwise about the screen's axis each frame while shown.
class Spinner : public platform::Component {
 public:
  float degreesPerFrame = 2;
  void Update() override { node().SetLocalEulerZ(node().LocalEulerZ() - degreesPerFrame); }
};

}  // namespace kalvette::startup_view
