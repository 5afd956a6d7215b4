// The shared popups of the title screen: what they show, that they take the
// touches meant for what is behind, and that their buttons close them.

#include <gtest/gtest.h>

#include "main_menu_fixture.h"
#include "platform/ui_button.h"
#include "shell/main_menu_links.h"
#include "state/analytics_context.h"
#include "state/run_context.h"

using namespace kalvette;

namespace {

// A name that is not found throws, so the test fails with that name in its message and callers can
// use the returned reference unchecked.
platform::Node& Child(const platform::Ref<platform::Node>& n, const char* name) {
  platform::Node* found = n->FindDeep(name);
  if (!found) throw std::runtime_error(std::string("no node ") + name);
  return *found;
}

// Looked up under the title screen, as the button is hidden while the city map is not built.
platform::UiButton& PlayButton() {
  platform::Node* screen = platform::FindNode("MainMenuScreen");
  if (!screen) throw std::runtime_error("no title screen");
  return *Child(platform::Ref<platform::Node>(screen), "PlayButton").GetComponent<platform::UiButton>();
}

}  // namespace

TEST_F(MainMenuTest, TheTextPopupShowsItsTextWithTheAskedButtonAndTakesTheTouches) {
  int plays = 0;
  PlayButton().node().SetActive(true);  // shown here though the map it leads to is not built yet
  PlayButton().onClick.Add(PlayButton(), [&plays] { ++plays; });
  // Set to something first, so that the empty value checked below proves that opening the popup
  // cleared it.
  Global::ctaSource = "store";

  title->DisplayTextPopUp(true, "An offer has ended.", true, 2);
  Frames(30);
  EXPECT_TRUE(title->textPopUp->ActiveInHierarchy());
  EXPECT_EQ(title->popupText->text, "An offer has ended.");
  // The index picks one of three buttons: asked for 2, buttons 0 and 1 must be off, so a button
  // left on from an earlier popup would be caught too.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(title->textPopUpOkButtons[i]->ActiveSelf(), i == 2) << "button " << i;
  EXPECT_EQ(Global::ctaSource, "");
  // The same tap is made twice, under the popup and after it closes. The count going from 0 to 1
  // shows that the listener works and that the popup alone held the first tap back.
  TapOn(PlayButton().node());
  EXPECT_EQ(plays, 0) << "the play button lies under the popup";

  TapOn(*title->textPopUpOkButtons[2]);
  EXPECT_FALSE(title->textPopUp->ActiveSelf()) << "its OK button closes it";
  TapOn(PlayButton().node());
  EXPECT_EQ(plays, 1);
}

TEST_F(MainMenuTest, TheTextPopupWithoutAButtonOrWithAnUnknownOneClosesByItsRedButton) {
  for (int index : {0, 7, -1}) {
    // Index 0 is a real button but is passed with placeButton false; 7 and -1 are passed with it
    // true but lie outside the list of buttons. In all three cases no OK button may appear.
    title->DisplayTextPopUp(true, "Hello", /*placeButton=*/index == 7 || index == -1, index);
    Frames(30);
    for (auto& b : title->textPopUpOkButtons) EXPECT_FALSE(b->ActiveSelf()) << index;
    TapOn(Child(title->textPopUp, "CloseButton"));
    EXPECT_FALSE(title->textPopUp->ActiveSelf()) << index;
  }
}

TEST_F(MainMenuTest, TheCannedNotificationsSayOopsAndTheirLineAndOkCloses) {
  // Pairs a notice's method with the key of the line it must show, so one loop can call each
  // through the member pointer.
  struct Case {
    void (MainMenuState::*show)();
    const char* key;
  };
  for (Case c : {Case{&MainMenuState::ShowNoInternetPopup, "checkInternetConnection2"},
                 Case{&MainMenuState::ShowNoInternetPopupGplay, "checkInternetConnection1"},
                 Case{&MainMenuState::ShowServerIssuePopUp, "serverConnectionFailed"},
                 Case{&MainMenuState::ShowIAPServerIssuePopUp, "serverConnectionFailedIap1"}}) {
    (title->*c.show)();
    Frames(30);
    EXPECT_TRUE(title->notificationPopUp->ActiveInHierarchy()) << c.key;
    // The expected words come from the same lookup the popup's texts use, so the check does not
    // depend on one language's wording.
    EXPECT_EQ(title->notificationTitleText->text, TitleLinks::Localize("oops"));
    EXPECT_EQ(title->notificationText->text, TitleLinks::Localize(c.key));
    // Closing it here matters for the next pass as well: a notice found open there can only have
    // been opened by that pass's own call.
    TapOn(Child(title->notificationPopUp, "OkButton"));
    EXPECT_FALSE(title->notificationPopUp->ActiveSelf()) << c.key;
  }
}

TEST_F(MainMenuTest, AMaintenanceNoticeCannotBeDismissedButStartsTheGameAgain) {
  // The restart loads this scene, so it has to be registered, even if empty, before the notice is
  // dismissed.
  platform::SceneManager::Register("Splash", [](platform::Scene&) {});
  Global::previousSceneName = "City1";
  // The title is the maintenance text with a time after it, so the notice has to be recognised
  // although its title is longer than the localized words.
  title->DisplayNotificationPopUp(true, TitleLinks::Localize("maintenanceTime") + " 02:00", "Back soon");
  title->DisableNotificationPopUp();
  EXPECT_TRUE(title->notificationPopUp->ActiveSelf()) << "the notice stays as it was";
  EXPECT_EQ(title->notificationText->text, "Back soon");
  // The scene changes in this frame, and title belongs to the menu scene. Whatever is read through
  // title must therefore be checked before it.
  Frames(1);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "Splash");
  EXPECT_TRUE(Global::m_bIsRefreshFromSettings);
  EXPECT_EQ(Global::previousSceneName, "");
  // The flag is a static that the MainMenuTest fixture does not reset itself, so it is put back
  // here for the tests that follow in the same process.
  Global::m_bIsRefreshFromSettings = false;
}
