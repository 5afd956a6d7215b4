#pragma once
// Fills the label on its node from one text key, in the chosen language,
// whenever the node becomes active; screens call CheckLocalization after the
// player picks another language. With LocalizeOnChangeLang set it also
// follows a change of the chosen language on its own, within a frame.

#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui_label.h"

namespace kalvette {

class UiLocalize : public platform::Component {
 public:
  // The text key, or with formatNLocalize a composite value ("12:key,:").
  std::string key;
  bool formatNLocalize = false;
  // Read when the component first updates: without it, no frame is spent here.
  bool LocalizeOnChangeLang = false;

  void Display();
  // Display, when the node's parent is active (a root node: when it is).
  void CheckLocalization();

  const std::string& PrevLang() const { return prevLang; }

  void OnEnable() override;
  void Update() override;

 private:
  std::string Text() const;

  platform::Ref<platform::UiLabel> resultText;
  std::string prevLang;  // the chosen language the label was last filled for
};

}  // namespace kalvette
