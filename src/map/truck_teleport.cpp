// The truck on the level map: where it stands when the board is refreshed,
// and its hop to the next level to play once a new level has opened. The hop
// runs on the level map's own clock, so it finishes (silently) even when the
// player leaves the screen meanwhile, and only its end stores where the truck
// stands.

#include "map/level_selection.h"

#include "kitchen/street.h"
#include "kitchen/street_exterior.h"
#include "map/map_tables.h"
#include "map/map_view_kit.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/widgets/sprites.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_progress.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

using CityProgress::Board;

// Each street's truck wears the paint its exterior screen shows it in.
std::string TruckPaint(int city) {
  const Street* street = Street::Of(city);
  const StreetExterior* look = street ? street->Exterior() : nullptr;
  return look ? look->truck : "KitchenTruck0";
}

// The steps of the hop, in game seconds.
constexpr double kBeforeHop = 0.5;
constexpr double kAfterCurtain = 0.2;
constexpr double kVanishing = 1.2;
constexpr double kArriving = 0.1;

// Where the truck stands on a board, and where it goes next: per street, or
// one pair for the seasonal event's series.
struct TruckNumbers {
  int& current;
  int& next;
  void (*save)();
};

TruckNumbers NumbersOf(Board board, int city) {
  if (board == Board::kSeasonal) {
    return {Global::seasonalEventCurrentLevelNo, Global::seasonalEventNextLevelNo,
            &Global::SaveEventCurrentLevelOfCities};
  }
  if (board == Board::kChallenge) {
    return {Global::challangeCurrentLevelNo[city], Global::challangeNextLevelNo[city],
            &Global::SaveChallangeCurrentLevelOfCities};
  }
  return {Global::currentLevelNo[city], Global::nextLevelNo[city], &Global::SaveCurrentLevelOfCities};
}

bool NamesStop(int index, int levels) { return index >= 0 && index < levels; }

// The puff is heard only by a player looking at the level map with nothing over it.
void PlayPoof() {
  MenuSystem* menu = MenuSystem::instance();
  if (!menu || menu->CurrentStateID() != StateID::LevelSelectionState) return;
  if (Global::isPlayerLevelUp.Get() || MenuSystem::isBackDisabled) return;
  TitleLinks::PlaySFX(SoundState::SFX_TRUCK_POOF);
}

}  // namespace

glm::vec2 LevelSelection::TruckPosition(int index) { return SlotPosition(index) + kTruckAboveStop; }

glm::vec2 LevelSelection::PuffPosition(int index, int city) {
  return TruckPosition(index) + glm::vec2(0, MapTables::Look(city).balloon ? kBalloonPuffRise : kPuffRise);
}

// The seasonal truck lands on the balloon street in a puff under it, not over a balloon's height.
glm::vec2 LevelSelection::ArrivalPuffPosition(int index, int city, CityProgress::Board board) {
  if (board == Board::kSeasonal && MapTables::Look(city).balloon) return TruckPosition(index) - glm::vec2(0, kPuffRise);
  return PuffPosition(index, city);
}

void LevelSelection::HideTruck() {
  if (platform::UiRect* truck = truckMarker.Get()) truck->node().SetActive(false);
  if (TruckPuff* smoke = smokeEffect.Get()) smoke->node().SetActive(false);
}

std::string LevelSelection::TruckPicture(int city) {
  return MapTables::Look(city).balloon ? "HotAirBalloon" : TruckPaint(city);
}

// The truck at a level: the balloon floats without exhaust, the truck drives with it. The
// seasonal series drives a truck on every street, but keeps the balloon street's air clear.
void LevelSelection::ShowTruckAt(int index, int city) {
  platform::UiRect* truck = truckMarker.Get();
  if (!truck) return;
  truck->anchoredPosition = TruckPosition(index);
  truck->node().SetActive(true);
  const bool balloon = MapTables::Look(city).balloon;
  if (platform::UiImage* picture = truckImage.Get()) {
    kit::SetSprite(*picture, CurrentBoard() == Board::kSeasonal ? TruckPaint(city) : TruckPicture(city));
  }
  if (TruckPuff* smoke = smokeEffect.Get()) {
    smoke->node().SetActive(!balloon);
    if (!balloon && !smoke->IsPlaying()) smoke->Play();
  }
}

