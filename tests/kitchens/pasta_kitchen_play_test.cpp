// A pasta level played in the game's own "City1" scene by touches alone: the
// player makes a dish on the kitchen's stations, hands it to a customer at the
// counter and picks up the coins; an item let go over nothing goes home.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "appliances/drink_dispenser.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "customers/move_customer.h"
#include "events/super_chef_master.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/chef_challenge_fixture.h"
#include "kitchens/pasta/bruschetta_stand.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/street_play_fixture.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "playtest/driver.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "shell/offline_fixture.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

class PastaPlayTest : public StreetPlayTest {
 protected:
  static constexpr int kFirstStar = 5;  // coins; one dish pays more

  // Level 3 of the street with one customer who comes at once and orders `order`.
  void PlayLevel(const std::string& order, bool firstPastaTaught = true) {
    const auto items = std::to_string(1 + std::count(order.begin(), order.end(), '|'));
    PlayRows({{"0", items, "90", "0", order}}, firstPastaTaught);
  }
  void PlayRows(const std::vector<LevelData::CustomerRow>& rows, bool firstPastaTaught = true) {
    Global::isPastaOnBoardingDone.Set(firstPastaTaught);
    Global::isCoffeeOnBoardingDone.Set(true);
    Global::starsAchievedPerLevel = {};  // no level of an earlier test counts as cleared
    // What the start-up reads before any street opens: the balance document with the upgrade tables.
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::levelNumber = 3;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City1");
    driver.Frames(2);
    // The level screen has read the level file by now; the customers are read when it starts.
    driver.Wait(1.2);
    LevelData::level = rows;
    LevelData::maxCustomer = static_cast<int>(rows.size());
    LevelData::levelTarget[0] = kFirstStar;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }

  // Level 3 with four customers who come at once, each for a coffee; with a
  // dessert open one of them also wants it.
  void PlayFourCoffees() {
    PlayRows({{"0", "1", "90", "0", "4"},
              {"1", "1", "90", "0", "4"},
              {"2", "1", "90", "0", "4"},
              {"3", "1", "90", "0", "4"}});
  }
  // The character whose dessert icon shows, once one does.
  platform::Node* DessertCustomer(const std::string& icon) {
    for (int frame = 0; frame < 10 * 60; ++frame) {
      for (const auto& c : CustomerHandler::instance()->Customers)
        if (c && c->ActiveSelf() && c->Find(icon)) return c.Get();
      driver.Frames(1);
    }
    return nullptr;
  }

  void Drag(const std::string& from, const std::string& to) {
    DragOnto(from, to, Kitchen().offsetY);
    driver.Wait(0.3);
  }

  KitchenManager& Kitchen() { return *KitchenManager::instance(); }
  ProductManager& Dish(int plate) {
    return *Kitchen().slab[static_cast<std::size_t>(plate)]->Child(0)->GetComponent<ProductManager>();
  }
  // Red pasta on plate 0, the tomato sauce started and cooked.
  void CookRedPasta() {
    Tap(Kitchen().Tray(KitchenManager::redPasta));
    Tap("Ingredient1_Raw0");
    driver.Wait(8);
  }
  // A customer orders a red pasta, a coffee and a white pasta: each icon lies
  // inside the bubble and clear of the patience bar, the dishes on `plate`.
  void ExpectTheOrderedDishesFitTheirBubble(const std::string& plate) {
    PlayLevel("0|4|5");
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer) << "nobody came to the counter";
    driver.Wait(1);
    // The left and right edges of what a node draws, in world units.
    const auto span = [](const platform::Node& n) {
      glm::vec3 c[4];
      auto* r = n.GetComponent<platform::SpriteRenderer>();
      EXPECT_TRUE(r && r->WorldCorners(c)) << n.Path() << " draws nothing";
      return glm::vec2{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].x, c[1].x, c[2].x, c[3].x})};
    };
    const glm::vec2 bubble = span(*customer->Find("ItemPlace"));
    const glm::vec2 bar = span(*customer->Find("WaitingBar"));
    int dishes = 0;
    for (int i = CustomerHandler::customerDefaultChildCount; i < customer->ChildCount(); ++i) {
      const platform::Node& icon = *customer->Child(i);
      ASSERT_TRUE(icon.ActiveSelf()) << "the bubble is up";
      const glm::vec2 x = span(icon);
      EXPECT_GE(x[0], bubble[0]) << "icon " << icon.name << " reaches out of the bubble's left side";
      // Clear of the tail, which takes the frame's last seventh: a plate out
      // on the tail reads as wider than its bubble.
      EXPECT_LE(x[1], bubble[1] - (bubble[1] - bubble[0]) / 7) << "icon " << icon.name << " reaches onto the tail";
      EXPECT_GE(x[0], bar[1]) << "icon " << icon.name << " covers the patience bar";
      if (icon.name != "4") {
        const auto* r = icon.GetComponent<platform::SpriteRenderer>();
        EXPECT_EQ(r && r->sprite ? r->sprite->name : "(none)", plate) << "icon " << icon.name;
      }
      ++dishes;
    }
    EXPECT_EQ(dishes, 3);
  }
};

