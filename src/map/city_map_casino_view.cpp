#include "map/city_map_casino_view.h"

#include "map/city_selection_state.h"
#include "map/map_view_kit.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kBottomLeft;
using kit::at::kCenter;
using kit::at::kTop;

using mapview::Bind;
using mapview::Go;
using mapview::PopupOn;
using mapview::RefTo;

constexpr int kNoticeSortOrder = 70;  // with the map's other popups

}  // namespace

void AddCasinoShip(platform::Node& grid, CitySelectionState& s) {
  CruiseRoyale& c = s.cruise;
  // Moored between the pizza and bakery streets' cards, over the gift code's button and clear of the
  // rows of buttons at the map's bottom left.
  platform::UiRect& spot = kit::AddRect(grid, "CruiseRoyale", kBottomLeft, {719, 194}, {150, 116});
  c.moorage = RefTo(spot.node());
  // The play button is the ship itself, coloured once it opens; the padlock's button, the
  // grey ship under a padlock, lies over it until then.
  platform::UiRect& play = kit::AddFill(spot.node(), "CasinoPlayButton");
  platform::UiImage& ship = kit::AddImage(play.node(), CitySelectionState::kGreyShip, true);
  ship.preserveAspect = true;
  c.cruiseRoyaleShipImage = RefTo(ship);
  Bind(s, play.node().AddComponent<platform::UiButton>(), &CitySelectionState::OnClickCruiseRoyale);
  c.casinoPlayButton = RefTo(play.node());
  platform::UiRect& lock = kit::AddFill(spot.node(), "CasinoLockButton");
  kit::AddImage(lock.node(), CitySelectionState::kGreyShip, true).preserveAspect = true;
  kit::AddIcon(lock.node(), "Padlock", kit::Icon::kLock, 44, kCenter, {0, 6});
  Bind(s, lock.node().AddComponent<platform::UiButton>(), &CitySelectionState::OnClickCruiseRoyaleInfo);
  c.casinoLockButton = RefTo(lock.node());
  spot.node().SetActive(false);
}

void AddCasinoNotice(platform::Scene& scene, CitySelectionState& s) {
  CruiseRoyale& c = s.cruise;
  kit::Popup popup = PopupOn(scene, "CruiseRoyaleInfoPopUp", "cruiseRoyale", {640, 600}, kNoticeSortOrder);
  Bind(s, *popup.close, &CitySelectionState::OnClickCloseCruiseRoyale);
  c.cruiseRoyaleInfoPopUp = RefTo(popup.node);
  c.zbk_Feature_HeadingText = RefTo(popup.title);
  platform::UiRect& picture = kit::AddRect(popup.content, "Picture", kTop, {0, -12}, {180, 120});
  platform::UiImage& image = kit::AddImage(picture.node(), CitySelectionState::kColouredShip);
  image.preserveAspect = true;
  c.unlockImgForLevel7 = RefTo(image);
  // The ship's name under its picture, for the casino only.
  c.casinoTextForUnlockInfo = RefTo(
      mapview::Text(picture.node(), "ShipName", "cruiseRoyale", kit::TextRole::kSmall, kBottom, {0, -40}, {300, 40}));
  c.zbk_Feature_BodyText =
      RefTo(mapview::Text(popup.content, "Text", "cruiseRoyaleDesc", kit::TextRole::kBody, kTop, {0, -178}, {540, 90}));
  c.cruiseRoyaleUnlockInfo =
      RefTo(mapview::Text(popup.content, "Needs", "", kit::TextRole::kBody, kBottom, {0, 106}, {540, 56}));
  kit::Button ok = Go(popup.content, "OkButton", "ok", kBottom, {0, 12});
  Bind(s, ok.button, &CitySelectionState::OnClickCloseCruiseRoyale);
}

}  // namespace kalvette
