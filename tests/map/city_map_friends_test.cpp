// The friends on the city map, from the social network's stand-in: their
// pictures and names on the cards after a login, a stack fanned and folded
// by taps, the level map's lists, and all of it gone after the logout.

#include <gtest/gtest.h>

#include <set>

#include "analytics/facebook_manager.h"
#include "app/runtime.h"
#include "map/career_state.h"
#include "map/city_map_friends.h"
#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "sandbox/sandbox.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

class CityMapFriends : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    FacebookManager::ClearFriends();
    CareerState::ClearPlayerLists();
  }
  void TearDown() override {
    FacebookManager::ClearFriends();
    CareerState::ClearPlayerLists();
    Global::isChallangeUnlocked[0] = false;
    ShellTest::TearDown();
  }
  // On the city map, logged in; waits until every friend's marker holds its picture.
  void LogInOnTheMap(int markers) {
    Start("MainMenu");
    driver.Wait(0.5);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    Runtime::LocalSandbox()->Social().SetAnswer(sandbox::SocialStandIn::Answer::kAccept);
    FacebookManager::instance()->CallFBLogin(0);
    for (int i = 0; i < 400 && LoadedPictures() < markers; ++i) driver.Wait(0.05);
    ASSERT_EQ(LoadedPictures(), markers) << driver.Tree();
    if (MainMenuState* title = MainMenuState::instance()) title->DisableNotificationPopUp();
    driver.Frames(2);
  }
  CitySelectionState& Map() { return *CitySelectionState::instance(); }
  FacebookFriendDisplaySorter& Sorter() { return *FacebookFriendDisplaySorter::instance(); }
  bool MarkerShown(int slot) { return Sorter().fbFriends[static_cast<std::size_t>(slot)]->node().ActiveSelf(); }
  bool PlateShown(int slot) { return Sorter().fbFriendBgLabel[static_cast<std::size_t>(slot)]->ActiveSelf(); }
  glm::vec2 At(int slot) { return Sorter().fbFriends[static_cast<std::size_t>(slot)]->anchoredPosition; }
  glm::vec2 Home(int slot) { return Sorter().startPos[static_cast<std::size_t>(slot)]; }
  std::string Name(int slot) { return Map().fbFriendUI.name[static_cast<std::size_t>(slot)]->text; }
  // Markers showing a picture that came from the network (not the waiting face).
  int LoadedPictures() {
    CitySelectionState* map = CitySelectionState::instance();
    if (!map) return 0;
    int n = 0;
    for (const auto& picture : map->fbFriendUI.profilePics) {
      if (picture && picture->node().ActiveInHierarchy() && picture->sprite && picture->sprite->name.ends_with(".png"))
        ++n;
    }
    return n;
  }
};

TEST_F(CityMapFriends, AfterTheLoginEachStreetShowsUpToThreeFriendsAndTheLogoutTakesThemAway) {
  LogInOnTheMap(6);
  // Pasta has four friends: three of them, drawn apart.
  std::set<std::string> pasta;
  for (int slot : {0, 1, 2}) {
    EXPECT_TRUE(MarkerShown(slot)) << slot;
    pasta.insert(Name(slot));
  }
  EXPECT_EQ(pasta.size(), 3u);
  // Pizza has two: the first pick on top of the stack, the bottom slot left as it was.
  EXPECT_EQ(Name(5), "Kenji W...");
  EXPECT_EQ(Name(4), "Leila H...");
  EXPECT_FALSE(MarkerShown(3));
  EXPECT_TRUE(MarkerShown(8));
  EXPECT_EQ(Name(8), "Sam Ward");
  EXPECT_FALSE(MarkerShown(7));
  EXPECT_FALSE(MarkerShown(9)) << "no friend at the bakery";
  EXPECT_TRUE(Map().fbFriendUI.profilePics[5]->sprite->name.ends_with("/1004.png"));

  FacebookManager::instance()->OnClickConfirmFBLogout();
  driver.Frames(2);
  EXPECT_EQ(LoadedPictures(), 0);
  for (int slot = 0; slot < 9; ++slot) EXPECT_FALSE(MarkerShown(slot)) << slot;
  EXPECT_TRUE(FacebookManager::FriendsOfCity(0).empty());
  // Back on the map after the logout, nothing comes back.
  Menu().changeState(StateID::CareerState, true);
  driver.Wait(0.2);
  Menu().changeState(StateID::CitySelectionState, true);
  driver.Wait(0.5);
  EXPECT_EQ(LoadedPictures(), 0);
}

