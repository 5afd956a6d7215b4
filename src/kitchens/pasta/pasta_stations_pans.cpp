// What the pasta street's pans cook: red sauce in the skillets (pans 0 to 3),
// white sauce in the pots (pans 4 to 7).

#include <algorithm>
#include <string>

#include "analytics/analytics_manager.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen.h"
#include "kitchen/product_details.h"
#include "kitchens/pasta/pasta_reports.h"
#include "kitchens/pasta/pasta_stations.h"
#include "kitchens/pasta/pasta_step_ids.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/routine.h"
#include "platform/world.h"
#include "startup/server_data_handler.h"
#include "state/global_tables.h"
#include "state/session_state.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

// Cooks the two sauces, with the item's name as the record of how far a pan has come: Start gives
// it the raw name, Cook accepts only a raw name and sets the cooked one, Burn accepts only a
// cooked name and sets the burnt one. AfterCooked and AfterBurnt then read the new name to move
// the guide, counters and missions on. The names are rebuilt from the current upgrade levels at
// every check, so those levels must stay the same while a sauce is in a pan.
struct SauceRows {
  int ingredient;
  int ingredientId;  // of the cooked sauce
  const char* part;  // the item object's part that shows it
};

SauceRows RowsOf(Sauce sauce) {
  return sauce == Sauce::kRed ? SauceRows{PastaRows::kRedSauce, 1, "RedSauce"}
                              : SauceRows{PastaRows::kWhiteSauce, 5, "WhiteSauce"};
}

int SauceLevel(Sauce sauce) { return rows::Shown(rows::Ingredient(RowsOf(sauce).ingredient)); }
int WhitePanLevel() { return rows::Shown(rows::Appliance(PastaRows::kWhiteSaucePan)); }

std::string Level(Sauce sauce) { return std::to_string(SauceLevel(sauce)); }
// Past the raw stage the white sauce's names also carry the pot's level.
std::string PotTail() { return "_" + std::to_string(WhitePanLevel()); }

platform::SpriteRenderer* Part(FryingPanDetails& pan, Sauce sauce) {
  platform::Node* part = pan.Item().Find(RowsOf(sauce).part);
  return part ? part->GetComponent<platform::SpriteRenderer>() : nullptr;
}

// Levels outside 0 to 3 use the nearest picture: level 5 shows picture 3, and -1 shows picture 0.
const std::shared_ptr<platform::Sprite>& ByLevel(const SpriteByLevel& sprites, int level) {
  return sprites[static_cast<size_t>(std::clamp(level, 0, 3))];
}

// An ID of -1 marks a burnt sauce, while the price is written in both cases. An item without a
// record is left alone.
void SetRecord(FryingPanDetails& pan, Sauce sauce, bool burnt) {
  auto* record = pan.Item().GetComponent<IngredientDetails>();
  if (!record) return;
  record->ID = burnt ? -1 : RowsOf(sauce).ingredientId;
  record->price = rows::PriceAtStored(rows::Ingredient(RowsOf(sauce).ingredient));
}

OnBoarding* Guide() { return OnBoarding::Instance(); }

bool GuideShowing(InGameBoardingIDs step) {
  OnBoarding* guide = Guide();
  return guide && guide->onBoardingPlaying && guide->currentBoardingID == step;
}

// True during the first pasta order and during the white-sauce steps from ready to warmer. The
// steps are compared by number, so a step renumbered into or out of that range changes when
// waiting pans are held.
bool LessonPaused() {
  OnBoarding* guide = Guide();
  if (!guide) return false;
  int step = guide->currentBoardingID;
  return guide->orderedPastaFirstTime || (step >= whiteSauceIsReady && step <= savedByFoodWarmer);
}

// The burnt-sauce lesson holds the timers until the sauce is binned. With no
// lesson in the scene nothing is held, so play never freezes.
void OfferBurntSauceLesson(const FryingPanDetails& pan) {
  OnBoarding* guide = Guide();
  if (!guide || PlayMode::Current().ChefKitchen() || guide->onBoardingPlaying ||
      Global::isBurnedPastaOnBoardingDone.Get()) {
    return;
  }
  const auto& objects = guide->inGameOnBoardingObjs;
  // The parent's number is also its index: 15 needs a list of at least 16 entries before it may be
  // read. A panel already on screen means the lesson is not started twice.
  if (objects.size() > sauceBurnedParent && objects[sauceBurnedParent] && objects[sauceBurnedParent]->ActiveSelf()) {
    return;
  }
  if (!Global::IsFTUENonLinear_SauceBurntPromptShown.Get()) {
    Global::IsFTUENonLinear_SauceBurntPromptShown.Set(true);
    AnalyticsManager::SendAnalyticsEvent(PastaReport::ftue_l1_nonLinear_sauce_burnt_prompt_shown);
  }
  // Set before the words are shown; a second pan burning during the lesson then stops at the check
  // at the top.
  guide->onBoardingPlaying = true;
  guide->disableTimer = true;
  guide->burnedPastaFirstTime = true;
  guide->DisplayBurntSauceTutorial(pan.ID);
  guide->timeBeforeOnBoarding = platform::Time::time();
}

