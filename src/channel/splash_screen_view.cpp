/*
 * Builds the login scene's camera, canvases and widgets in code and hands those that change at run
 * time to SplashScreenManager through its public references. Taps come back through handlers that
 * hold a reference to their owner and test it first. The canvases stack by sort order: login
 * screen 0, consent and save panels 40, age hint 45, splash pictures 200. The login button must
 * exist before the channel component copies its reference. A separate function starts the decoding
 * of the textures needed first.
 */
#include "channel/splash_screen_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "channel/plugin_halvorn.h"
#include "channel/splash_screen_manager.h"
#include "channel/vx_login.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "shell/widgets/sprites.h"
#include "startup/agreement_checker.h"
#include "startup/startup_widgets.h"
#include "state/stored_settings.h"

namespace kalvette {
namespace {

using namespace kit::at;
using startup_view::KeyButton;
using startup_view::KeyedLabel;

constexpr int kSplashSortOrder = 200;  // the pictures cover everything

// The handler goes through a Ref tested at the tap, so a button that outlives the manager does
// nothing.
template <typename Handler>
void Bind(const kit::Button& button, SplashScreenManager& s, Handler handler) {
  platform::Ref<SplashScreenManager> owner = &s;
  startup_view::OnClick(button, s, [owner, handler] {
    if (owner) (owner.Get()->*handler)();
  });
}

// The single space only fills the label until KeyButton ties the button to its text key.
kit::Button AddTextButton(platform::Node& parent, std::string name, kit::ButtonKind kind, std::string key,
                          glm::vec2 size, glm::vec2 anchor, glm::vec2 at) {
  kit::Button b = kit::AddButton(parent, std::move(name), {.kind = kind, .text = " ", .size = size}, anchor, at);
  KeyButton(b, std::move(key));
  return b;
}

// One picture from each page the splash shows at once: its backdrop, the logo,
// a popup's frame and the consent panel's tick box.
constexpr std::array<std::string_view, 5> kFirstPictures = {"TitleBackdropLeft", "TitleBackdropRight", "TitleLogo",
                                                            "PopupFrame", "TickBox"};

void AddScenery(platform::Node& screen) {
  kit::AddBackdrop(screen, "Backdrop", {"TitleBackdropLeft", "TitleBackdropRight"});
  // The logo takes 80 % of its sprite's size, so 500x250 becomes 400x200. A missing sprite gives
  // an empty rect instead of a null access.
  std::shared_ptr<platform::Sprite> logo = kit::FindSprite("TitleLogo");
  kit::AddImage(kit::AddRect(screen, "Logo", kTop, {0, -24}, logo ? logo->size * 0.8f : glm::vec2(0)).node(),
                "TitleLogo");
}

void AddLogin(platform::Node& screen, SplashScreenManager& s) {
  kit::Button login = AddTextButton(screen, "AllLoginBtn", kit::ButtonKind::kGo, "login", {320, 96}, kBottom, {0, 60});
  Bind(login, s, &SplashScreenManager::OnClickAllLoginGame);
  s.AllLoginBtn = &login.node;
  // Stays hidden until the manager's Start or an OpenAllLogin message shows it.
  login.node.SetActive(false);

  // The spinner waits off screen until a login brings it into view.
  s.LoadingCircle = &startup_view::AddSpinner(screen, "LoadingCircle", kBottom, {0, -400}, 96);
}

// The consent panel: the two policies, the tick box, agree and decline.
void AddConsent(platform::Scene& scene, SplashScreenManager& s) {
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_Consent", 40).node();
  // Without a close button the panel cannot simply be dismissed: the manager hides it on a ticked
  // agree or when an account arrives.
  kit::Popup popup = kit::AddPopup(canvas, "GameYSZC", {.title = " ", .size = {760, 520}, .closeButton = false});
  startup_view::KeyLabel(popup.title, "consentTitle");
  KeyedLabel(popup.content, "Message", "consentBody", kit::TextRole::kBody, {36, 262, 36, 16});

  kit::Button terms = AddTextButton(popup.content, "UserAgreement", kit::ButtonKind::kOther, "userAgreement", {300, 80},
                                    kBottom, {-165, 178});
  Bind(terms, s, &SplashScreenManager::OnClickYHXY);
  kit::Button privacy = AddTextButton(popup.content, "PrivacyPolicy", kit::ButtonKind::kOther, "privacyPolicy",
                                      {320, 80}, kBottom, {170, 178});
  Bind(privacy, s, &SplashScreenManager::OnClickYSZC);
  startup_view::TwoLines(terms);
  startup_view::TwoLines(privacy);

  platform::UiRect& tickRow = kit::AddRect(popup.content, "TickRow", kBottom, {0, 112}, {620, 60});
  // The box leads the sentence: on its left, or on its right where text reads right to left.
  const bool rightToLeft = Global::oldLanguageSelected.Get() == "Arabic";
  platform::UiRect& box =
      kit::AddRect(tickRow.node(), "TickBox", rightToLeft ? kRight : kLeft, {rightToLeft ? -30.f : 30.f, 0}, {56, 56});
  // The manager tints this image, not the tick, when agree is refused. It takes touches because
  // the button added next sits on the same node.
  s.tickBox = &kit::AddImage(box.node(), "TickBox", /*takesTouches=*/true);
  auto& tick = box.node().AddComponent<platform::UiButton>();
  platform::Ref<SplashScreenManager> owner = &s;
  tick.onClick.Add(s, [owner] {
    if (owner) owner->OnClickSucceed();
  });
  // The tick is a child of the box and slightly larger, 60 against 56, so it overlaps the edge.
  // Whether its node is active is the whole ticked state; the manager keeps no flag beside it.
  platform::UiRect& mark = kit::AddRect(box.node(), "GouGou", kCenter, {4, 6}, {60, 60});
  kit::AddImage(mark.node(), "TickMark");
  s.GouGou = &mark.node();
  // Consent starts unticked, so agree is refused until the player taps the box.
  mark.node().SetActive(false);
  platform::UiRect& tickText = kit::AddRect(tickRow.node(), "TickText", rightToLeft ? kRight : kLeft,
                                            {rightToLeft ? -100.f : 100.f, 0}, {480, 56});
  platform::UiLabel& tickLabel = kit::AddLabel(tickText.node(), "Text", "", kit::TextRole::kBody);
  tickLabel.style.alignment = platform::UiAlign::kLeft;
  // The sentence changes with the language while its rect stays 480 by 56.
  tickLabel.style.shrinkToFit = true;
  startup_view::KeyLabel(tickLabel, "consentTick");

  kit::Button yes = AddTextButton(popup.content, "Agree", kit::ButtonKind::kGo, "agree", {260, 88}, kBottom, {150, 14});
  Bind(yes, s, &SplashScreenManager::OnClickYes);
  kit::Button no =
      AddTextButton(popup.content, "Decline", kit::ButtonKind::kClose, "refuse", {260, 88}, kBottom, {-150, 14});
  Bind(no, s, &SplashScreenManager::OnClickNo);

  // Hangs on the window rather than the content, with a negative offset that puts it below the
  // panel's lower edge, clear of the two buttons.
  platform::UiRect& hint = kit::AddRect(popup.window, "HintYS", kBottom, {0, -86}, {560, 76});
  kit::AddImage(hint.node(), "Toast");
  KeyedLabel(hint.node(), "Text", "consentTickFirst", kit::TextRole::kBody, {30, 18, 30, 10}, true);
  s.HintYS = &hint.node();
  hint.node().SetActive(false);
  s.GameYSZC = &popup.node;

  kit::Popup save = kit::AddPopup(canvas, "HintSave", {.title = " ", .size = {560, 320}});
  startup_view::KeyLabel(save.title, "welcomeBack");
  KeyedLabel(save.content, "Message", "saveHint", kit::TextRole::kBody, {30, 30, 30, 24});
  // A popup can come without a close button, as the consent panel does. The handler copies owner,
  // so it does not depend on this function's locals.
  if (save.close)
    save.close->onClick.Add(s, [owner] {
      if (owner) owner->OnClickCloseSaveHint();
    });
  s.HintSave = &save.node;
}

void AddAgeHint(platform::Scene& scene, SplashScreenManager& s) {
  // Above the consent canvas at 40, so the age badge stays in reach while that panel is open; the
  // pictures at 200 still cover it.
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_AgeHint", 45).node();
  // Opening and closing belong to this component, so both listeners below are tied to it and not
  // to the manager.
  auto& age = canvas.AddComponent<AgeHint>();
  kit::Button badge =
      kit::AddButton(canvas, "AgeHintButton", {.kind = kit::ButtonKind::kOther, .text = " "}, kTopRight, {-20, -20});
  badge.node.GetComponent<platform::UiRect>()->sizeDelta = {120, 88};
  KeyButton(badge, "ageBadge");
  platform::Ref<AgeHint> owner = &age;
  badge.button.onClick.Add(age, [owner] {
    if (owner) owner->OnClickOpen();
  });
  kit::Popup panel = kit::AddPopup(canvas, "AgeHintChild", {.title = " ", .size = {620, 380}});
  startup_view::KeyLabel(panel.title, "ageHintTitle");
  KeyedLabel(panel.content, "Message", "ageHintBody", kit::TextRole::kBody, {30, 30, 30, 24});
  if (panel.close)
    panel.close->onClick.Add(age, [owner] {
      if (owner) owner->OnClickClose();
    });
  age.AgeHintChild = &panel.node;
  (void)s;
}

void AddPictures(platform::Scene& scene, SplashScreenManager& s) {
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_SplashPictures", kSplashSortOrder).node();
  platform::UiRect& layer = kit::AddFill(canvas, "SplashLayer");
  auto& black = layer.node().AddComponent<platform::UiImage>();
  black.color = platform::Color::Hex(0x000000);
  black.raycastTarget = true;  // nothing below answers while the pictures play
  // The size is only a start value: Draw places the picture from its sprite and the layer's size.
  // The top-left anchor is the corner Draw measures from.
  platform::UiRect& picture = kit::AddRect(layer.node(), "SplashPicture", kTopLeft, {0, 0}, {100, 100});
  s.splashImage = &picture.node().AddComponent<platform::UiImage>();
  s.blackPixel = &black;
  s.splashLayer = &layer.node();
  // Draw switches the layer on once the pictures begin. Left active, its black image would cover
  // the login and take the taps.
  layer.node().SetActive(false);
  // In showing order. The scene change is timed from the last name, so with the default times each
  // further name delays it by 5 s: 1 to fade in, 3 held, 1 to fade out.
  s.splashes = {"SplashEmblem", "SplashTruckEmblem"};
}

}  // namespace

// Collects each texture once, since sprites can share one: five names on two textures give two
// entries. A name without a sprite or texture is skipped.
std::vector<std::shared_ptr<platform::Texture>> DecodeSplashPicturesAside() {
  std::vector<std::shared_ptr<platform::Texture>> pages;
  for (std::string_view name : kFirstPictures) {
    std::shared_ptr<platform::Sprite> sprite = kit::FindSprite(name);
    if (sprite && sprite->texture && std::find(pages.begin(), pages.end(), sprite->texture) == pages.end())
      pages.push_back(sprite->texture);
  }
  std::vector<platform::Texture*> decode;
  decode.reserve(pages.size());
  for (const auto& page : pages) decode.push_back(page.get());
  // Does not wait for the decoding. The returned shared pointers let the caller keep the textures
  // alive while it goes on.
  platform::Texture::PrepareForDrawing(decode, /*wait=*/false);
  return pages;
}

SplashScreenManager& BuildSplashScreenScene(platform::Scene& scene) {
  AddPluginHalvorn(scene);  // the bridge is made with the first scene and kept; a second one removes itself
  platform::Node& cam = scene.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<platform::Camera>().background = platform::Color::Hex(0x9fd8ef);
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_SplashScreen", 0).node();
  platform::Node& screen = kit::AddFill(canvas, "LoginScreen").node();
  AddScenery(screen);
  // Made before the helpers below, which store their widgets in it.
  auto& s = canvas.AddComponent<SplashScreenManager>();
  AddLogin(screen, s);
  auto& channel = canvas.AddComponent<VX_Login>();
  // Copied after AddLogin has set it; earlier the reference would still be empty.
  channel.AllLoginBtn = s.AllLoginBtn;
  // These three calls can change places: each makes its own canvas, and the sort orders decide
  // what covers what.
  AddConsent(scene, s);
  AddAgeHint(scene, s);
  AddPictures(scene, s);
  return s;
}

}  // namespace kalvette