TEST_F(CityMapFriends, TheLevelMapFilesTheLoggedInFriendsByLevelUntilTheLogout) {
  LogInOnTheMap(6);
  Global::cityID = 0;
  Global::loadLevelSelectionScreen = true;
  platform::SceneManager::Load("City1");
  driver.Wait(1.5);
  ASSERT_EQ(Current(), StateID::LevelSelectionState);
  ASSERT_EQ(CareerState::levelPlayerList[4].size(), 2u);
  EXPECT_EQ(CareerState::levelPlayerList[4][0]->firstName, "Mira");
  EXPECT_EQ(CareerState::levelPlayerList[4][1]->firstName, "Ana");
  EXPECT_EQ(CareerState::levelPlayerList[9].size(), 1u);
  EXPECT_EQ(CareerState::levelPlayerList[31].size(), 1u);
  ASSERT_NE(FacebookManager::instance(), nullptr);
  FacebookManager::instance()->OnClickConfirmFBLogout();
  driver.Frames(2);
  for (const FriendList& list : CareerState::levelPlayerList) EXPECT_TRUE(list.empty());
}

TEST_F(CityMapFriends, ATapFansAStackOutWithNamesAndASecondTapOrTheBackdropFoldsIt) {
  LogInOnTheMap(6);
  const float offset = Sorter().offset;
  struct Case {
    int tapped;
    std::vector<std::pair<int, float>> moves;  // slot and its x from home; y rises 15 with any move
  };
  const Case cases[] = {
      {2, {{0, -offset + 20}, {1, 20}, {2, offset + 20}}},  // three friends
      {5, {{3, offset}, {4, 0}, {5, offset}}},              // two: the hidden bottom slot moves too
      {8, {}},                                              // one: names only
  };
  for (const Case& c : cases) {
    const int first = c.tapped / 3 * 3;
    Tap("Friend_" + std::to_string(c.tapped) + "/Frame");  // the stack's top
    EXPECT_TRUE(Sorter().isSort) << c.tapped;
    EXPECT_TRUE(Visible("FriendBackdrop")) << c.tapped;
    for (int slot = first; slot < first + 3; ++slot) {
      EXPECT_TRUE(PlateShown(slot)) << slot;
      float dx = 0;
      bool moved = false;
      for (auto [s, x] : c.moves) {
        if (s == slot) dx = x, moved = true;
      }
      EXPECT_EQ(At(slot), Home(slot) + (moved ? glm::vec2{dx, 15} : glm::vec2{0})) << slot;
    }
    // A second tap folds the stack, leaning as before; the backdrop stays for the next tap.
    Tap("Friend_" + std::to_string(first + 2) + "/Frame");
    EXPECT_FALSE(Sorter().isSort);
    for (int slot = first; slot < first + 3; ++slot) {
      EXPECT_FALSE(PlateShown(slot)) << slot;
      EXPECT_EQ(At(slot), Home(slot)) << slot;
    }
    EXPECT_TRUE(Visible("FriendBackdrop"));
    Sorter().Close();  // the backdrop's button
    EXPECT_FALSE(Visible("FriendBackdrop"));
  }
  // A fanned stack is folded when the map gives way.
  Tap("Friend_2/Frame");
  ASSERT_TRUE(Sorter().isSort);
  Menu().changeState(StateID::CareerState, true);
  driver.Wait(0.3);
  EXPECT_FALSE(Sorter().isSort);
  EXPECT_EQ(At(0), Home(0));
}

TEST_F(CityMapFriends, OnceTheCookOffIsOpenThePastaCardShowsNoFriends) {
  Start("MainMenu");
  driver.Wait(0.5);
  Global::isChallangeUnlocked[0] = true;
  Runtime::LocalSandbox()->Social().SetAnswer(sandbox::SocialStandIn::Answer::kAccept);
  FacebookManager::instance()->CallFBLogin(0);
  for (int i = 0; i < 400 && LoadedPictures() < 3; ++i) driver.Wait(0.05);
  EXPECT_EQ(LoadedPictures(), 3);
  for (int slot : {0, 1, 2}) EXPECT_FALSE(MarkerShown(slot)) << slot;
}

TEST_F(CityMapFriends, ACityOfFourDrawsThreeDifferentFriendsAndStartsAfreshForTheNext) {
  Start("MainMenu");
  driver.Wait(0.5);
  FacebookManager& social = *FacebookManager::instance();
  int apart = 0;
  for (int round = 0; round < 20; ++round) {
    std::set<int> drawn;
    for (int pick = 0; pick < 3; ++pick) {
      const int r = social.GetMyrandomNum(4, pick, 3);
      EXPECT_GE(r, 0);
      EXPECT_LT(r, 4);
      drawn.insert(r);
      EXPECT_EQ(social.cityfriend.size(), pick == 2 ? 0u : drawn.size()) << round;
    }
    if (drawn.size() == 3) ++apart;
  }
  // Four draws at most for a pick: the third one misses a new friend about one time in sixteen.
  EXPECT_GE(apart, 15);
}

}  // namespace
}  // namespace kalvette::testing
