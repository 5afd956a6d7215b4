#pragma once
// The partner's own screens while the game runs against the local stand-in:
// its payment sheet, where the player pays, cancels or lets the payment
// fail, and the placeholder a rewarded video plays behind. They lie over
// every screen of the game, and follow it from scene to scene.

namespace sandbox {
class ChannelPlugin;
}

namespace kalvette {

// Builds the sheets once a scene runs and keeps them showing what the
// stand-in has open; every frame.
void ShowPartnerSheets(sandbox::ChannelPlugin& plugin);

}  // namespace kalvette
