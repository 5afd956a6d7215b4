/*
 * Tells callers whether an event's popup is up and whether the city map is free for a new one. The
 * checks build on each other: the chef events' popups, then the star event's with them, then the
 * map's state, and last the pointer. An event that does not exist counts as showing nothing.
 */
#include "events/event_popups.h"

#include <initializer_list>

#include "events/quillo_event_master.h"
#include "events/star_collect_event_system.h"
#include "events/super_chef_master.h"
#include "map/city_selection_state.h"
#include "platform/input.h"
#include "shell/menu_system.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

// A popup counts only while it and its parents are active, so one left on under a hidden parent
// does not. Empty references are passed over.
bool AnyShown(std::initializer_list<const platform::Ref<platform::Node>*> popups) {
  for (const platform::Ref<platform::Node>* popup : popups) {
    if (const platform::Node* node = popup->Get(); node && node->ActiveInHierarchy()) return true;
  }
  return false;
}

}  // namespace

// A popup counts only if it is in its event's list here.
bool ChefEventPopupShown() {
  if (const QuilloEventMaster* quillo = QuilloEventMaster::Instance()) {
    const QuilloEventUIHandler& ui = quillo->quilloEventUIHandler;
    if (AnyShown({&ui.quilloEventMainPopup, &ui.quilloEventInfoPopUp, &ui.quilloEventLevelStartPopUp,
                  &ui.quilloEventTicketBuyingPopUp, &ui.quilloEventEndPopUp, &ui.quilloEventNoInternetPopUp}))
      return true;
  }
  if (const SuperChefMaster* chef = SuperChefMaster::Instance()) {
    const SuperChefUIHandler& ui = chef->superChefUIHandler;
    if (AnyShown({&ui.superChefMainPopup, &ui.superChefInfoPopUp, &ui.superChefLevelStartPopUp,
                  &ui.superChefTicketBuyingPopUp, &ui.superChefEndPopUp, &ui.superChefNoInternetPopUp}))
      return true;
  }
  return false;
}

bool EventPopupShown() {
  const StarCollectEventSystem* stars = StarCollectEventSystem::Instance();
  return ChefEventPopupShown() || (stars && stars->IsAnyPopupActive());
}

// The menu and the map are tested first because later terms dereference them; with either missing
// the answer is false.
bool CityMapClear() {
  MenuSystem* menu = MenuSystem::instance();
  const CitySelectionState* map = CitySelectionState::instance();
  return menu && map && menu->CurrentStateID() == StateID::CitySelectionState && !TutorialStepRunning() &&
         !LessonAwaitingLift() && map->IsAnyPopUpActive() && !EventPopupShown();
}

// A press still held makes this false, so a popup does not open in the middle of a drag.
bool CityMapFreeForPopup() { return CityMapClear() && !platform::Input::PointerHeld(); }

}  // namespace kalvette
