/*
 * Builds the popups, backdrops and map buttons of the holiday sales, the Christmas offer and the
 * summer offer, and stores references to them in the offer components. Each builder follows the
 * same path: a canvas carrying the offer component, the popups with their buttons bound to its
 * methods, then the map button if there is a map screen. The first two share the card and sale
 * popup helpers, while the summer popup is laid out for a ServerAutoPopup to fill. The counter
 * badges come last, because they need all three offers to exist.
 */
#include "offers/holiday_offers_view.h"

#include "map/map_view_kit.h"
#include "offers/chinese_new_year_event.h"
#include "offers/christmas_offer.h"
#include "offers/offer_view_parts.h"
#include "offers/server_auto_popup.h"
#include "offers/thanks_giving_event.h"
#include "platform/ui_image.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kBottomLeft;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kTop;
using mapview::RefTo;
using offerview::Line;
using offerview::Picture;

constexpr int kPopupOrder = 96;  // as the other offer popups: over the screens, under the gift code

// An offer's own canvas with the offer on it and its backdrop, hidden, handed to the offer.
template <typename Offer>
Offer& AddOfferCanvas(platform::Scene& scene, std::string name, std::string backdropName,
                      platform::Ref<platform::Node> Offer::* backdrop) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, std::move(name), kPopupOrder);
  Offer& offer = canvas.node().AddComponent<Offer>();
  platform::UiRect& fill = kit::AddFill(canvas.node(), std::move(backdropName));
  fill.node().SetActive(false);
  offer.*backdrop = RefTo(fill.node());
  return offer;
}

// The round button of an offer on the map, in the bottom row after the gift code: the
// left column is full with the advertisements and the partner's welfare icons.
platform::Node& OfferButton(platform::Node& parent, std::string name, std::string_view picture, glm::vec2 position,
                            platform::UiButton*& pressed) {
  platform::UiRect& holder = kit::AddRect(parent, std::move(name), kBottomLeft, position, {76, 76});
  kit::Button button = kit::AddButton(holder.node(), "Button",
                                      {.kind = kit::ButtonKind::kOther, .icon = std::string(picture)}, kCenter, {0, 0});
  pressed = &button.button;
  button.node.SetActive(false);
  return button.node;
}

// One pack of the Christmas popup: its picture, the amount, the holiday amount on a ribbon, the price.
struct Card {
  platform::UiLabel* value = nullptr;
  platform::UiLabel* extra = nullptr;
  platform::UiLabel* price = nullptr;
  platform::UiButton* buy = nullptr;
  platform::Node* loading = nullptr;
};

// `x` is the card's offset from the page's middle. The sale popup uses -180 and 180: with a width
// of 300 the cards reach from -330 to -30 and from 30 to 330, leaving 60 between them.
Card AddCard(platform::Node& page, std::string name, std::string_view picture, kit::Icon icon, float x) {
  platform::UiRect& card = kit::AddRect(page, std::move(name), kCenter, {x, -20}, {300, 340});
  kit::AddImage(card.node(), "StoreOfferTileBonus");
  Card made;
  platform::UiRect& ribbon = kit::AddRect(card.node(), "Ribbon", kTop, {0, 0}, {260, 56});
  // The ribbon is decoration, so it must not catch touches.
  kit::AddImage(ribbon.node(), "StoreRibbonRed").raycastTarget = false;
  kit::AddIcon(ribbon.node(), "Icon", icon, 32, kLeft, {26, 2});
  platform::UiLabel& extra = kit::AddLabel(ribbon.node(), "Extra", "", kit::TextRole::kButton, {64, 6, 28, 10}, true);
  // The extra amount is written later by the offer and its length is not known here, so the text
  // shrinks instead of leaving the ribbon.
  extra.style.shrinkToFit = true;
  made.extra = &extra;
  Picture(card.node(), "Burst", "StarterPackBurst", kTop, {0, -40}, {210, 210});
  Picture(card.node(), "Picture", picture, kTop, {0, -70}, {180, 150});
  made.value = &mapview::Amount(card.node(), "Amount", icon, kBottom, {0, 96});
  kit::Button buy = kit::AddButton(card.node(), "Buy", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {200, 70}},
                                   kBottom, {0, 16});
  made.buy = &buy.button;
  if (buy.label) {
    buy.label->style.shrinkToFit = true;
    made.price = buy.label;
  }
  // The clock is a child of the buy button and centred on it, so it moves and disappears with the
  // button. The offer receives it as the price's loading sign, hidden until then.
  platform::UiRect& loading = kit::AddRect(buy.node, "Loading", kCenter, {0, 0}, {44, 44});
  kit::AddIcon(loading.node(), "Clock", kit::Icon::kClock, 40, kCenter, {0, 0});
  loading.node().SetActive(false);
  made.loading = &loading.node();
  return made;
}

