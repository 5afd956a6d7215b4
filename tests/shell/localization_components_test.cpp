// Labels filled from the table in the chosen language, and the pieces that
// follow a change of language.
#include <gtest/gtest.h>

#include "localization_fixture.h"
#include "platform/scene.h"
#include "platform/ui_label.h"
#include "shell/arabic_object_changer.h"
#include "shell/text_language_store.h"
#include "shell/ui_localize.h"
#include "shell/ui_localize_buttons.h"
#include "shell/ui_localize_script.h"

namespace kalvette {
namespace {

using platform::UiAlign;
using platform::UiTextDirection;

// The stars row holds both a digit and a {0} place, so a test can tell whether a digit change
// leaves the place alone.
constexpr std::string_view kTable =
    "KEY|English|French|Arabic|Japanese|Chinese|Hindi\n"
    "play|Play|Jouer|العب|プレイ|开始|खेलें\n"
    "stars|5 stars {0}|5 étoiles {0}|5 نجوم {0}|星5 {0}|5星 {0}|5 तारे {0}\n";

class UiLocalizeTest : public LocalizedSceneTest {
 protected:
  void SetUp() override {
    LocalizedSceneTest::SetUp();
    // The loader that the base SetUp installs looks in this map at each request, so filling it
    // afterwards is early enough, as long as no text has been asked for yet.
    resources["LocalizedData"] = std::string(kTable);
  }
  // A label with a text component under a parent node.
  UiLocalize& Label(platform::Scene& s, platform::Node& parent, const std::string& key, UiAlign align,
                    bool follow = false) {
    // The alignment is part of the name, so the same key can appear under one parent with two
    // alignments without two nodes sharing a name.
    platform::Node& n = s.CreateNode(key + "_" + std::to_string(static_cast<int>(align)), &parent);
    // This alignment is the authored one. Right-to-left languages change it and a later switch to
    // English has to bring it back.
    n.AddComponent<platform::UiLabel>().style.alignment = align;
    UiLocalize& text = n.AddComponent<UiLocalize>();
    text.key = key;
    text.LocalizeOnChangeLang = follow;
    return text;
  }
  // Dereferences without a check, so pass only texts made by Label, which puts both components on
  // one node.
  static platform::UiLabel& LabelOf(UiLocalize& t) { return *t.node().GetComponent<platform::UiLabel>(); }
};

TEST_F(UiLocalizeTest, ArabicReadsRightToLeftAndEnglishRestoresTheAuthoredLook) {
  // Chosen before the scene loads, so the very first fill is already Arabic and no frame has to
  // run before the checks.
  TextLanguageStore::Choose("Arabic");
  UiLocalize *left = nullptr, *centred = nullptr;
  LoadScene("s", [&](platform::Scene& s) {
    platform::Node& panel = s.CreateNode("Panel");
    left = &Label(s, panel, "stars", UiAlign::kLeft, true);
    centred = &Label(s, panel, "play", UiAlign::kCenter);
  });
  EXPECT_EQ(LabelOf(*left).text, "5 نجوم {0}");  // a plain fill keeps the digits
  // Only a side alignment is mirrored: left becomes right, while the centred label below stays
  // centred and changes just its direction.
  EXPECT_EQ(LabelOf(*left).style.alignment, UiAlign::kRight);
  EXPECT_EQ(LabelOf(*left).style.direction, UiTextDirection::kRightToLeft);
  EXPECT_EQ(LabelOf(*centred).style.alignment, UiAlign::kCenter);
  EXPECT_EQ(LabelOf(*centred).style.direction, UiTextDirection::kRightToLeft);

  // The stored choice and the table's language are separate states, so the test changes both, then
  // runs a frame before it looks at the labels.
  TextLanguageStore::Choose("English");
  Localization::SetLanguage("English");
  Frames(1);
  EXPECT_EQ(LabelOf(*left).text, "5 stars {0}");
  EXPECT_EQ(LabelOf(*left).style.alignment, UiAlign::kLeft);
  EXPECT_EQ(LabelOf(*left).style.direction, UiTextDirection::kAuto);
  EXPECT_EQ(LabelOf(*centred).text, "العب");  // not following: changes only when shown again

  TextLanguageStore::Choose("Arabic");
  Localization::SetLanguage("Arabic");
  Frames(1);
  // U+0665 is the Eastern five. The 0 inside {0} must stay Western, or a later replacement of
  // "{0}" would no longer find its place.
  EXPECT_EQ(LabelOf(*left).text, "\u0665 نجوم {0}");  // followed: Eastern digits, places kept
  EXPECT_EQ(left->PrevLang(), "Arabic");
}

// A hidden panel keeps its old texts even when asked to refill. The new language arrives when the
// panel is shown, so code that changes the language needn't reach into hidden panels.
TEST_F(UiLocalizeTest, CheckLocalizationWaitsForAnActiveParent) {
  TextLanguageStore::Choose("French");
  UiLocalize* text = nullptr;
  platform::Node* panel = nullptr;
  LoadScene("s", [&](platform::Scene& s) {
    panel = &s.CreateNode("Panel");
    text = &Label(s, *panel, "play", UiAlign::kCenter);
  });
  EXPECT_EQ(LabelOf(*text).text, "Jouer");
  // French leaves the style's language empty, while Japanese sets "ja" below, so a refill has to
  // update the style together with the text.
  EXPECT_EQ(LabelOf(*text).style.language, "");

  TextLanguageStore::Choose("Japanese");
  panel->SetActive(false);
  // Called directly while the parent is inactive: the label must still read Jouer, although
  // Japanese is already stored.
  text->CheckLocalization();
  EXPECT_EQ(LabelOf(*text).text, "Jouer");
  panel->SetActive(true);  // showing it again fills it
  EXPECT_EQ(LabelOf(*text).text, "プレイ");
  EXPECT_EQ(LabelOf(*text).style.language, "ja");
}

TEST_F(UiLocalizeTest, FlagButtonsStoreTheChoiceAndRefillTheLabelsBelow) {
  UiLocalize* text = nullptr;
  Buttons* buttons = nullptr;
  LoadScene("s", [&](platform::Scene& s) {
    platform::Node& panel = s.CreateNode("Flags");
    buttons = &panel.AddComponent<Buttons>();
    text = &Label(s, panel, "play", UiAlign::kCenter);
  });
  Frames(1);
  // An empty store reads as "Chinese" in the LocalizationTest cases, so the English found here was
  // put there while the scene ran, not taken from that default.
  EXPECT_EQ(TextLanguageStore::Chosen(), "English");  // it starts in English
  EXPECT_EQ(LabelOf(*text).text, "Play");
  // No frame runs between the call and the checks, so OnFrench has to store the choice and refill
  // the labels below it before it returns.
  buttons->OnFrench();
  EXPECT_EQ(TextLanguageStore::Chosen(), "French");
  EXPECT_EQ(LabelOf(*text).text, "Jouer");
}

TEST_F(UiLocalizeTest, MirroredPicturesFollowTheChoiceEvenWhileShown) {
  TextLanguageStore::Choose("Arabic");
  platform::Node* arrow = nullptr;
  LoadScene("s", [&](platform::Scene& s) {
    arrow = &s.CreateNode("Arrow");
    // A width of 2 instead of 1 shows that mirroring flips the sign of the authored scale and
    // keeps its size: 2 becomes -2, not -1.
    arrow->SetLocalScale({2, 1, 1});
    arrow->AddComponent<ObjectChangerForArabic>();
  });
  EXPECT_FLOAT_EQ(arrow->LocalScale().x, -2);
  TextLanguageStore::Choose("English");
  // The picture stays shown during the switch, so the change is picked up in a frame, without a
  // hide and show.
  Frames(1);
  EXPECT_FLOAT_EQ(arrow->LocalScale().x, 2);
  arrow->SetActive(false);
  arrow->SetActive(true);
  EXPECT_FLOAT_EQ(arrow->LocalScale().x, 2);  // shown again in English: not mirrored
  TextLanguageStore::Choose("Arabic");
  Frames(1);
  // Hiding has to undo the mirroring. If -2 were left behind and taken as the authored scale, the
  // next showing in Arabic would flip it back to 2.
  arrow->SetActive(false);  // hidden: back as authored
  EXPECT_FLOAT_EQ(arrow->LocalScale().x, 2);
}

TEST_F(UiLocalizeTest, SignInIconsMakeRoomForTheLabel) {
  struct Case {
    const char* language;
    int characters;
    float x;
  };
  const Case cases[] = {{"Japanese", 10, -17.4f}, {"Chinese", 30, -76.4f}, {"French", 6, -45.4f}};
  for (const Case& c : cases) {
    ScriptLocalize* panel = nullptr;
    // The language also serves as the scene name, so each case builds its own panel and no icon
    // position carries over from the case before.
    LoadScene(c.language, [&](platform::Scene& s) {
      platform::Node& root = s.CreateNode("Settings");
      panel = &root.AddComponent<ScriptLocalize>();
      // The label and icon are wired by hand here, and both must be set before
      // CorrectImagePositions is called.
      panel->fblogin = s.CreateNode("Login", &root).AddComponent<platform::UiLabel>();
      panel->fbImage = &s.CreateNode("Icon", &root);
    });
    Localization::SetLanguage(c.language);
    std::string label;
    // 字 takes three bytes in UTF-8, so the Japanese label of 10 characters is 30 bytes long. The
    // cases count characters, not bytes.
    for (int i = 0; i < c.characters; ++i) label += "字";
    // Written after the scene load and the language change, so that nothing either of them puts in
    // the label can alter the length being tested.
    panel->fblogin->text = label;
    panel->CorrectImagePositions();
    EXPECT_NEAR(panel->fbImage->LocalPosition().x, c.x, 1e-4) << c.language;
    // The test gives the icon no position of its own, so the y of 1 comes from the component and
    // is the same for every language here.
    EXPECT_FLOAT_EQ(panel->fbImage->LocalPosition().y, 1) << c.language;
  }
}

}  // namespace
}  // namespace kalvette
