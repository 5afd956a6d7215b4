// The career screen and the friends' places, through the player's door: the
// level map filing a street's friends as it opens, the strip of street cards,
// the level bar with the truck, the invite popup and the back key.

#include <algorithm>
#include <functional>
#include <string>

#include "analytics/facebook_manager.h"
#include "map/career_state.h"
#include "map/level_selection.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/connectivity.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_session.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

FriendRef Friend(std::string name, int levelReached, std::string picture = {}) {
  auto player = std::make_shared<PlayerFbData>();
  player->id = name;
  player->firstName = std::move(name);
  player->levelReached = levelReached;
  player->profilePicUrl = std::move(picture);
  return player;
}

class Career : public ShellTest {
 protected:
  void TearDown() override {
    FacebookManager::cityFriends = {};
    CareerState::ClearPlayerLists();
    Global::starsAchievedPerLevel = {};
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ShellTest::TearDown();
  }
  static const FriendList& At(int level) { return CareerState::levelPlayerList[static_cast<std::size_t>(level)]; }
  static int Filed() {
    int n = 0;
    for (const FriendList& list : CareerState::levelPlayerList) n += static_cast<int>(list.size());
    return n;
  }
  // Into a street's scene on its level map, the way the city map's play button goes.
  void OpenLevelMap(int city) {
    Global::cityID = city;
    Global::loadLevelSelectionScreen = true;
    platform::SceneManager::Load("City" + std::to_string(city + 1));
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
  }
  // Leaves the level map for another screen of its scene and comes back, as the upgrade screens do.
  void ReenterLevelMap(int city) {
    Menu().changeState(StateID::UpgradeMenuState, false);
    driver.Wait(0.2);
    Global::cityID = city;
    Menu().changeState(StateID::LevelSelectionState, true);
    driver.Wait(0.2);
  }
  // From the city map; before runs once the game has read its stored progress.
  void OpenCareer(const std::function<void()>& before = {}) {
    Start("MainMenu");
    driver.Wait(0.5);
    if (before) before();
    Tap("CareerButton");
    driver.Wait(0.4);
    ASSERT_EQ(Current(), StateID::CareerState);
  }
  CareerState& Screen() { return *Menu().node().GetComponent<CareerState>(); }
  std::string Text(const platform::Ref<platform::UiLabel>& label) { return label ? label->text : "<none>"; }
};

TEST_F(Career, TheLevelMapFilesItsStreetsFriendsOnceAtTheFirstEntryOnline) {
  const FriendRef a = Friend("A", 5), b = Friend("B", 5), c = Friend("C", 5), top = Friend("Top", 39);
  FacebookManager::cityFriends[0] = {a, Friend("Far", 40), b, Friend("Before", -1), top, c, a};
  FacebookManager::cityFriends[3] = {Friend("Bakery", 2)};
  Start("MainMenu");
  driver.Wait(0.5);

  Connectivity::SetReachability(NetworkReachability::NotReachable);
  OpenLevelMap(0);
  EXPECT_EQ(Filed(), 0) << "offline, nothing is filed";

  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  ReenterLevelMap(0);
  EXPECT_EQ(At(5), (FriendList{a, b, c})) << "same level keeps the list's order, a record once";
  EXPECT_EQ(At(39), FriendList{top});
  EXPECT_EQ(Filed(), 4) << "levels 40 and -1 are on no list";

  // Another street without a scene load keeps the first street's lists.
  ReenterLevelMap(3);
  EXPECT_EQ(At(5), (FriendList{a, b, c}));
  EXPECT_TRUE(At(2).empty());

  // A second record of the same friend is another friend; the same record is not.
  LevelSelection::SortPlayerListAccordingToLevelReached(5, a);
  LevelSelection::SortPlayerListAccordingToLevelReached(5, Friend("A", 5));
  EXPECT_EQ(At(5).size(), 4u);

  // A new level map (a scene load) files anew: a street without friends empties every list.
  FacebookManager::cityFriends[4] = {};
  OpenLevelMap(4);
  EXPECT_EQ(Filed(), 0);
}

TEST_F(Career, TheStripOpensOnTheLastPlayedStreetWithItsCardsLocksAndStars) {
  for (int i = 0; i < 7; ++i) Global::starsAchievedPerLevel[i] = 2;
  OpenCareer([] {
    Global::LatestPlayedCityID.Set(10);
    Global::citiesUnlocked[1] = false;
  });
  CareerState& s = Screen();
  EXPECT_FALSE(Visible("PlayerXp/LevelStar")) << "the menu HUD is hidden under the screen";
  EXPECT_FLOAT_EQ(s.streetCardGrid->anchoredPosition.x, -810);
  EXPECT_EQ(Text(s.levelProgressBarTitle), CareerState::TitleOf(10));
  EXPECT_EQ(Text(s.careerCityUI[0].numberOfStarsEarned), "14/120");
  EXPECT_EQ(Text(s.careerCityUI[14].numberOfStarsEarned), "0/90") << "the space street plays 30 levels";
  EXPECT_EQ(Text(s.careerCityUI[4].xpRequiredToUnlock), std::to_string(Global::unlockCityExperienceLevel[4]));
  EXPECT_TRUE(Shown(s.careerCityUI[0].lockImage)) << "the first card's plate";
  EXPECT_FALSE(Visible("Card_1/Lock/Padlock")) << "the first street never shows a padlock";
  EXPECT_TRUE(Shown(s.careerCityUI[1].lockImage));
  EXPECT_EQ(s.truck->node().Parent(), &s.levelProgressBarPositions[0]->node()) << "no level done on that street";
  EXPECT_EQ(s.truck->anchoredPosition, glm::vec2(-30, 0));

  // Back on the map and in again, from the pasta street: the strip at its start.
  driver.Back();
  driver.Wait(0.3);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  Global::LatestPlayedCityID.Set(0);
  Global::citiesUnlocked[1] = true;
  Tap("CareerButton");
  driver.Wait(0.4);
  EXPECT_FLOAT_EQ(s.streetCardGrid->anchoredPosition.x, 1100);
  EXPECT_FALSE(Shown(s.careerCityUI[1].lockImage));
  EXPECT_EQ(s.truck->node().Parent(), &s.levelProgressBarPositions[6]->node()) << "seven levels done";
  EXPECT_EQ(s.truck->anchoredPosition, glm::vec2(-12, -8));
  EXPECT_TRUE(Shown(s.scrollBarDots[0]));
}

