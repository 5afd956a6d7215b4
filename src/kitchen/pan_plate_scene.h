#pragma once
// The stations every pan-and-plate kitchen is built of, as node trees the
// shared controller and appliances read: twelve pan slots, the plates with
// their dish and its six layers, the trays by level, the food warmer, the
// dispensers, the dessert stand and the bin. A street passes each builder its
// places (reference pixels, y down) and its art's stems, and keeps only its
// own layout and looks.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "kitchen/kitchen_records.h"
#include "platform/color.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace platform {
class ParticleSystem;
}

namespace kalvette {

struct BatchProduct;
class CookerMenu;
class DrinkFilling;
class PanPlateCooking;
class PanPlateKitchen;
struct DessertRules;

namespace pan_plate_scene {

inline constexpr int kLevels = 4;
inline constexpr int kPans = 12;

// A street's art bundle, read by name, and by stem and level ("plate_" 2 is "plate_2").
struct Art {
  std::shared_ptr<platform::SpriteSheet> sheet;
  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const;
  std::shared_ptr<platform::Sprite> Level(std::string_view stem, int level) const;
  SpriteList Levels(std::string_view stem, int count = kLevels) const;
};

// A point of the reference layout: pixels, y down.
struct RefPoint {
  float x = 0, y = 0;
};
// The point as a local position under `parent`, at local depth z.
glm::vec3 Under(const platform::Node& parent, RefPoint at, float z);

// The pictures the controller hands out by level.
struct Pictures {
  std::array<std::string, 6> layers;  // the dish layers by role: mains, then sides
  std::array<std::string, 3> mains;   // a main's stem; its pan pictures add "Raw_", "Cooked_", "Burnt_"
  std::string plate = "plate_";
  std::string pan = "pan_";
  std::string warmer = "warmer_";
  std::string drinkDelivery;
  std::string dessertDelivery;
  int dessertLevels = 3;
  // The laid plate by its place (see PanPlateKitchen::platesByPlace); empty for none.
  std::array<std::string, 3> platesByPlace;
};
// Hands the controller its pictures and a pan cooking of the street's roles (`cooking`, or a plain one).
void FillPictures(PanPlateKitchen& kitchen, const Art& art, const Pictures& pictures,
                  std::shared_ptr<PanPlateCooking> cooking = nullptr);

// Twelve pans, four per main from each main's first slot.
struct Pans {
  std::array<RefPoint, kPans> at;
  float z = -1.2f;
  float scale = 0.62f;
  glm::vec2 box{2.4f, 1.8f};
  glm::vec2 itemBox{2.3f, 1.7f};
  std::string name = "Pan";      // each pan is this and its slot number
  std::string panStem = "pan_";  // its picture before the level shows
  int panOrder = 2, foodOrder = 4;
  std::string steam = "steam", timerFace = "panTimerFace", timerHand = "panTimerHand";
};
// The pans' own effects: sparks of fat while a main cooks, wisps off one that waits cooked.
void PanSizzle(platform::ParticleSystem& fx);
void PanSteam(platform::ParticleSystem& fx, std::shared_ptr<platform::Sprite> wisp);
// The pans' parent, which a street's cooker hides while it cooks in their place.
platform::Node& BuildPans(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Pans& layout);

// One layer of the dish: a role (0-2 mains, 3-5 sides), where it lies on the plate (pixels, y up) and its order.
struct PlateLayer {
  int role = 0;
  int order = 7;
  float x = 0, y = 0, scale = 1;
};
struct Plates {
  std::vector<RefPoint> at;
  float z = -1.0f;
  float scale = 1.25f;
  glm::vec2 box{1.0f, 0.8f};
  std::string spot = "plateSpot";  // the empty place's picture
  int plateOrder = 6;
  std::array<PlateLayer, 6> layers{};
  // Draws a place's lock on the given node (a street's one way of showing a
  // locked place); empty: the picture named `lock`.
  std::function<void(platform::Node& lock)> drawLock;
  std::string lock = "plateLock";
  int lockOrder = 12;
};
void BuildPlates(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Plates& layout);

// The plate stack, the sides' trays with what the finger carries from each,
// and the mains' raw trays: one of each per level, named by the roles with
// the level added, only the current level's shown.
struct Trays {
  RefPoint stack;
  std::array<RefPoint, 3> sides{}, raws{};
  std::string stackStem = "plateStack_";
  std::array<std::string, 3> sideStems, pieceStems, rawStems;
  glm::vec2 box{1.0f, 0.8f};
  float pieceScale = 0.7f;
  float pieceRise = 8;  // pixels a piece lies above its tray's middle
  int order = 5;
};
void BuildTrays(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Trays& layout);

// The food warmer and its four slots, named "Storage" and a number from `firstNumber`.
struct Warmer {
  RefPoint at;
  std::array<RefPoint, 4> slots{};
  glm::vec2 slotBox{0.4f, 0.56f};
  float keptScale = 0.34f;
  int firstNumber = 1;
  std::string steam = "steam";
  int order = 3, keptOrder = 8;
};
void BuildWarmer(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Warmer& layout);

// The dispensers: a body with its busy and ready lamps and four cups that fill.
struct Dispensers {
  RefPoint at, lamp;
  std::array<RefPoint, 4> cups{};
  float cupScale = 0.8f;
  glm::vec2 cupBox{0.5f, 0.8f};
  std::string name = "Dispenser";
  std::string cupName = "Glass";
  std::string bodyStem, emptyStem, fullStem;
  std::string lampBusy = "lampRed", lampReady = "lampGreen";
  std::array<platform::Color, 2> pour{platform::Color::White(), platform::Color::White()};
  const DrinkFilling* filling = nullptr;
  int order = 3, cupOrder = 6;
};
platform::Node& BuildDispensers(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art,
                                const Dispensers& layout);

// The dessert stand: its pieces in a row on it, shown once the dessert is unlocked.
struct DessertStand {
  RefPoint at;
  std::string sprite;
  std::string pieceStem;
  int pieceLevels = 3;           // the piece's pictures; higher levels show the last
  std::vector<RefPoint> pieces;  // offsets from the stand's middle, pixels, y up
  std::vector<float> tilts;      // each piece's lean, degrees
  std::string pieceName = "Piece";
  std::string shadow;    // a picture under each piece while it stands there; empty: none
  float shadowDrop = 6;  // how far below its piece a shadow lies, pixels
  float scale = 1;
  glm::vec2 box{1.5f, 0.7f};
  const DessertRules* rules = nullptr;
  int order = 3, pieceOrder = 6;
};
platform::Node& BuildDessertStand(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art,
                                  const DessertStand& layout);

// The appetizer's batch appliance: its body, the raw tray a tap starts a
// batch from, and the places its pieces wait on, each with a cover that
// shows while the appliance's level leaves it unused.
struct Appetizer {
  RefPoint at;
  float scale = 0.55f;
  std::string name = "Appetizer Stand";
  std::string bodyStem, busyStem;  // the body's picture idle and busy, by level
  RefPoint rawAt;
  float rawScale = 0.8f;
  std::string rawStem;
  std::vector<RefPoint> places;
  float placeScale = 0.8f, pieceScale = 0.8f;
  float pieceRise = 8;  // pixels a piece lies above its place's middle
  std::string placeName = "Appetizer Place", placeSprite, pieceStem;
  glm::vec2 finger{86, 66};  // every tap target, in reference pixels
  // Draws a place's cover (a street's one way of showing a locked place);
  // empty: the picture named `lock`.
  std::function<void(platform::Node& cover)> drawLock;
  std::string lock = "plateLock";
  std::string steam = "steam";
  const BatchProduct* product = nullptr;
  int order = 3, placeOrder = 4, pieceOrder = 5, lockOrder = 12;
};
platform::Node& BuildAppetizer(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art,
                               const Appetizer& layout);

// The automatic cooker, standing on the pans' place while the street uses
// it: a body, and one belt per main from the back, each with its pan, its
// places (entry, inside the hood, pick-up) and its ready and busy lamps.
struct Cooker {
  RefPoint at;
  std::array<float, 3> laneYs{};
  std::array<float, 3> placeXs{};  // entry, inside, pick-up
  float panScale = 0.62f;
  std::array<std::string, 3> panStems{"pan_", "pan_", "pan_"};
  std::string body;
  std::string steam = "steam", lampReady = "lampGreen", lampBusy = "lampRed";
  // The street's looks of the effects: frying, and the wisps over a cooked main.
  std::function<void(platform::ParticleSystem&)> sizzle;
  std::function<void(platform::ParticleSystem&, std::shared_ptr<platform::Sprite>)> steamLook;
  bool effectsHidden = true;  // until the cooker plays them
  const CookerMenu* menu = nullptr;
};
void BuildCooker(PanPlateKitchen& kitchen, platform::Node& parent, platform::Node& standsOn, const Art& art,
                 const Cooker& layout);

struct Bin {
  RefPoint at;
  std::string sprite = "dustbin";
  glm::vec2 box{0.96f, 1.0f};
  int order = 3;
};
void BuildBin(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Bin& layout);

}  // namespace pan_plate_scene
}  // namespace kalvette
