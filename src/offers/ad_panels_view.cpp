/*
 * Builds the node trees for the video offers, their reward panels and the map's bonus buttons, and
 * hands the controllers references to the parts they will switch on and off or write to. Taps
 * travel from a button to a controller method; no reward is counted or paid here. The Advertising
 * component is the meeting point: its own pages, the mini store's strip and two of the map buttons
 * all call into it. Most launchers look their target up at the moment of the tap, but the bus's
 * timer and banner are linked while the map is built, so the converter and the map state must
 * exist by then.
 */
#include "offers/ad_panels_view.h"

#include "map/city_map_slots.h"
#include "map/city_selection_state.h"
#include "map/map_view_kit.h"
#include "offers/advertising.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/gem_advertisement.h"
#include "offers/gift_bag.h"
#include "offers/lucky_draw.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"
#include "state/stored_account.h"
#include "store/mini_store_script.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kBottomLeft;
using kit::at::kCenter;
using kit::at::kRight;
using kit::at::kTop;

constexpr int kSortOrder = 96;  // over the map, under the gift code and the wheel

// An offer's page: its amount under the title, a line saying what it takes, and the watch button.
platform::UiLabel& OfferPage(Advertising& panel, kit::Popup& popup, std::string watchName, kit::Icon icon,
                             void (Advertising::*watch)()) {
  // The amount label starts without a figure and is returned so that the caller can store it in
  // the panel, which is how a number can reach the page later. The rest of the page is finished
  // here, and the same hint text serves coins and gems.
  platform::UiLabel& amount = mapview::CentredAmount(popup.content, "Amount", icon, kCenter, {0, 74});
  mapview::Text(popup.content, "Hint", "adOfferHint", kit::TextRole::kSmall, kCenter, {0, -8}, {480, 76});
  kit::Button go = mapview::Go(popup.content, std::move(watchName), "adWatchVideo", kBottom, {0, 14},
                               kit::ButtonKind::kGo, {300, 88});
  // The tap calls the member function passed in as watch on this panel, so the two offers share a
  // layout and differ only in name, icon and handler.
  mapview::Bind(panel, go.button, watch);
  return amount;
}

// A result has no close button, so the collect button that each caller adds is the only way out
// built for it; a new result panel needs one too. It comes back already hidden, unlike the offer
// popups, which the builder hides itself.
kit::Popup ResultPanel(platform::Node& canvas, std::string name) {
  kit::Popup popup = kit::AddPopup(canvas, std::move(name), {.title = " ", .size = {560, 400}, .closeButton = false});
  TitleLinks::LocalizeLabel(popup.title, "adRewardTitle");
  popup.node.SetActive(false);
  return popup;
}

kit::Button Round(platform::Node& parent, std::string name, std::string icon, glm::vec2 position) {
  return kit::AddButton(parent, std::move(name), {.kind = kit::ButtonKind::kOther, .icon = std::move(icon)},
                        kBottomLeft, position);
}

// A small dark pill over a launcher's top edge, for a time left.
// One line over the button: the bus's count-down can carry a fraction of a second, so it is wider and shrinks.
platform::UiLabel& TimerPill(platform::Node& button, std::string name, platform::Node** pill, float width = 92,
                             glm::vec2 anchor = kTop, glm::vec2 at = {0, 14}) {
  // Two things go back to the caller: the label, for writing the time, and through pill the node
  // around it, for showing or hiding background and text together. The pointer is written without
  // a check, so it must be a valid address.
  platform::UiRect& spot = kit::AddRect(button, std::move(name), anchor, at, {width, 30});
  kit::AddImage(spot.node(), "Toast");
  platform::UiLabel& text = kit::AddLabel(spot.node(), "Text", "", kit::TextRole::kSmall, {6, 2, 6, 2}, true);
  text.style.alignment = platform::UiAlign::kCenter;
  text.style.wrap = false;
  text.style.shrinkToFit = true;
  text.style.minSize = 12;
  text.style.evenDigits = true;
  *pill = &spot.node();
  return text;
}

}  // namespace

