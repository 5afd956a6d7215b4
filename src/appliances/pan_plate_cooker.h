#pragma once
// The automatic cooker of a pan-and-plate kitchen: one line per main, each
// item taking the main's cooked picture, record and name as the pans would
// give them. A street makes one menu from its role table and its switch.

#include <functional>
#include <string>

#include "appliances/auto_cooker_manager.h"
#include "kitchen/pan_plate_roles.h"
#include "state/stored.h"

namespace kalvette {

struct PanPlateCookerOptions {
  // The chef challenge plays with the cooker too.
  bool inChef = false;
  // In the chef challenge its items show at the top level, else at the player's.
  bool chefTopLevel = false;
  // Each item cooked, by line (a street's counter of what it made).
  std::function<void(int line)> onCooked;
};

class PanPlateCookerMenu : public CookerMenu {
 public:
  using Options = PanPlateCookerOptions;

  PanPlateCookerMenu(const PanPlateRoles& roles, const Stored<Flag>& enabled, Options options = {})
      : roles_(roles), enabled_(enabled), options_(std::move(options)) {}

  bool Enabled() const override;
  void Cook(platform::Node& item, int line) const override;
  void Raw(platform::Node& item, int line) const override;
  int LineOf(const std::string& itemName) const override;

 private:
  const PanPlateRoles& roles_;
  const Stored<Flag>& enabled_;
  Options options_;
  // The item's picture from one of the kitchen's look sets of the main, at `level`.
  void Dress(platform::Node& item, int line, int level, bool cooked) const;
};

}  // namespace kalvette
