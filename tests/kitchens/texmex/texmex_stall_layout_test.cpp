// The Tex-Mex stall laid out with every row bought: everything the cook
// touches stands in the kitchen below the counter, where the customers'
// street cannot hide it, and what the warmer keeps stays behind its own pane.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appliances/pan_plate_cooking.h"
#include "kitchens/street_play_fixture.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "startup/upgrade_manager.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using K = MaxiconKitchenManager;

// Extents in world space with y growing upwards. The comparisons are strict, so boxes that merely
// share an edge do not overlap: with one spanning x 0 to 1 and the next 1 to 2, `o.left < right`
// is 1 < 1, which is false.
struct Box {
  float left, right, bottom, top;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Starts from the first corner rather than from zeros, which would stretch the box to the origin.
// Taking the least and greatest of all four corners means their order does not matter, nor does a
// flip or a turn.
Box Around(const glm::vec3 (&c)[4]) {
  Box b{c[0].x, c[0].x, c[0].y, c[0].y};
  for (const glm::vec3& p : c) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

// The node must carry a BoxCollider, as the result of the lookup is used unchecked.
Box TargetOf(const platform::Node& node) {
  glm::vec3 c[4];
  node.GetComponent<platform::BoxCollider>()->WorldCorners(c);
  return Around(c);
}

Box DrawnBy(const platform::SpriteRenderer& r) {
  glm::vec3 c[4];
  EXPECT_TRUE(r.WorldCorners(c)) << r.node().Path() << " draws nothing";
  return Around(c);
}

class TexMexStallLayoutTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    using Kind = KitchenUpgradeKind;
    // StoredLevel hands back a pointer to the row's level, and the null it gives for a row that
    // does not exist ends the inner loop. So the rows of each kind are all raised to 3 without
    // their number being written here. This comes before OpenLevel, so the level opens with these
    // rows already bought.
    for (Kind kind : {Kind::kIngredient, Kind::kProduct, Kind::kAppliance}) {
      for (int row = 0; int* level = UpgradeManager::StoredLevel(kind, 2, row); ++row) *level = 3;
    }
    UpgradeManager::SaveUpgradeLevel();
    Global::ChurrosUnlocked.Set(1);
    Global::ChurrosCount.Set(8);
    Global::cityID = 2;
    OpenLevel("City3", 30, {{"0", "1", "120", "0", "39"}});
  }

  K& Kitchen() { return *K::instance(); }

  // The top edge of the kitchen's worktop, where the customers' counter ends.
  float CounterLine() {
    const platform::Node* top = driver.Find("kitchenTop");
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void. The 0 below keeps a missing node from being dereferenced.
    EXPECT_TRUE(top) << "the level has no kitchen top";
    return top ? DrawnBy(*top->GetComponent<platform::SpriteRenderer>()).top : 0;
  }
};

TEST_F(TexMexStallLayoutTest, EveryStationTheCookTouchesStandsBelowTheCounterLine) {
  const float line = CounterLine();
  const char* groups[] = {"Stations", "Front Row", "Plates", "Pans", "Corn Pot"};
  int seen = 0;
  for (const char* group : groups) {
    platform::Node* root = Kitchen().node().Find(group);
    ASSERT_TRUE(root) << group;
    for (auto* box : root->GetComponentsInChildren<platform::BoxCollider>()) {
      // Hidden or disabled targets cannot be touched, so they are neither measured nor counted.
      if (!box->node().ActiveInHierarchy() || !box->Enabled()) continue;
      ++seen;
      // The small allowance absorbs float rounding: a top 0.0005 above the line passes, one 0.002
      // above it fails.
      EXPECT_LE(TargetOf(box->node()).top, line + 1e-3f) << box->node().Path() << " reaches into the street";
    }
    for (auto* picture : root->GetComponentsInChildren<platform::SpriteRenderer>()) {
      if (!picture->node().ActiveInHierarchy() || !picture->Enabled() || !picture->sprite) continue;
      EXPECT_LE(DrawnBy(*picture).top, line + 1e-3f) << picture->node().Path() << " is drawn over the street";
    }
  }
  // Without a minimum, groups with no live colliders would pass the loops above unmeasured.
  // Pictures do not add to this count.
  EXPECT_GT(seen, 30) << "the stall's targets were not found";
}

// Each main as the warmer keeps it: drawn inside the warmer's case and clear
// of the neighbouring places, so none spills out of its slot.
TEST_F(TexMexStallLayoutTest, AKeptMainStaysInsideItsWarmerSlot) {
  const Box warmer = DrawnBy(*Kitchen().foodWarmerSpriteRendrer);
  std::vector<std::shared_ptr<platform::Sprite>> mains;
  for (const auto& looks : Kitchen().cooking->looks) mains.insert(mains.end(), {looks.cooked[3], looks.burnt[3]});
  ASSERT_EQ(Kitchen().storage.size(), 4u);
  for (const auto& sprite : mains) {
    ASSERT_TRUE(sprite);
    std::vector<Box> kept;
    for (const auto& slot : Kitchen().storage) {
      // Each slot's item is shown just long enough to be measured, then hidden and emptied, so the
      // next main starts from bare slots. The boxes outlive the pictures and are compared
      // afterwards.
      platform::Node& item = *slot->Child(0);
      auto& picture = *item.GetComponent<platform::SpriteRenderer>();
      picture.sprite = sprite;
      item.SetActive(true);
      kept.push_back(DrawnBy(picture));
      item.SetActive(false);
      picture.sprite = nullptr;
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_GE(kept[i].left, warmer.left) << sprite->name << " in slot " << i;
      EXPECT_LE(kept[i].right, warmer.right) << sprite->name << " in slot " << i;
      EXPECT_LE(kept[i].top, warmer.top) << sprite->name << " rises out of slot " << i;
      // Four slots give three pairs: 1 with 0, 2 with 1, 3 with 2. Slot 0 has none before it, and
      // the unsigned `i - 1` would wrap round there.
      if (i > 0) EXPECT_FALSE(kept[i].Overlaps(kept[i - 1])) << sprite->name << " spills into slot " << i - 1;
    }
  }
}

}  // namespace
}  // namespace kalvette::testing