// Where an offer keeps the texts and buttons of its coin and gem packs.
struct PackSlots {
  platform::Ref<platform::UiLabel>&coinValue, &coinExtra, &gemValue, &gemExtra, &coinPrice, &gemPrice;
  std::vector<platform::Ref<platform::Node>>& loading;
};

// Hands the two cards to the offer and binds their buy buttons.
template <typename Offer>
void BindPacks(Offer& offer, const Card& coins, const Card& gems, PackSlots slots) {
  slots.coinValue = RefTo(*coins.value);
  slots.coinExtra = RefTo(*coins.extra);
  slots.gemValue = RefTo(*gems.value);
  slots.gemExtra = RefTo(*gems.extra);
  // A button without a label leaves the offer's price reference as it was.
  if (coins.price) slots.coinPrice = RefTo(*coins.price);
  if (gems.price) slots.gemPrice = RefTo(*gems.price);
  // The coin sign is at index 0 and the gem sign at index 1; the assignment replaces whatever the
  // list held.
  slots.loading = {RefTo(*coins.loading), RefTo(*gems.loading)};
  mapview::Bind(offer, *coins.buy, &Offer::PurchaseCoinItem);
  mapview::Bind(offer, *gems.buy, &Offer::PurchaseGemItem);
}

// Snowflakes scattered behind the Christmas popups.
void Snowfall(platform::Node& parent) {
  // Offsets from the centre. The Christmas window is 820 by 560, reaching 410 sideways and 280 up
  // and down, and each flake lies wholly beyond one of those limits, so none covers the window's
  // content.
  const glm::vec2 flakes[] = {{-560, 250}, {-470, -210}, {-600, -20}, {520, 260},
                              {600, 40},   {480, -240},  {-250, 320}, {260, -320}};
  int i = 0;
  for (glm::vec2 at : flakes) {
    // Sizes repeat in threes, 40, 54, 68: flake 4 has 4 % 3 = 1 and a side of 54. The index is
    // raised only in the name below, after the size was taken.
    const float side = 40.f + static_cast<float>(i % 3) * 14.f;
    Picture(parent, "Snowflake" + std::to_string(i++), "HolidaySnowflake", kCenter, at, {side, side});
  }
}

// An over popup: the closed sign, what happened and an OK; the OK and the close both call `close`.
template <typename Offer>
kit::Popup OverPopup(platform::Node& canvas, std::string name, std::string titleKey, Offer& offer,
                     void (Offer::*close)()) {
  kit::Popup popup = kit::AddPopup(canvas, std::move(name), {.title = " ", .size = {640, 500}});
  TitleLinks::LocalizeLabel(popup.title, std::move(titleKey));
  platform::Node& page = popup.content;
  Picture(page, "Sign", "HolidayOfferOver", kTop, {0, -8}, {220, 146});
  Line(page, "Ended", "limitedOfferExpired", kit::TextRole::kHeading, kTop, {0, -166}, {540, 44}, 26);
  Line(page, "Next", "whenNextOfferAvailable", kit::TextRole::kBody, kTop, {0, -214}, {540, 40}, 22);
  mapview::Bind(offer, *popup.close, close);
  kit::Button ok = mapview::Go(page, "OK", "ok", kBottom, {0, 16}, kit::ButtonKind::kGo, {220, 80});
  mapview::Bind(offer, ok.button, close);
  return popup;
}

