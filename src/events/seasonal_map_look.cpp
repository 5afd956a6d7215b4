#include "events/seasonal_map_look.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "map/map_tables.h"
#include "platform/animator_controller.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "shell/widgets/kit.h"
#include "shell/widgets/sprites.h"

namespace kalvette {

namespace {

constexpr std::string_view kSheet = "events";
constexpr int kBulbsPerString = 4;
constexpr float kCardHalfWidth = MapTables::kCardWidth / 2 - 4;  // the wire's ends, just inside the card's corners
constexpr float kCardTopToWire = 10;
constexpr float kCardHalfHeight = 116;    // the cards are 232 tall
constexpr glm::vec2 kWireFrame{200, 40};  // the wire's sprite: its ends at the top, its droop 30 px below
constexpr float kDroop = 30;
constexpr glm::vec2 kBulbSize{24, 30};
constexpr std::array<std::string_view, 4> kBulbs = {"MapBulbRed", "MapBulbGold", "MapBulbBlue", "MapBulbGreen"};
constexpr std::array<std::string_view, 2> kLanterns = {"SeasonalMapLantern", "SeasonalMapLanternPlum"};
// The fairground bulbs chase in two groups; the lanterns sway slowly.
constexpr float kChaseSeconds = 1.2f;
constexpr float kSwaySeconds = 2.4f;

platform::UiRect& Piece(platform::Node& parent, std::string name, glm::vec2 centre, glm::vec2 size) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), kit::at::kBottomLeft, centre, size);
  rect.pivot = {0.5f, 0.5f};
  return rect;
}

platform::UiImage& Picture(platform::Node& parent, std::string name, std::string_view sprite, glm::vec2 centre,
                           glm::vec2 size) {
  platform::UiImage& image = Piece(parent, std::move(name), centre, size).node().AddComponent<platform::UiImage>();
  kit::SetSprite(image, sprite, kSheet);
  image.raycastTarget = false;
  return image;
}

// A card's neighbour in its own row, to its right: where a string of lights runs to.
int NextInRow(int city) {
  const MapTables::CardPlace at = MapTables::CardAt(city);
  int next = -1;
  for (int other = 0; other < MapTables::kStreets; ++other) {
    const MapTables::CardPlace there = MapTables::CardAt(other);
    if (there.y != at.y || there.x <= at.x) continue;
    if (next < 0 || there.x < MapTables::CardAt(next).x) next = other;
  }
  return next;
}

// One string between two cards: the wire, and along its droop each bulb with its halo and the lantern that
// takes its place while the feast is on. Returns the bulbs' paths from the lights' node.
void AddString(platform::Node& lights, int index, glm::vec2 from, glm::vec2 to, std::vector<std::string>& bulbs) {
  const std::string name = "String" + std::to_string(index);
  platform::Node& string = Piece(lights, name, {0, 0}, {0, 0}).node();
  Picture(string, "Wire", "MapLightWire", {(from.x + to.x) / 2, from.y - kWireFrame.y / 2},
          {to.x - from.x, kWireFrame.y});
  for (int k = 0; k < kBulbsPerString; ++k) {
    const float t = static_cast<float>(k + 1) / (kBulbsPerString + 1);
    // The wire's sprite is a parabola from its ends down to its droop at the middle.
    const glm::vec2 hook{from.x + (to.x - from.x) * t, from.y - 4 * kDroop * t * (1 - t)};
    const glm::vec2 centre = hook - glm::vec2(0, kBulbSize.y / 2 - 3);
    const std::string bulb = "Bulb" + std::to_string(k);
    platform::Node& spot = Piece(string, bulb, centre, kBulbSize).node();
    const int n = static_cast<int>(bulbs.size());
    Picture(spot, "Glow", "MapBulbGlow", {kBulbSize.x / 2, kBulbSize.y / 2 - 4}, {44, 44});
    Picture(spot, "Light", kBulbs[static_cast<std::size_t>(n) % kBulbs.size()], kBulbSize / 2.f, kBulbSize);
    Picture(spot, "Lantern", kLanterns[static_cast<std::size_t>(n) % kLanterns.size()], kBulbSize / 2.f, kBulbSize)
        .node()
        .SetActive(false);
    bulbs.push_back(name + "/" + bulb);
  }
}

