// The bin takes a jug of juice (its flavour's price; the blender is free again)
// and a boba portion (three coins; the steamer makes it again).
// TODO(kitchens/bubbletea): teas, merchandise, pretzels and fortune cookies served and thrown away.

#include "kitchens/bubbletea/bubbletea_serve_profile.h"

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_levels.h"
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/juice_maker.h"

namespace kalvette {

namespace {

constexpr int kCity = 10;
constexpr int kBobaPrice = 3;

bool Contains(const platform::Node& n, const char* part) { return n.name.find(part) != std::string::npos; }

// The blender a jug stands in, by the body it sits on.
int BlenderOfJug(const platform::Node& jug) {
  const platform::Node* body = jug.Parent();
  const auto* details = body ? body->GetComponent<JuiceDetails>() : nullptr;
  return details ? details->ID : -1;
}

ServeProfile Build() {
  ServeProfile p;
  DiscardRule jug{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "_Juice"); },
                  [](const platform::Node&, const platform::Node* source) {
                    const int blender = source ? BlenderOfJug(*source) : -1;
                    if (blender < 0) return 0;
                    const Row row =
                        IngredientRow(JuiceMaker::kFlavours[static_cast<std::size_t>(blender)].ingredientRow);
                    return street_rows::PriceAt(kCity, row, street_rows::StoredLevel(kCity, row));
                  },
                  [](platform::Node& source) {
                    if (JuiceMaker* blenders = JuiceMaker::instance()) blenders->JuiceUsed(BlenderOfJug(source));
                  }};
  DiscardRule boba{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "Boba_"); },
                   [](const platform::Node&, const platform::Node*) { return kBobaPrice; },
                   [](platform::Node& source) {
                     if (auto* kitchen = BubbleTeaKitchenManager::instance())
                       kitchen->BobaPortionUsed(BubbleTeaKitchenManager::PortionOf(source.name));
                   }};
  p.discards = {jug, boba};
  return p;
}

}  // namespace

const ServeProfile& BubbleTeaServeProfile() {
  static const ServeProfile kProfile = Build();
  return kProfile;
}

}  // namespace kalvette