TEST_F(PastaPlayTest, ADishMadeByTouchesIsServedAndItsCoinsCollected) {
  PlayLevel("0");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";

  CookRedPasta();
  EXPECT_EQ(Dish(0).ingredientIDs, (std::vector<int>{0}));
  ASSERT_TRUE(driver.Find(Kitchen().CookedRed())) << "the sauce did not cook";
  Drag(Kitchen().CookedRed(), "Plate0");
  EXPECT_EQ(Dish(0).productID, 0) << Dish(0).spriteName;

  Drag("Plate0", customer->name);
  EXPECT_EQ(Dish(0).productID, -1) << "the plate still holds the dish";
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);

  // The pile shows once the customer has walked off; a tap pays it into the level.
  CustomerSpawnHandler& places = *CustomerSpawnHandler::instance();
  platform::Node* pile = nullptr;
  for (int frame = 0; frame < 5 * 60 && !pile; ++frame) {
    for (const auto& p : places.coinObj)
      if (p->ActiveSelf()) pile = p.Get();
    driver.Frames(1);
  }
  ASSERT_TRUE(pile) << "no coins were left on the counter";
  const int owed = pile->GetComponent<CoinValue>()->amount;
  EXPECT_GT(owed, 0);
  const int before = GameManager::coinsCollected;
  Tap(pile->Path());
  EXPECT_EQ(GameManager::coinsCollected, before + owed);
  EXPECT_FALSE(pile->ActiveSelf());
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isCoinCollected);
  for (const auto& spot : places.placeDetails) EXPECT_FALSE(spot.isBusy);

  // Everyone has been and gone: the level ends, won on the star the coins lit.
  ASSERT_GE(GameManager::coinsCollected, kFirstStar);
  driver.Wait(5);
  ASSERT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::LevelResultState);
  auto* result = MenuSystem::instance()->node().GetComponent<LevelResultState>();
  EXPECT_FALSE(result->isLevelFailed);
  EXPECT_GE(result->starAchieved, 1);
}

// Pasta without its sauce is not the red-sauce dish: the customer refuses it,
// the plate comes home with its pasta, and the order stays open.
TEST_F(PastaPlayTest, PlainPastaIsRefusedByTheRedSauceOrder) {
  PlayLevel("0");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  Tap(Kitchen().Tray(KitchenManager::redPasta));
  ASSERT_EQ(Dish(0).ingredientIDs, (std::vector<int>{0}));
  Drag("Plate0", customer->name);
  EXPECT_EQ(Dish(0).ingredientIDs, (std::vector<int>{0})) << "the pasta came home";
  EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 0);
}