std::shared_ptr<const platform::AnimatorController> Controller(std::string name,
                                                               std::shared_ptr<platform::AnimationClip> clip) {
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->name = name;
  controller->states.push_back({.name = std::move(name), .clip = std::move(clip)});
  return controller;
}

// Fairground bulbs: every other one lit, the two halves taking turns.
std::shared_ptr<const platform::AnimatorController> Carnival(const std::vector<std::string>& bulbs) {
  auto clip = std::make_shared<platform::AnimationClip>(
      platform::AnimationClip{.name = "CarnivalChase", .length = kChaseSeconds, .loop = true});
  for (std::size_t i = 0; i < bulbs.size(); ++i) {
    const bool first = i % 2 == 0;
    clip->active.push_back({bulbs[i] + "/Light", {{0, true}}});
    clip->active.push_back({bulbs[i] + "/Lantern", {{0, false}}});
    clip->active.push_back({bulbs[i] + "/Glow", {{0, first}, {kChaseSeconds / 2, !first}}});
  }
  return Controller("CarnivalLights", clip);
}

// The feast's lanterns, all aglow, swaying a little on their wire.
std::shared_ptr<const platform::AnimatorController> Seasonal(const std::vector<std::string>& bulbs) {
  auto clip = std::make_shared<platform::AnimationClip>(
      platform::AnimationClip{.name = "SeasonalSway", .length = kSwaySeconds, .loop = true});
  for (std::size_t i = 0; i < bulbs.size(); ++i) {
    const float lean = i % 2 == 0 ? 6.f : -6.f;
    clip->active.push_back({bulbs[i] + "/Light", {{0, false}}});
    clip->active.push_back({bulbs[i] + "/Lantern", {{0, true}}});
    clip->active.push_back({bulbs[i] + "/Glow", {{0, true}}});
    clip->rotationZ.push_back({bulbs[i], {{0, lean}, {kSwaySeconds / 2, -lean}, {kSwaySeconds, lean}}});
  }
  return Controller("SeasonalLights", clip);
}

void AddLights(platform::Node& grid, SeasonalEventManager& m) {
  platform::Node& lights = kit::AddFill(grid, "CityLights").node();
  std::vector<std::string> bulbs;
  int strings = 0;
  for (int city = 0; city < MapTables::kStreets; ++city) {
    const int next = NextInRow(city);
    if (next < 0) continue;
    const MapTables::CardPlace a = MapTables::CardAt(city), b = MapTables::CardAt(next);
    const float y = a.y + kCardHalfHeight - kCardTopToWire;
    AddString(lights, strings++, {a.x + kCardHalfWidth, y}, {b.x - kCardHalfWidth, y}, bulbs);
  }
  m.carnivalAnimator = Carnival(bulbs);
  m.seasonalAnimator = Seasonal(bulbs);
  m.CityCarnivalLightsAnimator =
      platform::Ref<platform::Animator>(&lights.AddComponent<platform::Animator>(m.carnivalAnimator));
}

// Glowing pumpkins by the road between every other pair of the lower cards, bats under the sky between the
// upper ones in the other gaps.
void AddDecorations(platform::Node& grid, SeasonalEventManager& m) {
  platform::Node& feast = kit::AddFill(grid, "SeasonalDecorations").node();
  int upperGaps = 0, lowerGaps = 0;
  for (int city = 0; city < MapTables::kStreets; ++city) {
    const int next = NextInRow(city);
    if (next < 0) continue;
    const MapTables::CardPlace a = MapTables::CardAt(city), b = MapTables::CardAt(next);
    const float x = (a.x + b.x) / 2;
    if (a.y > MapTables::kMapHeight / 2) {
      if (upperGaps++ % 2 == 1)
        Picture(feast, "Bats" + std::to_string(upperGaps), "SeasonalMapBats", {x, a.y + kCardHalfHeight + 36},
                {110, 55});
    } else if (lowerGaps++ % 2 == 0) {
      Picture(feast, "Pumpkins" + std::to_string(lowerGaps), "SeasonalMapPumpkins", {x, a.y - kCardHalfHeight - 22},
              {104, 64});
    }
  }
  feast.SetActive(false);
  m.HalloweenObjects = platform::Ref<platform::Node>(&feast);
}

}  // namespace

void AddSeasonalMapLook(platform::Node& grid, SeasonalEventManager& manager) {
  AddLights(grid, manager);
  AddDecorations(grid, manager);
}

}  // namespace kalvette