void LevelSelection::PlaceTruck() {
  const int city = Global::cityID;
  const Board board = CurrentBoard();
  const int levels = CityProgress::LevelsOn(city, board);
  TruckNumbers n = NumbersOf(board, city);
  TruckPuff* puff = teleportEffect.Get();
  auto hideAll = [&] {
    HideTruck();
    if (puff) puff->node().SetActive(false);
  };
  // A finished street's truck has left its road; an event series' truck stays at its last level.
  if (board == Board::kNormal && levels > 0 && CityProgress::Count(city).levelsWithStars == levels) {
    hideAll();
    n.current = n.next = Global::totalLevelsPerCity[city];
    return;
  }
  if (!NamesStop(n.current, levels)) return hideAll();
  // The truck always sets off from the level just before the next one.
  if (n.current != n.next && n.next > 0) n.current = n.next - 1;
  ShowTruckAt(n.current, city);
  if (platform::UiRect* rect = puff ? puff->node().GetComponent<platform::UiRect>() : nullptr) {
    rect->anchoredPosition = PuffPosition(n.current, city);
  }
  if (n.current != n.next) StartRoutine(TruckTeleportEffect());
}

platform::Routine LevelSelection::TruckTeleportEffect() {
  const int city = Global::cityID;
  const Board board = CurrentBoard();
  co_await platform::Seconds(kBeforeHop);
  // The curtain holds the back key while it moves; on the street's own board a lesson step has
  // the screen to itself, while an event board's truck always waits for the curtain.
  if (board != Board::kNormal || !TutorialStepRunning()) {
    co_await platform::Until([] { return !MenuSystem::isBackDisabled; });
    co_await platform::Seconds(kAfterCurtain);
  }
  TruckPuff* puff = teleportEffect.Get();
  if (puff) {
    puff->node().SetActive(true);
    puff->Play();
  }
  PlayPoof();
  HideTruck();
  co_await platform::Seconds(kVanishing);

  TruckNumbers n = NumbersOf(board, city);
  n.current = n.next;
  const int levels = CityProgress::LevelsOn(city, board);
  const bool onBoard = NamesStop(n.current, levels);
  puff = teleportEffect.Get();
  if (puff && onBoard) {
    if (platform::UiRect* rect = puff->node().GetComponent<platform::UiRect>()) {
      rect->anchoredPosition = ArrivalPuffPosition(n.current, city, board);
    }
    puff->node().SetActive(true);
    puff->Stop();
    puff->Play();
    PlayPoof();
  }
  co_await platform::Seconds(kArriving);

  if (onBoard) ShowTruckAt(n.current, city);
  puff = teleportEffect.Get();
  co_await platform::Seconds(puff ? puff->duration : 0);

  puff = teleportEffect.Get();
  if (puff) {
    puff->Stop();
    puff->node().SetActive(false);
  }
  n.save();
}

// Leaving the screen leaves the puff where the truck stands, for the next visit's hop.
void LevelSelection::ParkTeleportEffect() {
  const int city = Global::cityID;
  const Board board = CurrentBoard();
  const int levels = CityProgress::LevelsOn(city, board);
  TruckPuff* puff = teleportEffect.Get();
  platform::UiRect* rect = puff ? puff->node().GetComponent<platform::UiRect>() : nullptr;
  if (!rect) return;
  const int current = NumbersOf(board, city).current;
  const bool everyLevelCleared = board == Board::kNormal && CityProgress::Count(city).levelsWithStars == levels;
  if (everyLevelCleared || !NamesStop(current, levels)) return;
  rect->anchoredPosition = PuffPosition(current, city);
}

}  // namespace kalvette
