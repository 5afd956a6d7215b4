#pragma once
// How a street shows an order in the customer's bubble: for each product, the
// template it copies, its size, picture and place in the bubble, and how its
// parts are repainted to the player's upgrade levels; also how its desserts
// are shown at the customer and which first items start a lesson. Each street
// gives one layout; the order step and the bubble only read it.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"
#include "platform/sprite.h"
#include "state/stored.h"

namespace kalvette {

class OnBoarding;

// A picture of the street's art by sprite name; null when the art has none.
using OrderPictures = std::function<std::shared_ptr<platform::Sprite>(std::string_view name)>;

// A dish rests in the bubble up to this much larger than its street's layout
// says, to read at a glance: less where it would then reach past the bubble's
// inside (`kBubbleFoodRoom`, a share of the bubble's width beside the bar).
// The order puts each icon there and records it as the icon's rest, and every
// drag puts it back there.
inline constexpr float kBubbleFoodGrowth = 1.15f;
inline constexpr float kBubbleFoodRoom = 0.74f;
// The patience bar takes the bubble's left edge, so a fully grown dish stands
// this far right of where the layout places it (reference pixels), in the
// middle of what is left; a dish grown less moves less.
inline constexpr float kBubbleFoodShift = 7;
constexpr float BubbleScale(float layoutScale) { return layoutScale * kBubbleFoodGrowth; }

// Which upgrade level a picture follows.
enum class UpgradeTable { kIngredient, kProduct, kAppliance };
// The player's level of a row of the current street (0 when the row is missing).
int PlainLevel(UpgradeTable table, int row);
// Level 3 in the chef challenge, the player's level otherwise.
int ChallengeLevel(UpgradeTable table, int row);
// Level 3 in the celebrity-chef event, the player's level otherwise.
int EventLevel(UpgradeTable table, int row);
// "name_L", the way the street art names its pictures by level.
std::string LevelPicture(std::string_view name, int level);
// Gives the node's sprite renderer the picture, when the art has it.
void Paint(platform::Node& node, const OrderPictures& pictures, const std::string& name);

enum class IconPlacement {
  kAnchor,    // from the bubble's anchor: (x + dx, y + A[slot], z) in the world
  kOffset,    // local (OX[k], OY[slot] + dy, 1)
  kTemplate,  // where the template stands
};

// The rule of a run of products that look alike in the bubble.
struct OrderIconRule {
  int firstId = 0;
  int lastId = 0;
  int templateIndex = -1;  // -1: the product's own entry of the registry
  std::optional<float> scale;
  IconPlacement placement = IconPlacement::kAnchor;
  float dx = 0;
  int k = 0;
  float dy = 0;
  std::optional<int> sortingOrder;
  bool repaint = false;  // the street's repaint by upgrade level runs on it
  // The picture and anything else this kind of icon changes on itself.
  std::function<void(platform::Node& icon, const OrderPictures&)> dress;
};

// A dessert's icon at the customer.
struct DessertIconRule {
  int productId = 0;
  int templateIndex = 0;
  std::string name;      // "SpecialItem1" or "SpecialItem2"
  float shrink = 0;      // taken off the character's icon scale, in x and y
  bool servable = true;  // false: the street cannot hand it over, so it is never asked for
  std::function<void(platform::Node& icon, const OrderPictures&)> dress;
};

// A lesson that starts when a customer's first item is its product.
struct OrderLesson {
  int productId = 0;
  const Stored<Flag>* done = nullptr;
  bool OnBoarding::* lessonFlag = nullptr;
  int stepIndex = 0;
  int onlyOnLevel = 0;  // 0: any level
  // The bin is held while the lesson shows only on a street that teaches the
  // first orders (`Street::TeachesFirstOrders`); otherwise on every street.
  bool binOnlyWhereTaught = false;
  // The street's own first step, shown in place of the shared lessons' switch.
  std::function<void(OnBoarding&)> show;
};

struct OrderIconLayout {
  int firstProduct = 0;  // the street's first product id: template k is product first + k
  std::array<float, 3> y = {};
  std::array<float, 3> x = {};
  int slots = 3;  // icons a bubble has room for
  std::vector<OrderIconRule> rules;
  std::function<void(platform::Node& icon, const OrderPictures&)> repaint;
  std::vector<DessertIconRule> desserts;
  std::vector<OrderLesson> lessons;
  // The first orders the celebrity-chef event teaches in this street's kitchen,
  // in place of `lessons` (which the event never starts).
  std::vector<OrderLesson> eventLessons;

  const OrderIconRule* RuleFor(int productId) const;
  const DessertIconRule* DessertFor(int productId) const;
};

// The layouts of the streets in the street list, found by product id (each id
// belongs to one street's block) or by city.
class OrderIconLayouts {
 public:
  static const OrderIconLayout* ForProduct(int productId);
  static const OrderIconLayout* ForStreet(int city);
};

}  // namespace kalvette