// Maple leaves drifting behind the harvest sale's popup.
void LeafFall(platform::Node& parent) {
  const glm::vec2 leaves[] = {{-560, 240}, {-600, -60}, {-470, -230}, {540, 250}, {600, 10}, {470, -250}};
  int i = 0;
  for (glm::vec2 at : leaves) {
    // Three sizes in turn: 46, 58 and 70.
    const float side = 46.f + static_cast<float>(i % 3) * 12.f;
    Picture(parent, "Leaf" + std::to_string(i++), "AutumnLeaf", kCenter, at, {side, side});
  }
}

// A sale popup of two packs, coins and gems, with their prices on the buy buttons.
struct SalePopup {
  kit::Popup popup;
  Card coins;
  Card gems;
};

// `badge` is the sale's picture in the corner, none when empty; the subtitle
// leaves it room.
SalePopup AddSalePopup(platform::Node& canvas, std::string name, std::string titleKey, std::string bodyKey,
                       std::string_view badge) {
  kit::Popup popup = kit::AddPopup(canvas, std::move(name), {.title = " ", .size = {820, 560}});
  TitleLinks::LocalizeLabel(popup.title, std::move(titleKey));
  platform::Node& page = popup.content;
  // Centred, 680 reaches 340 from the middle and 560 only 280, which frees the corner for the
  // 64-wide badge.
  const float subtitleWidth = badge.empty() ? 680 : 560;
  Line(page, "Subtitle", std::move(bodyKey), kit::TextRole::kBody, kTop, {0, -6}, {subtitleWidth, 40}, 22);
  if (!badge.empty()) Picture(page, "Badge", badge, kit::at::kTopRight, {-10, 0}, {64, 64});
  // Members of a braced list are evaluated from left to right, so the coin card is always built
  // before the gem card.
  return {popup, AddCard(page, "CoinPack", "StarterPackCoins", kit::Icon::kCoin, -180),
          AddCard(page, "GemPack", "StarterPackGems", kit::Icon::kGem, 180)};
}

}  // namespace

// One ThanksGivingEvent runs two sales, so it gets two sale popups, one over popup and two map
// buttons. `mapScreen` may be null; then no buttons are made and the offer's button references
// stay unset.
ThanksGivingEvent& BuildHolidaySalesView(platform::Scene& scene, platform::Node* mapScreen) {
  using T = ThanksGivingEvent;
  T& offer = AddOfferCanvas(scene, "Canvas_HolidaySales", "ThanksGivingBG", &T::thanksGivingBG);
  platform::Node& canvas = offer.node();

  SalePopup harvest = AddSalePopup(canvas, "ThanksGivingOfferPopUp", "thanksgivingOfferTitle", "thanksgivingOfferBody",
                                   "ThanksgivingOfferPie");
  harvest.popup.node.SetActive(false);
  mapview::Bind(offer, *harvest.popup.close, &T::DisableThanksGivingPopUp);
  offer.thanksGivingOfferPopUp = RefTo(harvest.popup.node);
  // The list follows PackSlots's order; the same holds for the other two calls of BindPacks.
  BindPacks(offer, harvest.coins, harvest.gems,
            {offer.thanksGivingOfferPackCoinValue, offer.thanksGivingOfferPackCoinExtraValue,
             offer.thanksGivingOfferPackGemValue, offer.thanksGivingOfferPackGemExtraValue,
             offer.thanksGivingOfferPackCoinPrice, offer.thanksGivingOfferPackGemPrice,
             offer.thanksGivingPriceLoadingIndicator});
  // The leaves hang on the canvas, not on the popup, so the offer has to switch them separately
  // from the window.
  platform::UiRect& leaves = kit::AddRect(canvas, "ThanksGivingDecorations", kCenter, {0, 0}, {1300, 700});
  leaves.node().SetActive(false);
  LeafFall(leaves.node());
  offer.thanksGivingEventDecorations = RefTo(leaves.node());
  // The leaves fall behind the window.
  harvest.popup.node.SetAsLastSibling();

  SalePopup oneDay = AddSalePopup(canvas, "CyberMondayOfferPopUp", "cyberMondayOfferTitle", "cyberMondayOfferBody",
                                  "CyberMondayOfferTag");
  oneDay.popup.node.SetActive(false);
  mapview::Bind(offer, *oneDay.popup.close, &T::DisableCyberMondayPopUp);
  offer.cyberMondayOfferPopUp = RefTo(oneDay.popup.node);
  BindPacks(
      offer, oneDay.coins, oneDay.gems,
      {offer.cyberMondayOfferPackCoinValue, offer.cyberMondayOfferPackCoinExtraValue,
       offer.cyberMondayOfferPackGemValue, offer.cyberMondayOfferPackGemExtraValue, offer.cyberMondayOfferPackCoinPrice,
       offer.cyberMondayOfferPackGemPrice, offer.cyberMondayPriceLoadingIndicator});

  // The only over popup of this event, whichever sale ended. Its title label is handed over along
  // with the node, so the event can reach the text as well.
  kit::Popup over =
      OverPopup(canvas, "ThanksGivingEventOverPopUp", "thanksgivingEventEndedTitle", offer, &T::DisableEventOverPopUp);
  over.node.SetActive(false);
  offer.eventOverPopUp = RefTo(over.node);
  offer.eventOverPopUpTitle = RefTo(over.title);

  if (mapScreen) {
    platform::UiButton* pressed = nullptr;
    platform::Node& button =
        OfferButton(*mapScreen, "ThanksGivingOfferButton", "ThanksgivingOfferPie", {986, 12}, pressed);
    // Bind before the next OfferButton call, which overwrites `pressed` with the second button.
    mapview::Bind(offer, *pressed, &T::DisplayThanksGivingPopUp);
    offer.thanksGivingOfferButton = RefTo(button);
    platform::Node& oneDayButton =
        OfferButton(*mapScreen, "CyberMondayOfferButton", "CyberMondayOfferTag", {1072, 12}, pressed);
    mapview::Bind(offer, *pressed, &T::DisplayCyberMondayPopUp);
    offer.cyberMondayOfferButton = RefTo(oneDayButton);
  }
  return offer;
}

