#pragma once
// The drink machine of a kitchen's counter. Each spout fills one cup for the
// drink's fill time, then the cup becomes a deliverable drink: its object is
// named "Main Beverage" and its record carries the drink's id, price and
// experience. Once the cup was served or binned the spout shows an empty cup
// again and starts the next one at once, or, for a drink poured at a pull of
// its lever, waits for the next pull. A lamp pair shows busy while any
// spout pours and ready when none does. The street's DrinkFilling says what
// is poured and how long it takes.
//
// Scene shape, which the kitchens rely on: the machine's object holds one stand
// per spout, and each stand holds its cup, which carries BeverageDispenser
// (the spout number), ProductDetails, a picture and a box collider; the
// machine is the cup's grandparent.
//
// A spout may pour from a teapot instead: the pot heats over its flame, is
// lifted and tipped towards the glass while the tea runs, and sets back down
// once the glass is full, the steam curling from its spout.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "appliances/drink_filling.h"
#include "kitchen/product_details.h"
#include "platform/collider.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/routine.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

// The spout number, on each cup.
class BeverageDispenser : public platform::Component {
 public:
  int ID = 0;
};

// The lever of a machine that pours only when pulled: which machine it
// starts, and whether a tap on it may start one now.
class DispenserDetails : public platform::Component {
 public:
  int ID = 0;
  bool isready = false;
};

// One level's cup pictures: entry 0 empty, entry 1 full.
struct ColaSprites {
  std::array<std::shared_ptr<platform::Sprite>, 2> sprites;
};

class BeverageManager : public platform::Component {
 public:
  static BeverageManager* instance();

  std::vector<platform::Ref<BeverageDispenser>> colaDispencer;  // per spout, the cup
  std::vector<platform::Ref<ProductDetails>> productDetails;
  std::vector<ColaSprites> colaSprites;  // by upgrade level 0 to 3
  std::vector<platform::Ref<platform::SpriteRenderer>> spriteRanderer;
  std::vector<glm::vec3> pos;                                          // per spout, the cup's resting world position
  std::vector<platform::Ref<platform::ParticleSystem>> colaDrop;       // the pour stream
  std::vector<platform::Ref<platform::ParticleSystem>> steamParticle;  // over a full hot cup
  platform::Ref<platform::Node> redLight, greenLight;
  // Per spout, a teapot that pours its cup (absent: the spout pours by itself),
  // the flame under it and the steam at its spout.
  std::vector<platform::Ref<platform::Node>> teaPotParents;
  std::vector<platform::Ref<platform::ParticleSystem>> teaPotFlames, teaPotSteamParticle;
  // How far a pouring pot rises and leans over (world units), and its tilt (degrees).
  float teaPotLift_Y = 0, teaPotLift_X = 0, teaPotRot_Z = 0;
  // The stream's local spot (and a teapot's steam's), by the level the filling names.
  std::vector<glm::vec3> colaDropPos;

  const DrinkFilling* filling = nullptr;

  // Shows spout i's empty cup.
  void SetMainBeverageDispenser(int i);
  // Starts filling spout i.
  void StartNow(int i);
  // Spout `id`'s cup was served or binned: back, empty, and filling again
  // unless its drink waits for a pull of its lever.
  void ResetAfterRightDelivery(int id);
  // Spout `id`'s cup comes back as it was.
  void ResetAfterWrongDelivery(int id);
  void SetDispenserOnOffLight();

  // Whether spout i's cup is full and may be picked up.
  bool IsReady(int i) const;
  int SpoutCount() const { return static_cast<int>(colaDispencer.size()); }

  void Awake() override;

 private:
  platform::Routine FillCup(int slot);
  platform::Routine FillAsianGreenTea(int slot);
  // The cup becomes the drink: its picture, name, record and collider.
  void MakeReady(int slot);
  platform::Node* TeaPot(int slot) const;
  // Where a pot stands between pours, taken the first time it lifts: a glass
  // served while the pot is still setting down starts the next pour from
  // wherever the pot is, and the pot must still come home.
  glm::vec3 PotHome(int slot, const platform::Node& pot);
  std::vector<std::optional<glm::vec3>> potHome_;
  platform::Node& Cup(int i) const { return colaDispencer.at(static_cast<size_t>(i))->node(); }
  std::shared_ptr<platform::Sprite> CupSprite(int full) const;
};

}  // namespace kalvette
