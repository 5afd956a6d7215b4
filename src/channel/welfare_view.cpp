/*
 * Builds the four welfare panels and connects them to the components that run them.
 * BuildWelfareView picks a parent for the launcher row, then makes each icon and passes it to a
 * builder, which adds a component to one shared holder node, lays out the panel, binds the buttons
 * to the component's methods and stores references to the parts it will switch or fill. Building
 * only lays things out: what appears later depends on the components. Sign-in is linked to first
 * pay last, once both exist.
 */
#include "channel/welfare_view.h"

#include "channel/eamil_data.h"
#include "channel/first_pay.h"
#include "channel/hint_net_error.h"
#include "channel/month_card_data.h"
#include "channel/sign_in.h"
#include "map/city_map_slots.h"
#include "map/city_selection_state.h"
#include "map/map_view_kit.h"
#include "platform/ui_rect.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kTop;
using mapview::RefTo;

constexpr int kSortOrder = 96;  // over the map, under the hints

// A round launcher of the column, as the map's other launchers are: an icon, no caption.
// The `at`th icon of the row, in its slot of the map's left bar, its name under it.
kit::Button Icon(platform::Node& row, std::string name, std::string sprite, int at, std::string caption) {
  // `at` selects the slot, so two icons given the same number would land on one spot. Builders
  // keep icon.node as the component's launcher reference and bind icon.button to the method that
  // opens the panel.
  kit::Button icon = kit::AddButton(row, std::move(name), {.kind = kit::ButtonKind::kOther, .icon = std::move(sprite)},
                                    kit::at::kBottomLeft, mapslots::WelfareSlot(at));
  mapview::Caption(icon.node, std::move(caption));
  return icon;
}

// A plain colour over the node; a dimmer takes the touches behind it.
void Solid(platform::Node& node, platform::Color color, bool takesTouches) {
  // Adds a new image on each call, so give it a node that has none yet.
  platform::UiImage& image = node.AddComponent<platform::UiImage>();
  image.color = color;
  image.raycastTarget = takesTouches;
}

// Makes a centred toast that starts hidden and returns its root node, so switching that one
// reference shows or hides picture and text together.
platform::Ref<platform::Node> Hint(platform::Node& page, std::string name, std::string key) {
  platform::UiRect& spot = kit::AddRect(page, std::move(name), kCenter, {0, 0}, {520, 120});
  kit::AddImage(spot.node(), "Toast");
  TitleLinks::LocalizeLabel(kit::AddLabel(spot.node(), "Text", "", kit::TextRole::kBody, {24, 10, 24, 10}, true),
                            std::move(key));
  spot.node().SetActive(false);
  return RefTo(spot.node());
}

FirstPay& BuildFirstPay(platform::Scene& scene, platform::Node& holder, kit::Button icon) {
  FirstPay& pay = holder.AddComponent<FirstPay>();
  pay.BtnAward = RefTo(icon.node);
  mapview::Bind(pay, icon.button, &FirstPay::ShowFirstPay);
  kit::Popup popup = mapview::PopupOn(scene, "FirstPayLayer", "welfareFirstPayTitle", {620, 520}, kSortOrder);
  // The layer is the popup's parent. The popup node itself stays on, so switching FirstPayLayer
  // alone shows or hides the whole window; with the inner node off, turning the layer on would
  // show no popup.
  pay.FirstPayLayer = RefTo(*popup.node.Parent());
  popup.node.SetActive(true);
  pay.FirstPayLayer->SetActive(false);
  if (popup.close) mapview::Bind(pay, *popup.close, &FirstPay::OnClickClosePay);
  pay.ShowTitle =
      RefTo(mapview::Text(popup.content, "ShowTitle", "", kit::TextRole::kHeading, kTop, {0, -12}, {520, 44}));
  platform::UiRect& gift = kit::AddRect(popup.content, "Gift", kTop, {0, -62}, {88, 88});
  kit::AddImage(gift.node(), "DailyGiftBox");
  pay.ShowCons = RefTo(mapview::Amount(popup.content, "ShowCons", kit::Icon::kCoin, kTop, {-110, -166}));
  pay.ShowGems = RefTo(mapview::Amount(popup.content, "ShowGems", kit::Icon::kGem, kTop, {110, -166}));

  // The invite and both claim buttons share the bottom of the window, at offsets 8 and 14, and
  // would overlap if shown together. All three therefore start hidden, leaving the component to
  // choose one.
  platform::UiRect& invite = kit::AddRect(popup.content, "PayChild", kBottom, {0, 8}, {560, 150});
  mapview::Text(invite.node(), "Invite", "welfareFirstPayInvite", kit::TextRole::kSmall, kTop, {0, 0}, {540, 50});
  kit::Button jump = mapview::Go(invite.node(), "Jump", "storeBuy", kBottom, {0, 4});
  mapview::Bind(pay, jump.button, &FirstPay::OnClickJump);
  pay.PayChild = RefTo(invite.node());

  kit::Button yes = mapview::Go(popup.content, "GetAwardYes", "mapClaim", kBottom, {0, 14});
  mapview::Bind(pay, yes.button, &FirstPay::OnClickGetAward);
  pay.GetAwardYes = RefTo(yes.node);
  // Sits exactly where GetAwardYes does and has no handler bound: it is the claimed state of the
  // same button.
  kit::Button no =
      mapview::Go(popup.content, "GetAwardNo", "dqClaimed", kBottom, {0, 14}, kit::ButtonKind::kUnavailable);
  pay.GetAwardNo = RefTo(no.node);
  for (auto* part : {&invite.node(), &yes.node, &no.node}) part->SetActive(false);
  return pay;
}