// Follows the holiday sales' layout with one sale. The snowflakes and trees are children of the
// popup's node, so they vanish with it, unlike the harvest leaves on the canvas.
ChristmasOffer& BuildChristmasOfferView(platform::Scene& scene, platform::Node* mapScreen) {
  ChristmasOffer& offer = AddOfferCanvas(scene, "Canvas_ChristmasOffer", "ChristmasBG", &ChristmasOffer::christmasBG);
  platform::Node& canvas = offer.node();

  SalePopup sale = AddSalePopup(canvas, "ChristmasOfferPopUp", "christmasOfferTitle", "christmasOfferBody", "");
  kit::Popup& popup = sale.popup;
  mapview::Bind(offer, *popup.close, &ChristmasOffer::DisableChristmasOfferPopUp);
  offer.christmasOfferPopUp = RefTo(popup.node);
  Snowfall(popup.node);
  BindPacks(offer, sale.coins, sale.gems,
            {offer.christmasOfferPackCoinValue, offer.christmasOfferPackCoinExtraValue,
             offer.christmasOfferPackGemValue, offer.christmasOfferPackGemExtraValue, offer.christmasOfferPackCoinPrice,
             offer.christmasOfferPackGemPrice, offer.christmasPriceLoadingIndicator});

  // Two snowy firs stand either side of the window.
  platform::UiRect& trees = kit::AddRect(popup.node, "ChristmasDecorations", kCenter, {0, -80}, {1160, 240});
  Picture(trees.node(), "TreeLeft", "ChristmasTree", kLeft, {0, 0}, {160, 200});
  Picture(trees.node(), "TreeRight", "ChristmasTree", kit::at::kRight, {0, 0}, {160, 200});
  // The trees have their own switch: they appear only when both this node and the popup are
  // active.
  trees.node().SetActive(false);
  offer.christmasEventDecorations = RefTo(trees.node());

  kit::Popup over = OverPopup(canvas, "ChristmasOfferEventEndPopup", "christmasOfferTitle", offer,
                              &ChristmasOffer::DisableEventOverPopUp);
  offer.christmasOfferEventEndPopup = RefTo(over.node);

  if (mapScreen) {
    platform::UiButton* pressed = nullptr;
    platform::Node& button = OfferButton(*mapScreen, "ChristmasOfferButton", "ChristmasOfferGift", {814, 12}, pressed);
    mapview::Bind(offer, *pressed, &ChristmasOffer::DisplayChristmasOfferPopUp);
    offer.christmasOfferButton = RefTo(button);
  }
  return offer;
}