// A card the view cuts at its edge only peeks in, so no street's name is shown cut off.
TEST_F(Career, TheViewShowsWholeCardsWhereverItOpens) {
  for (int city : {0, 2, 4, 7, 10}) {
    SCOPED_TRACE("opened on street " + std::to_string(city));
    OpenCareer([city] { Global::LatestPlayedCityID.Set(city); });
    const platform::Node* view = Screen().streetCardGrid->node().Parent();
    ASSERT_TRUE(view);
    const glm::vec4 v = view->GetComponent<platform::UiRect>()->ScreenRect();
    int whole = 0;
    for (const CareerCityUI& card : Screen().careerCityUI) {
      if (!card.cityCardParent) continue;
      const glm::vec4 c = card.cityCardParent->ScreenRect();
      const float shown = std::min(c.x + c.z, v.x + v.z) - std::max(c.x, v.x);
      if (shown <= 0) continue;
      if (shown >= c.z - 0.5f) {
        ++whole;
        continue;
      }
      EXPECT_LT(shown, c.z / 4) << Text(card.cityName) << " stands half out of the view";
    }
    EXPECT_GE(whole, 6);
    driver.Back();
    driver.Wait(0.3);
  }
}

TEST_F(Career, ACardTapShowsItsStreetAndFriendsAndALockedCardChangesNothing) {
  for (int i = 0; i < 8; ++i) Global::starsAchievedPerLevel[40 + i] = 3;
  // Pictures that never arrive leave their slots empty.
  const FriendRef near = Friend("Near", 3, "http://127.0.0.1:9/none.png");
  FacebookManager::cityFriends[1] = {near, Friend("Out", 44, "http://127.0.0.1:9/none.png"), near};
  OpenCareer([] {
    Global::citiesUnlocked[1] = true;
    Global::citiesUnlocked[6] = false;
  });
  CareerState& s = Screen();

  Tap("Card_7");  // the barbecue street, locked
  driver.Frames(2);
  EXPECT_EQ(Text(s.levelProgressBarTitle), CareerState::TitleOf(0));

  Tap("Card_2");
  driver.Wait(0.5);
  EXPECT_EQ(Text(s.levelProgressBarTitle), CareerState::TitleOf(1));
  EXPECT_EQ(s.cardGlow->anchoredPosition, s.careerCityUI[1].cityCardParent->anchoredPosition);
  EXPECT_EQ(s.truck->node().Parent(), &s.levelProgressBarPositions[7]->node());
  EXPECT_EQ(s.truck->anchoredPosition, glm::vec2(0, 0)) << "eight levels: no nudge";
  EXPECT_TRUE(Shown(s.scrollBarDots[1]));
  EXPECT_FALSE(Shown(s.scrollBarDots[0]));
  EXPECT_EQ(At(3), FriendList{near});
  EXPECT_EQ(Filed(), 1);
  for (const auto& picture : s.fbFriendUI.profilePics) EXPECT_FALSE(picture->node().ActiveInHierarchy());

  // Offline, another street changes the bar but leaves the friends as they were.
  // The first street answers even when its stored flag was never set.
  Connectivity::SetReachability(NetworkReachability::NotReachable);
  Global::citiesUnlocked[0] = false;
  Tap("Card_1");
  driver.Frames(2);
  EXPECT_EQ(Text(s.levelProgressBarTitle), CareerState::TitleOf(0));
  EXPECT_EQ(Filed(), 0) << "the tap clears the lists; offline nothing refills them";
}

TEST_F(Career, TheInvitePopupShowsTheStoresRewardAndTheBackKeyClosesOneThingAtATime) {
  OpenCareer();
  EXPECT_FALSE(Visible("InviteButton")) << "no social login, so nobody can be invited";
  Screen().OnClickInviteFriends();
  driver.Wait(0.4);
  ASSERT_TRUE(Visible("InvitePopUp/Window"));
  EXPECT_EQ(Text(Screen().inviteFriendCoinReward), "500");
  EXPECT_EQ(Text(Screen().inviteFriendGemReward), "5");

  MainMenuState::instance()->DisplayNotificationPopUp(true, "a title", "a message over the popup");
  driver.Back();
  driver.Frames(2);
  EXPECT_FALSE(Shown(MainMenuState::instance()->notificationPopUp));
  EXPECT_TRUE(Visible("InvitePopUp/Window")) << "only the message closed";
  driver.Back();
  driver.Frames(2);
  EXPECT_FALSE(Visible("InvitePopUp/Window"));
  EXPECT_EQ(Current(), StateID::CareerState);
  driver.Back();
  driver.Wait(0.3);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_TRUE(Visible("PlayerXp/LevelStar")) << "the menu HUD is back";
}

}  // namespace
}  // namespace kalvette::testing
