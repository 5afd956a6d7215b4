// Every kit label fits its words in the longest of the game's languages:
// German and Russian run longest. A label may shrink, never below 18 px, and
// never clips.

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui_label.h"
#include "shell/widgets/kit.h"
#include "widgets_fixture.h"

using namespace kalvette;

namespace {

// Builds each kind of kit text in turn with a German and a Russian sample and checks how its label
// was laid out. A row of kCases pairs a function that builds the widget and returns its label with
// the two samples; the single test at the end walks all rows. A new place for text is covered by
// adding a row.
struct Sample {
  const char* german;
  const char* russian;
};

// A place the kit puts text, built with the given text; returns its label.
using Place = std::function<platform::UiLabel&(platform::Node& canvas, const std::string& text)>;

// The name in what serves only the failure messages; place is called once for each sample, each
// time on a new canvas.
struct Case {
  const char* what;
  Place place;
  Sample sample;
};

// The returned references point at labels living on the canvas's nodes, so they hold until the
// test destroys that canvas.
const Case kCases[] = {
    {"a wide button",
     [](platform::Node& c, const std::string& t) -> platform::UiLabel& {
       return *kit::AddButton(c, "B", {.text = t}, kit::at::kCenter, {0, 0}).label;
     },
     {"Erneut versuchen", "Продолжить"}},
    {"a wide button with an icon",
     [](platform::Node& c, const std::string& t) -> platform::UiLabel& {
       return *kit::AddButton(c, "B", {.text = t, .icon = "IconCoin"}, kit::at::kCenter, {0, 0}).label;
     },
     {"Einstellungen", "Настройки"}},
    {"a tab",
     [](platform::Node& c, const std::string& t) -> platform::UiLabel& {
       // Both tabs get the same long text, so the measured one has an equally wordy neighbour.
       return *kit::AddTabs(c, "T", {t, t}, kit::at::kCenter, {0, 0}).labels[0];
     },
     {"Edelsteine", "Кристаллы"}},
    {"a panel's title",
     [](platform::Node& c, const std::string& t) -> platform::UiLabel& {
       return kit::AddPanel(c, "P", t, {420, 300}, kit::at::kCenter, {0, 0}).title;
     },
     {"Nächste Belohnung", "Следующая награда"}},
    {"a popup's title",
     [](platform::Node& c, const std::string& t) -> platform::UiLabel& {
       kit::Popup p = kit::AddPopup(c, "P", {.title = t, .size = {560, 400}});
       // A popup is built hidden, so it is shown here for the frame that lays out its title.
       p.node.SetActive(true);
       return p.title;
     },
     {"Neue Straße freigeschaltet!", "Открыта новая улица!"}},
    {"a popup's message",
     [](platform::Node& c, const std::string& t) -> platform::UiLabel& {
       kit::Popup p = kit::AddPopup(c, "P", {.title = "", .size = {620, 400}});
       p.node.SetActive(true);
       return kit::AddLabel(p.content, "Text", t, kit::TextRole::kBody, {12, 96, 12, 4});
     },
     {"Anmeldung fehlgeschlagen. Prüfe deine Internetverbindung und versuche es erneut.",
      "Не удалось войти. Проверьте подключение к интернету и попробуйте ещё раз."}},
    {"a card's title",
     [](platform::Node& c, const std::string& t) -> platform::UiLabel& {
       return kit::AddCard(c, "C", t, kit::at::kCenter, {0, 0}).title;
     },
     {"Edelsteine", "Кристаллы"}},
    {"a toast",
     [](platform::Node& c, const std::string& t) -> platform::UiLabel& {
       kit::Toast& toast = kit::AddToast(c, "T");
       // A toast gets its words when shown, not when built.
       toast.Show(t);
       return *toast.label;
     },
     {"Nicht genug Edelsteine!", "Недостаточно кристаллов!"}},
    {"a price tag",
     [](platform::Node& c, const std::string& t) -> platform::UiLabel& {
       return kit::AddPriceTag(c, "P", kit::Currency::kCoins, 0, kit::at::kCenter, {0, 0}).amount;
     },
     {"", ""}},  // numbers only: the largest price is tried below
};

}  // namespace

TEST_F(WidgetTest, LabelsFitTheLongestLanguagesWithoutClipping) {
  for (const Case& c : kCases) {
    for (const char* text : {c.sample.german, c.sample.russian}) {
      platform::Node& canvas = Canvas("Canvas");
      platform::UiLabel& label = c.place(canvas, text);
      if (label.text.empty()) label.text = "1250000";
      // The label is measured only after a frame has laid it out with its final text.
      Frames(1);
      EXPECT_FALSE(label.Clipped()) << c.what << ": \"" << label.text << "\"";
      // Not clipping isn't enough: a label could pass that by shrinking until nobody can read it.
      EXPECT_GE(label.UsedSize(), kit::kMinTextSize) << c.what << ": \"" << label.text << "\"";
      // Catches a font lacking letters the samples use, such as ß, ä or the Cyrillic ones.
      EXPECT_EQ(label.MissingGlyphs(), 0) << c.what;
      // Removed at once so the next sample is laid out alone; label must not be used after this.
      platform::DestroyImmediate(canvas);
    }
  }
}