// The card's panel is the server's four pictures, laid out by the component.
MonthCardData& BuildMonthCard(platform::Scene& scene, platform::Node& holder, kit::Button icon) {
  MonthCardData& card = holder.AddComponent<MonthCardData>();
  card.BtnMonthAward = RefTo(icon.node);
  mapview::Bind(card, icon.button, &MonthCardData::OnClickOpenMonthLayer);
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_MonthCard", kSortOrder);
  platform::UiRect& root = kit::AddFill(canvas.node(), "MonthChild");
  Solid(root.node(), {0, 0, 0, 0.55f}, true);
  platform::UiRect& panel = kit::AddRect(root.node(), "Panel", kCenter, {0, 0}, {540, 360});
  // Each picture starts as a hidden 100 by 60 image without a sprite. The returned reference is to
  // the image, so the component can set its sprite and reach the node through it.
  auto picture = [&](const char* name, glm::vec2 at) {
    platform::UiRect& rect = kit::AddRect(panel.node(), name, kCenter, at, {100, 60});
    platform::UiImage& image = rect.node().AddComponent<platform::UiImage>();
    image.raycastTarget = true;
    rect.node().SetActive(false);
    return RefTo(image);
  };
  card.Background = picture("Background", {0, 0});
  card.BtnGetAward = picture("BtnGetAward", {90, -94});
  // Shares its position with BtnGetAward, so only one of the two should be on at a time. It gets
  // no UiButton, so tapping it claims nothing.
  card.BtnNoGet = picture("BtnNoGet", {90, -94});
  card.BtnBuy = picture("BtnBuy", {-80, -94});
  // The button goes on the picture's own node, reached through the reference stored above, so that
  // assignment has to come first.
  auto& claim = card.BtnGetAward->node().AddComponent<platform::UiButton>();
  mapview::Bind(card, claim, &MonthCardData::OnClickGetMonthAward);
  auto& buy = card.BtnBuy->node().AddComponent<platform::UiButton>();
  mapview::Bind(card, buy, &MonthCardData::OnClickBuyMonth);
  // The days left stand in the bright box under the server's line of what the card pays.
  card.MonthDay =
      RefTo(mapview::Text(panel.node(), "MonthDay", "", kit::TextRole::kHeading, kCenter, {130, 26}, {200, 84}, true));
  kit::Button close = kit::AddCloseButton(panel.node(), "Close", kit::at::kTopRight, {24, 24});
  mapview::Bind(card, close.button, &MonthCardData::OnClickCloseMonthLayer);
  card.MonthChild = RefTo(root.node());
  root.node().SetActive(false);
  return card;
}