// A pan that burns while the player's finger is down waits for it to lift: the drag under way lands
// where it was meant before the lesson holds the kitchen. Binned meanwhile, the pan teaches nothing.
platform::Routine OfferOnceLifted(platform::Ref<FryingPanDetails> pan, std::string burntName) {
  // The wait may last many frames, so the pan is looked up again afterwards and its name compared
  // with the burnt name kept from before. The name is taken by value because the routine outlives
  // the call that started it.
  co_await platform::Until([] { return !platform::Input::PointerHeld(); });
  if (FryingPanDetails* still = pan.Get(); still && still->Item().name == burntName) OfferBurntSauceLesson(*still);
}

}  // namespace

// At sauce level 2 the red sauce is "Ingredient1_Raw2Cooking" and the white one
// "Ingredient5_Raw2_0Cooking". The guide's hand looks for the stems of these names, so a changed
// stem has to change in the guide's steps too.
std::string PastaPanCooking::RawName(Sauce sauce) {
  return sauce == Sauce::kRed ? "Ingredient1_Raw" + Level(sauce) + "Cooking"
                              : "Ingredient5_Raw" + Level(sauce) + "_0Cooking";
}
// With sauce level 2 and pot level 1 the white sauce becomes "Ingredient5_Cooked2_1"; red at level
// 2 is just "Ingredient1_Cooked2".
std::string PastaPanCooking::CookedName(Sauce sauce) {
  return sauce == Sauce::kRed ? "Ingredient1_Cooked" + Level(sauce) : "Ingredient5_Cooked" + Level(sauce) + PotTail();
}
std::string PastaPanCooking::BurntName(Sauce sauce) {
  return sauce == Sauce::kRed ? "Ingredient1_Burn" + Level(sauce) : "Ingredient5_Burn" + Level(sauce) + PotTail();
}

void PastaPanCooking::Start(FryingPanDetails& pan) const {
  Sauce sauce = SauceOf(pan);
  pan.StartPan(RawName(sauce));
  // Both parts are visited so that the sauce not being cooked is hidden and loses its picture,
  // which Burn relies on to tell them apart.
  for (Sauce each : {Sauce::kRed, Sauce::kWhite}) {
    if (auto* part = Part(pan, each)) {
      part->node().SetActive(each == sauce);
      part->sprite =
          each == sauce ? ByLevel(sauce == Sauce::kRed ? redSauceRaw : whiteSauceRaw, SauceLevel(sauce)) : nullptr;
    }
  }
}

int PastaPanCooking::PreparationSeconds(const FryingPanDetails& pan) const {
  if (SauceOf(pan) == Sauce::kWhite) {
    if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
    const ApplianceUpgrade* pot = rows::Appliance(PastaRows::kWhiteSaucePan);
    return pot ? rows::At(pot->preprationTime, pot->upgradeLevel) : 0;
  }
  const ApplianceUpgrade* skillet = rows::Appliance(PastaRows::kRedSaucePan);
  // For the skillets the open demo level comes before the chef kitchen, so its highest-level time
  // wins when both apply.
  if (ServerDataHandler::OpenDemoLevel())
    return skillet ? rows::At(skillet->preprationTime, skillet->maxUpgradeLevel) : 0;
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  return skillet ? rows::At(skillet->preprationTime, skillet->upgradeLevel) : 0;
}

bool PastaPanCooking::Cook(FryingPanDetails& pan) const {
  for (Sauce sauce : {Sauce::kRed, Sauce::kWhite}) {
    // A pan that is empty, already cooked or burnt matches neither raw name, so nothing changes
    // and the result is false.
    if (pan.Item().name != RawName(sauce)) continue;
    if (auto* part = Part(pan, sauce)) {
      part->sprite = ByLevel(sauce == Sauce::kRed ? redSauceCooked : whiteSauceCooked, SauceLevel(sauce));
    }
    SetRecord(pan, sauce, false);
    // With the raw name gone, a second call finds nothing to cook.
    pan.Item().name = CookedName(sauce);
    return true;
  }
  return false;
}

