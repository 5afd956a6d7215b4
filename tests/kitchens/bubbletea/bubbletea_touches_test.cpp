// The tea shop's touches, row by row: what a touch lifts starts where it lay
// and draws above the counter; a cup under a jug or topping that it would
// take grows.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kitchens/bubbletea/bubbletea_play_fixture.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using namespace bubbletea_ids;
constexpr int kLime = 4, kTaro = 3;

int Order(const platform::Node& node) {
  const auto* r = node.GetComponent<platform::SpriteRenderer>();
  return r ? r->sortingOrder : -1;
}

class BubbleTeaTouchTest : public BubbleTeaPlayTest {
 protected:
  // A cup set out on place 0 with lime juice, pearls and cream in it.
  void BuildLimeBobaCream() {
    Blend(kLime);
    Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
    Drag(Jug(kLime), Place(0));
    SteamHeld(1);
    Drag(Portion(0), Place(0));
    Drag(Supply("WhippedCream_", IngredientRow(K::whippedCreamRow)), Place(0));
    ASSERT_EQ(Cup(0).productID, kLimeBobaCream);
  }
  float Scale(int place) { return Kitchen().glass[static_cast<std::size_t>(place)]->LocalScale().x; }
  // Moves the pressed finger in 12 frames from `from` to `to`.
  void Move(glm::vec2 from, glm::vec2 to) {
    for (int i = 1; i <= 12; ++i) {
      platform::Input::FeedPointerMove(from + (to - from) * (static_cast<float>(i) / 12));
      driver.Frames(1);
    }
  }
  glm::vec2 Over(const std::string& node) {
    std::string error;
    const auto at = driver.Centre(node, &error);
    EXPECT_TRUE(at) << error;
    return at ? *at + glm::vec2{0, Kitchen().offsetY} : glm::vec2{};
  }
};

// A copy lifted off the counter starts where its source lies, wherever on it
// the finger came down, and draws above every counter piece, lock and lamp:
// a cup at 19 with its juice at 20 and its pearls and cream at 21; a jug at
// 20 with its juice just behind it; anything else at 19. It keeps these
// orders while it is dragged.
TEST_F(BubbleTeaTouchTest, ALiftedItemStartsWhereItLayAndDrawsAboveTheCounter) {
  Global::BubbleTeaBalloonUnlock.Set(1);
  PlayLevel(3, "480");
  BuildLimeBobaCream();
  Blend(kTaro);
  SteamHeld(1);
  struct Case {
    std::string touched;
    const platform::Node* source;
    int held;
    std::map<std::string, int> children;  // active children's orders
  };
  const std::string balloon = Supply("Baloon_", ProductRow(K::balloonRow));
  const std::string cream = Supply("WhippedCream_", IngredientRow(K::whippedCreamRow));
  // The pot's portion and the stand's piece are hidden; their copies are what the hand shows.
  auto inside = [&](const std::string& at, const char* child) {
    const platform::Node* parent = driver.Find(at);
    return parent ? const_cast<platform::Node*>(parent)->Find(child) : nullptr;
  };
  const Case cases[] = {
      {Place(0), driver.Find(Place(0) + "/Item"), 19, {{"Lmch", 20}, {"Boba", 21}, {"Wcr", 21}}},
      {Jug(kTaro), driver.Find(Jug(kTaro)), 20, {{"Juice", 19}}},
      {Portion(0), driver.Find(Portion(0)), 19, {}},
      {cream, inside(cream, "Portion"), 19, {}},
      {balloon, inside(balloon, "Piece"), 19, {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.source) << c.touched;
    const glm::vec3 at = c.source->Position();
    std::string error;
    const auto centre = driver.Centre(c.touched, &error);
    ASSERT_TRUE(centre) << error;
    const glm::vec2 down = *centre + glm::vec2{6, 8};
    driver.TouchAt(down, true);
    const platform::Node* held = Kitchen().selectedObject.Get();
    ASSERT_TRUE(held) << c.touched << " lifted nothing";
    EXPECT_NEAR(held->Position().x, at.x, 1e-3) << c.touched << " did not start where it lay";
    EXPECT_NEAR(held->Position().y, at.y, 1e-3) << c.touched;
    auto expectOrders = [&](const char* when) {
      EXPECT_EQ(Order(*held), c.held) << c.touched << " " << when;
      for (const auto& child : held->Children()) {
        if (!child->ActiveSelf() || !c.children.contains(child->name)) continue;
        EXPECT_EQ(Order(*child), c.children.at(child->name)) << c.touched << "/" << child->name << " " << when;
      }
    };
    expectOrders("at the touch");
    Move(down, down + glm::vec2{0, -60});
    expectOrders("while dragged");
    driver.TouchAt(down + glm::vec2{0, -60}, false);
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen().Holding()) << c.touched;
  }
}

