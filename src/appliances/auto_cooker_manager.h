#pragma once
// The automatic cooker a street can buy in place of its pans. Each of its pans
// slides from an entry place into the cooker, cooks there for a fixed time and
// slides out to a pick-up place with a cooked item the player drags like any
// cooked item, from the moment it is drawn cooked; once the item is used up
// (on a plate, kept warm or binned) the pan starts over. It works only while the street's stored switch is on, and
// never in the chef challenge, which plays with the pans.
//
// Scene shape, which the kitchens rely on: the component's node is named
// "AutoCooker"; the pans are its direct children, each carrying an
// AutoCookerPanHome; a pan's first child is its item (picture, box collider,
// IngredientDetails) with a part "RedSauce" or "WhiteSauce" that shows the sauce.
// Each pan has three places: entry, inside the cooker, pick-up.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "kitchen/held_item.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/routine.h"

namespace kalvette {

// One pan of a street's own cooker and the three places it rides between.
struct CookerLine {
  platform::Ref<platform::Node> pan;
  std::array<platform::Ref<platform::Node>, 3> places;  // entry, cooker, pick-up
  platform::Ref<platform::ParticleSystem> ready, frying;
  platform::Ref<platform::Node> idle, cooking;  // the cooker's look while this pan is inside; may be absent
};

// What a street's own cooker makes, one line per pan. A street with the
// two-pan sauce cooker hands it a SauceCooker instead.
class CookerMenu {
 public:
  virtual ~CookerMenu() = default;
  // Owned, switched on, and not in the chef challenge.
  virtual bool Enabled() const = 0;
  // The item of `line` has cooked: it takes the street's picture, record and name.
  virtual void Cook(platform::Node& item, int line) const = 0;
  // The item of `line` rides into the cooker raw: it takes the street's raw picture.
  virtual void Raw(platform::Node& item, int line) const {
    (void)item;
    (void)line;
  }
  // The line an item of this name rode, -1 for none.
  virtual int LineOf(const std::string& itemName) const = 0;
};

// The two-pan sauce cooker's street side: its switch, and how a cooked sauce
// looks, what it records and the name the plates know it by.
class SauceCooker {
 public:
  virtual ~SauceCooker() = default;
  // Owned and switched on.
  virtual bool Enabled() const = 0;
  // The item of pan `pan` (0 red, 1 white) has cooked.
  virtual void Cook(platform::Node& item, int pan) const = 0;
  // The pan a cooked item of this name rode, -1 for none.
  virtual int PanOf(const std::string& itemName) const = 0;
};

// The sauce cooker's two pans: one of red sauce, one of white.
struct AutoCookerPan {
  platform::Ref<platform::Node> redSaucePan, whiteSaucePan;
  platform::Ref<platform::ParticleSystem> friedParticleRedSauce, friedParticleWhiteSauce;    // while a sauce waits
  platform::Ref<platform::ParticleSystem> fryingParticleRedSauce, fryingParticleWhiteSauce;  // while it cooks
  std::array<platform::Ref<platform::Node>, 3> redSaucePanTarget, whiteSaucePanTarget;       // entry, cooker, pick-up
};

class AutoCookerManager : public platform::Component {
 public:
  static AutoCookerManager* instance();

  // Seconds a pan stays in the cooker; pan speed in its parent's units a second.
  static constexpr double fillTime = 1.5;
  static constexpr float moveSpeed = 3.5f;
  enum Trip { toCooker = 1, toPickUp = 2 };

  // The sauce cooker: its street's side and its two pans. None: the cooker is a street's `menu`.
  const SauceCooker* sauces = nullptr;
  AutoCookerPan autoCookerPan;
  // What the cooker stands in place of (the hob), put away while the cooker is out.
  platform::Ref<platform::Node> standsOn;
  // Another street's cooker: what it makes and its pans. The pan-and-plate streets hand theirs in
  // with their kitchens; the Alpine roller is a cooker of its own.
  const CookerMenu* menu = nullptr;
  std::vector<CookerLine> lines;

  // Whether the current street's cooker is owned and switched on.
  static bool Enabled();

  // Every pan of the current street starts over.
  void StartBoth();
  void StartRedSauce();
  void StartWhiteSauce();
  // The item of pan `id` was used up: that pan starts over.
  void ResetAfterPuttingOnRightPlace(int id);
  // The pan an item of this name rode in this cooker, -1 for none.
  int LineOf(const std::string& itemName) const {
    if (menu) return menu->LineOf(itemName);
    return sauces ? sauces->PanOf(itemName) : -1;
  }

  // One trip of a pan towards `target`.
  platform::Routine StartMoving(platform::Ref<platform::Node> objectSource, platform::Ref<platform::Node> target,
                                int id, int slot);

  void Awake() override;

 private:
  void ResetPan(platform::Node* pan, const std::array<platform::Ref<platform::Node>, 3>& places,
                const platform::Ref<platform::ParticleSystem>& ready, int id, const char* part);
  void Cooked(platform::Node& pan, int id);
  void CookedOnLine(platform::Node& pan, int id);
  bool On() const;
  void Trip(platform::Node& pan, platform::Routine routine);
  bool Known(int id) const { return id >= 0 && id < (menu ? static_cast<int>(lines.size()) : 3); }

  std::vector<std::pair<const platform::Node*, platform::RoutineId>> trips_;  // each pan's trip under way
};

// On each cooker pan: the kitchen's hold of its item. When the item is used up
// the cooker starts that pan over; put back or dropped elsewhere, the pan just waits.
class AutoCookerPanHome : public platform::Component, public HoldHome {
 public:
  void Taken() override;
};

}  // namespace kalvette
