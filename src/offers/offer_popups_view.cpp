/*
 * Builds the node trees of two offers in code and hands the parts that change at run time to the
 * component that drives them. Each builder creates its component first, then adds canvases, labels
 * and buttons, stores references to them in the component's fields and binds taps to its methods.
 * Fixed texts are localized here by key, while the labels for amounts, prices and countdowns are
 * handed over for later. The floating button, the map icon and the shop pictures start hidden.
 */
#include "offers/offer_popups_view.h"

#include "map/map_tables.h"
#include "map/map_view_kit.h"
#include "offers/offer_view_parts.h"
#include "offers/persistent_starter_pack_system.h"
#include "offers/resturant_unlock_offer_script.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kBottomRight;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kRight;
using kit::at::kTop;
using kit::at::kTopRight;
using mapview::RefTo;
using offerview::Line;
using offerview::Picture;

constexpr int kPopupOrder = 96;   // over the screens and the map's own popups, under the gift code
constexpr int kButtonOrder = 40;  // over the screens, under every popup

// One pack of the popup: a card with its name, picture, amounts and price button.
struct PackCard {
  // Both point at parts of nodes in the scene and own nothing; `price` stays null when the button
  // came without a label.
  platform::UiButton* buy = nullptr;
  platform::UiLabel* price = nullptr;
};

// The best card is larger and gets a burst and a ribbon for its title, the others a plain heading.
// The amounts are not added here: the caller finds the card again by `name` and puts them above
// the price button.
PackCard AddPackCard(platform::Node& page, std::string name, std::string key, std::string_view picture, float x,
                     bool best) {
  const glm::vec2 size = best ? glm::vec2{270, 350} : glm::vec2{236, 320};
  platform::UiRect& card = kit::AddRect(page, std::move(name), kCenter, {x, best ? 0.f : -5.f}, size);
  kit::AddImage(card.node(), best ? "StoreOfferTileBonus" : "StoreOfferTile");
  if (best) Picture(card.node(), "Burst", "StarterPackBurst", kTop, {0, -24}, {230, 230});
  Picture(card.node(), "Picture", picture, kTop, {0, best ? -64.f : -56.f},
          best ? glm::vec2{190, 160} : glm::vec2{150, 130});
  if (best) {
    platform::UiRect& ribbon = kit::AddRect(card.node(), "Ribbon", kTop, {0, 0}, {240, 58});
    kit::AddImage(ribbon.node(), "StoreRibbonRed").raycastTarget = false;
    platform::UiLabel& title = kit::AddLabel(ribbon.node(), "Text", "", kit::TextRole::kButton, {24, 6, 24, 10}, true);
    title.style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(title, key);
  } else {
    Line(card.node(), "Title", key, kit::TextRole::kHeading, kTop, {0, -14}, {210, 40}, 24);
  }
  // The button reaches 14 + 70 = 84 units up from the card's foot and the amounts start at 92, so
  // a taller button would run into them.
  kit::Button buy = kit::AddButton(card.node(), "Buy", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {190, 70}},
                                   kBottom, {0, 14});
  PackCard made;
  made.buy = &buy.button;
  if (buy.label) {
    // A price text can be long in some currencies, so the label shrinks to stay inside the button.
    buy.label->style.shrinkToFit = true;
    made.price = buy.label;
  }
  return made;
}

// A coin or gem amount narrow enough for two side by side on a card.
platform::UiLabel& SmallAmount(platform::Node& parent, std::string name, kit::Icon icon, glm::vec2 position) {
  // The row is filled exactly: the amount starts at 38, past the 36 wide icon, and its 86 units
  // end at 124. A change to one of these widths needs the others changed too.
  platform::UiRect& row = kit::AddRect(parent, std::move(name), kBottom, position, {124, 44});
  kit::AddIcon(row.node(), "Icon", icon, 36, kLeft, {0, 0});
  platform::UiLabel& label = mapview::Text(row.node(), "Amount", "", kit::TextRole::kCounter, kLeft, {38, 0}, {86, 42});
  label.style.alignment = platform::UiAlign::kCenter;
  return label;
}

}  // namespace