// Call once per scene that needs the offers. The component sits on the canvas node, which stays
// active, while everything below it starts hidden.
Advertising& BuildAdvertisingView(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_Advertising", kSortOrder);
  Advertising& panel = canvas.node().AddComponent<Advertising>();
  // Parent of both offers and their two separate results. One of those pages is visible only when
  // KeepOut and the page itself are both active, so switching on the page alone shows nothing.
  platform::UiRect& keepOut = kit::AddFill(canvas.node(), "KeepOut");
  panel.KeepOut = mapview::RefTo(keepOut.node());

  kit::Popup coins = kit::AddPopup(keepOut.node(), "CoinOffer", {.title = " ", .size = {600, 420}});
  TitleLinks::LocalizeLabel(coins.title, "adCoinOfferTitle");
  panel.Advertising_Coin = mapview::RefTo(coins.node);
  panel.Coin_1 =
      mapview::RefTo(OfferPage(panel, coins, "CoinWatchButton", kit::Icon::kCoin, &Advertising::CoinAdvertisingButton));
  // The number tells the shared exit method which offer is closing: 0 for coins, 1 for gems. The
  // map's launchers pass the same numbers to WatchTheAds, so the two places must stay in step.
  coins.close->onClick.Add(panel, [p = &panel] { p->OnExit_1(0); });

  kit::Popup gems = kit::AddPopup(keepOut.node(), "GemOffer", {.title = " ", .size = {600, 420}});
  TitleLinks::LocalizeLabel(gems.title, "adGemOfferTitle");
  panel.Advertising_Gem = mapview::RefTo(gems.node);
  panel.Gem_1 =
      mapview::RefTo(OfferPage(panel, gems, "GemWatchButton", kit::Icon::kGem, &Advertising::GemAdvertisingButton));
  gems.close->onClick.Add(panel, [p = &panel] { p->OnExit_1(1); });

  kit::Popup coinResult = ResultPanel(keepOut.node(), "CoinSettlement");
  panel.Coin_settlement = mapview::RefTo(coinResult.node);
  panel.Coin = mapview::RefTo(mapview::CentredAmount(coinResult.content, "Coins", kit::Icon::kCoin, kCenter, {0, 30}));
  kit::Button takeCoins = mapview::Go(coinResult.content, "CoinCollectButton", "collect", kBottom, {0, 14});
  mapview::Bind(panel, takeCoins.button, &Advertising::CoinSettlement);

  kit::Popup gemResult = ResultPanel(keepOut.node(), "GemSettlement");
  panel.Gem_settlement = mapview::RefTo(gemResult.node);
  panel.Gem = mapview::RefTo(mapview::CentredAmount(gemResult.content, "Gems", kit::Icon::kGem, kCenter, {0, 30}));
  kit::Button takeGems = mapview::Go(gemResult.content, "GemCollectButton", "collect", kBottom, {0, 14});
  mapview::Bind(panel, takeGems.button, &Advertising::GemSettlement);

  // The preferential offer's result: the mini store's coins and gems together.
  kit::Popup both = ResultPanel(canvas.node(), "CoinOrGemSettlement");
  // This popup hangs on the canvas rather than under KeepOut, so it can appear while KeepOut is
  // off. Mind the case of the fields: Coin and Gem belong to the separate results above, coin and
  // gem to this combined one.
  panel.CoinOrGem = mapview::RefTo(both.node);
  panel.coin = mapview::RefTo(mapview::Amount(both.content, "Coins", kit::Icon::kCoin, kCenter, {-180, 30}));
  panel.gem = mapview::RefTo(mapview::Amount(both.content, "Gems", kit::Icon::kGem, kCenter, {60, 30}));
  kit::Button takeBoth = mapview::Go(both.content, "CoinOrGemCollectButton", "collect", kBottom, {0, 14});
  mapview::Bind(panel, takeBoth.button, &Advertising::CoinOrGemSettlement);

  // The three result panels are hidden already; only the offers and their parent are left. Hiding
  // the offers one by one matters, because otherwise switching KeepOut on for one page would show
  // both.
  coins.node.SetActive(false);
  gems.node.SetActive(false);
  keepOut.node().SetActive(false);
  return panel;
}