// A quick flick: the finger's last move and its lift come in the same frame, the dish last drawn over the
// stove. The drop counts where the finger lets go: the customer takes the dish, and a plain pasta flicked
// the same way comes home to its plate instead of hanging over the stove.
TEST_F(PastaPlayTest, ADishFlickedOntoACustomerLandsWhereTheFingerLetsGo) {
  PlayLevel("0");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  const auto flick = [&] {
    std::string error;
    const auto plate = driver.Centre("Plate0", &error);
    const auto stove = driver.Centre("Ingredient1_Raw0", &error);
    const auto at = driver.Centre(customer->name, &error);
    ASSERT_TRUE(plate && stove && at) << error;
    driver.TouchAt(*plate, true);
    platform::Input::FeedPointerMove(*stove);
    driver.Frames(1);
    driver.TouchAt(*at + glm::vec2{0, Kitchen().offsetY}, false);
    driver.Wait(1);
  };
  Tap(Kitchen().Tray(KitchenManager::redPasta));
  flick();
  EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed) << "a plain pasta is no red-sauce dish";
  EXPECT_FALSE(Kitchen().Holding()) << "the plain pasta hangs in the air";
  EXPECT_EQ(Dish(0).ingredientIDs, (std::vector<int>{0})) << "the plain pasta came home";

  Tap("Ingredient1_Raw0");
  driver.Wait(8);
  Drag(Kitchen().CookedRed(), "Plate0");
  ASSERT_EQ(Dish(0).productID, 0);
  flick();
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the drop fell short of the customer";
  EXPECT_FALSE(Kitchen().Holding());
}

// A coin tapped during a lesson leaves the lesson's call for its second
// customer standing; the customers who come after still each find a spot of
// their own at the counter, and each one served counts.
TEST_F(PastaPlayTest, EachCustomerStandsOnASpotOfTheirOwnAfterALessonsCoin) {
  PlayRows({{"0", "1", "90", "0", "4"}, {"1", "1", "90", "1", "4"}, {"2", "1", "90", "2", "4"}});
  OnBoarding::Instance()->spawnSecondCustomerForOnBoarding = true;
  driver.Wait(6);
  std::set<int> spots;
  int standing = 0;
  for (const auto& c : CustomerHandler::instance()->Customers) {
    if (!c || !c->ActiveSelf()) continue;
    ++standing;
    spots.insert(c->GetComponent<MoveCustomer>()->placeID);
  }
  EXPECT_EQ(standing, 3);
  EXPECT_EQ(spots.size(), 3u) << "two customers share a spot";

  // Each is served a coffee: all three count as served, on the result too.
  BeverageManager& machine = *BeverageManager::instance();
  for (const auto& c : CustomerHandler::instance()->Customers) {
    if (!c || !c->ActiveSelf()) continue;
    for (int frame = 0; frame < 30 * 60 && !machine.IsReady(0); ++frame) driver.Frames(1);
    ASSERT_TRUE(machine.IsReady(0)) << "the cup never filled";
    Drag(machine.colaDispencer[0]->node().Path(), c->Path());
  }
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 3);
}

// Bought with gems, the bruschetta is asked for; a slice dragged from its
// board pays the price of its level into the bill and the board lays the
// next slice at once.
TEST_F(PastaPlayTest, ABruschettaFromItsBoardIsServedAndPaid) {
  Global::IsSpecialItem_1_Unlocked.Set(1);
  Global::IsSpecialItem_2_Unlocked.Set(0);
  Global::isBruschettaOnBoardingDone.Set(true);
  PlayFourCoffees();
  platform::Node* customer = DessertCustomer("SpecialItem1");
  ASSERT_TRUE(customer) << "nobody ordered a bruschetta";
  auto& move = *customer->GetComponent<MoveCustomer>();
  const CustomerDetail& record = *CustomerHandler::instance()->customerDetails[static_cast<size_t>(move.customerID)];
  ASSERT_EQ(record.specialItemID, 10);
  const auto& row = UpgradeManager::productUpgradePerCity[0].productUpgrade[4];
  const int price = row.price[static_cast<size_t>(row.upgradeLevel)];
  const int bill = record.billAmount;

  Drag(SpecialItem1::instance()->node().Path() + "/SpecialItem1", customer->name);
  EXPECT_TRUE(record.isServedSpecialItem);
  EXPECT_EQ(record.billAmount, bill + price);
  EXPECT_FALSE(customer->Find("SpecialItem1")) << "the order icon is gone";
  EXPECT_EQ(Global::itemServed, "bruschetta");
  EXPECT_TRUE(driver.Find(SpecialItem1::instance()->node().Path() + "/Bruschetta")) << "the board is empty";
}