PersistentStarterPackSystem& BuildStarterPackView(platform::Scene& scene) {
  // The component gets a node of its own, outside both canvases, so hiding the button's holder or
  // the popup does not switch off the node it lives on.
  PersistentStarterPackSystem& pack =
      scene.CreateNode("PersistentStarterPackSystem").AddComponent<PersistentStarterPackSystem>();

  // The floating button, with its countdown beneath; shown through its holder.
  platform::UiCanvas& buttons = kit::AddCanvas(scene, "Canvas_StarterPackButton", kButtonOrder);
  platform::UiRect& holder =
      kit::AddRect(buttons.node(), "StarterPackOfferHolder", kBottomRight, {-24, 16}, {132, 156});
  platform::UiRect& frame = kit::AddRect(holder.node(), "Frame", kTop, {0, 0}, {132, 156});
  kit::Button floaty = kit::AddButton(frame.node(), "StarterPackOfferButton",
                                      {.kind = kit::ButtonKind::kOther, .icon = "StarterPackFloaty"}, kTop, {0, 0});
  pack.persistentStarterPackOfferButton = RefTo(floaty.node);
  mapview::Bind(pack, floaty.button, &PersistentStarterPackSystem::EnableOfferPopup);
  platform::UiRect& tag = kit::AddRect(frame.node(), "Label", kTop, {0, -64}, {136, 52});
  // Neither this tag nor the timer strip below takes taps, so the button still gets them wherever
  // the two overlap it.
  kit::AddImage(tag.node(), "StoreRibbonRed").raycastTarget = false;
  platform::UiLabel& label = kit::AddLabel(tag.node(), "Text", "", kit::TextRole::kSmall, {16, 2, 16, 4}, true);
  label.style.shrinkToFit = true;
  TitleLinks::LocalizeLabel(label, "bestDealOffer");
  pack.persistentStarterPackOfferButtonLabel = RefTo(label);
  platform::UiRect& strip = kit::AddRect(frame.node(), "Timer", kBottom, {0, 4}, {124, 30});
  kit::AddImage(strip.node(), "StoreTimerStrip").raycastTarget = false;
  platform::UiLabel& left = kit::AddLabel(strip.node(), "Text", "", kit::TextRole::kSmall, {8, 2, 8, 2}, true);
  left.style.shrinkToFit = true;
  // With wrapping off, a long countdown gets smaller on its one line and does not break into a
  // second one.
  left.style.wrap = false;
  pack.starterPackTimerTextFloatyButton = RefTo(left);
  // Button, tag and timer are all below the holder, so this one call hides the three together.
  holder.node().SetActive(false);

  // The popup: three packs side by side, the best one raised in the middle.
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_StarterPack", kPopupOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "StarterPackPopUp", {.title = " ", .size = {940, 600}});
  TitleLinks::LocalizeLabel(popup.title, "starterPackTitle");
  pack.starterPack = RefTo(popup.node);
  mapview::Bind(pack, *popup.close, &PersistentStarterPackSystem::CloseOfferPopup);
  platform::Node& page = popup.content;
  Line(page, "Subtitle", "starterPackSubtitle", kit::TextRole::kBody, kTop, {0, -6}, {760, 40}, 22);
  platform::UiRect& clock = kit::AddRect(page, "Countdown", kBottom, {0, 6}, {340, 46});
  kit::AddImage(clock.node(), "StoreTimerStrip").raycastTarget = false;
  kit::AddIcon(clock.node(), "Clock", kit::Icon::kClock, 30, kLeft, {6, 0});
  platform::UiLabel& timer = kit::AddLabel(clock.node(), "Text", "", kit::TextRole::kSmall, {42, 1, 10, 1}, true);
  timer.style.shrinkToFit = true;
  timer.style.wrap = false;
  pack.starterPackTimerText = RefTo(timer);

  // The middle card reaches 135 units to each side and the outer ones begin at 290 - 118 = 172,
  // which leaves a gap of 37. Widening a card means moving the outer two.
  PackCard coins = AddPackCard(page, "CoinPack", "starterPackCoins", "StarterPackCoins", -290, false);
  PackCard combo = AddPackCard(page, "ComboPack", "starterPackCombo", "StarterPackChest", 0, true);
  PackCard gems = AddPackCard(page, "GemPack", "starterPackGems", "StarterPackGems", 290, false);
  pack.btnCoinPack = RefTo(*coins.buy);
  pack.btnGemPack = RefTo(*gems.buy);
  pack.btnComboPack = RefTo(*combo.buy);
  // A button without a label leaves its price reference unset, so whatever fills the prices has to
  // allow for that.
  if (coins.price) pack.starterCoinPackPrice = RefTo(*coins.price);
  if (gems.price) pack.starterGemPackPrice = RefTo(*gems.price);
  if (combo.price) pack.starterComboPackPrice = RefTo(*combo.price);
  // These names must match the ones given to AddPackCard above, because the results are
  // dereferenced without a test.
  platform::Node& coinCard = *page.FindDeep("CoinPack");
  platform::Node& gemCard = *page.FindDeep("GemPack");
  platform::Node& comboCard = *page.FindDeep("ComboPack");
  pack.starterCoinPackValue = RefTo(SmallAmount(coinCard, "Coins", kit::Icon::kCoin, {0, 92}));
  pack.starterGemPackValue = RefTo(SmallAmount(gemCard, "Gems", kit::Icon::kGem, {0, 92}));
  // Two rows of 124 centred at -64 and 64 leave 4 units between them and take up 252 of the best
  // card's 270.
  pack.starterComboCoinPackValue = RefTo(SmallAmount(comboCard, "Coins", kit::Icon::kCoin, {-64, 92}));
  pack.starterComboGemPackValue = RefTo(SmallAmount(comboCard, "Gems", kit::Icon::kGem, {64, 92}));
  return pack;
}