// Relies on the mini store's tree being built first: its first child is taken as the popup, and a
// node named Content is searched for inside it. If either is absent nothing is added, and coin_1
// and gem_1 keep what they had.
void AddPreferentialOffer(MiniStoreScript& mini) {
  platform::Node* popup = mini.node().ChildCount() > 0 ? mini.node().Child(0) : nullptr;
  platform::Node* content = popup ? popup->FindDeep("Content") : nullptr;
  if (!content) return;
  platform::UiRect& strip = kit::AddRect(*content, "PreferentialOffer", kBottom, {0, 8}, {580, 84});
  kit::AddImage(strip.node(), "Card");
  mini.coin_1 = mapview::RefTo(mapview::Amount(strip.node(), "Coins", kit::Icon::kCoin, kit::at::kLeft, {8, 0}));
  mini.gem_1 = mapview::RefTo(mapview::Amount(strip.node(), "Gems", kit::Icon::kGem, kit::at::kLeft, {160, 0}));
  // The figures are copied into the labels once, as the strip is built; a later change to these
  // numbers does not reach the labels by itself.
  mini.coin_1->text = std::to_string(MiniStoreScript::coinorgemNumber);
  mini.gem_1->text = std::to_string(MiniStoreScript::coinorgemNumber_1);
  kit::Button watch =
      kit::AddButton(strip.node(), "PreferentialWatchButton",
                     {.kind = kit::ButtonKind::kGo, .text = " ", .size = {240, 72}}, kit::at::kRight, {-8, 0});
  if (watch.label) {
    watch.label->style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(*watch.label, "adWatchVideo");
  }
  // The panel is looked up at each tap, so the strip may be built before the Advertising view.
  // With no panel present the tap does nothing.
  watch.button.onClick.Add(watch.button, [] {
    if (Advertising* panel = Advertising::Instance()) panel->CoinOrGemAdvertisingButton();
  });
}

platform::Node& AddPartyBusBanner(platform::Node& screen) {
  platform::UiRect& banner = kit::AddRect(screen, "PartyBusBanner", kit::at::kTop, {0, -150}, {620, 96});
  kit::AddImage(banner.node(), "Toast");
  // The picture starts 16 from the left edge and is 72 wide, so it ends at 88; the text's left
  // inset of 100 leaves a gap of 12. Widen one and the other has to move.
  platform::UiRect& busPicture = kit::AddRect(banner.node(), "Bus", kit::at::kLeft, {16, 0}, {72, 72});
  kit::AddImage(busPicture.node(), "IconPartyBus");
  TitleLinks::LocalizeLabel(kit::AddLabel(banner.node(), "Text", "", kit::TextRole::kSmall, {100, 12, 24, 12}, true),
                            "partyBusBackBanner");
  banner.node().SetActive(false);
  return banner.node();
}