// The last customer walks off and the level ends before the player reaches the
// pile: the coins still lying on the counter count for the level.
TEST_F(PastaPlayTest, CoinsLeftOnTheCounterCountWhenTheLevelEnds) {
  PlayLevel("0");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  CookRedPasta();
  Drag(Kitchen().CookedRed(), "Plate0");
  Drag("Plate0", customer->name);
  ASSERT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  const int experience = PlayerExperience::PX(), earned = Global::totalXPEarned.Get();
  platform::Node& steam = BeverageManager::instance()->steamParticle[0]->node();
  EXPECT_TRUE(steam.ActiveSelf()) << "the coffee nobody ordered stands full";

  driver.Wait(8);
  ASSERT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::LevelResultState);
  EXPECT_FALSE(steam.ActiveSelf()) << "the level's end left the coffee steaming";
  EXPECT_GE(GameManager::coinsCollected, kFirstStar);
  // The pile's experience joins the player's as well as the run's total (one dish makes no new level).
  EXPECT_GT(Global::totalXPEarned.Get(), earned);
  EXPECT_EQ(PlayerExperience::PX() - experience, Global::totalXPEarned.Get() - earned);
  auto* result = MenuSystem::instance()->node().GetComponent<LevelResultState>();
  EXPECT_FALSE(result->isLevelFailed);
  // The screen's rows say what was paid: earnings without the tips, and the total with any bonus.
  const int paid = GameManager::coinsCollected + GameManager::instance()->bonusAmount;
  EXPECT_EQ(result->scoreLabel->text, std::to_string(GameManager::coinsCollected - Global::tipEarnedInCurrentLevel));
  EXPECT_EQ(result->totalBalanceLabel->text, std::to_string(paid));
  EXPECT_EQ(result->bonusStatusLabel->text, Localization::Get("completedLvl") + " 1") << "level 1 pays the next bonus";
  // Level 3 pays no bonus: its row shows a lock in place of an amount and its coin.
  EXPECT_EQ(GameManager::instance()->bonusAmount, 0);
  EXPECT_FALSE(result->bonusAmountLabel->node().ActiveSelf());
  EXPECT_FALSE(result->Bonus->Find("Icon")->ActiveSelf());
  EXPECT_TRUE(result->Bonus->Find("BonusLock")->ActiveSelf()) << "nothing says why the bonus row has no amount";
}

// A dish binned while the level has no coins yet costs nothing, so it takes
// nothing off the tips either: the customer's tip still shows whole under
// Tips, and Earnings and Tips add up to what the level paid.
TEST_F(PastaPlayTest, ABinWithNoCoinsYetLeavesTheTipsWhole) {
  // A second customer comes later, so the level goes on past the first one's pile.
  PlayRows({{"0", "1", "90", "0", "0"}, {"1", "1", "90", "15", "0"}});
  CustomerHandler& customers = *CustomerHandler::instance();
  const auto serveNext = [&](int n) {
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer) << "customer " << n << " did not come to the counter";
    CookRedPasta();
    Drag(Kitchen().CookedRed(), "Plate0");
    Drag("Plate0", customer->name);
    ASSERT_TRUE(customers.customerDetails[static_cast<std::size_t>(n)]->isServed) << n;
  };
  ASSERT_NO_FATAL_FAILURE(serveNext(0));
  const int tip = customers.customerDetails[0]->tipAmount;
  ASSERT_GT(tip, 0) << "served at once, the customer tips";
  // The pile still lies on the counter: a plain pasta goes in the bin with the level's coins at 0.
  Tap(Kitchen().Tray(KitchenManager::redPasta));
  ASSERT_EQ(GameManager::coinsCollected, 0);
  Drag("Plate0", "DustBin");
  EXPECT_EQ(Dish(0).productID, -1) << "the pasta was not binned";
  EXPECT_EQ(GameManager::coinsCollected, 0) << "the bin took coins the level did not have";

  driver.Wait(15);
  ASSERT_NO_FATAL_FAILURE(serveNext(1));
  const int tips = tip + customers.customerDetails[1]->tipAmount;
  driver.Wait(8);
  ASSERT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::LevelResultState);
  auto* result = MenuSystem::instance()->node().GetComponent<LevelResultState>();
  const int paid = GameManager::coinsCollected;
  ASSERT_GT(paid, tips);
  EXPECT_EQ(result->tipsEarned->text, std::to_string(tips)) << "the free bin took the tips";
  EXPECT_EQ(result->scoreLabel->text, std::to_string(paid - tips));
}

