#pragma once
// What the pans of a pan-and-plate kitchen cook: each pan slot belongs to one
// of the street's three mains (by its first slot), and its item is renamed
// from its cooking name to the main's name to its burnt name as it cooks and
// burns, with the main's picture at its ingredient level.

#include <array>
#include <memory>
#include <string>

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking.h"
#include "kitchen/pan_plate_roles.h"
#include "platform/sprite.h"

namespace kalvette {

class PanPlateCooking : public PanCooking {
 public:
  using Looks = std::array<std::shared_ptr<platform::Sprite>, 4>;
  struct MainLooks {
    Looks raw, cooked, burnt;
  };

  explicit PanPlateCooking(const PanPlateRoles& roles) : roles_(roles) {}
  std::array<MainLooks, 3> looks;

  // The main a pan slot cooks.
  int MainOf(const FryingPanDetails& pan) const;
  static std::string CookingName(const PanPlateMain& main) { return main.CookingName(); }
  static std::string BurntName(const PanPlateMain& main) { return main.BurntName(); }
  // Takes the pan and shows the raw main on it.
  void Start(FryingPanDetails& pan) const;

  int PreparationSeconds(const FryingPanDetails& pan) const override;
  bool Cook(FryingPanDetails& pan) const override;
  bool WaitingMayStep(const FryingPanDetails&) const override { return true; }
  bool WaitingCounts() const override;
  bool Burn(FryingPanDetails& pan) const override;
  void ClearItem(FryingPanDetails& pan) const override;
  std::optional<SoundState> StartSound() const override { return roles_.panStartSound; }
  // A pan's main of this role just finished cooking; a street's lesson or
  // counter may follow it.
  virtual void PanCooked(int main) const {}

 private:
  const PanPlateRoles& roles_;
  void Dress(FryingPanDetails& pan, const Looks& looks) const;
};

}  // namespace kalvette
