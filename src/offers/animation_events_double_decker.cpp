/*
 * Turns the party bus's clip events into sounds, changes to the nodes of CoinToGemConverter and
 * steps of the onboarding guide. The departure hides the truck and shows the trip; the return
 * hides the trip and offers the claim. DisableNPC runs from its own clip event and again three
 * seconds after a departure, so it has to bear being repeated. The nodes are reached through the
 * converter's instance, which may be null; the sounds play either way.
 */
#include "offers/animation_events_double_decker.h"

#include "offers/coin_to_gem_converter.h"
#include "platform/ui_rect.h"
#include "shell/localization.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "state/remote_switches.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using SoundLink::Sound;

void SwitchOffTruckAnimator(CoinToGemConverter& bus) {
  if (bus.doubleDeckerTruckAnimator) bus.doubleDeckerTruckAnimator->SetEnabled(false);
}

// The claim button moves to the middle when it stands alone.
void CentreHorizontally(platform::Node& n) {
  if (auto* rect = n.GetComponent<platform::UiRect>()) {
    // A UiRect is placed by its anchored position, a plain node by its local one, where y and z
    // are kept.
    rect->anchoredPosition.x = 0;
  } else {
    glm::vec3 p = n.LocalPosition();
    n.SetLocalPosition({0, p.y, p.z});
  }
}

}  // namespace

void AnimationEventsDoubleDecker::Awake() {
  if (auto* animator = node().GetComponent<platform::Animator>()) Bind(*animator);
}

void AnimationEventsDoubleDecker::Bind(platform::Animator& animator) {
  animator.OnClipEvent("DisableTruckAndNPC", *this, [this] { DisableTruckAndNPC(); });
  animator.OnClipEvent("EnableTruckAndNPC", *this, [this] { EnableTruckAndNPC(); });
  animator.OnClipEvent("DisableNPC", *this, [this] { DisableNPC(); });
}

void AnimationEventsDoubleDecker::DisableTruckAndNPC() {
  SoundLink::PlaySFX(Sound::SFX_BOARD_FALLS);
  SoundLink::PlaySFX(Sound::SFX_BUS_DRIVES_AWAY);
  SoundLink::PlayBGSound(Sound::PARTY_BUS_SEA_AMBIENCE);
  if (CoinToGemConverter* bus = CoinToGemConverter::instance()) {
    SetShown(bus->doubleDeckerTruckObject, false);
    SetShown(bus->doubleDeckerTripObject, true);
    SwitchOffTruckAnimator(*bus);
  }
  Invoke(&AnimationEventsDoubleDecker::DisableNPC, 3);
}

void AnimationEventsDoubleDecker::EnableTruckAndNPC() {
  SoundLink::PlaySFX(Sound::SFX_BUS_STOP);
  SoundLink::PlayBGSound(Sound::BG_PARTY_SOUND);
  // Set before the null check, so the return counts as seen even with no converter to show it.
  CoinToGemConverter::SetSeenAnimationOnClaim(true);
  CoinToGemConverter* bus = CoinToGemConverter::instance();
  if (!bus) return;
  SetShown(bus->doubDeckerNPCCharacter, true);
  SetShown(bus->doubleDeckerTripObject, false);
  if (bus->npcCalloutTextReference) {
    PresentText(*bus->npcCalloutTextReference, Localization::Get(bus->npcCalloutTextAtClaim));
  }
  SetShown(bus->claimButton, true);
  if (!Global::isPartyBusLevelUpEnabled) {
    // Without level-ups the info button goes, which leaves the claim button alone.
    SetShown(bus->infoButton, false);
    if (bus->claimButton) CentreHorizontally(*bus->claimButton);
  }
  SwitchOffTruckAnimator(*bus);
}

void AnimationEventsDoubleDecker::DisableNPC() {
  if (CoinToGemConverter* bus = CoinToGemConverter::instance()) SetShown(bus->doubDeckerNPCCharacter, false);
  OnBoarding* guide = OnBoarding::Instance();
  // With level-ups on, the guide moves on to the info button until that step is recorded as done.
  // With them off there is no such button, so the bus guide ends below.
  if (!Global::IsPartyBusInfoOnBoardingDone.Get() && Global::isPartyBusLevelUpEnabled && guide) {
    guide->DisplayInGameOnBoarding(InGameBoardingIDs::tapOnInfoButtonPartyBus);
    guide->onBoardingPlaying = true;
  }
  if (!Global::isPartyBusLevelUpEnabled) {
    if (guide) guide->onBoardingPlaying = false;
    Global::IsPartyBusOnBoardingDone.Set(true);
  }
}

}  // namespace kalvette
