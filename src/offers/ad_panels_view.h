#pragma once
// The channel's reward panel (its coin and gem offers, their result panels
// and the preferential result), the gem TV, and the city map's launchers of
// the bonus features.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class Advertising;
class MiniStoreScript;

Advertising& BuildAdvertisingView(platform::Scene& scene);
// The preferential video reward at the foot of the mini store: its coin and gem
// amounts, rolled by the mini store, and the button that asks for the video.
void AddPreferentialOffer(MiniStoreScript& mini);
// The launchers on the city map's screen: the party bus, the lucky draw, the
// gift code, the two video offers and the gem TV.
void BuildBonusLaunchers(platform::Node& mapScreen);
// The notice of the party bus's return, hidden, over the top of a map's screen.
platform::Node& AddPartyBusBanner(platform::Node& screen);

}  // namespace kalvette
