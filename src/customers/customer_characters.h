#pragma once
// The people who come to a street's counter: up to ten characters, each a body that
// shows six faces (a blink and five moods), the order bubble over its head,
// the patience bar with its hearts beside it, the dessert icon's place and
// bar, and the like marker of the event modes. A character stands still with
// the face of its mood and walks with a bob and a sway.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "customers/customer_street.h"
#include "platform/animator_controller.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace kalvette {

using SpriteFinder = std::function<std::shared_ptr<platform::Sprite>(std::string_view)>;
// The customers' art from its baked bundle; none when it is missing.
SpriteFinder CustomerArt();

// The standing and walking animations of one kind of person, walking as their age goes.
std::shared_ptr<const platform::AnimatorController> CustomerAnimations(std::string_view kind, const SpriteFinder& art,
                                                                       Age age);

// One character, switched off, under parent: "Customer<index + 1>" with its eight parts.
platform::Node& BuildCustomerCharacter(platform::Node& parent, int index, const CustomerLook& look,
                                       const SpriteFinder& art);

// A street's cast under parent, walking in from the first exit and out by
// either; for CustomerHandler::Customers.
std::vector<platform::Ref<platform::Node>> BuildCustomers(platform::Node& parent,
                                                          const std::array<platform::Ref<platform::Node>, 2>& exits,
                                                          const std::vector<CustomerLook>& cast);

// The patience bar's hearts: full, half or empty as the bar runs down.
class PatienceHearts : public platform::Component {
 public:
  platform::Ref<platform::Node> bar;
  std::vector<std::shared_ptr<platform::Sprite>> faces;  // full, half, empty
  void Update() override;
};

}  // namespace kalvette
