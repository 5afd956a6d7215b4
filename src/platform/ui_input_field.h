#pragma once
// A field the player types into (a name, a code). A click starts editing;
// typing arrives through the TextInput feed; the submit key (single line) or
// a touch elsewhere ends it. Its label shows the text, the placeholder shows
// while the text is empty, and the field itself draws the blinking caret.

#include <string>

#include "platform/event.h"
#include "platform/ui_graphic.h"
#include "platform/ui_label.h"
#include "platform/ui_pointer_events.h"
#include "platform/ui_text_edit.h"

namespace platform {

class UiInputField : public UiGraphic, public UiPressHandler {
 public:
  UiInputField() { raycastTarget = false; }

  Ref<UiLabel> textLabel;
  Ref<UiLabel> placeholder;
  bool interactable = true;
  int characterLimit = 0;  // characters, 0: none
  bool multiLine = false;
  Color caretColor = Color::Hex(0x4a2a1c);
  float caretWidth = 3;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Text() const { return edit_.text; }
  // Sets the text (cleaned and limited); raises onValueChanged when it changed.
  void SetText(std::string_view text);
  std::size_t Caret() const { return edit_.caret; }
  bool Editing() const { return editing_; }
  void BeginEditing();
  void EndEditing();

  void OnPointerClick(const UiPointerEvent& e) override;
  void Start() override { ShowText(); }
  void Update() override;
  void OnDisable() override;
  void DrawUi(UiDraw& draw) override;

 private:
  void ShowText();
  bool TouchedElsewhere() const;

  UiTextEdit edit_;
  bool editing_ = false;
  double editingSince_ = 0;
};

}  // namespace platform