// The level ends while the player is still cooking: the result comes up
// where the trays were, and taps meant for a tray must not press away the
// result that now covers it.
class PastaResultOverTheTrays : public PastaPlayTest {
 protected:
  // The last customer served, the finger tapping the trays' row on through the level's end
  // and six times more once the result's buttons show: the result stays.
  void TapOnIntoTheResult() {
    PlayLevel("0");
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer) << "nobody came to the counter";
    CookRedPasta();
    Drag(Kitchen().CookedRed(), "Plate0");
    // The trays' row, half-way along: where the player reaches for the next pasta.
    const glm::vec2 screen = platform::Camera::ScreenSize();
    tray = {screen.x * 0.5f, screen.y * 0.89f};
    Drag("Plate0", customer->name);
    int frames = 0;
    while (!driver.Find("Result_Next") && frames++ < 40) TapTray();
    ASSERT_TRUE(driver.Find("Result_Next")) << "the result's buttons never showed";
    std::string error;
    const auto centre = driver.Centre("Result_Next", &error);
    ASSERT_TRUE(centre) << error;
    button = *centre;
    ASSERT_LT(glm::distance(button, tray), 60.f) << "the tray no longer lies under the result's button";
    for (int i = 0; i < 6; ++i) {
      TapTray();
      ASSERT_TRUE(OnResult()) << "a tap meant for the tray left the result";
    }
  }
  void TapTray() {
    driver.TouchAt(tray, true);
    driver.TouchAt(tray, false);
    driver.Wait(0.3);
  }
  bool OnResult() const { return MenuSystem::instance()->CurrentStateID() == StateID::LevelResultState; }
  glm::vec2 tray{}, button{};
};

// A tap after a moment's look leaves as asked.
TEST_F(PastaResultOverTheTrays, TapsMeantForTheKitchenDoNotPressTheResultAway) {
  ASSERT_NO_FATAL_FAILURE(TapOnIntoTheResult());
  // The finger stops; the player reads the result, then taps its button.
  driver.Wait(1);
  driver.TouchAt(button, true);
  driver.TouchAt(button, false);
  driver.Wait(0.5);
  EXPECT_FALSE(OnResult()) << "a tap after a look did not leave";
}

// A finger that taps on and on where the button now stands gets through once it has been in view a while.
TEST_F(PastaResultOverTheTrays, AFingerTappingOnGetsThroughInTheEnd) {
  ASSERT_NO_FATAL_FAILURE(TapOnIntoTheResult());
  for (int i = 0; i < 4 && OnResult(); ++i) TapTray();
  EXPECT_FALSE(OnResult()) << "a finger tapping on never got through";
}

