// The pasta kitchen's stations stand on the worktop, below the counter where
// the customers stand: nothing the player works at pokes up over the counter
// into the street or a customer's place, at any window shape.

#include <gtest/gtest.h>

#include "kitchens/street_play_fixture.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "startup/config_response.h"
#include "state/run_context.h"

namespace kalvette::testing {
namespace {

// The world height of a picture's top and bottom edges, as drawn.
struct Edges {
  float top, bottom;
};

Edges EdgesOf(const platform::Node& node) {
  const auto* picture = node.GetComponent<platform::SpriteRenderer>();
  const float height = picture->sprite->WorldSize().y * node.LossyScale().y;
  const float below = height * picture->sprite->pivot.y;
  return {node.Position().y + height - below, node.Position().y - below};
}

class PastaKitchenLayoutTest : public StreetPlayTest {};

TEST_F(PastaKitchenLayoutTest, EveryStationStandsBelowTheCounter) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  Global::cityID = 0;
  Global::levelNumber = 1;
  Global::isGamePlayState = true;
  platform::SceneManager::Load("City1");
  driver.Frames(2);
  platform::Node* counter = nullptr;
  platform::ForEachNode(
      [&counter](platform::Node& node) {
        if (auto* r = node.GetComponent<platform::SpriteRenderer>(); node.name == "counter" && r && r->sprite) counter = &node;
        return counter == nullptr;
      },
      true);
  ASSERT_TRUE(counter) << "the level shows no counter";
  const float counterBottom = EdgesOf(*counter).bottom;
  for (const char* station : {"Coffee Machine", "Plate Board", "Hob", "DustBin"}) {
    platform::Node* node = nullptr;
    platform::ForEachNode(
        [&](platform::Node& n) {
          if (auto* r = n.GetComponent<platform::SpriteRenderer>(); n.name == station && r && r->sprite) node = &n;
          return node == nullptr;
        },
        true);
    ASSERT_TRUE(node) << station;
    EXPECT_LE(EdgesOf(*node).top, counterBottom + 1e-3f) << station << " pokes up over the counter";
  }
}

}  // namespace
}  // namespace kalvette::testing
