#include "kitchens/icecream/icecream_serve_profile.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/kitchen.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/icecream/icecream_makers.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_rushes.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

void PictureOn(platform::Node* node) {
  if (!node) return;
  if (auto* picture = node->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
}

platform::Component* WindowOwner() { return Kitchen::Current(); }

// A cone served straight from under a maker empties the maker's slot and its counters.
void ConeBack(platform::Node& cone) {
  platform::Node* slot = cone.Parent();
  if (!slot || slot->name.find("Slot") == std::string::npos) return;
  IcecreamMakers* makers = IcecreamMakers::instance();
  for (const auto& child : slot->Children()) {
    auto* details = child->GetComponent<IcecreamMakerDetails>();
    if (details && makers) makers->ResetIcecreamInIcecreamMaker(details->ID);
  }
}

void ConeCounted(const ServeReport& r) {
  Raise(Global::NoOfIceCreamsServedInIceCreamStreet);
  Raise(Global::NoOfCandyFlossIceCreamServed);
  if (platform::Component* owner = WindowOwner()) IcecreamRushes::Of().ConeServed(*owner, r.productId);
  MissionSystemManager::CheckMissions();
}

void SmoothieCounted(const ServeReport&) {
  Raise(Global::NoOfIceCreamSmoothiesServed);
  Raise(Global::totalNoOfDrinksServed);
  if (platform::Component* owner = WindowOwner()) IcecreamRushes::Of().SmoothieServed(*owner);
  MissionSystemManager::CheckMissions();
}

// The cup goes back under the machine, which fills it again.
void SmoothieBack(platform::Node& cup) {
  platform::Node* parent = cup.Parent();
  platform::Node* grand = parent ? parent->Parent() : nullptr;
  auto* machine = grand ? grand->GetComponent<BeverageManager>() : nullptr;
  auto* spout = cup.GetComponent<BeverageDispenser>();
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  cup.SetActive(true);
  PictureOn(&cup);
}

void CakePopBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  PictureOn(&piece);
}

ServeProfile Build() {
  ServeProfile p;
  std::vector<int> cones;
  for (const icecream::Cone& c : icecream::Cones()) cones.push_back(c.id);
  const ServeKindProfile cone{.kind = ProductKind::dish,
                              .ids = std::move(cones),
                              .quest = QuestType::Dishes,
                              .sound = SoundState::SFX_FOOD_DELIVERY,
                              .counted = ConeCounted,
                              .giveBack = ConeBack};
  const ServeKindProfile smoothie{
      .kind = ProductKind::mainBeverage,
      .ids = {icecream::kSpearmintSmoothie, icecream::kRoseSmoothie, icecream::kForestBerrySmoothie},
      .quest = QuestType::Beverages,
      .sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
      .counted = SmoothieCounted,
      .giveBack = SmoothieBack};
  // Only a cake pop the customer still waited for counts.
  const ServeKindProfile cakePop{.kind = ProductKind::dessert,
                                 .ids = {icecream::kCakePop},
                                 .quest = QuestType::SpecialItems,
                                 .sound = SoundState::SFX_SELECT_APPETIZER,
                                 .counted =
                                     [](const ServeReport& r) {
                                       if (r.accepted) Raise(Global::NoOfIceCreamsCandyPopsServed);
                                     },
                                 .giveBack = CakePopBack};

  // The street's customers count in its own play only: no other street's counter rises here.
  p.kinds = {cone, smoothie, cakePop};
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  return p;
}

}  // namespace

const ServeProfile& IcecreamServeProfile() {
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
