#pragma once
// The counter places of a street's scene: which are free, who stands at each,
// and the coin pile each place shows once its customer has paid. In the event
// modes nobody taps the piles: they are collected as soon as they show.

#include <array>
#include <vector>

#include "customers/customer_records.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class CustomerSpawnHandler : public platform::Component {
 public:
  static constexpr int kMostPlaces = 4;
  static CustomerSpawnHandler* instance() { return platform::Instance<CustomerSpawnHandler>::Get(); }

  std::vector<CustomerSpawnDetail> placeDetails;
  std::vector<platform::Ref<platform::Node>> place;    // where customers stand, at most four
  std::vector<platform::Ref<platform::Node>> coinObj;  // each place's pile ("Coin_Gold", its first child)
  std::array<bool, kMostPlaces> busy{};                // a copy of the places' busy flags, each frame
  std::vector<platform::Ref<platform::Node>> tipObj;   // each pile's tip marker, its first child

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // A free place's id, or -1.
  int GetEmptySpawnPlace() const;
  // The per-frame look at the places.
  void CheckEmpty();
  // A tapped pile: its coins and experience join the level's and its place is
  // free again. False when the pile lies on no place of this counter.
  bool CollectPile(platform::Node& pile);

 private:
  void CollectAtOnce(CustomerSpawnDetail& spot);
  void Collect(CustomerSpawnDetail& spot, platform::Node& pile, bool withExperience);
};

}  // namespace kalvette