// A held dish rides above a finger so the finger does not hide it, and is
// judged where it is drawn; a mouse arrow hides nothing, so with a mouse the
// dish sits at the arrow's tip and a release on the customer serves them.
TEST_F(PastaPlayTest, AHeldDishIsDrawnAndServedWhereTheMouseOrFingerPutsIt) {
  struct Case {
    const char* what;
    platform::PointerKind kind;
    bool lifted;     // drawn (and let go) the kitchen's lift above the pointer
    bool slowFrame;  // the moves and the release reach the game on one frame
  };
  const Case cases[] = {{"mouse", platform::PointerKind::kMouse, false, false},
                        {"finger", platform::PointerKind::kTouch, true, false},
                        {"mouse on a slow frame", platform::PointerKind::kMouse, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayLevel("0");
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer) << "nobody came to the counter";
    CookRedPasta();
    Drag(Kitchen().CookedRed(), "Plate0");
    ASSERT_EQ(Dish(0).productID, 0);

    std::string error;
    const auto start = driver.Centre("Plate0", &error);
    const auto target = driver.Centre(customer->name, &error);
    ASSERT_TRUE(start && target) << error;
    const float lift = c.lifted ? Kitchen().offsetY : 0.f;
    ASSERT_GT(Kitchen().offsetY, 10.f);
    const glm::vec2 end = *target + glm::vec2{0, lift};
    platform::Input::FeedPointerButton(true, *start, c.kind);
    driver.Frames(1);
    for (int i = 1; i <= 12; ++i) {
      platform::Input::FeedPointerMove(*start + (end - *start) * (static_cast<float>(i) / 12), c.kind);
      if (!c.slowFrame) driver.Frames(1);
    }
    if (c.slowFrame) {
      platform::Input::FeedPointerButton(false, end, c.kind);
      driver.Frames(1);
    }
    ASSERT_TRUE(Kitchen().Holding());
    const glm::vec2 drawn = platform::Camera::Main()->WorldToScreenPoint(Kitchen().selectedObject->Position());
    EXPECT_NEAR(drawn.x, end.x, 1.f);
    EXPECT_NEAR(drawn.y, end.y - lift, 1.f) << "the dish is not where the player sees it";
    if (!c.slowFrame) platform::Input::FeedPointerButton(false, end, c.kind);
    driver.Frames(1);
    driver.Wait(0.3);
    EXPECT_EQ(Dish(0).productID, -1) << "the plate still holds the dish";
    EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  }
}

// The first pasta order starts its lesson as the bubble shows; until the lesson
// lets go, a dish dropped on the bin is not thrown away.
TEST_F(PastaPlayTest, TheBinTakesNothingWhileTheFirstPastaLessonShows) {
  PlayLevel("0", false);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  driver.Wait(2);
  ASSERT_GT(customer->ChildCount(), CustomerHandler::customerDefaultChildCount);
  ASSERT_TRUE(customer->Child(CustomerHandler::customerDefaultChildCount)->ActiveSelf()) << "the order shows";
  ASSERT_TRUE(Kitchen().dustbin);
  auto* bin = Kitchen().dustbin->GetComponent<platform::BoxCollider>();
  ASSERT_TRUE(bin) << "the bin takes drops through its collider";
  EXPECT_FALSE(bin->Enabled());
}

// In the chef challenge every throw into the bin takes one of the level's
// likes, never below none, and drops a "-1" off the likes counter.
TEST_F(PastaPlayTest, InTheChefChallengeEachThrowTakesALikeAndShowsItsMinusOne) {
  const ChefChallengeLevel chef(0, 20, "0");
  PlayLevel("0");
  ASSERT_TRUE(PlayMode::Current().Is(PlayModeKind::kChefChallenge));
  SuperChefMaster* master = SuperChefMaster::Instance();
  ASSERT_TRUE(master);
  platform::Animator* minus = master->superChefUIHandler.inGame_minusLikesAnim.Get();
  ASSERT_TRUE(minus) << "the challenge's HUD has no minus-likes figure";
  platform::Node* figure = minus->node().Find("Figure");
  ASSERT_TRUE(figure);
  EXPECT_FALSE(figure->ActiveSelf());
  for (const int likes : {2, 0}) {
    Global::SuperChefLikesCollectedInLevel = likes;
    Drag(Kitchen().Tray(2), "DustBin");
    EXPECT_FALSE(Kitchen().Holding());
    EXPECT_EQ(Global::SuperChefLikesCollectedInLevel, std::max(0, likes - 1));
    EXPECT_TRUE(figure->ActiveSelf()) << "no minus-likes figure after a throw with " << likes << " likes";
  }
  driver.Wait(1.5);
  EXPECT_FALSE(figure->ActiveSelf()) << "the figure stays up";
}