namespace {

// Switches the drop area of every warmer slot that has one. The setting stays until the next call,
// so each lesson step that needs the other state has to set it.
void WarmerTakesDrops(bool on) {
  Kitchen* kitchen = Kitchen::Current();
  if (!kitchen) return;
  for (const auto& slot : kitchen->storage) {
    platform::BoxCollider* box = slot ? slot->GetComponent<platform::BoxCollider>() : nullptr;
    if (box) box->SetEnabled(on);
  }
}

}  // namespace

void PastaPanCooking::AfterCooked(FryingPanDetails& pan) const {
  // Relies on Cook having already renamed the item; anything but the cooked red name is treated as
  // white below.
  bool red = pan.Item().name == CookedName(Sauce::kRed);
  if (red && !Global::IsFTUECustomer01SauceWaitCompletedEventRegistered.Get()) {
    Global::IsFTUECustomer01SauceWaitCompletedEventRegistered.Set(true);
  }
  OnBoarding* guide = Guide();
  if (PlayMode::Current().ChefKitchen() || !guide || !guide->onBoardingPlaying) return;
  // Returns early so the first pasta order never reaches the white-sauce steps.
  if (red && guide->orderedPastaFirstTime) {
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::ftue_l1_sauce_cooked);
    guide->HideInGameOnBoarding(sauceWillNeedSomeTimeMsg);
    guide->DisplayInGameOnBoarding(tapNPourRedSauceMsg);
    return;
  }
  // The second white-sauce lesson keeps its sauce on the warmer, so the warmer
  // takes drops then; the first pours straight onto the plate.
  if (!red && GuideShowing(extraWhiteSauce)) {
    guide->HideInGameOnBoarding(extraWhiteSauce);
    guide->DisplayInGameOnBoarding(savedByFoodWarmer);
    WarmerTakesDrops(true);
  } else if (!red && GuideShowing(whiteSauceIsCooking)) {
    guide->HideInGameOnBoarding(whiteSauceIsCooking);
    guide->DisplayInGameOnBoarding(whiteSauceIsReady);
    WarmerTakesDrops(false);
  }
}

bool PastaPanCooking::WaitingMayStep(const FryingPanDetails& pan) const {
  (void)pan;
  return !LessonPaused();
}

bool PastaPanCooking::WaitingCounts() const { return !PlayMode::Current().ChefKitchen() && !Global::isNoBurnBoosterOn; }

bool PastaPanCooking::Burn(FryingPanDetails& pan) const {
  for (Sauce sauce : {Sauce::kRed, Sauce::kWhite}) {
    auto* part = Part(pan, sauce);
    // A part without a picture counts as empty, so a pan emptied by ClearItem cannot burn even if
    // its item still has the cooked name.
    if (!part || !part->sprite || pan.Item().name != CookedName(sauce)) continue;
    part->sprite = ByLevel(sauce == Sauce::kRed ? redSauceBurnt : whiteSauceBurnt, SauceLevel(sauce));
    SetRecord(pan, sauce, true);
    pan.Item().name = BurntName(sauce);
    return true;
  }
  return false;
}

void PastaPanCooking::AfterBurnt(FryingPanDetails& pan) const {
  // Only red sauce feeds the burnt counter and the mission check; the lesson below is offered for
  // either sauce.
  if (pan.Item().name == BurntName(Sauce::kRed)) {
    if (GameManager::canGoInside) Global::totalNumberOfRedPastaSauceBurnt.Add();
    MissionSystemManager::CheckMissions();
  }
  if (platform::Input::PointerHeld()) {
    // Passes the burnt name along so the routine can tell whether this same sauce is still there
    // when the finger lifts.
    pan.StartRoutine(OfferOnceLifted(&pan, pan.Item().name));
    return;
  }
  OfferBurntSauceLesson(pan);
}

// Takes away the pictures but leaves the item's name alone; Start gives it the next one.
void PastaPanCooking::ClearItem(FryingPanDetails& pan) const {
  for (Sauce sauce : {Sauce::kRed, Sauce::kWhite}) {
    if (auto* part = Part(pan, sauce)) part->sprite.reset();
  }
  platform::Node& item = pan.Item();
  // Child 3 is the fourth child, so it exists only when the count is at least 4.
  if (item.ChildCount() > 3) {
    platform::Node& extra = *item.Child(3);
    if (auto* picture = extra.GetComponent<platform::SpriteRenderer>()) picture->sprite.reset();
    extra.SetActive(false);
  }
}

}  // namespace kalvette