SignIn& BuildSignIn(platform::Scene& scene, platform::Node& holder, kit::Button icon) {
  SignIn& sign = holder.AddComponent<SignIn>();
  sign.SignInButton = RefTo(icon.node);
  mapview::Bind(sign, icon.button, &SignIn::Sign);
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_SignIn", kSortOrder);
  platform::UiRect& root = kit::AddFill(canvas.node(), "SignInRoot");
  Solid(root.node(), {0, 0, 0, 0.55f}, true);
  // The server's day pictures, shown at about a third of their pixels, fill the panel.
  platform::UiRect& layer = kit::AddRect(root.node(), "SignInLayer", kCenter, {0, 10}, {296, 222});
  // The 100 by 100 size is only a starting value; the layer around it stays 296 by 222, and the
  // close button hangs on the layer, so resizing the picture does not move it.
  platform::UiRect& picture = kit::AddRect(layer.node(), "Picture", kCenter, {0, 0}, {100, 100});
  sign.SignInPicture = RefTo(picture.node().AddComponent<platform::UiImage>());
  kit::Button close = kit::AddCloseButton(layer.node(), "Close", kit::at::kTopRight, {28, 28});
  mapview::Bind(sign, close.button, &SignIn::OnClickCloseSignLayer);
  // The root holds the dimmer and the layer, so hiding it also stops the dimmer from taking
  // touches meant for the map.
  sign.SignInRoot = RefTo(root.node());
  sign.SignInLayer = RefTo(layer.node());
  root.node().SetActive(false);
  return sign;
}

EamilData& BuildMailbox(platform::Scene& scene, platform::Node& holder, kit::Button icon) {
  EamilData& mail = holder.AddComponent<EamilData>();
  mail.EamilButton = RefTo(icon.node);
  mapview::Bind(mail, icon.button, &EamilData::OnClickOpenEmailLayer);
  // The dot is a child of the launcher, so it moves and hides with the icon, yet can be switched
  // by itself through RedIcon.
  platform::UiRect& dot = kit::AddRect(icon.node, "RedIcon", kit::at::kTopRight, {4, 4}, {26, 26});
  kit::AddImage(dot.node(), "BadgeDot");
  dot.node().SetActive(false);
  mail.RedIcon = RefTo(dot.node());

  kit::Popup popup = mapview::PopupOn(scene, "EamilLayer", "welfareMailTitle", {680, 520}, kSortOrder, false);
  popup.node.SetActive(true);
  mail.EamilLayer = RefTo(*popup.node.Parent());
  kit::Button close = kit::AddCloseButton(popup.window, "Close", kit::at::kTopRight, {-6, -6});
  mapview::Bind(mail, close.button, &EamilData::OnClickClose);

  platform::UiRect& entry = kit::AddRect(popup.content, "BtnBetaTest", kTop, {0, -12}, {600, 96});
  kit::AddImage(entry.node(), "Card");
  platform::UiRect& envelope = kit::AddRect(entry.node(), "Envelope", kLeft, {16, 0}, {64, 64});
  kit::AddImage(envelope.node(), "DailyGiftBox");
  platform::UiRect& red = kit::AddRect(entry.node(), "red", kLeft, {66, 24}, {22, 22});
  kit::AddImage(red.node(), "BadgeDot");
  mail.BtnBetaTest = RefTo(entry.node());
  mail.TextTop = RefTo(mapview::Text(entry.node(), "TextTop", "welfareMailHeading", kit::TextRole::kHeading, kLeft,
                                     {100, 0}, {480, 70}));
  mail.TextContent = RefTo(
      mapview::Text(popup.content, "TextContent", "welfareMailBody", kit::TextRole::kBody, kTop, {0, -120}, {600, 90}));
  platform::UiLabel& coins = mapview::Amount(popup.content, "CoinSum", kit::Icon::kCoin, kTop, {-110, -222});
  platform::UiLabel& gems = mapview::Amount(popup.content, "GemSum", kit::Icon::kGem, kTop, {110, -222});
  mail.CoinSum = RefTo(coins);
  mail.GemSum = RefTo(gems);
  kit::Button yes = mapview::Go(popup.content, "BtnGetYes", "mapClaim", kBottom, {0, 14});
  mapview::Bind(mail, yes.button, &EamilData::OnClickGetAward);
  mail.BtnGetYes = RefTo(yes.node);
  kit::Button no = mapview::Go(popup.content, "BtnGetNo", "dqClaimed", kBottom, {0, 14}, kit::ButtonKind::kUnavailable);
  mail.BtnGetNo = RefTo(no.node);
  // An empty 1 by 1 node with no picture, text or handler: it fills the component's BtnOpenGame
  // reference without showing anything.
  mail.BtnOpenGame = RefTo(kit::AddRect(popup.content, "BtnOpenGame", kCenter, {0, 0}, {1, 1}).node());
  for (auto* part : {&yes.node, &no.node}) part->SetActive(false);

  // While on, the mask covers the content and takes its touches, which keeps the claim button from
  // being pressed again. Close hangs on popup.window, not on the masked content.
  platform::UiRect& mask = kit::AddFill(popup.content, "MaskLoad");
  Solid(mask.node(), {1, 1, 1, 0.6f}, true);
  platform::UiRect& spinner = kit::AddRect(mask.node(), "Spinner", kCenter, {0, 0}, {100, 100});
  kit::AddImage(spinner.node(), "LoadingPan");
  mask.node().SetActive(false);
  mail.MaskLoad = RefTo(mask.node());

  // Go by the text keys rather than the field names: NotHaveAward shows the netError text, while
  // NotJoin shows welfareMailNone.
  mail.GetAwardError = Hint(popup.content, "GetAwardError", "welfareMailError");
  mail.NotHaveAward = Hint(popup.content, "NotHaveAward", "netError");
  mail.NotJoin = Hint(popup.content, "NotJoin", "welfareMailNone");
  // Runs after the three assignments because it reads the fields. The button covers the whole
  // toast, so a tap on it closes it; NotHaveAward and NotJoin share one close method.
  for (const auto& hint : {mail.GetAwardError, mail.NotHaveAward, mail.NotJoin}) {
    auto& button = hint->AddComponent<platform::UiButton>();
    mapview::Bind(
        mail, button,
        hint == mail.GetAwardError ? &EamilData::OnClickCloseAwardError : &EamilData::OnClickCloseNotHaveAward);
  }
  return mail;
}

}  // namespace

