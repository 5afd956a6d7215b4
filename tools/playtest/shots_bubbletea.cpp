// Pictures of the bubble tea shop: a tea built in its cup with pearls and
// cream, a busy counter with and without every row bought, its lessons, the
// upgrade screens and the level map.

#include <optional>

#include "kitchen/kitchen.h"
#include "kitchens/bubbletea/bubbletea_step_ids.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "platform/input.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace playtest {
namespace {

constexpr int kCity = kalvette::BubbleTeaStreet::kCity;

// A bubble tea level started with a counter of customers: early with the
// first teas, or late with every row at its top level.
ShotPlan TeaInPlay(std::string name, int number, bool top, std::function<bool(Driver&, std::string*)> act) {
  return {std::move(name), [number, top, act](Driver& d, std::string* error) {
            kalvette::ConfigResponse::LoadBalanceDocument();
            kalvette::Global::Islevel_1_BubbleteaOnboardingDone.Set(true);
            kalvette::Global::Islevel_18_BubbleteaOnboardingDone.Set(true);
            if (top) TopUpgrades(kCity);
            kalvette::Global::levelNumber = number;
            if (!EnterLevel(d, false, error, kCity)) return false;
            d.Wait(1.2);
            const std::vector<kalvette::LevelData::CustomerRow> early = {
                {"0", "1", "90", "0", "480"}, {"1", "2", "90", "0", "478|484"}, {"2", "1", "90", "1", "477"}};
            const std::vector<kalvette::LevelData::CustomerRow> busy = {{"0", "2", "90", "0", "483|524"},
                                                                        {"1", "1", "90", "0", "515"},
                                                                        {"2", "2", "90", "1", "507|528"},
                                                                        {"3", "2", "90", "1", "522|526"}};
            kalvette::LevelData::level = top ? busy : early;
            kalvette::LevelData::maxCustomer = static_cast<int>(kalvette::LevelData::level.size());
            d.Wait(3.3);
            if (act && !act(d, error)) return false;
            d.Wait(0.5);
            return true;
          }};
}

// A cup set out on the glass place named, a flavour's juice poured in, a
// portion of boba steamed by holding the steamer, and the toppings named.
bool BuildTea(Driver& d, const std::string& tray, const std::string& jug, const std::string& place,
              const std::vector<std::string>& toppings, const std::string& level, std::string* error) {
  if (!d.Tap(tray + level, error)) return false;
  if (!d.Tap("GlassChunk_" + level, error)) return false;
  d.Wait(7);
  if (!DragOnto(d, jug, place, error)) return false;
  if (!d.Press("BobaSteamer", error)) return false;
  d.Wait(4.6);
  if (!d.Release(error)) return false;
  if (!DragOnto(d, "Boba_1", place, error)) return false;
  for (const std::string& t : toppings) {
    if (!DragOnto(d, t + level, place, error)) return false;
  }
  return true;
}

// Where a lesson stood when it gave up: its step and where its hand pointed, in screen pixels.
std::string StuckAt() {
  const kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
  const kalvette::GuideFigure* figure = kalvette::GuideFigure::Instance();
  if (!guide || !figure) return " (no guide on the screen)";
  std::string at = " (it stayed at step " + std::to_string(guide->currentBoardingID);
  if (const auto hand = figure->Pointer()) {
    at += ", its hand from " + std::to_string(static_cast<int>(hand->from.x)) + "," +
          std::to_string(static_cast<int>(hand->from.y)) + " to " + std::to_string(static_cast<int>(hand->to.x)) + "," +
          std::to_string(static_cast<int>(hand->to.y));
  }
  return at + ")";
}

// Does what the guide's hand shows, a drag, a tap, a press held until the
// steamer's step moves on, or a tap anywhere, until `step` shows.
bool FollowHandTo(Driver& d, int step, std::string* error) {
  for (int turn = 0; turn < 80; ++turn) {
    const kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
    const kalvette::GuideFigure* figure = kalvette::GuideFigure::Instance();
    if (!guide || !figure) break;
    const int now = guide->currentBoardingID;
    if (now == step) {
      d.Wait(1);  // the hand on its way
      return true;
    }
    const auto hand = figure->Pointer();
    if (hand && hand->kind == kalvette::HandKind::drag) {
      // A held item rides above the finger, so the finger stops that far below the hand's end, as a player
      // watching the item does; on a 4:3 screen the cup is smaller than that lift and the item would miss it.
      const glm::vec2 end = hand->to + glm::vec2{0, kalvette::Kitchen::Current()->offsetY};
      d.TouchAt(hand->from, true);
      for (int i = 1; i <= 12; ++i) {
        platform::Input::FeedPointerMove(hand->from + (end - hand->from) * (static_cast<float>(i) / 12));
        d.Frames(1);
      }
      d.TouchAt(end, false);
    } else if (hand || figure->WantsAnyTap()) {
      const glm::vec2 at = hand ? hand->from : figure->AnyTapPoint();
      d.TouchAt(at, true);
      if (now == kalvette::TapAndHoldOnBoba) {
        d.Frames(2);
        for (int frame = 0; frame < 60 * 20 && guide->currentBoardingID == kalvette::WhileHolding; ++frame) {
          if (step == kalvette::WhileHolding) return true;
          d.Frames(1);
        }
      }
      d.TouchAt(at, false);
    }
    d.Wait(1);
  }
  if (error) *error = "the lesson did not reach step " + std::to_string(step) + StuckAt();
  return false;
}

// A lesson's step on its level: the first tea's on level 1, the oven's on 18.
ShotPlan LessonInPlay(std::string name, int step) {
  return {std::move(name), [step](Driver& d, std::string* error) {
            const bool oven = step == kalvette::TapOnPretzelOven;
            kalvette::ConfigResponse::LoadBalanceDocument();
            kalvette::Global::Islevel_1_BubbleteaOnboardingDone.Set(oven);
            kalvette::Global::Islevel_18_BubbleteaOnboardingDone.Set(!oven);
            kalvette::Global::levelNumber = oven ? 18 : 1;
            if (!EnterLevel(d, false, error, kCity)) return false;
            d.Wait(1.2);
            kalvette::LevelData::level = {{"0", "1", "90", "0", oven ? "528" : "480"}, {"1", "1", "90", "40", "476"}};
            kalvette::LevelData::maxCustomer = 2;
            d.Wait(3.3);
            return FollowHandTo(d, step, error);
          }};
}

std::vector<ShotPlan> BubbleTeaShots() {
  return {
      TeaInPlay("bubbletea_level_play_0", 5, false,
                [](Driver& d, std::string* error) {
                  // Lime and matcha with pearls and cream, and taro on the next place.
                  if (!BuildTea(d, "Lime_Matcha_", "Lime_Matcha_Juice", "Glass_0", {"WhippedCream_"}, "0", error))
                    return false;
                  if (!d.Tap("Taro_Lavender_0", error)) return false;
                  if (!d.Tap("GlassChunk_0", error)) return false;
                  d.Wait(7);
                  return DragOnto(d, "Taro_Lavender_Juice", "Glass_1", error);
                }),
      TeaInPlay("bubbletea_level_busy_none", 36, false,
                [](Driver& d, std::string*) {
                  d.Wait(6);
                  return true;
                }),
      TeaInPlay("bubbletea_level_play_max", 36, true,
                [](Driver& d, std::string* error) {
                  // Every flavour bought: berries with the lot, and a pretzel batch in the oven.
                  if (!d.Tap("Pretzel Oven Maker", error)) return false;
                  return BuildTea(d, "Blueberry_Blackberry_", "Blueberry_blackberry_Juice", "Glass_0",
                                  {"WhippedCream_", "Fruit_Garnish_"}, "3", error);
                }),
      LessonInPlay("bubbletea_lesson_hello", kalvette::LetsmakeBubbleTea),
      LessonInPlay("bubbletea_lesson_pour", kalvette::DragLimemtchaOnGlass),
      LessonInPlay("bubbletea_lesson_holding", kalvette::WhileHolding),
      LessonInPlay("bubbletea_lesson_serve", kalvette::ServerLimeTeaToCustomer),
      LessonInPlay("bubbletea_lesson_oven", kalvette::TapOnPretzelOven),
      OnUpgrades("bubbletea_upgrade_appliances", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) { kalvette::Global::cityID = kCity; }),
      OnUpgrades(
          "bubbletea_upgrade_ingredients", kalvette::StateID::UpgradeMenuState,
          [](Driver&) { kalvette::Global::cityID = kCity; }, [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      StreetLevelMap("bubbletea_level_map", kCity, 5),
      FullyDressedExterior("bubbletea_exterior_max", kCity),
  };
}

const bool added = AddStreetShots(kCity, BubbleTeaShots);

}  // namespace
}  // namespace playtest