ResturantUnlockOfferScript& BuildCityOfferView(platform::Scene& scene, platform::Node* mapScreen) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_ResturantOffer", kPopupOrder);
  // The component sits on the popup's canvas and not on the map, so it exists with or without
  // `mapScreen`.
  ResturantUnlockOfferScript& offer = canvas.node().AddComponent<ResturantUnlockOfferScript>();

  // The icon on the map: a golden key, and the time left.
  platform::Node& iconParent = mapScreen ? *mapScreen : canvas.node();
  platform::UiRect& icon = kit::AddRect(iconParent, "ResturantOfferIcon", kTopRight, {-14, -92}, {132, 156});
  kit::Button open = kit::AddButton(icon.node(), "ResturantOfferButton",
                                    {.kind = kit::ButtonKind::kOther, .icon = "CityOfferKey"}, kTop, {0, 0});
  mapview::Bind(offer, open.button, &ResturantUnlockOfferScript::ShowPopUp);
  platform::UiRect& strip = kit::AddRect(icon.node(), "Timer", kTop, {0, -82}, {124, 30});
  kit::AddImage(strip.node(), "StoreTimerStrip").raycastTarget = false;
  platform::UiLabel& iconTimer = kit::AddLabel(strip.node(), "Text", "", kit::TextRole::kSmall, {8, 2, 8, 2}, true);
  iconTimer.style.shrinkToFit = true;
  iconTimer.style.wrap = false;
  // Slot 0 is the countdown under the icon and slot 1, set further down, the one in the popup;
  // both belong to the same offer and have to be kept up to date together.
  offer.timerText[0] = RefTo(iconTimer);
  icon.node().SetActive(false);
  offer.resturantOfferIcon = RefTo(icon.node());

  // The popup: the street's shop, its name, the price, and what it costs in play money.
  kit::Popup popup = kit::AddPopup(canvas.node(), "ResturantOfferPopUp", {.title = " ", .size = {760, 560}});
  TitleLinks::LocalizeLabel(popup.title, "cityOfferTitle");
  mapview::Bind(offer, *popup.close, &ResturantUnlockOfferScript::ClosePOPup);
  offer.resturantOfferPopUp = RefTo(popup.node);
  platform::Node& page = popup.content;
  platform::UiRect& stage = kit::AddRect(page, "Stage", kLeft, {24, 20}, {300, 300});
  Picture(stage.node(), "Burst", "StarterPackBurst", kCenter, {0, 0}, {300, 300});
  // One picture per street, all in the same spot and all hidden, so that showing a street means
  // switching on a single one. They are pushed in street order, which makes the index in
  // cityImagesForPopUp the street's number; the sprites follow it too, StreetShop0 for street 0.
  for (int city = 0; city < MapTables::kStreets; ++city) {
    platform::UiImage& shop = Picture(stage.node(), "Shop" + std::to_string(city), "StreetShop" + std::to_string(city),
                                      kCenter, {0, 10}, {230, 172});
    shop.node().SetActive(false);
    offer.cityImagesForPopUp.push_back(RefTo(shop.node()));
  }
  Picture(stage.node(), "Key", "CityOfferKey", kCenter, {96, -82}, {96, 96});
  // The text column is centred 150 units right of the page's middle and is 380 wide, so it runs
  // from -40 to 340 and leaves the left side to the stage.
  offer.cityNameText = RefTo(Line(page, "CityName", "", kit::TextRole::kHeading, kTop, {150, -16}, {380, 50}, 30));
  Line(page, "Body", "cityOfferBody", kit::TextRole::kBody, kTop, {150, -72}, {380, 90}, 22);
  platform::UiRect& clock = kit::AddRect(page, "Countdown", kTop, {150, -164}, {240, 46});
  kit::AddImage(clock.node(), "StoreTimerStrip").raycastTarget = false;
  kit::AddIcon(clock.node(), "Clock", kit::Icon::kClock, 30, kLeft, {6, 0});
  platform::UiLabel& timer = kit::AddLabel(clock.node(), "Text", "", kit::TextRole::kSmall, {42, 1, 10, 1}, true);
  timer.style.shrinkToFit = true;
  timer.style.wrap = false;
  offer.timerText[1] = RefTo(timer);
  Line(page, "Or", "cityOfferOr", kit::TextRole::kSmall, kTop, {150, -212}, {380, 42}, 20);
  // The two amounts stand at 60 and 240, 90 units to either side of the column's middle at 150.
  offer.cityUnlockCoins = RefTo(mapview::Amount(page, "Coins", kit::Icon::kCoin, kTop, {60, -262}));
  offer.cityUnlockGems = RefTo(mapview::Amount(page, "Gems", kit::Icon::kGem, kTop, {240, -262}));
  kit::Button buy = kit::AddButton(page, "BuyStreet", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {240, 80}},
                                   kBottom, {150, 18});
  if (buy.label) {
    buy.label->style.shrinkToFit = true;
    offer.costText = RefTo(*buy.label);
  }
  // The purchase goes to the store and not to the offer component, hence a lambda in place of
  // Bind. The store is looked up at the tap, so it need not exist while the view is built; without
  // one the tap does nothing.
  buy.button.onClick.Add(offer, [] {
    if (InAppPurchaseScript* store = InAppPurchaseScript::instance()) store->PurchaseLocationOffered();
  });
  return offer;
}

}  // namespace kalvette
