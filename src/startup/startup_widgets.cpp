/*
 * Ties labels to text keys and builds the loading spinner. KeyedLabel creates its label and
 * KeyLabel takes an existing one; both store the key in a UiLocalize component and also present
 * the text at once, so the words don't wait for a language change.
 */
#include "startup/startup_widgets.h"

#include "shell/localization.h"
#include "shell/text_presentation.h"
#include "shell/ui_localize.h"

namespace kalvette::startup_view {

platform::UiLabel& KeyedLabel(platform::Node& node, std::string name, std::string key, kit::TextRole role,
                              kit::Insets insets, bool overPicture) {
  platform::UiLabel& label = kit::AddLabel(node, std::move(name), "", role, insets, overPicture);
  auto& localize = label.node().AddComponent<UiLocalize>();
  localize.key = std::move(key);
  localize.LocalizeOnChangeLang = true;
  // Reads the key back from the component, because the parameter has been moved from.
  PresentText(label, Localization::Get(localize.key));
  return label;
}

// Adds a component on each call, so use it once per label and not on one from KeyedLabel.
void KeyLabel(platform::UiLabel& label, std::string key) {
  auto& localize = label.node().AddComponent<UiLocalize>();
  localize.key = std::move(key);
  localize.LocalizeOnChangeLang = true;
  PresentText(label, Localization::Get(localize.key));
}

// A button without a label is left alone.
void KeyButton(const kit::Button& button, std::string key) {
  if (button.label) KeyLabel(*button.label, std::move(key));
}

void TwoLines(const kit::Button& button) {
  if (!button.label) return;
  button.label->style.wrap = true;
  button.label->style.lineSpacing = 0.8f;
}

platform::Node& AddSpinner(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 centre, float side) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), anchor, centre, {side, side});
  rect.pivot = {0.5f, 0.5f};  // it turns about its middle
  kit::AddImage(rect.node(), "LoadingPan");
  // At 4 degrees a frame a full turn takes 90 frames, so its speed follows the frame rate.
  rect.node().AddComponent<Spinner>().degreesPerFrame = 4;
  return rect.node();
}

void OnClick(const kit::Button& button, const platform::Object& owner, std::function<void()> f) {
  button.button.onClick.Add(owner, std::move(f));
}

}  // namespace kalvette::startup_view