TEST_F(PastaPlayTest, AnItemLetGoOverNothingGoesHome) {
  PlayLevel("0");
  CookRedPasta();
  // Over the houses behind the counter, where no station stands.
  const glm::vec2 sky{640, 130};

  const glm::vec3 pan = Kitchen().fryingPan[0]->Position();
  DragToPoint(Kitchen().CookedRed(), sky);
  driver.Wait(1);
  EXPECT_FALSE(Kitchen().Holding());
  platform::Node* sauce = Kitchen().fryingPan[0]->Child(0);
  EXPECT_EQ(sauce->name, Kitchen().CookedRed());
  EXPECT_NEAR(sauce->Position().x, pan.x, 0.05f);
  EXPECT_NEAR(sauce->Position().y, pan.y, 0.05f);

  Drag(Kitchen().CookedRed(), "Plate0");
  DragToPoint("Plate0", sky);
  driver.Wait(1);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Kitchen().slab[0]->Child(0)->ActiveSelf()) << "the dish did not come back to its plate";
  EXPECT_EQ(Dish(0).productID, 0);
}

// A full coffee steams; lifting it takes the steam off, and when the cup comes
// back unserved it steams again.
TEST_F(PastaPlayTest, AFullCoffeeSteamsAgainWhenItComesBackUnserved) {
  PlayLevel("0");
  BeverageManager& machine = *BeverageManager::instance();
  for (int frame = 0; frame < 30 * 60 && !machine.IsReady(0); ++frame) driver.Frames(1);
  ASSERT_TRUE(machine.IsReady(0)) << "the first cup never filled";
  platform::Node& steam = machine.steamParticle[0]->node();
  ASSERT_TRUE(steam.ActiveSelf()) << "a full cup shows no steam";

  LetGoOverNothing(machine.colaDispencer[0]->node().Path(),
                   [&] { EXPECT_FALSE(steam.ActiveSelf()) << "the steam stayed behind with the cup in hand"; });
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(machine.IsReady(0)) << "the cup did not come back full";
  EXPECT_TRUE(steam.ActiveSelf()) << "the returned cup lost its steam";
}

// The plates on the board wear their row's look: the red row at its last
// level lays the fine plates, the white row at its first keeps the plain ones.
TEST_F(PastaPlayTest, EachPlateRowShowsTheLookOfItsLevel) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  Global::WhiteSaucePastaUnlocked.Set(1);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(
        UpgradeManager::BuyKitchenUpgrade(Global::KitchenUpgradeKind::kAppliance, 0, KitchenManager::redPlates));
  }
  PlayLevel("0");
  auto look = [&](int plate) {
    const auto* r = Kitchen().slab[static_cast<std::size_t>(plate)]->GetComponent<platform::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : "(none)";
  };
  for (int plate : {0, 1, 2}) EXPECT_EQ(look(plate), "plate_2") << plate;
  for (int plate : {3, 4}) EXPECT_EQ(look(plate), "plate_0") << plate;
}

// An ordered dish stands in the bubble on the plate the kitchen lays it on:
// the red row at its last level shows the fine plate under a red pasta, the
// white row below it the plain one under a white pasta.
TEST_F(PastaPlayTest, AnOrderedDishStandsOnThePlateOfItsRow) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  Global::WhiteSaucePastaUnlocked.Set(1);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(
        UpgradeManager::BuyKitchenUpgrade(Global::KitchenUpgradeKind::kAppliance, 0, KitchenManager::redPlates));
  }
  PlayLevel("0|5");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  driver.Wait(1);
  auto sprite = [](const platform::Node* n) {
    const auto* r = n ? n->GetComponent<platform::SpriteRenderer>() : nullptr;
    return r ? r->sprite : nullptr;
  };
  struct Case {
    const char* order;
    int plate;  // one of the kitchen's plates of the dish's row
    const char* look;
  };
  for (const Case& c : {Case{"0", 0, "plate_2"}, Case{"5", 3, "plate_0"}}) {
    const auto shown = sprite(customer->Find(c.order));
    ASSERT_TRUE(shown) << "the bubble shows no plate under " << c.order;
    EXPECT_EQ(shown->name, c.look) << c.order;
    EXPECT_EQ(shown.get(), sprite(Kitchen().slab[static_cast<std::size_t>(c.plate)].Get()).get())
        << c.order << " stands on another plate than the kitchen lays it on";
  }
}

