#pragma once
// What the space street's shared appliances make: the neutron zing from its
// machine, the kabab batch on the grill and the tessaract churros on their
// stand.

#include "appliances/dessert_stand.h"
#include "appliances/drink_filling.h"
#include "appliances/potato_wedges_manager.h"
#include "platform/component.h"

namespace kalvette {

// TODO(appliances): a shared row-driven drink filling will take this over.
class SpaceZingFilling : public DrinkFilling {
 public:
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  std::vector<SoundState> StartSounds() const override { return {SoundState::SFX_CUP_FILLING}; }
};

// Kept on the stations' root, so it lives as long as the machine that reads it.
class SpaceStationRules : public platform::Component {
 public:
  SpaceZingFilling zing;
};

const DessertRules& SpaceChurros();
const BatchProduct& SpaceKababBatch();

}  // namespace kalvette