// Call after CoinToGemConverter and CitySelectionState have their instances. Where one is missing
// the buttons are still built, but its references are skipped and not tried again here.
void BuildBonusLaunchers(platform::Node& mapScreen) {
  // The party bus (the casino once it is switched on), then the wheel and the gift code,
  // in the second row after the store's button.
  kit::Button bus = Round(mapScreen, "PartyBusButton", "IconPartyBus", mapslots::kPartyBus);
  mapview::Caption(bus.node, "partyBus");
  bus.button.onClick.Add(bus.button, [] {
    // While the curtain closes over the map it leads into a street; a switch to the bus's screen in
    // between left the curtain closed for good, as the map's other buttons already know. The casino's
    // guide also holds the map, and it points at this button.
    CitySelectionState* map = CitySelectionState::instance();
    // With back disabled, a tap passes only if a map exists and its guide is showing; with back
    // enabled it always passes. The guide is then ended before the state changes.
    if (MenuSystem::isBackDisabled && !(map && map->CruiseRoyaleGuideShown())) return;
    if (map) map->EndCruiseRoyaleGuide();
    if (MenuSystem* menu = MenuSystem::instance()) {
      // Only the value 1 leads to the casino; any other stored value opens the slot machine.
      menu->changeState(Global::ZBK_Feature_Enabled.Get() == 1 ? StateID::CasinoState : StateID::SlotMachineState,
                        false);
    }
  });
  platform::Node* busTimer = nullptr;
  // Over the bus's top, as wide as its slot: the upper cards' level lines pass right above.
  platform::UiLabel& busTime = TimerPill(bus.node, "Timer", &busTimer, mapslots::kRoundStep);
  busTimer->SetActive(false);
  if (CoinToGemConverter* converter = CoinToGemConverter::instance()) {
    // The converter gets the whole button, the pill and the label separately, so the count-down
    // can be hidden while the button stays.
    converter->cityMapTruckObject = mapview::RefTo(bus.node);
    converter->cityMapTimerObj = platform::Ref<platform::Node>(busTimer);
    converter->cityMapTimerText = mapview::RefTo(busTime);
  }

  platform::Node& banner = AddPartyBusBanner(mapScreen);
  if (CitySelectionState* map = CitySelectionState::instance()) {
    map->partyBusBanner = mapview::RefTo(banner);
    // This is the same node the converter holds as cityMapTruckObject, so hiding it through one
    // hides it for the other.
    map->cruise.cruiseRoyalePlayButton = mapview::RefTo(bus.node);
  }

  kit::Button wheel = Round(mapScreen, "LuckyDrawButton", "IconLuckyWheel", mapslots::kLuckyDraw);
  mapview::Caption(wheel.node, "mapCaptionLuckyDraw");  // the title, shorter where it would not fit
  wheel.button.onClick.Add(wheel.button, [] {
    if (LuckyDraw* draw = LuckyDraw::instance()) draw->Roulette();
  });
  kit::Button gift = Round(mapScreen, "GiftCodeButton", "IconGiftCode", mapslots::kGiftCode);
  mapview::Caption(gift.node, "giftCodeTitle");
  gift.button.onClick.Add(gift.button, [] {
    if (GiftBag* bag = GiftBag::instance()) bag->Gift_bag();
  });

  // The video offers and the gem TV, at the row's start.
  kit::Button coinOffer = Round(mapScreen, "CoinOfferButton", "IconCoinVideo", mapslots::kCoinVideo);
  mapview::Caption(coinOffer.node, "adCoinOfferTitle");
  coinOffer.button.onClick.Add(coinOffer.button, [] {
    if (Advertising* panel = Advertising::Instance()) panel->WatchTheAds(0);
  });
  kit::Button gemOffer = Round(mapScreen, "GemOfferButton", "IconGemVideo", mapslots::kGemVideo);
  mapview::Caption(gemOffer.node, "adGemOfferTitle");
  gemOffer.button.onClick.Add(gemOffer.button, [] {
    if (Advertising* panel = Advertising::Instance()) panel->WatchTheAds(1);
  });

  platform::UiRect& tvSpot = kit::AddRect(mapScreen, "GemTv", kBottomLeft, mapslots::kGemTv, {80, 88});
  mapview::Caption(tvSpot.node(), "mapCaptionGemTv");
  // The component lives on the spot that holds both buttons, not on either of them, so swapping
  // the lit set for the grey one never deactivates its own node.
  Gem_Advertisement& tv = tvSpot.node().AddComponent<Gem_Advertisement>();
  kit::Button lit = kit::AddButton(tvSpot.node(), "GemTvButton", {.kind = kit::ButtonKind::kOther, .icon = "IconGemTv"},
                                   kBottomLeft, {0, 0});
  mapview::Bind(tv, lit.button, &Gem_Advertisement::Gem_AD_TV);
  // It lies at the same place as the lit button, so only one of the two should be active at a
  // time. No tap handler is attached to it here.
  kit::Button grey =
      kit::AddButton(tvSpot.node(), "GemTvGrey", {.kind = kit::ButtonKind::kUnavailable, .icon = "IconGemTvGrey"},
                     kBottomLeft, {0, 0});
  // The pill is a child of the grey button, so the count-down can be seen only while the grey set
  // is shown.
  platform::Node* pill = nullptr;
  // Over the set's top, within its slot.
  tv.GameCountTimeText = mapview::RefTo(TimerPill(grey.node, "Countdown", &pill, mapslots::kRoundStep - 6));
  tv.AD_TV = mapview::RefTo(lit.node);
  tv.AD_TV_GBJM = mapview::RefTo(grey.node);
  tv.count_Down = platform::Ref<platform::Node>(pill);
  grey.node.SetActive(false);
}

}  // namespace kalvette
