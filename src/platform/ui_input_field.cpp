/*
 * Runs the editing of a text field and draws its caret. A click opens a session with TextInput,
 * Update feeds the events it takes to the edit buffer, and a submit, a touch elsewhere or
 * disabling the field closes the session. The buffer edit_ holds the text, and ShowText copies it
 * to the label and the placeholder. Listeners hear of a change after the buffer has it.
 */
#include "platform/ui_input_field.h"

#include <cmath>

#include "platform/input.h"
#include "platform/node.h"
#include "platform/pointer.h"
#include "platform/ui_canvas.h"
#include "platform/ui_text_adapter.h"
#include "platform/world.h"

namespace platform {
namespace {

constexpr double kBlinkPeriod = 1.0;  // seconds; the caret shows for the first half

}  // namespace

void UiInputField::SetText(std::string_view text) {
  std::string before = edit_.text;
  // The limits are public fields that may change at any time, so they are copied to the buffer
  // before it is used.
  edit_.characterLimit = characterLimit;
  edit_.multiLine = multiLine;
  edit_.SetText(text);
  ShowText();
  if (edit_.text != before) onValueChanged.Raise(edit_.text);
}

void UiInputField::BeginEditing() {
  if (editing_ || !interactable) return;
  editing_ = true;
  editingSince_ = Time::unscaledTime();
  edit_.caret = edit_.text.size();
  TextInput::Begin(*this);
}

void UiInputField::EndEditing() {
  if (!editing_) return;
  // Cleared before the event is raised, so a listener that ends editing again returns at once and
  // onEndEdit is not raised twice.
  editing_ = false;
  TextInput::End(*this);
  onEndEdit.Raise(edit_.text);
}

void UiInputField::OnPointerClick(const UiPointerEvent& e) { BeginEditing(); }

void UiInputField::OnDisable() { EndEditing(); }

bool UiInputField::TouchedElsewhere() const {
  if (!Input::PointerDown()) return false;
  Node* target = touch::CurrentTarget();
  // A touch on the field or on a node below it, such as its label, keeps the session open; a touch
  // on nothing ends it.
  return !target || (target != &node() && !target->IsChildOf(node()));
}

void UiInputField::Update() {
  if (!editing_) return;
  if (TouchedElsewhere()) {
    EndEditing();
    return;
  }
  edit_.characterLimit = characterLimit;
  edit_.multiLine = multiLine;
  bool changed = false;
  for (const TextInputEvent& e : TextInput::Take(*this)) {
    if (e.key == TextKey::kSubmit && !multiLine) {
      // Typing from the same batch is reported before onEndEdit, so listeners get the change
      // first. Events after the submit are not applied.
      if (changed) onValueChanged.Raise(edit_.text);
      ShowText();
      EndEditing();
      return;
    }
    changed |= edit_.Apply(e);
    editingSince_ = Time::unscaledTime();  // the caret stays visible while typing
  }
  if (changed) {
    ShowText();
    onValueChanged.Raise(edit_.text);
  }
}

void UiInputField::ShowText() {
  if (UiLabel* label = textLabel.Get()) label->text = edit_.text;
  if (UiLabel* hint = placeholder.Get()) hint->SetEnabled(edit_.text.empty());
}

void UiInputField::DrawUi(UiDraw& draw) {
  UiLabel* label = textLabel.Get();
  UiCanvas* canvas = RootCanvasOf(node());
  if (!editing_ || !label || !canvas) return;
  // The time since the last key, modulo one second, hides the caret from 0.5 up to 1.0.
  if (std::fmod(Time::unscaledTime() - editingSince_, kBlinkPeriod) >= kBlinkPeriod / 2) return;
  // The caret stands before the character at the caret, on the label's single line.
  UiFrame frame = FrameOf(label->node());
  const UiTextStyle& style = label->style;
  float size = label->UsedSize();
  glm::vec2 extent = UiMeasureText(edit_.text, style, size, 0);
  // Text that measures no height, as an empty field may, still needs a caret of about one line.
  float lineHeight = extent.y > 0 ? extent.y : size * 1.25f;
  glm::vec2 align = AlignFactor(style.alignment);
  // The text's left edge follows the label's alignment, and the caret's distance within the text
  // is added to it.
  float x = frame.box.min.x + (frame.box.size.x - extent.x) * align.x + UiCaretX(edit_.text, style, size, edit_.caret);
  float top = frame.box.max().y - (frame.box.size.y - lineHeight) * align.y;
  glm::vec2 lo{x - caretWidth / 2, top - lineHeight}, hi{x + caretWidth / 2, top};
  UiDraw caret{draw.list, draw.key, canvas->CanvasToScreen() * frame.toCanvas, frame.box, draw.pixelScale};
  caret.Triangles(nullptr,
                  {{{lo.x, hi.y}, {0, 0}},
                   {{hi.x, hi.y}, {1, 0}},
                   {{hi.x, lo.y}, {1, 1}},
                   {{lo.x, hi.y}, {0, 0}},
                   {{hi.x, lo.y}, {1, 1}},
                   {{lo.x, lo.y}, {0, 1}}},
                  caretColor * Color{1, 1, 1, color.a});
  draw.key = caret.key;
}

}  // namespace platform
