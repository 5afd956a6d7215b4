#pragma once
// How a street's exterior screen dresses it: the street picture, the truck
// parked in front, and the place of every exterior item the street sells.
// An item's pictures are named "<picture prefix><row name>_<level>", level 0
// being the dashed spot where it will stand; its title is the text key
// "<title prefix><row name>". Pictures are looked for in the street's
// downloaded art first, then in its named bundle, then among the interface's.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace kalvette {

// Where an item stands in the street picture (reference pixels, y from the
// top), and the point of its picture placed there.
struct ExteriorSpot {
  std::string name;  // the item's row name in the balance document
  glm::vec2 at;
  glm::vec2 pivot{0.5f, 0};
  bool overhead = false;  // hangs above the truck, so it is drawn behind it
};

struct StreetExterior {
  std::string art;       // the bundle the pictures come from ("exterior", "pizza")
  std::string backdrop;  // the 1280 x 720 street picture
  std::string truck;     // the truck as it stands parked
  std::string titlePrefix = "ext_";
  std::string picturePrefix;
  // Drawn in this order, the overhead ones behind the truck, the others in front of it.
  std::vector<ExteriorSpot> spots;
  // Its items' installs keep running while the street is still locked.
  bool watchedWhileLocked = false;

  const ExteriorSpot* SpotOf(const std::string& name) const {
    for (const ExteriorSpot& s : spots) {
      if (s.name == name) return &s;
    }
    return nullptr;
  }
  std::string Picture(const std::string& name, int level) const {
    return picturePrefix + name + "_" + std::to_string(level);
  }
  std::string TitleKey(const std::string& name) const { return titlePrefix + name; }
};

}  // namespace kalvette