// Unlike the other two builders, this one splits the references between two components: the offer
// on the canvas, and the ServerAutoPopup on the popup's node, which gets the title, texts,
// pictures and buttons. The pictures and text keys set here are the look before any data arrives.
ChineseNewYearEvent& BuildSummerOfferView(platform::Scene& scene, platform::Node* mapScreen) {
  ChineseNewYearEvent& offer =
      AddOfferCanvas(scene, "Canvas_SummerOffer", "ChineseBG", &ChineseNewYearEvent::chineseBG);
  platform::Node& canvas = offer.node();

  // The data-made popup; until a record fills it, it reads as the summer sale.
  kit::Popup popup = kit::AddPopup(canvas, "ChineseOfferPopUp", {.title = " ", .size = {860, 600}});
  TitleLinks::LocalizeLabel(popup.title, "summerOfferTitle");
  ServerAutoPopup& data = popup.node.AddComponent<ServerAutoPopup>();
  offer.chineseOfferPopUp = RefTo(popup.node);
  data.title = RefTo(popup.title);
  // The close button is handed over without a handler being bound here, as is the Get button
  // below.
  if (popup.close) data.closeButton = RefTo(*popup.close);
  platform::Node& page = popup.content;
  data.description =
      RefTo(Line(page, "SubTitle", "summerOfferBody", kit::TextRole::kBody, kTop, {0, -6}, {680, 40}, 22));
  Picture(page, "Sun", "SummerOfferSun", kTop, {0, -64}, {140, 140});
  // The label has no size yet, so nothing of it is seen until one is set.
  data.label = RefTo(Picture(page, "Label", "StarterPackBurst", kTop, {0, -40}, {0, 0}));

  // Builds one reward panel and fills the five references passed in. Three different pictures
  // share the type UiImage, so the argument order (background, image, multiplier, bonus) has to be
  // kept by hand. `page` is captured by reference, which is fine because the lambda is used only
  // within this function.
  auto panel = [&page](std::string name, float x, std::string_view picture, kit::Icon icon,
                       platform::Ref<platform::UiImage>& bg, platform::Ref<platform::UiImage>& image,
                       platform::Ref<platform::UiImage>& multiplier, platform::Ref<platform::UiImage>& bonus,
                       platform::Ref<platform::UiLabel>& amount) {
    platform::UiRect& box = kit::AddRect(page, std::move(name), kTop, {x, -56}, {260, 210});
    bg = RefTo(kit::AddImage(box.node(), "StoreOfferTileBonus"));
    image = RefTo(Picture(box.node(), "Picture", picture, kTop, {0, -14}, {150, 120}));
    multiplier = RefTo(Picture(box.node(), "Multiplier", "StoreRibbonRed", kit::at::kTopRight, {10, 10}, {90, 40}));
    // The multiplier ribbon and the bonus burst are optional parts: both start hidden, and their
    // references let the popup's data component show them.
    multiplier->node().SetActive(false);
    bonus = RefTo(Picture(box.node(), "Bonus", "StarterPackBurst", kit::at::kTopLeft, {-10, 10}, {80, 80}));
    bonus->node().SetActive(false);
    amount = RefTo(mapview::Amount(box.node(), "Amount", icon, kBottom, {0, 20}));
  };
  // At -230 and 230 with a width of 260 the panels leave 200 free in the middle, from -100 to 100,
  // where the 140-wide sun stands.
  panel("CoinPanel", -230, "StarterPackCoins", kit::Icon::kCoin, data.coinBG, data.coinImage, data.coinMultiplier,
        data.coinBonus, data.coinAmount);
  panel("GemPanel", 230, "StarterPackGems", kit::Icon::kGem, data.gemBG, data.gemImage, data.gemMultiplier,
        data.gemBonus, data.gemAmount);
  // The offer and the data component now refer to the same two labels, so the last one to write
  // decides what is shown.
  offer.chineseOfferPackCoinValue = data.coinAmount;
  offer.chineseOfferPackGemValue = data.gemAmount;

  platform::UiRect& clock = kit::AddRect(page, "Timer_", kTop, {0, -296}, {400, 44});
  kit::AddImage(clock.node(), "StoreTimerStrip").raycastTarget = false;
  kit::AddIcon(clock.node(), "Clock", kit::Icon::kClock, 30, kLeft, {6, 0});
  data.endingInText =
      RefTo(Line(clock.node(), "EndingIn", "offerEndsIn", kit::TextRole::kSmall, kLeft, {44, 0}, {160, 40}, 20, true));
  platform::UiLabel& left =
      Line(clock.node(), "Timer", "", kit::TextRole::kSmall, kit::at::kRight, {-10, 0}, {190, 40}, 20, true);
  // The remaining time has to stay on one line; the strip is only 44 high.
  left.style.wrap = false;
  data.timer = RefTo(left);
  // The whole strip is hidden as one node, so the clock, its caption and the time appear together.
  clock.node().SetActive(false);
  data.Timer_ = RefTo(clock.node());

  kit::Button get = mapview::Go(page, "Get", "summerOfferGet", kBottom, {0, 16}, kit::ButtonKind::kGo, {260, 80});
  data.getButton = RefTo(get.button);
  if (get.label) data.getText = RefTo(*get.label);

  platform::UiRect& decorations = kit::AddFill(popup.node, "Decorations");
  // The number of spots comes from ServerAutoPopup and must not be fixed here. They have no size
  // and no picture yet, and they ignore touches so that decorations cannot block the buttons. Only
  // their parent is handed over, so the spots are reached as its children, Decoration0 onwards.
  for (int i = 0; i < ServerAutoPopup::kDecorations; ++i) {
    platform::UiRect& spot =
        kit::AddRect(decorations.node(), "Decoration" + std::to_string(i), kCenter, {0, 0}, {0, 0});
    spot.node().AddComponent<platform::UiImage>().raycastTarget = false;
  }
  decorations.node().SetActive(false);
  data.Decorations = RefTo(decorations.node());

  kit::Popup over = OverPopup(canvas, "ChineseOfferEventEndPopup", "summerOfferTitle", offer,
                              &ChineseNewYearEvent::DisableEventOverPopUp);
  offer.chineseOfferEventEndPopup = RefTo(over.node);

  if (mapScreen) {
    platform::UiButton* pressed = nullptr;
    OfferButton(*mapScreen, "ChineseOfferButton", "SummerOfferSun", {900, 12}, pressed);
    // The offer receives the button component itself, not its node, and no handler is bound here,
    // unlike the other map buttons.
    offer.chineseOfferButton = RefTo(*pressed);
  }
  return offer;
}

