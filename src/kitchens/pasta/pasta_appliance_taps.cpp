// What the pasta kitchen's appliances do when touched: a raw sauce tray starts
// a pan, the raw garlic bread starts the oven; and the cheesecake stand's
// marker when a slice comes back.

#include "appliances/dessert_stand.h"
#include "appliances/frying_pan_details.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_stations.h"
#include "kitchens/pasta/pasta_step_ids.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// Lesson steps that only the sauce and oven taps move on.
constexpr InGameBoardingIDs kTapOnRedSauce = static_cast<InGameBoardingIDs>(4);
constexpr InGameBoardingIDs kTapOnWhiteSauce = static_cast<InGameBoardingIDs>(70);
constexpr InGameBoardingIDs kTapOnWhiteSauceAgain = static_cast<InGameBoardingIDs>(78);

// A kitchen has at most four pans of a colour: skillets 0 to 3, pots 4 to 7.
constexpr int kPansPerColour = 4;

std::shared_ptr<platform::Sprite> At(const SpriteList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)];
}

void SauceLesson(bool white) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !guide->onBoardingPlaying) return;
  if (!white && guide->orderedPastaFirstTime) {
    guide->HideInGameOnBoarding(kTapOnRedSauce);
    guide->DisplayInGameOnBoarding(sauceWillNeedSomeTimeMsg);
  } else if (white && guide->currentBoardingID == kTapOnWhiteSauce) {
    guide->HideInGameOnBoarding(kTapOnWhiteSauce);
    guide->DisplayInGameOnBoarding(whiteSauceIsCooking);
  } else if (white && guide->currentBoardingID == kTapOnWhiteSauceAgain) {
    guide->HideInGameOnBoarding(kTapOnWhiteSauceAgain);
    guide->DisplayInGameOnBoarding(extraWhiteSauce);
  }
}

}  // namespace

void KitchenManager::StartSaucePan(bool white) {
  const StationList pans{fryingPan, ApplianceRow(white ? whitePans : redPans), white ? kPansPerColour : 0,
                         white ? StationList::Capacity::endIndex : StationList::Capacity::count};
  const auto [begin, inUse] = InUse(pans);
  // A skillet capacity past four would reach the pots: the red search stops at the last skillet.
  const int end = white ? inUse : std::min(inUse, kPansPerColour);
  for (int i = begin; i < end; ++i) {
    platform::Node* node = fryingPan[static_cast<std::size_t>(i)].Get();
    auto* pan = node && node->ActiveSelf() ? node->GetComponent<FryingPanDetails>() : nullptr;
    if (!pan || !pan->isEmpty || !pan->isUnlocked || node->ChildCount() == 0) continue;
    if (!pan->cooking) pan->cooking = PanRules();
    pan->StartPan(PastaPanCooking::RawName(white ? Sauce::kWhite : Sauce::kRed));
    platform::Node& item = *node->Child(0);
    const int panLevel = EffectiveLevel(ApplianceRow(white ? whitePans : redPans));
    const int sauceLevel = EffectiveLevel(IngredientRow(white ? whiteSauceRow : redSauceRow));
    SetSpriteOf(item, At(white ? whiteSaucePan : redSaucePan, panLevel), 4);
    for (const char* layer : {"RedSauce", "WhiteSauce"}) {
      platform::Node* part = item.Find(layer);
      if (!part) continue;
      const bool mine = (layer[0] == 'W') == white;
      part->SetActive(mine);
      SetSpriteOf(*part, mine ? At(white ? whiteSauceRaw : redSauceRaw, sauceLevel) : nullptr, 5);
    }
    SauceLesson(white);
    return;
  }
}

void KitchenManager::StartGarlicOven() {
  if (PotatoWedgesManager* oven = PotatoWedgesManager::instance()) oven->StartNow();
  OnBoarding* guide = OnBoarding::Instance();
  if (guide && guide->onBoardingPlaying && guide->orderedGarlicBreadFirstTime) {
    guide->HideInGameOnBoarding(makeGarlicBreadMsg);
    guide->DisplayInGameOnBoarding(waitTillGarlicBreaReadyMsg);
  }
}

// A slice that comes back unserved gets its marker again.
void KitchenManager::OnSourceReturned(platform::Node& source) {
  SpecialItem2* cakes = SpecialItem2::instance();
  if (!cakes || cakes->selectedPeace.Get() != &source) return;
  const auto& places = cakes->specialItem2SpriteRenderer;
  for (std::size_t i = 0; i < places.size() && i < cakes->shadowObj.size(); ++i) {
    if (places[i] && &places[i]->node() == &source && cakes->shadowObj[i]) cakes->shadowObj[i]->SetActive(true);
  }
}

}  // namespace kalvette
