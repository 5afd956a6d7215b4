#pragma once
// The HUD that the casino and the party-bus screens share: the experience bar,
// the player's level and progress, and the wallet's coins and gems.

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette::offers {

// Writes the HUD from the player's experience and wallet, then refreshes the
// menu's own wallet texts.
void RefreshBonusHud(const platform::Ref<platform::UiImage>& xpBar, const platform::Ref<platform::UiLabel>& xpLevel,
                     const platform::Ref<platform::UiLabel>& xpProgress, const platform::Ref<platform::UiLabel>& coins,
                     const platform::Ref<platform::UiLabel>& gems);

}  // namespace kalvette::offers
