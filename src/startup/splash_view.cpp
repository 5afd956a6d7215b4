/*
 * Builds the splash scene in code and hands its nodes, labels and rects to one ServerDataHandler,
 * which the click handlers call back into. BuildSplashScene puts that controller on the main
 * canvas and then passes it to the helpers, which store pointers in its fields and bind buttons to
 * its methods, so the controller has to exist before they run. Three canvases with rising sort
 * orders hold the screen, the popups and the curtain. Click handlers keep a Ref to the controller
 * and test it before calling. The login panel, the policy row, the exit prompt and the curtain are
 * left inactive here.
 */
#include "startup/splash_view.h"

#include "platform/camera.h"
#include "services/android_native.h"
#include "shell/sound_splash.h"
#include "startup/google_play_services.h"
#include "startup/server_data_handler.h"
#include "startup/splash_curtain.h"
#include "startup/startup_widgets.h"

namespace kalvette {
namespace {

using namespace kit::at;
using startup_view::KeyButton;
using startup_view::KeyedLabel;
using startup_view::OnClick;

constexpr int kScreenSortOrder = 0;
constexpr int kPopupSortOrder = 50;
constexpr int kCurtainSortOrder = 100;
constexpr int kTipCount = 13;  // tip1 to tip13 in the text tables
constexpr glm::vec2 kPanelSize{600, 290};
constexpr glm::vec2 kPopupSize{600, 380};

// The title's street and logo: the splash is the first picture of the game.
platform::Node& AddScenery(platform::Node& screen) {
  kit::AddBackdrop(screen, "Backdrop", {"TitleBackdropLeft", "TitleBackdropRight"});
  std::shared_ptr<platform::Sprite> logo = kit::FindSprite("TitleLogo");
  // The box follows the sprite at four fifths of its size: a 500 by 300 picture gets 400 by 240.
  // When the sprite isn't found the box is 0 by 0, so the missing logo takes no room.
  glm::vec2 size = logo ? logo->size * 0.8f : glm::vec2(0);
  kit::AddImage(kit::AddRect(screen, "Logo", kTop, {0, -24}, size).node(), "TitleLogo");
  return screen;
}

void AddLoading(platform::Node& screen, ServerDataHandler& s) {
  s.loadingAnimatorObject = &startup_view::AddSpinner(screen, "LoadingAnimation", kBottom, {0, 250}, 88);

  platform::UiRect& label = kit::AddRect(screen, "LoadingText", kBottom, {0, 114}, {680, 88});
  s.loadingText = &KeyedLabel(label.node(), "loadingText", "loading", kit::TextRole::kHeading, {}, true);
  s.loadingText->style.shrinkToFit = true;

  platform::UiRect& tip = kit::AddRect(screen, "LoadingTips", kBottom, {0, 8}, {900, 104});
  kit::AddImage(tip.node(), "Toast");
  // This label gets no text key, unlike the loading label above, because its words change from tip
  // to tip; it starts empty.
  s.tiptxt = &kit::AddLabel(tip.node(), "tiptxt", "", kit::TextRole::kSmall, {44, 22, 44, 12}, true);
  s.loadingTipsObject = &tip.node();
  // Stores the keys, "tip1" first and "tip13" last, not the words. They are appended, so a second
  // run on the same controller would list each tip twice.
  for (int i = 1; i <= kTipCount; ++i) s.loadingTextData.Tips.push_back("tip" + std::to_string(i));
}

// One policy link: its label, with its underline as its first child.
platform::UiRect& AddLink(platform::Node& row, std::string name, std::string key, float x,
                          const platform::Object& owner, std::function<void()> open) {
  // Wider than any language's words, so none is shrunk before the layout fits the box to them.
  platform::UiRect& link = kit::AddRect(row, std::move(name), kCenter, {x, 0}, {400, 40});
  // With the pivot on the left edge, x is where the link starts, and a change of width moves only
  // its right end. At x = -34 the starting width of 400 reaches to 366, past the "and" at 181,
  // until the layout narrows it.
  link.pivot = {0, 0.5f};
  kit::AddImage(kit::AddRect(link.node(), "Underline", kBottom, {0, 0}, {200, 4}).node(), "LinkUnderline")
      .preserveAspect = false;  // the line stretches to the link's width
  platform::UiLabel& text = KeyedLabel(link.node(), "Text", std::move(key), kit::TextRole::kSmall);
  text.style.color = kit::ink::kTeal;
  text.style.wrap = false;
  auto& button = link.node().AddComponent<platform::UiButton>();
  // Alpha 0 keeps this image unseen. It gives the link's own node a picture as large as the link,
  // while the visible underline is only a strip on a child node.
  link.node().AddComponent<platform::UiImage>().color = platform::Color::Hex(0xffffff, 0);
  button.onClick.Add(owner, std::move(open));
  return link;
}

// Stands between the two links, with its left edge at x like theirs. Placed at 181 and 60 wide, it
// ends at 241, exactly where the second link of each row starts.
platform::UiRect& AddAndText(platform::Node& row, float x) {
  platform::UiRect& rect = kit::AddRect(row, "And", kCenter, {x, 0}, {60, 40});
  rect.pivot = {0, 0.5f};
  platform::UiLabel& text = kit::AddLabel(rect.node(), "Text", "", kit::TextRole::kSmall);
  text.style.wrap = false;
  text.style.alignment = platform::UiAlign::kLeft;  // the gap to the privacy link is the rect's spare width
  startup_view::KeyLabel(text, "linkAnd");
  return rect;
}

// Makes the same row twice, once in each reading order, under one parent. Only the English row's
// three rects go to the controller for later placing; the Arabic row keeps the offsets given here.
// Both rows are left switched on inside the hidden parent, so whoever shows the parent also has to
// choose between them.
void AddTermsLinks(platform::Node& panel, ServerDataHandler& s) {
  // The handlers capture this Ref instead of a plain reference to s, so that a click can find out
  // whether the controller is still there.
  platform::Ref<ServerDataHandler> owner = &s;
  // The links run rightwards from near the middle, so the row stands left of it.
  platform::UiRect& terms = kit::AddRect(panel, "TermsOfuse", kBottom, {-140, 24}, {540, 44});
  s.TermsOfuse = &terms.node();
  // Left to right: the links are placed by the layout routine once shown.
  platform::UiRect& english = kit::AddFill(terms.node(), "TermsOfuse_English");
  s.termsOfUseRect = &AddLink(english.node(), "TermsOfUse", "termsOfUse", -34, s, [owner] {
    if (owner) owner->GoToTermsOfUse();
  });
  s.andTextRect = &AddAndText(english.node(), 181);
  s.privacyPolicyRect = &AddLink(english.node(), "PrivacyPolicy", "privacyPolicy", 241, s, [owner] {
    if (owner) owner->GoToPrivacyPolicy();
  });
  // Arabic reads right to left: the privacy link first, from the left.
  platform::UiRect& arabic = kit::AddFill(terms.node(), "TermsOfuse_Arabic");
  AddLink(arabic.node(), "PrivacyPolicy", "privacyPolicy", -34, s, [owner] {
    if (owner) owner->GoToPrivacyPolicy();
  });
  AddAndText(arabic.node(), 181);
  AddLink(arabic.node(), "TermsOfUse", "termsOfUse", 241, s, [owner] {
    if (owner) owner->GoToTermsOfUse();
  });
  s.TermsOfuse_English = &english.node();
  s.TermsOfuse_Arabic = &arabic.node();
  terms.node().SetActive(false);
}

// Builds the panel with the guest button and the policy links, then the exit prompt. The prompt
// hangs from the screen and not from the panel, so each can be shown without the other.
void AddLoginPanel(platform::Node& screen, ServerDataHandler& s) {
  kit::Panel panel = kit::AddPanel(screen, "LoginPanel", " ", kPanelSize, kBottom, {0, 40});
  // The panel is made with a blank title as a placeholder; this call fills it from its key. The
  // guest button below is handled the same way.
  startup_view::KeyLabel(panel.title, "welcomeBack");
  kit::Button guest = kit::AddButton(panel.content, "GuestLogin",
                                     {.kind = kit::ButtonKind::kGo, .text = " ", .size = {360, 96}}, kTop, {0, -24});
  KeyButton(guest, "guestLogin");
  platform::Ref<ServerDataHandler> owner = &s;
  OnClick(guest, s, [owner] {
    if (owner) owner->GuestLogin();
  });
  AddTermsLinks(panel.content, s);
  // The controller holds the whole panel here, so switching this node shows or hides the guest
  // button and the policy row together. The row has a switch of its own as well: the links appear
  // only while both nodes are active.
  s.facebookButtonParent = &panel.node;
  panel.node.SetActive(false);

  platform::UiRect& exit = kit::AddRect(screen, "PressAgainToExit", kTop, {0, -238}, {640, 84});
  kit::AddImage(exit.node(), "Toast");
  KeyedLabel(exit.node(), "Text", "pressAgainToExit", kit::TextRole::kBody, {40, 20, 40, 12}, true);
  s.pressAgainToExit = &exit.node();
  exit.node().SetActive(false);
}

// A popup with one message and one button.
struct MessagePopup {
  kit::Popup popup;
  // A reference to the label in the scene, so AddPopups can keep its address after this struct has
  // gone.
  platform::UiLabel& text;
  kit::Button button;
};

// Made without a close button, so the one button at the bottom is the way out that this popup
// offers. Title, message and button each take a text key, not finished words.
MessagePopup AddMessagePopup(platform::Node& canvas, std::string name, std::string titleKey, std::string textKey,
                             std::string buttonKey, glm::vec2 buttonSize = {0, 0}) {
  kit::Popup popup = kit::AddPopup(canvas, std::move(name), {.title = " ", .size = kPopupSize, .closeButton = false});
  startup_view::KeyLabel(popup.title, std::move(titleKey));
  platform::UiLabel& text =
      KeyedLabel(popup.content, "Message", std::move(textKey), kit::TextRole::kBody, {30, 120, 30, 24});
  kit::Button button = kit::AddButton(
      popup.content, "Button", {.kind = kit::ButtonKind::kGo, .text = " ", .size = buttonSize}, kBottom, {0, 20});
  KeyButton(button, std::move(buttonKey));
  return {popup, text, button};
}

// Binds a button to a controller method that takes no arguments. The method pointer's type is a
// template parameter, so methods with different return types fit; whatever they return is dropped.
template <typename Handler>
void Bind(const kit::Button& button, ServerDataHandler& s, Handler handler) {
  platform::Ref<ServerDataHandler> owner = &s;
  OnClick(button, s, [owner, handler] {
    if (owner) (owner.Get()->*handler)();
  });
}

// The controller gets each popup's node for showing and hiding. It also gets the labels whose
// words may differ from case to case: title and message for the notification, the message alone
// for the error.
void AddPopups(platform::Scene& scene, ServerDataHandler& s) {
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_SplashPopups", kPopupSortOrder).node();

  MessagePopup note = AddMessagePopup(canvas, "NotificationPopUp", "updateAvailable", "updateGame", "ok");
  s.notificationPopUp = &note.popup.node;
  // These labels still carry their text keys and are refilled on a language change, so a lasting
  // change of wording has to change the key too.
  s.notificationTitleText = &note.popup.title;
  s.notificationText = &note.text;
  Bind(note.button, s, &ServerDataHandler::DisableNotificationPopUp);

  MessagePopup offline = AddMessagePopup(canvas, "InternetConnectionPopup", "connectionLost", "NoConnection", "retry");
  s.internetConnectionPopup = &offline.popup.node;
  Bind(offline.button, s, &ServerDataHandler::OnClickNoInternetPopup);

  MessagePopup error = AddMessagePopup(canvas, "ErrorPopUp", "oops", "zbkNeedToLoadResources", "retry");
  s.errorPopUp = &error.popup.node;
  s.errorPopUpText = &error.text;
  Bind(error.button, s, &ServerDataHandler::OnClickRetry);

  MessagePopup devices = AddMessagePopup(canvas, "MultipleDeviceOnlinePopUp", "oops", "multipleDevice", "refresh");
  s.multipleDeviceOnlinePopUp = &devices.popup.node;
  Bind(devices.button, s, &ServerDataHandler::OnClickRefresh);

  MessagePopup permission = AddMessagePopup(canvas, "PermissionPopup", "welcomeBack", "permissionMessage", "close");
  s.permissionPopup = &permission.popup.node;
  Bind(permission.button, s, &ServerDataHandler::OnClickPermissionPopupClose);

  MessagePopup connecting =
      AddMessagePopup(canvas, "StillConnectingPopUp", "loading", "stillConnecting", "playWithThisDevice", {460, 96});
  s.stillConnectingPopUp = &connecting.popup.node;
  Bind(connecting.button, s, &ServerDataHandler::OnClickPlayWithDeviceData);
}

// Walks the tree depth first, a node before its children, and appends to the list without clearing
// it. Nodes without an image are passed over, but their children are still searched.
void CollectImages(platform::Node& n, std::vector<platform::Ref<platform::UiImage>>& images) {
  if (auto* image = n.GetComponent<platform::UiImage>()) images.emplace_back(image);
  for (int i = 0; i < n.ChildCount(); ++i) CollectImages(*n.Child(i), images);
}

void AddCurtain(platform::Scene& scene, ServerDataHandler& s) {
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_SplashCurtain", kCurtainSortOrder).node();
  platform::UiRect& fill = kit::AddFill(canvas, "CloudCurtain");
  auto& curtain = fill.node().AddComponent<SplashCurtain>();
  // The images are gathered once, so the backdrop must be complete by now; a picture added under
  // it later would not be in the curtain's list.
  CollectImages(kit::AddBackdrop(fill.node(), "Clouds", {"CurtainClosed"}), curtain.images);
  s.cloudObj.emplace_back(&fill.node());
  fill.node().SetActive(false);
}

}  // namespace

ServerDataHandler& BuildSplashScene(platform::Scene& scene) {
  platform::Node& cam = scene.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<platform::Camera>().background = platform::Color::Hex(0x9fd8ef);

  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_Splash", kScreenSortOrder);
  platform::Node& screen = AddScenery(kit::AddFill(canvas.node(), "SplashScreen").node());
  // The controller sits on the canvas node, above SplashScreen, so hiding the screen's contents
  // would not switch off the controller's own node.
  auto& s = canvas.node().AddComponent<ServerDataHandler>();
  AddLoading(screen, s);
  AddLoginPanel(screen, s);
  AddPopups(scene, s);
  AddCurtain(scene, s);
  s.soundManagerForSplash = &AddSplashSounds(scene.CreateNode("SoundManagerForSplash"));
  // The phone's helper: the referrer report, toasts and quitting.
  scene.CreateNode("AndroidNative").AddComponent<AndroidNative>();
  // The platform sign-in lives for the whole run once made.
  if (!GooglePlayServices::instance()) scene.CreateNode("GooglePlayServices").AddComponent<GooglePlayServices>();
  return s;
}

}  // namespace kalvette
