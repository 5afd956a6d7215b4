// Carrying an item over a counter plate only ever changes the plates' sizes:
// an empty plate's dish keeps the picture it had (none), whatever the plate
// itself shows, and a plate that takes the item grows and then rests again.

#include "kitchens/barbecue/bbq_play_fixture.h"
#include "platform/sprite_renderer.h"

namespace kalvette::testing {
namespace {

TEST_F(BbqPlayTest, HoveringOverAnEmptyPlateChangesOnlyItsSize) {
  Global::BBQGrilledCornUnlock.Set(1);
  PlayLevel(3, "222");
  platform::Node& place = *Kitchen().slab[0];
  platform::Node& item = *place.Child(0);
  auto* picture = item.GetComponent<platform::SpriteRenderer>();
  ASSERT_TRUE(picture);
  const auto before = picture->sprite;
  const bool shownBefore = item.ActiveSelf();
  bool pictureChanged = false;
  CarryPast("GrilledCorn_0", place.Path(), [&] { pictureChanged |= picture->sprite != before; });
  EXPECT_FALSE(pictureChanged) << "the hover gave the empty dish a picture";
  EXPECT_EQ(item.ActiveSelf(), shownBefore);
  EXPECT_TRUE(Dish(0).IsBare());

  // A set-out plate that takes the side grows under it and rests once it has gone by.
  Tap("PorkChopsPlatesChunk");
  const float rest = place.LocalScale().x;
  const auto setOut = picture->sprite;
  float largest = 0;
  CarryPast("GrilledCorn_0", place.Path(), [&] {
    largest = std::max(largest, place.LocalScale().x);
    pictureChanged |= picture->sprite != setOut;
  });
  EXPECT_GT(largest, rest);
  EXPECT_FLOAT_EQ(place.LocalScale().x, rest);
  EXPECT_FALSE(pictureChanged);
}

}  // namespace
}  // namespace kalvette::testing
