// The yard's serving board as the player sees it with every part of a chop
// dinner laid on: the stack and the four plates stand apart, and the chop,
// its side and its bread lie on their own plate, not out on its rim or over
// the next one.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kitchens/barbecue/bbq_play_fixture.h"
#include "platform/sprite.h"

namespace kalvette::testing {
namespace {

struct Box {
  float left, right, bottom, top;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  float Middle() const { return (left + right) / 2; }
};

Box DrawnBy(const platform::Node& node) {
  const auto* picture = node.GetComponent<platform::SpriteRenderer>();
  glm::vec3 c[4];
  EXPECT_TRUE(picture && picture->WorldCorners(c)) << node.Path() << " draws nothing";
  Box b{c[0].x, c[0].x, c[0].y, c[0].y};
  for (const glm::vec3& p : c) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

TEST_F(BbqPlayTest, AFullChopDinnerLiesOnItsOwnPlateAndThePlatesStandApart) {
  for (int level : {0, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    SetLevels(level);
    PlayLevel(2, "216");
    std::vector<Box> plates{DrawnBy(*Kitchen().mainPlate)};
    int layers = 0;
    for (const auto& place : Kitchen().mainPlates) {
      platform::Node& dish = *place->Child(0);
      dish.SetActive(true);
      const Box plate = DrawnBy(dish);
      for (const Box& other : plates) EXPECT_FALSE(plate.Overlaps(other)) << dish.Path() << " runs into its neighbour";
      plates.push_back(plate);
      const float half = (plate.right - plate.left) / 2;
      for (int i = 0; i < dish.ChildCount(); ++i) {
        platform::Node& part = *dish.Child(i);
        if (!part.GetComponent<IngredientDetails>()) continue;
        part.SetActive(true);
        const Box drawn = DrawnBy(part);
        ++layers;
        EXPECT_GE(drawn.left, plate.left) << part.name << " hangs off the plate";
        EXPECT_LE(drawn.right, plate.right) << part.name << " hangs off the plate";
        EXPECT_GE(drawn.bottom, plate.bottom) << part.name << " hangs below the plate";
        // Out on the rim a part reads as lying beside the plate, not on it.
        EXPECT_LE(std::abs(drawn.Middle() - plate.Middle()), half / 2) << part.name << " lies on the rim";
      }
    }
    EXPECT_EQ(layers, 16) << "each plate takes a chop, corn, zucchini and bread";
  }
}

}  // namespace
}  // namespace kalvette::testing
