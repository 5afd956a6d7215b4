/*
 * Builds the party bus screen and links its two components: the screen state, which handles the
 * way back, and the converter, which drives the trip. Parts for the different stages of a trip lie
 * over each other or in the same corner, and the builder leaves the ones for a bus at home
 * switched on. The converter gets a reference to each part that changes and handles the party, ad
 * and claim taps. The whole canvas starts hidden and is handed to the screen state.
 */
#include "offers/party_bus_view.h"

#include "map/map_view_kit.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/slot_machine_state.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using namespace kit::at;  // the anchors

constexpr int kSortOrder = 40;  // a screen of its own, under the menu HUD and the popups

}  // namespace

void BuildPartyBusView(platform::Scene& scene, SlotMachineState& screen) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_PartyBus", kSortOrder);
  platform::Node& screenRoot = kit::AddFill(canvas.node(), "PartyBusScreen").node();
  kit::AddImage(screenRoot, "Dimmer", true);
  // The page stands clear of the menu's counters and their reward row.
  platform::Node& root = kit::AddFill(screenRoot, "Page", {0, 0, 0, 110}).node();
  // The converter lives on a node outside the canvas, so hiding the screen does not switch off
  // that node while a trip runs.
  CoinToGemConverter& bus = scene.CreateNode("PartyBus").AddComponent<CoinToGemConverter>();
  // The links go both ways, so each of the two can reach the other; both are set here, before a
  // tap can come in.
  bus.slotMachineState = mapview::RefTo(screen);
  screen.coinToGemConverter = mapview::RefTo(bus);
  screen.slotMachineUI = mapview::RefTo(canvas.node());

  kit::Popup page = kit::AddPopup(root, "BusPage", {.title = " ", .size = {1040, 560}, .closeButton = false});
  // The kit's popup serves as a fixed page here, without a close button. It is switched on once
  // and stays on, since showing and hiding is done on the canvas around it.
  page.node.SetActive(true);
  // The feature's name: the page shows the bus at home and on its trip alike.
  TitleLinks::LocalizeLabel(page.title, "partyBus");
  platform::Node& content = page.content;

  // The bus at home, or its trip while it is away.
  platform::UiRect& busSpot = kit::AddRect(content, "Bus", kLeft, {24, 10}, {420, 300});
  kit::AddImage(busSpot.node(), "PartyBus");
  bus.doubleDeckerTruckObject = mapview::RefTo(busSpot.node());
  // Bus and trip share a middle, 24 + 210 and 14 + 220 both being 234, so the picture does not
  // jump sideways when one replaces the other. Just one of them should be on at a time; the bus is
  // at the start.
  platform::UiRect& trip = kit::AddRect(content, "Trip", kLeft, {14, 10}, {440, 300});
  kit::AddImage(trip.node(), "PartyBusTrip");
  bus.doubleDeckerTripObject = mapview::RefTo(trip.node());
  trip.node().SetActive(false);

  // The driver's callout.
  platform::UiRect& callout = kit::AddRect(content, "Callout", kTopRight, {-24, -18}, {500, 170});
  kit::AddImage(callout.node(), "Card");
  bus.doubDeckerNPCCharacter = mapview::RefTo(callout.node());
  platform::UiLabel& say = kit::AddLabel(callout.node(), "Text", "", kit::TextRole::kBody, {22, 16, 22, 16});
  bus.npcCalloutTextReference = mapview::RefTo(say);

  // What a trip pays and how long it takes.
  platform::UiRect& terms = kit::AddRect(content, "Terms", kTopRight, {-24, -200}, {500, 60});
  platform::UiLabel& gems = mapview::Amount(terms.node(), "Payout", kit::Icon::kGem, kLeft, {20, 0});
  bus.gemValue = mapview::RefTo(gems);
  platform::UiRect& length = kit::AddRect(terms.node(), "Length", kRight, {-10, 0}, {220, 52});
  kit::AddIcon(length.node(), "Clock", kit::Icon::kClock, 40, kLeft, {0, 0});
  platform::UiLabel& hours =
      mapview::Text(length.node(), "Hours", "", kit::TextRole::kCounter, kLeft, {48, 0}, {170, 48});
  bus.timerText = mapview::RefTo(hours);
  // The reference goes to the whole box, clock and hours together, so hiding it takes the text
  // away as well.
  bus.timerImg = mapview::RefTo(length.node());

  // The count-down while away.
  platform::UiRect& countdown = kit::AddRect(content, "Countdown", kBottomRight, {-24, 110}, {500, 60});
  // The countdown starts at 110, just above the button row, which ends at 16 + 90 = 106.
  kit::AddImage(countdown.node(), "PriceTag");
  platform::UiLabel& left = kit::AddLabel(countdown.node(), "Text", "", kit::TextRole::kCounter, {12, 6, 12, 6}, true);
  bus.cooldownTimer = mapview::RefTo(left);
  bus.cooldownTimerParent = mapview::RefTo(countdown.node());
  countdown.node().SetActive(false);

  // Party, or claim when the bus is back.
  platform::UiRect& go = kit::AddRect(content, "Participate", kBottomRight, {-24, 16}, {500, 90});
  // The party and ad buttons are both children of this row, so they can be hidden together through
  // it, or singly through their own references.
  bus.participateButtonParent = mapview::RefTo(go.node());
  kit::Button party = mapview::Go(go.node(), "ParticipateButton", "partyBusGo", kCenter, {-90, 0});
  mapview::Bind(bus, party.button, &CoinToGemConverter::SendPartyBusOut);
  bus.participateButton = mapview::RefTo(party.node);
  kit::Button ad = kit::AddButton(go.node(), "AdButton", {.kind = kit::ButtonKind::kUnavailable, .icon = "GlyphPlay"},
                                  kCenter, {150, 0});
  bus.adButton_Gray = mapview::RefTo(ad.node);
  mapview::Bind(bus, ad.button, &CoinToGemConverter::ConvertCoinsToGems);
  // Claim stands in the same corner as the button row but outside it, so it can be shown while
  // that row is hidden.
  kit::Button claim = mapview::Go(content, "ClaimButton", "mapClaim", kBottomRight, {-150, 16});
  mapview::Bind(bus, claim.button, &CoinToGemConverter::ClaimCovertedGems);
  bus.claimButton = mapview::RefTo(claim.node);
  claim.node.SetActive(false);

  // The back button hangs on the screen root and not on the inset page, so its offset counts from
  // the full screen's corner.
  kit::Button back = kit::AddButton(screenRoot, "PartyBusBack", {.kind = kit::ButtonKind::kOther, .icon = "GlyphBack"},
                                    kTopLeft, {14, -136});
  mapview::Bind(screen, back.button, &SlotMachineState::OnBack);
  screen.backButton = mapview::RefTo(back.node);
  // Hidden last, as a whole: the parts inside keep their own on and off states, so switching the
  // canvas on shows the page as it was set up above.
  canvas.node().SetActive(false);
}

}  // namespace kalvette