// Call once, after the title's counters and all three offers exist; a second call would add
// another pair of badges.
void AddCounterOfferBadges(MainMenuState& title, ChristmasOffer& christmas, ChineseNewYearEvent& summer,
                           ThanksGivingEvent& sales) {
  // Returns null when the counter is missing or has no parent, and the caller then leaves the
  // offers' references alone. The return type is written out because the two kinds of return,
  // nullptr and a node's address, would not deduce to one type.
  auto badge = [](const platform::Ref<platform::UiLabel>& counter) -> platform::Node* {
    platform::Node* box = counter ? counter->node().Parent() : nullptr;
    if (!box) return nullptr;
    // The badge becomes a child of the counter's box and sits at its lower edge, so it follows the
    // box when that moves or hides.
    platform::UiRect& tag = kit::AddRect(*box, "OfferBadge", kBottom, {0, -46}, {136, 52});
    kit::AddImage(tag.node(), "StoreRibbonRed").raycastTarget = false;
    platform::UiLabel& label = kit::AddLabel(tag.node(), "Text", "", kit::TextRole::kSmall, {16, 2, 16, 4}, true);
    label.style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(label, "bestDealOffer");
    tag.node().SetActive(false);
    return &tag.node();
  };
  platform::Node* coins = badge(title.menuHudTotalCoins);
  platform::Node* gems = badge(title.menuHudTotalGolds);
  // All three offers share one coin badge and one gem badge. An offer that hides a badge therefore
  // hides it for the other two as well.
  if (coins) christmas.menuHUDCoinOffer = summer.menuHUDCoinOffer = sales.menuHUDCoinOffer = RefTo(*coins);
  if (gems) christmas.menuHUDGemOffer = summer.menuHUDGemOffer = sales.menuHUDGemOffer = RefTo(*gems);
}

}  // namespace kalvette