// A coffee carried over the customer who ordered it makes the order's cup a
// little bigger; carried on past the customer and let go, the cup is back at
// the size it has in the bubble.
TEST_F(PastaPlayTest, AnOrderIconGrowsALittleUnderTheItemAndGoesBack) {
  PlayLevel("4");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  std::string error;
  ASSERT_TRUE(driver.Until("Main Beverage", 15, &error)) << error;
  ExpectTheIconGrowsALittleAndGoesBack("Main Beverage", *customer);
}

// The kitchen tells what was touched by parts of its name, so a word that
// names one kind of object must not turn up in another's.
TEST_F(PastaPlayTest, NoTouchableCarriesAnotherKindsWord) {
  PlayLevel("0");
  struct Word {
    const char* word;
    std::regex owners;  // the only names that may carry it
  };
  const Word words[] = {
      {"Plate", std::regex("Plate[0-5]")},
      {"Customer", std::regex("Customer([1-9]|10)")},
      {"Storage", std::regex("Storage[0-3]")},
      {"Item", std::regex("SpecialItem[12]")},
      {"Slot", std::regex("$^")},
  };
  int touchables = 0;
  for (auto* box : platform::FindObjectsOfType<platform::BoxCollider>(true)) {
    if (!box->Enabled()) continue;  // a switched-off box is never hit
    const std::string& name = box->node().name;
    ++touchables;
    for (const Word& w : words) {
      if (name.find(w.word) != std::string::npos) {
        EXPECT_TRUE(std::regex_match(name, w.owners)) << box->node().Path() << " carries \"" << w.word << "\"";
      }
    }
  }
  EXPECT_GT(touchables, 50);
}

// Each dish of an order sits inside its bubble, and none hides the patience
// bar beside it, on the plain plates and on the fine ones of the rows' last level.
TEST_F(PastaPlayTest, TheOrderedDishesFitTheirBubbleBesideThePatienceBar) {
  for (const bool fine : {false, true}) {
    SCOPED_TRACE(fine ? "fine plates" : "plain plates");
    if (fine) {
      Global::WhiteSaucePastaUnlocked.Set(1);
      for (int row : {KitchenManager::redPlates, KitchenManager::whitePlates}) {
        for (int i = 0; i < 2; ++i)
          ASSERT_TRUE(UpgradeManager::BuyKitchenUpgrade(Global::KitchenUpgradeKind::kAppliance, 0, row));
      }
    }
    ExpectTheOrderedDishesFitTheirBubble(fine ? "plate_2" : "plate_0");
  }
}

// The hob shows the pans the player can cook in: the pots of the white sauce
// stay off it until that sauce opens, so the kitchen agrees with the sauce pans
// card that counts only the skillets.
TEST_F(PastaPlayTest, TheWhiteSaucePotsShowOnlyOnceTheWhiteSauceOpens) {
  for (const bool whiteOpen : {false, true}) {
    SCOPED_TRACE(whiteOpen ? "white sauce open" : "white sauce locked");
    Global::WhiteSaucePastaUnlocked.Set(whiteOpen ? 1 : 0);
    PlayLevel("0");
    int skillets = 0, pots = 0;
    for (std::size_t i = 0; i < Kitchen().fryingPan.size(); ++i) {
      if (Kitchen().fryingPan[i]->ActiveInHierarchy()) ++(i < 4 ? skillets : pots);
    }
    EXPECT_EQ(skillets, Kitchen().Capacity(ApplianceRow(KitchenManager::redPans)));
    EXPECT_EQ(pots, whiteOpen ? Kitchen().Capacity(ApplianceRow(KitchenManager::whitePans)) - 4 : 0);
  }
}

}  // namespace
}  // namespace kalvette::testing
