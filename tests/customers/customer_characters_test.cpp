// The pasta street's characters carry the parts the customers' code and the
// kitchens look up by name, come as ten different people with every face, and
// stand in states named like the triggers that call them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "customer_fixture.h"
#include "customers/customer_id.h"
#include "kitchens/pasta/pasta_street.h"

namespace kalvette::testing {
namespace {

// Builds the counter in its constructor, so the handler and its customers are ready before a test
// body starts. Most tests take characters straight from the handler and switch them on by hand;
// the order bubble test instead sets a level, begins it and waits for the customers to be seated.
class Characters : public CounterTest {
 protected:
  Characters() { BuildCounter(); }
};

TEST_F(Characters, EachHasItsEightPartsByName) {
  ASSERT_EQ(handler->Customers.size(), 10u);
  // Seven names for children 1 to 7. Child 0 is the body, whose name differs from person to
  // person, so it is collected apart. Comparing sets ignores the order of the seven, but a
  // missing, renamed or doubled name makes the sets differ.
  const std::set<std::string> parts = {
      "ItemPlace", "Item Pos", "Special Item Pos", "WaitingBar", "SpecialItemWaitingBar", "LikeMarker", "Hearts"};
  std::set<std::string> bodies;
  for (auto& c : handler->Customers) {
    ASSERT_EQ(c->ChildCount(), 8) << c->name;
    // The count matters beyond this test: dishes are added after the fixed parts, so child 8 is
    // the first dish. A ninth fixed part would shift that index, which the bubble test below also
    // relies on.
    EXPECT_EQ(CustomerHandler::customerDefaultChildCount, 8);
    std::set<std::string> named;
    for (int i = 1; i < 8; ++i) named.insert(c->Child(i)->name);
    EXPECT_EQ(named, parts) << c->name;
    EXPECT_NE(c->name.find("Customer"), std::string::npos) << "the kitchens know a customer by its name";
    bodies.insert(c->Child(0)->name);
    EXPECT_EQ(c->Find("Item Pos")->ChildCount(), 3);
    EXPECT_EQ(c->Find("WaitingBar")->ChildCount(), 1) << "the bar is the first child of its frame";
  }
  EXPECT_EQ(bodies.size(), 10u) << "ten different people";
  std::set<int> kinds;
  for (auto& c : handler->Customers) {
    c->SetActive(true);  // a character knows its kind once it first comes on
    kinds.insert(c->GetComponent<CustomerID>()->iCustomerDailyQuestID);
  }
  // Ten people share seven kinds, so some kinds repeat; the set only proves that each listed kind
  // turns up and no other does.
  EXPECT_EQ(kinds, (std::set<int>{-1, 1, 2, 3, 4, 5, 6})) << "every kind of person the quests count";
}

TEST_F(Characters, EveryMoodHasItsFaceAndItsStateAndEveryoneAVoice) {
  const auto art = CustomerArt();
  // Pictures are looked up by the look's kind followed by a face digit from 0 to 5, so a new look
  // needs six pictures named that way.
  for (const auto& look : PastaCustomerLooks())
    for (int face = 0; face < 6; ++face)
      EXPECT_TRUE(art(std::string(look.kind) + std::to_string(face))) << look.kind << face;
  for (auto& c : handler->Customers) {
    c->SetActive(true);
    auto* move = c->GetComponent<MoveCustomer>();
    auto* animator = move->customerAnimator.Get();
    ASSERT_TRUE(animator);
    for (const char* trigger : {"NoExpression", "Disappointed", "Angry", "Furious", "Normal", "Walk",
                                "NoExpressionWalk", "DisappointedWalk", "AngryWalk"}) {
      // Earlier triggers are cleared first, so the state read after the next frame answers to this
      // trigger alone. State names must equal the trigger strings exactly, as the two are compared
      // as text.
      move->ResetAnimatorTriggerValues();
      animator->SetTrigger(trigger);
      Frames(1);
      EXPECT_EQ(animator->CurrentStateName(), trigger) << c->name;
    }
    EXPECT_EQ(c->GetComponent<MoveCustomer>()->customerVoices.size(), 6u);
    c->SetActive(false);
  }
}

// How high a walking character's body bobs and how far it sways, over a
// little more than a stride of the slowest walk.
struct Walk {
  float highest = 0, widest = 0;
};

TEST_F(Characters, WalkingBobsAndSwaysTheBodyAsThePersonsAgeGoes) {
  const std::vector<CustomerLook>& looks = PastaCustomerLooks();
  // Looks and characters are paired by index below, so the two lists must have the same length and
  // order.
  ASSERT_EQ(looks.size(), handler->Customers.size());
  std::map<Age, Walk> byAge;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    platform::Node& c = *handler->Customers[i];
    c.SetActive(true);
    c.GetComponent<MoveCustomer>()->customerAnimator->SetTrigger("Walk");
    Walk walk;
    for (int frame = 0; frame < 60; ++frame) {
      Frames(1);
      const float z = c.Child(0)->LocalEulerZ();
      walk.highest = std::max(walk.highest, c.Child(0)->LocalPosition().y);
      // The angle may come back as 0 to 360, so a lean of 2 degrees the other way reads as 358.
      // Taking off 360 gives -2, and its size, 2, is what counts; unfolded, the slightest lean
      // that way would pass as a huge sway.
      walk.widest = std::max(walk.widest, std::abs(z > 180 ? z - 360 : z));
    }
    c.SetActive(false);
    EXPECT_GT(walk.highest, 0.05f) << c.name << " walks without a bob";
    EXPECT_GT(walk.widest, 1.5f) << c.name << " walks without a sway";
    // A later person of the same age replaces the earlier one, so the ages are compared through
    // the last person of each. The minimum bob and sway above are still checked for everyone.
    byAge[looks[i].age] = walk;
  }
  ASSERT_EQ(byAge.size(), 4u) << "the street has people of every age";
  // Three neighbouring pairs are enough: each comparison is strict, so child above young above
  // middle above old also orders the ages further apart.
  for (auto [younger, older] :
       {std::pair{Age::child, Age::young}, {Age::young, Age::middle}, {Age::middle, Age::old}}) {
    EXPECT_GT(byAge[younger].highest, byAge[older].highest) << "the younger bob higher";
    EXPECT_GT(byAge[younger].widest, byAge[older].widest) << "and sway further";
  }
}

TEST_F(Characters, APersonWhoStopsPartWayThroughASwayStandsUpright) {
  platform::Node& c = *handler->Customers[0];
  c.SetActive(true);
  auto* move = c.GetComponent<MoveCustomer>();
  move->customerAnimator->SetTrigger("Walk");
  auto lean = [&] {
    const float z = c.Child(0)->LocalEulerZ();
    return std::abs(z > 180 ? z - 360 : z);
  };
  // Waits up to 60 frames for a lean of at least one degree. Without the assertion after it, a
  // body that never tilted would pass the upright check for nothing.
  for (int frame = 0; frame < 60 && lean() < 1; ++frame) Frames(1);
  ASSERT_GE(lean(), 1) << "caught mid-sway";
  move->ResetAnimatorTriggerValues();
  move->customerAnimator->SetTrigger("Normal");
  Frames(2);
  EXPECT_EQ(move->customerAnimator->CurrentStateName(), "Normal");
  // Compared with exactly zero, so the standing state has to put the rotation back itself within
  // two frames; merely ending the walk leaves the last tilt in place.
  EXPECT_EQ(lean(), 0) << "standing at the counter still leaning";
  c.SetActive(false);
}

// The part of a sprite that is drawn, from its node, as world heights.
struct Span {
  float bottom, top;
};
// The trim offset counts down from the top of the untrimmed picture, while world heights count up
// from the pivot. With a height of 200, pivot 0.5, offset 20 and trimmed height 120, the top is
// 200 - 20 - 100 = 80 pixels above the node and the bottom 40 below, before dividing by pixels per
// unit and scaling.
Span Drawn(const platform::Node& node, const platform::Sprite& sprite) {
  const float scale = node.LossyScale().y;
  const float pivot = sprite.pivot.y * sprite.size.y;
  const float ppu = platform::kReferencePixelsPerUnit;
  const float top = (sprite.size.y - sprite.trimOffset.y - pivot) / ppu;
  const float bottom = (sprite.size.y - sprite.trimOffset.y - sprite.trimSize.y - pivot) / ppu;
  return {node.Position().y + scale * bottom, node.Position().y + scale * top};
}

struct Across {
  float left, right;
};
// Sideways the offset already runs the same way as world x, so nothing is flipped: width 100,
// pivot 0.5, offset 10 and trimmed width 60 give 40 pixels left of the node to 20 right. The x
// scale must be positive, or left and right change places.
Across DrawnAcross(const platform::Node& node, const platform::Sprite& sprite) {
  const float scale = node.LossyScale().x;
  const float ppu = platform::kReferencePixelsPerUnit;
  const float left = (sprite.trimOffset.x - sprite.pivot.x * sprite.size.x) / ppu;
  return {node.Position().x + scale * left, node.Position().x + scale * (left + sprite.trimSize.x / ppu)};
}

TEST_F(Characters, TheBubbleFitsTheDishesItShowsAndKeepsItsBarAlongside) {
  // Dishes shown, by order: product 11 has no picture in the bubble.
  const std::vector<std::pair<std::string, int>> orders = {{"0", 1}, {"0|11", 1}, {"3|4", 2}, {"1|4|7", 3}};
  std::vector<LevelData::CustomerRow> rows;
  for (std::size_t i = 0; i < orders.size(); ++i) {
    // Items are the separators plus one, so "0|11" is a two-item order although its bubble shows
    // one dish.
    const int items = static_cast<int>(std::count(orders[i].first.begin(), orders[i].first.end(), '|')) + 1;
    rows.push_back({std::to_string(i), std::to_string(items), "90", "0", orders[i].first});
  }
  SetLevel(rows);
  Begin();
  for (std::size_t i = 0; i < orders.size(); ++i) {
    const int dishes = orders[i].second;
    ASSERT_TRUE(Within(8,
                       [&] {
                         platform::Node* c = CharacterOf(static_cast<int>(i));
                         // The child count is tested before child 8 is touched, because that child
                         // exists only once a dish has been added.
                         return c && Seated(static_cast<int>(i)) && c->ChildCount() > 8 && c->Child(8)->ActiveSelf();
                       }))
        << "customer " << i << " shows its order";
    platform::Node& c = *CharacterOf(static_cast<int>(i));
    auto* bubble = c.Find("ItemPlace")->GetComponent<platform::SpriteRenderer>();
    ASSERT_TRUE(bubble->sprite);
    // The bubble is chosen by the dishes shown, not the items ordered: "0|11" must get
    // orderBubble1.
    EXPECT_EQ(bubble->sprite->name, "orderBubble" + std::to_string(dishes)) << orders[i].first;
    const Span frame = Drawn(*c.Find("ItemPlace"), *bubble->sprite);
    ASSERT_EQ(c.ChildCount() - 8, dishes);
    // Starting at the bubble's top puts the first dish under the same rule as the rest. With the
    // top at 3.0, the first must be below 2.4, and if it sits at 2.3 the next must be below 1.7.
    float below = frame.top;
    for (int k = 8; k < c.ChildCount(); ++k) {
      const float y = c.Child(k)->Position().y;
      EXPECT_GT(y, frame.bottom + 0.3f) << orders[i].first << ": dish " << k - 8 << " inside the bubble";
      EXPECT_LT(y, frame.top - 0.3f) << orders[i].first << ": dish " << k - 8 << " inside the bubble";
      EXPECT_LT(y, below - 0.6f) << orders[i].first << ": each dish below the one before, clear of it";
      below = y;
    }
    platform::Node& bar = *c.Find("WaitingBar");
    const Span drawnBar = Drawn(bar, *bar.GetComponent<platform::SpriteRenderer>()->sprite);
    EXPECT_GE(drawnBar.bottom, frame.bottom) << orders[i].first << ": the bar stays along the bubble";
    EXPECT_LE(drawnBar.top, frame.top) << orders[i].first << ": the bar stays along the bubble";
    EXPECT_LT(c.Find("Hearts")->Position().y, drawnBar.bottom) << "the hearts sit under the bar";
    platform::Node& hearts = *c.Find("Hearts");
    const auto& heart = *hearts.GetComponent<platform::SpriteRenderer>()->sprite;
    EXPECT_LE(Drawn(hearts, heart).top, frame.bottom + 0.05f)
        << orders[i].first << ": the hearts hang under the bubble, clear of its dishes";
    // By its own customer: right of the bubble's body and within a head's
    // width of the customer, whatever the bubble's size.
    const Across heartAcross = DrawnAcross(hearts, heart);
    EXPECT_GT(heartAcross.left, DrawnAcross(*c.Find("ItemPlace"), *bubble->sprite).left + 1.0f)
        << orders[i].first << ": the hearts sit by the customer, not under the bubble's far corner";
    // The middle of the drawn hearts is measured rather than their node, which need not lie at the
    // centre of the picture.
    EXPECT_LT(std::abs((heartAcross.left + heartAcross.right) / 2 - c.Position().x), 1.0f)
        << orders[i].first << ": the hearts sit by the customer";
    EXPECT_GT(Drawn(hearts, heart).bottom, c.Position().y + 0.3f) << "the hearts stand clear of the counter";
  }
}

TEST_F(Characters, TheDessertShowsInItsOwnBubbleBesideTheOrderWithAnUprightBarInside) {
  platform::Node& c = *handler->Customers[0];
  c.SetActive(true);
  auto* move = c.GetComponent<MoveCustomer>();
  ASSERT_TRUE(move->specialItemBg);
  platform::Node& bubble = *move->specialItemBg;
  EXPECT_FALSE(bubble.ActiveSelf()) << "no dessert bubble before a dessert is asked for";
  bubble.SetActive(true);  // as a dessert order shows it
  auto* picture = bubble.GetComponent<platform::SpriteRenderer>();
  ASSERT_TRUE(picture && picture->sprite);
  EXPECT_TRUE(picture->Enabled()) << "the bubble is drawn once its node is on";
  const Span around = Drawn(bubble, *picture->sprite);
  platform::Node& fill = *c.Find("SpecialItemWaitingBar")->Child(0);
  const auto& bar = *fill.GetComponent<platform::SpriteRenderer>()->sprite;
  // The trimmed size leaves out empty margins, so the proportions are those of what is seen: a bar
  // 20 wide must be more than 60 high.
  EXPECT_GT(bar.trimSize.y, 3 * bar.trimSize.x) << "the dessert's patience is the bar's height, so it stands upright";
  const Span drawn = Drawn(fill, bar);
  EXPECT_GE(drawn.bottom, around.bottom);
  EXPECT_LE(drawn.top, around.top) << "the bar stays inside the dessert's bubble";
  const Across across = DrawnAcross(bubble, *picture->sprite);
  // The narrowest counter's next bubble starts 1.32 from a customer.
  EXPECT_LT(across.right, c.Position().x + 1.32f) << "the dessert keeps clear of the next customer's bubble";
  EXPECT_LT(across.left, c.Position().x) << "the dessert's bubble hangs over its own customer's head";
  EXPECT_GT(across.right, c.Position().x) << "the dessert's bubble hangs over its own customer's head";
  // Beside a one-dish order it reads as this customer's second bubble, not a
  // small stray one hanging lower between two customers.
  platform::Node& order = *c.Find("ItemPlace");
  // No order is running here, so the one-dish picture is fetched by name and measured as if it
  // hung on the order bubble's node.
  const auto one = CustomerArt()("orderBubble1");
  ASSERT_TRUE(one);
  const Span oneDish = Drawn(order, *one);
  EXPECT_NEAR(around.top, oneDish.top, 0.3f) << "the dessert's bubble stands level with the order bubble";
  // Height is judged against the one-dish bubble: if that is 2.0 high, this one must be more than
  // 1.6.
  EXPECT_GT(around.top - around.bottom, 0.8f * (oneDish.top - oneDish.bottom))
      << "the dessert's bubble is not a tiny one";
  // A small gap parts it from the order bubble's right side: tucked under that
  // edge it read as a scrap stuck on the order, yet it stays close enough to
  // read as the same customer's second bubble.
  const Across oneAcross = DrawnAcross(order, *one);
  // The permitted gap scales with the order bubble's width. A width of 1.75 gives 0.2, so the
  // dessert's bubble must start more than 0 and less than 0.4 to the right of it.
  const float tail = (oneAcross.right - oneAcross.left) / 8.75f;
  EXPECT_GT(across.left, oneAcross.right) << "the dessert's bubble stands apart from the order bubble";
  EXPECT_LT(across.left, oneAcross.right + 2 * tail) << "the dessert's bubble stays by its own order bubble";
  const Across drawnBar = DrawnAcross(fill, bar);
  EXPECT_GT(drawnBar.left, oneAcross.right) << "the dessert's bar is clear of the seam between the bubbles";
  EXPECT_LE(drawnBar.right, across.right) << "the bar stays inside the dessert's bubble";
}

}  // namespace
}  // namespace kalvette::testing