WelfarePanels BuildWelfareView(platform::Scene& scene) {
  // The panels' loading and error hints go through this instance and do nothing without it. The
  // check avoids building a second set.
  if (!HintNetError::Instance()) BuildHintNetError(scene);
  // The icons stand on the city map, where the player arrives and stays: in the bar at its left, beside
  // the offers. A scene without the map gets a canvas of their own.
  CitySelectionState* map = CitySelectionState::instance();
  // A missing map, canvas or CityMapScreen node each leaves this null, and only then is the
  // separate canvas created below.
  platform::Node* screen =
      map && map->CityMapScreenCanvas ? map->CityMapScreenCanvas->FindDeep("CityMapScreen") : nullptr;
  platform::Node& parent = screen ? *screen : kit::AddCanvas(scene, "Canvas_Welfare", 1).node();
  platform::UiRect& row =
      kit::AddRect(parent, "WelfareIcons", kit::at::kBottomLeft, mapslots::kWelfareRow, {mapslots::kLeftBarWidth, 600});
  // All four components live here rather than on their icons or panels, so hiding any of those
  // leaves the component's own node on.
  platform::Node& holder = scene.CreateNode("Welfare");
  WelfarePanels panels;
  panels.firstPay =
      &BuildFirstPay(scene, holder, Icon(row.node(), "BtnAward", "StoreIconGift", 0, "welfareFirstPayIcon"));
  panels.monthCard =
      &BuildMonthCard(scene, holder, Icon(row.node(), "BtnMonthAward", "IconClock", 1, "partnerMonthCard"));
  panels.signIn = &BuildSignIn(scene, holder, Icon(row.node(), "SignInButton", "NoticeTick", 2, "welfareSignInIcon"));
  panels.mailbox = &BuildMailbox(scene, holder, Icon(row.node(), "EamilButton", "NoticeBell", 3, "welfareMailTitle"));
  // Needs both panels built, so it stays after the calls above.
  panels.signIn->PayJio = panels.firstPay;
  return panels;
}

}  // namespace kalvette