// A jug over a cup it would pour into makes that cup grow by an eighth; over
// a cup already poured every cup rests. Cream over a cup without cream makes
// it grow. A grown cup stays grown while the item goes on over the shop, and
// every cup rests when the finger lifts.
TEST_F(BubbleTeaTouchTest, ACupThatWouldTakeTheHeldJugOrToppingGrows) {
  PlayLevel(3, "480");
  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  Blend(kLime);
  Drag(Jug(kLime), Place(0));
  Blend(kTaro);
  const float rest = Kitchen().platesOrignalScale, grown = rest + 0.125f;
  const glm::vec2 houses{640, 130};

  std::string error;
  const glm::vec2 jug = *driver.Centre(Jug(kTaro), &error);
  driver.TouchAt(jug, true);
  Move(jug, Over(Place(1)));
  EXPECT_FLOAT_EQ(Scale(1), grown) << "the empty cup did not grow under the jug";
  EXPECT_FLOAT_EQ(Scale(0), rest);
  Move(Over(Place(1)), Over(Place(0)));
  EXPECT_FLOAT_EQ(Scale(0), rest) << "a poured cup grew under a second jug";
  EXPECT_FLOAT_EQ(Scale(1), rest) << "the cup left behind stayed grown";
  Move(Over(Place(0)), Over(Place(1)));
  Move(Over(Place(1)), houses);
  EXPECT_FLOAT_EQ(Scale(1), grown) << "the grown cup rested once the jug left it for the shop";
  driver.TouchAt(houses, false);
  EXPECT_FLOAT_EQ(Scale(1), rest) << "the cup stayed grown after the drop";
  driver.Wait(1.5);
  ASSERT_FALSE(Kitchen().Holding());

  const glm::vec2 pot = *driver.Centre(Supply("WhippedCream_", IngredientRow(K::whippedCreamRow)), &error);
  driver.TouchAt(pot, true);
  Move(pot, Over(Place(0)));
  EXPECT_FLOAT_EQ(Scale(0), grown) << "the cup without cream did not grow under the cream";
  driver.TouchAt(Over(Place(0)), false);
  driver.Wait(1);
  EXPECT_TRUE(Cup(0).Holds(kWhippedCream));
}

// A cup set back on its place, carried off or only tapped, casts its shadow
// again; one thrown away leaves its place bare, without a shadow.
TEST_F(BubbleTeaTouchTest, ACupBackOnItsPlaceCastsItsShadow) {
  PlayLevel(3, "480");
  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  const platform::Node& shadow = *Kitchen().glassShadow[0];
  ASSERT_TRUE(shadow.ActiveSelf());
  LetGoOverNothing(Place(0), [&] { EXPECT_FALSE(shadow.ActiveSelf()) << "the lifted cup left its shadow"; });
  EXPECT_TRUE(shadow.ActiveSelf()) << "carried back";
  std::string error;
  ASSERT_TRUE(driver.Press(Place(0), &error)) << error;
  ASSERT_TRUE(driver.Release(&error)) << error;
  driver.Wait(1);
  EXPECT_TRUE(shadow.ActiveSelf()) << "only tapped";
  Drag(Place(0), "DustBin");
  EXPECT_FALSE(shadow.ActiveSelf()) << "thrown away";
}

}  // namespace
}  // namespace kalvette::testing
