/*
 * Takes one text field through two edits, from the tap that starts each to the submit or outside
 * tap that ends it. Text and keys are fed to TextInput and reach the field in the frame that
 * follows, and the test then compares the field, its two labels and the recorded callbacks.
 */
#include <gtest/gtest.h>

#include "platform/ui_image.h"
#include "platform/ui_input_field.h"
#include "platform/ui_label.h"
#include "platform/ui_text_input.h"
#include "ui_fixture.h"

using namespace platform;

TEST_F(UiTest, InputFieldTakesTypingWhileEditedByWholeCharacters) {
  UiInputField* field = nullptr;
  UiLabel *text = nullptr, *hint = nullptr;
  std::vector<std::string> changes, ends;
  LoadScene("Name", [&](Scene& s) {
    UiCanvas& canvas = MakeCanvas(s, "Canvas");
    Node& n = MakeRect(canvas.node(), "Name", {0.5f, 0.5f}, {0, 0}, {300, 60}).node();
    n.AddComponent<UiImage>();
    field = &n.AddComponent<UiInputField>();
    auto label = [&](const char* name) -> UiLabel& {
      Node& l = s.CreateNode(name, &n);
      l.AddComponent<UiRect>().Stretch(10, 0, 10, 0);
      return l.AddComponent<UiLabel>();
    };
    text = &label("Text");
    hint = &label("Hint");
    hint->text = "Your name";
    field->textLabel = text;
    field->placeholder = hint;
    field->characterLimit = 5;
    field->onValueChanged.Add(*field, [&](const std::string& v) { changes.push_back(v); });
    field->onEndEdit.Add(*field, [&](const std::string& v) { ends.push_back(v); });
  });
  // The frame is part of typing: the field is read only after it has had a chance to take the fed
  // text.
  auto type = [&](std::string_view typed) {
    TextInput::FeedText(typed);
    Frames(1);
  };
  auto key = [&](TextKey k) {
    TextInput::FeedKey(k);
    Frames(1);
  };
  Frames(1);
  EXPECT_TRUE(hint->Enabled());
  type("ignored");  // nobody is editing
  EXPECT_EQ(field->Text(), "");

  Tap({640, 360});
  ASSERT_TRUE(field->Editing());
  EXPECT_TRUE(TextInput::Wanted());
  type("Zo\xc3\xab");  // "Zoë"
  EXPECT_EQ(text->text, "Zo\xc3\xab");
  EXPECT_FALSE(hint->Enabled());
  key(TextKey::kBackspace);  // takes the whole ë, not half of it
  EXPECT_EQ(field->Text(), "Zo");
  // The literal is split because a hex escape swallows every hex digit after it; joined, \x01
  // would run on into the a, and \xff into the b.
  type(
      "\x01"
      "a\xff"
      "b");  // a control character and a broken byte are dropped
  EXPECT_EQ(field->Text(), "Zoab");
  // Four characters are in already, so only the c still fits.
  type("cdef");  // five characters at most
  EXPECT_EQ(field->Text(), "Zoabc");
  // The caret goes from the end to between a and b. Backspace removes the a, and the ä goes in at
  // the same place. The result is six bytes but five characters, so the limit allows it.
  key(TextKey::kLeft);
  key(TextKey::kLeft);
  key(TextKey::kBackspace);
  type("\xc3\xa4");
  EXPECT_EQ(field->Text(),
            "Zo\xc3\xa4"
            "bc");
  key(TextKey::kSubmit);
  EXPECT_FALSE(field->Editing());
  EXPECT_FALSE(TextInput::Wanted());
  EXPECT_EQ(ends, (std::vector<std::string>{"Zo\xc3\xa4"
                                            "bc"}));
  // One change each for Zoë, the backspace, ab, c, the second backspace and ä. The text typed
  // before editing and the submit add none.
  EXPECT_EQ(changes.size(), 6u);

  Tap({640, 360});
  EXPECT_TRUE(field->Editing());
  Tap({100, 100});  // a touch elsewhere ends the editing
  EXPECT_FALSE(field->Editing());
  // An edit that changed nothing still reports its end.
  EXPECT_EQ(ends.size(), 2u);
}
