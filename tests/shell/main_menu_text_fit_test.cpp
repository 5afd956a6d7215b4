// The title screen's texts fit in the longest of the game's languages.

#include <gtest/gtest.h>

#include "main_menu_fixture.h"
#include "platform/ui_label.h"
#include "shell/localization_languages.h"
#include "shell/main_menu_links.h"
#include "shell/text_language_store.h"
#include "shell/ui_localize.h"

using namespace kalvette;

namespace {

// The texts are written out here and put straight into the labels, so this test needs no change of
// language and does not depend on the translation tables.
struct Case {
  const char* node;  // the label's node
  const char* german;
  const char* russian;
};

const Case kCases[] = {
    {"PlayButton/Label", "Spielen", "Играть"},
    {"nextRewardText/Text", "Nächste Belohnung", "Следующая награда"},
    {"tiptxt", "Du hängst in einem Level fest? Verbessere deine Küche und versuch es noch mal.",
     "Не получается пройти уровень? Улучшите кухню и попробуйте снова."},
    {"popupText", "Nicht genug Edelsteine!", "Недостаточно кристаллов!"},
    {"notificationTitleText", "Hoppla!", "Упс!"},
    {"notificationText", "Anmeldung fehlgeschlagen. Prüfe deine Internetverbindung und versuche es erneut.",
     "Не удалось войти. Проверьте подключение к интернету и попробуйте ещё раз."},
    {"PlayerLevelUpScreen/Window/Header/Title", "Levelaufstieg!", "Новый уровень!"},
    {"NewCityUnlockLevelUpScreen/Window/Header/Title", "Neue Straße freigeschaltet!", "Открыта новая улица!"},
    {"playerLevelTextCityUnlock", "Du hast Level 10 erreicht! Die Tex-Mex-Straße ist jetzt verfügbar.",
     "Вы достигли уровня 10! Улица Tex-Mex теперь доступна."},
    {"PlayerLevelUpScreen/Window/Content/CollectButton/Label", "Einsammeln", "Забрать"},
    {"AssetDownloadingScreen/Panel/Header/Title", "Lädt", "Загрузка"},
    {"assetDownloadingScreenNoInternet/Text", "Verbinde dich mit dem Internet, um die neuen Inhalte zu laden.",
     "Подключитесь к интернету, чтобы загрузить новый контент."},
};

// Finds a label by the end of its node's path, hidden nodes included, and returns null if there is
// none. A longer tail tells apart nodes of the same name, such as the Header/Title of the two
// level-up screens.
platform::UiLabel* LabelAt(const char* path) {
  platform::UiLabel* found = nullptr;
  platform::ForEachNode(
      [&](platform::Node& n) {
        std::string p = n.Path();
        // The leading slash makes the match begin at a whole node name: "tiptxt" matches a path
        // ending in "/tiptxt" but not one ending in "/oldtiptxt".
        std::string tail = std::string("/") + path;
        if (p.size() >= tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0) {
          found = n.GetComponent<platform::UiLabel>();
        }
        // The walk goes on while this is true, so it stops at the first label. A node whose path
        // matches but which carries no label leaves found null, and the search continues.
        return found == nullptr;
      },
      /*includeInactive=*/true);
  return found;
}

}  // namespace

TEST_F(MainMenuTest, TheTitleScreensLabelsFitGermanAndRussian) {
  // Everything shown at once, as each would be in its turn.
  for (platform::Node* n : {title->textPopUp.Get(), title->notificationPopUp.Get(), title->playerLevelUpScreen.Get(),
                            title->newCityUnlockLevelUpScreen.Get(), title->assetDownloadingScreen.Get(),
                            title->assetDownloadingScreenNoInternet.Get()}) {
    kit::ShowWithParent(*n, true);
  }
  for (const Case& c : kCases) {
    platform::UiLabel* label = LabelAt(c.node);
    ASSERT_NE(label, nullptr) << c.node;
    for (const char* text : {c.german, c.russian}) {
      label->text = text;
      // The new text is measured after a frame has run, so that the results belong to it and not
      // to the text before.
      Frames(1);
      EXPECT_FALSE(label->Clipped()) << c.node << ": \"" << text << "\"";
      // Fitting is not enough: a label may shrink its text until nothing is cut off, so the size
      // it ended up with must also stay readable.
      EXPECT_GE(label->UsedSize(), kit::kMinTextSize) << c.node << ": \"" << text << "\"";
    }
  }
}

// The same for the real texts: every label filled from a key, every tip and
// every canned notice, in each of the thirteen languages.
TEST_F(MainMenuTest, EveryTextOfTheTitleScreenFitsInAllThirteenLanguages) {
  for (platform::Node* n : {title->textPopUp.Get(), title->notificationPopUp.Get(), title->playerLevelUpScreen.Get(),
                            title->newCityUnlockLevelUpScreen.Get(), title->assetDownloadingScreen.Get(),
                            title->assetDownloadingScreenNoInternet.Get()}) {
    kit::ShowWithParent(*n, true);
  }
  // The play button waits for the city map, but its text must fit already.
  platform::FindNode("MainMenuScreen")->FindDeep("PlayButton")->SetActive(true);
  // Missing glyphs are counted as well, because a text in a script the font lacks can fit its
  // label and still not be readable.
  auto expectFits = [](platform::UiLabel& label, std::string_view language) {
    EXPECT_FALSE(label.Clipped()) << language << ", " << label.node().Path() << ": \"" << label.text << "\"";
    EXPECT_EQ(label.MissingGlyphs(), 0) << language << ", " << label.node().Path();
  };
  for (std::string_view language : kLanguageNames) {
    TextLanguageStore::Choose(language);
    std::vector<UiLocalize*> keyed = platform::FindObjectsOfType<UiLocalize>();
    // Guards the loops below, which would pass without checking anything if no keyed label were
    // found.
    ASSERT_GE(keyed.size(), 12u) << "every keyed label of the title screen is shown";
    // Each label is told to read its text again in the language just chosen; the one frame after
    // the loop then serves them all.
    for (UiLocalize* k : keyed) k->Display();
    Frames(1);
    for (UiLocalize* k : keyed) expectFits(*k->node().GetComponent<platform::UiLabel>(), language);
    // The tip keys count from 1, so the last one is TipCount itself: with 3 tips, tip1 to tip3.
    for (int tip = 1; tip <= TitleLinks::TipCount(); ++tip) {
      // Goes through the title's own way of putting up a text and not a plain assignment, so the
      // tip is measured as the player would see it.
      TitleLinks::Present(*title->tiptxt, TitleLinks::Localize("tip" + std::to_string(tip)));
      Frames(1);
      expectFits(*title->tiptxt, language);
    }
    // The four notices share one title label and one text label, so each has to be measured before
    // the next overwrites it.
    for (auto show : {&MainMenuState::ShowNoInternetPopup, &MainMenuState::ShowNoInternetPopupGplay,
                      &MainMenuState::ShowServerIssuePopUp, &MainMenuState::ShowIAPServerIssuePopUp}) {
      (title->*show)();
      Frames(1);
      expectFits(*title->notificationTitleText, language);
      expectFits(*title->notificationText, language);
    }
    // Both shortage messages use the text popup's single label, shown together with OK button 0 as
    // it takes up room in the same window.
    for (const char* key : {"notEnoughCoins", "notEnoughGems"}) {
      title->DisplayTextPopUp(true, TitleLinks::Localize(key), true, 0);
      Frames(1);
      expectFits(*title->popupText, language);
    }
  }
}
