// The order a customer shows: one hidden icon per product with a picture, in
// the bubble's slots, painted to the player's upgrades, shown once the bubble
// is up.

#include <glm/gtc/epsilon.hpp>

#include "customers/order_fixture.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST_F(OrderTest, IconsTakeTheBubbleSlotsInOrderAndStayHidden) {
  struct Case {
    std::vector<int> order;
    std::vector<std::string> names;  // icons, in slot order
    std::vector<float> dx;
  };
  const Case cases[] = {
      // A plate stands a little left of the anchor, between the bar and the tail.
      {{0}, {"0"}, {-0.15f}},
      {{5, 4}, {"5", "4"}, {-0.15f, -0.2f}},
      {{3, 4, 7}, {"3", "4", "7"}, {-0.15f, -0.2f, -0.26f}},
      // No picture for iced tea or a dessert: no icon and no gap in the slots.
      {{8, 0, 11, 0}, {"0", "0"}, {-0.15f, -0.15f}},
  };
  const float slotY[] = {0.764f, -0.025f, -0.775f};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.order));
    for (platform::Node* icon : Icons(0)) platform::DestroyImmediate(*icon);
    auto record = Arrive(c.order);
    EXPECT_TRUE(record->isOrdered);
    const auto icons = Icons(0);
    ASSERT_EQ(icons.size(), c.names.size());
    for (std::size_t slot = 0; slot < icons.size(); ++slot) {
      EXPECT_EQ(icons[slot]->name, c.names[slot]);
      EXPECT_FALSE(icons[slot]->ActiveSelf()) << "hidden until the bubble is up";
      // Grown dishes stand right of the layout's place, clear of the patience bar.
      const float dx = c.dx[slot] + kBubbleFoodShift / platform::kReferencePixelsPerUnit;
      EXPECT_TRUE(Near(icons[slot]->Position(), kAnchor + glm::vec3(dx, slotY[slot], 0))) << "slot " << slot;
    }
  }
}

TEST_F(OrderTest, DrinksAndBreadHaveTheirOwnSizeAndDrawOnTop) {
  Arrive({0, 4, 7});
  const auto icons = Icons(0);
  ASSERT_EQ(icons.size(), 3u);
  // Each drawn larger than the layout's size by the same share, so they keep their sizes to each other.
  EXPECT_FLOAT_EQ(icons[0]->LocalScale().x, BubbleScale(0.8f)) << "a plate keeps its template's size";
  EXPECT_FLOAT_EQ(icons[1]->LocalScale().x, BubbleScale(0.6f));
  EXPECT_FLOAT_EQ(icons[2]->LocalScale().x, BubbleScale(0.4f));
  EXPECT_EQ(icons[1]->GetComponent<platform::SpriteRenderer>()->sortingOrder, 9);
  EXPECT_EQ(icons[2]->GetComponent<platform::SpriteRenderer>()->sortingOrder, 9);
}

TEST_F(OrderTest, IconsArePaintedToTheUpgradeLevels) {
  struct Case {
    int pasta, whitePasta, coffee, bread;
    bool chefChallenge;
    const char* redBase;
    const char* whiteBase;
    const char* cup;
    const char* bread_;
    bool cupTilted;
  };
  const Case cases[] = {
      {0, 0, 0, 0, false, "redSauceBoiledPasta_0", "whiteSauceBoiledPasta_0", "coffeeDeliverySprite_0",
       "appetizerUpgrade_0", true},
      {2, 1, 3, 2, false, "redSauceBoiledPasta_2", "whiteSauceBoiledPasta_1", "coffeeDeliverySprite_3",
       "appetizerUpgrade_2", false},
      // The chef challenge lifts the plates to the top level; drinks and bread keep the player's.
      {1, 0, 0, 1, true, "redSauceBoiledPasta_3", "whiteSauceBoiledPasta_3", "coffeeDeliverySprite_0",
       "appetizerUpgrade_1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redBase);
    for (int at : {0, 1})
      for (platform::Node* icon : Icons(at)) platform::DestroyImmediate(*icon);
    auto& ingredients = UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade;
    auto& products = UpgradeManager::productUpgradePerCity[0].productUpgrade;
    ingredients[0].upgradeLevel = c.pasta;
    ingredients[4].upgradeLevel = c.whitePasta;
    products[0].upgradeLevel = c.coffee;
    products[1].upgradeLevel = c.bread;
    Global::isSuperChefGameMode = c.chefChallenge;
    Arrive({3, 4, 7}, 0);
    Arrive({6}, 1);
    const auto red = Icons(0);
    ASSERT_EQ(red.size(), 3u);
    EXPECT_EQ(SpriteOf(*red[0]->Find("Layer0")), c.redBase);
    EXPECT_EQ(SpriteOf(*red[0]->Find("Layer2")), "cheese_0");
    EXPECT_EQ(SpriteOf(*red[0]->Find("Layer3")), "olive_0");
    EXPECT_EQ(SpriteOf(*red[1]), c.cup);
    EXPECT_EQ(red[1]->LocalEulerZ() != 0, c.cupTilted);
    EXPECT_EQ(SpriteOf(*red[2]), c.bread_);
    const auto white = Icons(1);
    ASSERT_EQ(white.size(), 1u);
    EXPECT_EQ(SpriteOf(*white[0]->Find("Layer4")), c.whiteBase);
    EXPECT_EQ(SpriteOf(*white[0]->Find("Layer6")), "tomato_0");
  }
}

TEST_F(OrderTest, BubbleShowsTheIconsAndStartsALessonOnlyWithATutorial) {
  Customer(0).EnableItemOrdered();  // nothing ordered yet: nothing to show
  EXPECT_EQ(Icons(0).size(), 0u);

  Arrive({0, 4});
  Customer(0).EnableItemOrdered();
  for (platform::Node* icon : Icons(0)) EXPECT_TRUE(icon->ActiveSelf());

  // With no tutorial in the scene the pasta lesson cannot run, and nobody's patience is held.
  platform::Node& guide = platform::CreateNode("Guide");
  auto& tutorial = guide.AddComponent<OnBoarding>();
  Arrive({0}, 1);
  Global::isSuperChefGameMode = true;
  Customer(1).EnableItemOrdered();
  EXPECT_FALSE(tutorial.disableTimer) << "no lessons in the chef challenge";
  Global::isSuperChefGameMode = false;
  Global::isPastaOnBoardingDone.Set(true);
  Customer(1).EnableItemOrdered();
  EXPECT_FALSE(tutorial.disableTimer) << "the lesson was done";
  Global::isPastaOnBoardingDone.Set(false);
  Customer(1).EnableItemOrdered();
  EXPECT_TRUE(tutorial.disableTimer);
  EXPECT_TRUE(tutorial.onBoardingPlaying);
  EXPECT_TRUE(tutorial.orderedPastaFirstTime);
  EXPECT_EQ(Customer(1).customerMood(), CustomerMoods::NORMAL);
}

TEST_F(OrderTest, NoLessonStartsWithoutATutorialToEndIt) {
  Arrive({7});
  Customer(0).EnableItemOrdered();
  EXPECT_TRUE(Icons(0)[0]->ActiveSelf());
  EXPECT_EQ(Customer(0).customerMood(), CustomerMoods::NULL_MOOD);
}

}  // namespace
}  // namespace kalvette::testing
