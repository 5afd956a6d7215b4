#pragma once
// The views of the dated offers: the Christmas popup with its fir trees, its
// over popup and its button on the city map; the summer offer's data-made
// popup, its over popup and its icon on the city map.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class ChristmasOffer;
class ChineseNewYearEvent;
class MainMenuState;
class ThanksGivingEvent;

// The buttons go on `mapScreen` when there is one.
ChristmasOffer& BuildChristmasOfferView(platform::Scene& scene, platform::Node* mapScreen);
ChineseNewYearEvent& BuildSummerOfferView(platform::Scene& scene, platform::Node* mapScreen);
// The harvest and one-day sales: their two popups, the over popup they share, their buttons.
ThanksGivingEvent& BuildHolidaySalesView(platform::Scene& scene, platform::Node* mapScreen);
// The "Deal" tags under the coin and gem counters of the menu, which both offers light.
void AddCounterOfferBadges(MainMenuState& title, ChristmasOffer& christmas, ChineseNewYearEvent& summer,
                           ThanksGivingEvent& sales);

}  // namespace kalvette
