// The look of the settings screen: one panel with the sound switches and the
// language on the left, the policy pages and support on the right, and the
// two destructive entries along the bottom, each with its confirmation.

#include <algorithm>

#include <fmt/format.h>

#include "analytics/facebook_manager.h"
#include "platform/scene.h"
#include "save/upload_dialog.h"
#include "services/setting_script.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"
#include "shell/widgets/reading_order.h"
#include "startup/startup_widgets.h"

namespace kalvette {
namespace {

using namespace kit::at;
// The page is a grid: a column of captions, a column of switches and the
// language, a column of the pages and support, every button of one size, and
// below them the save and the two destructive entries, also of one size.
constexpr glm::vec2 kRowButton{216, 64};
constexpr glm::vec2 kPageButton{272, 64};
// A pair of these stands at -155 and 155 along the bottom: with centres 310 apart and a width of
// 290, a gap of 20 is left between them.
constexpr glm::vec2 kWideButton{290, 64};
constexpr float kCaptionX = 24;
constexpr float kCaptionWidth = 200;
// Captions end at 24 + 200 = 224, so this leaves 12 units before the middle column, which then
// runs to 236 + 216 = 452.
constexpr float kMiddleX = 236;
// Negative because the right column is placed from the page's right edge, not from the left like
// the other two.
constexpr float kRightX = -24;
// Offsets down from the top edge, 70 apart: 64 for the button and 6 for the gap. A taller button
// needs a wider step here, and a lower place for the save row, which is set at -238 by hand.
constexpr float kRow[3] = {-12, -82, -152};

// The button is created with a blank caption and KeyButton then ties it to the text key, so
// callers pass keys and no finished text.
kit::Button Keyed(platform::Node& parent, std::string name, std::string key, kit::ButtonKind kind, glm::vec2 anchor,
                  glm::vec2 at, glm::vec2 size = kRowButton) {
  kit::Button b = kit::AddButton(parent, std::move(name), {.kind = kind, .text = " ", .size = size}, anchor, at);
  startup_view::KeyButton(b, std::move(key));
  return b;
}

void Caption(platform::Node& parent, std::string name, std::string key, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
             kit::TextRole role = kit::TextRole::kHeading) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), anchor, at, size);
  startup_view::KeyedLabel(rect.node(), "Text", std::move(key), role);
}

// Joins a button to a call on the settings component. The click keeps a Ref instead of a plain
// reference and tests it first, so a click after the component is gone does nothing.
template <typename F>
void Bind(const kit::Button& b, SettingScript& owner, F f) {
  platform::Ref<SettingScript> self = &owner;
  startup_view::OnClick(b, owner, [self, f] {
    if (self) f(*self);
  });
}

// A switch row: its name, then one face for on and one for off in the same place.
void Switch(platform::Node& parent, const std::string& name, std::string key, float y, SettingScript& owner, int event,
            platform::Ref<platform::Node>* on, platform::Ref<platform::Node>* off) {
  // The caption is 52 high beside a 64 high button, so it starts (64 - 52) / 2 = 6 lower to share
  // the button's middle. For y = -12 the caption spans -18 to -70 and the button -12 to -76.
  Caption(parent, name + "Caption", std::move(key), kTopLeft, {kCaptionX, y - 6}, {kCaptionWidth, 52});
  kit::Button onFace = Keyed(parent, name + "On", "settingsOn", kit::ButtonKind::kGo, kTopLeft, {kMiddleX, y});
  kit::Button offFace = Keyed(parent, name + "Off", "settingsOff", kit::ButtonKind::kOther, kTopLeft, {kMiddleX, y});
  // Both faces send the same event, so the handler isn't told which one was pressed and has to go
  // by the stored state. Which face is visible isn't decided here either.
  Bind(onFace, owner, [event](SettingScript& s) { s.OnClickSettingEvents(event); });
  Bind(offFace, owner, [event](SettingScript& s) { s.OnClickSettingEvents(event); });
  *on = &onFace.node;
  *off = &offFace.node;
}

// A confirmation: a text and two buttons.
kit::Popup Confirmation(platform::Node& canvas, std::string name, std::string titleKey, std::string textKey,
                        glm::vec2 size, float textHeight) {
  // Built without a close button, so the player can leave through the popup's own buttons alone;
  // each caller must add at least one that closes it.
  kit::Popup popup = kit::AddPopup(canvas, std::move(name), {.title = " ", .size = size, .closeButton = false});
  startup_view::KeyLabel(popup.title, std::move(titleKey));
  // Taking 60 off the popup's width leaves a margin of 30 on both sides: a popup 600 wide gets a
  // text 540 wide.
  platform::UiRect& text = kit::AddRect(popup.content, "Text", kTop, {0, -16}, {size.x - 60, textHeight});
  startup_view::KeyedLabel(text.node(), "Label", std::move(textKey), kit::TextRole::kBody);
  popup.node.SetActive(false);
  return popup;
}

// Builds one button per entry of kLanguageNames. The loop index serves as the Languages value, as
// the argument of the click and as the position in languageMarks, so the names and the enum must
// keep the same order.
void LanguageList(platform::Node& canvas, SettingScript& s) {
  kit::Popup popup = kit::AddPopup(canvas, "LanguageSelectionPopUp", {.title = " ", .size = {720, 580}});
  startup_view::KeyLabel(popup.title, "language");
  const int count = static_cast<int>(kLanguageNames.size());
  for (int i = 0; i < count; ++i) {
    // Three to a row; a shorter last row stands in the middle, under the others.
    const int row = i / 3;
    const int inRow = std::min(3, count - row * 3);
    // Centres the row around 0. A full row gives -225, 0 and 225, which leaves 15 between buttons
    // 210 wide; a single button, as the last of 13, gives 225 * (0 - 0) = 0.
    const float x = 225.0f * (static_cast<float>(i % 3) - static_cast<float>(inRow - 1) / 2);
    // Rows are 78 apart, 14 more than the button's height. With 13 languages the fifth row starts
    // at -40 - 78 * 4 = -352.
    const float y = -40.0f - 78.0f * static_cast<float>(row);
    kit::Button b = Keyed(popup.content, fmt::format("Language{}", i), LanguageKey(static_cast<Languages>(i)),
                          kit::ButtonKind::kOther, kTop, {x, y}, {210, 64});
    Bind(b, s, [i](SettingScript& self) { self.OnClickLocalizationOption(i); });
    platform::UiImage& tick = kit::AddIcon(b.node, "Chosen", kit::Icon::kStar, 30, kTopRight, {-6, -6});
    // Pushed in index order, so that entry i is the tick of language i. Skipping a button here
    // would shift the ticks after it.
    s.languageMarks.push_back(&tick.node());
  }
  if (popup.close) {
    platform::Ref<SettingScript> self = &s;
    popup.close->onClick.Add(s, [self] {
      if (self) self->OnCloseLanguageSelectionPopUp();
    });
  }
  popup.node.SetActive(false);
  s.languageSelectionPopUp = &popup.node;
}

}  // namespace

// The component lives on menuObject while its widgets live on a canvas of their own, so the two
// are switched separately. Building fills the component's references and leaves the screen closed.
SettingScript& BuildSettingsScreen(platform::Scene& scene, platform::Node& menuObject) {
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_Settings", SettingScript::kSettingsLayer).node();
  auto& s = menuObject.AddComponent<SettingScript>();
  kit::Popup panel = kit::AddPopup(canvas, "SettingScreen", {.title = " ", .size = {820, 560}});
  startup_view::KeyLabel(panel.title, "settingsTitle");
  s.settingScreen = &panel.node;
  platform::Node& page = panel.content;

  // The numbers 1 and 2 are the codes OnClickSettingEvents takes for music and sound effects; they
  // must change together with that method.
  Switch(page, "Music", "settingsMusic", kRow[0], s, 1, &s.bgMusicOn, &s.bgMusicOff);
  Switch(page, "Sound", "settingsSound", kRow[1], s, 2, &s.sfxOn, &s.sfxOff);
  Caption(page, "LanguageCaption", "language", kTopLeft, {kCaptionX, kRow[2] - 6}, {kCaptionWidth, 52});
  // Created without a text key, since its label names the current language and is handed to the
  // component to be written.
  kit::Button language =
      kit::AddButton(page, "Language", {.kind = kit::ButtonKind::kOther, .text = " ", .size = kRowButton}, kTopLeft,
                     {kMiddleX, kRow[2]});
  s.currentLanguageText = language.label;
  Bind(language, s, [](SettingScript& self) { self.OnClickLanguageChange(); });

  kit::Button terms =
      Keyed(page, "Terms", "termsOfUse", kit::ButtonKind::kOther, kTopRight, {kRightX, kRow[0]}, kPageButton);
  kit::Button privacy =
      Keyed(page, "Privacy", "privacyPolicy", kit::ButtonKind::kOther, kTopRight, {kRightX, kRow[1]}, kPageButton);
  startup_view::TwoLines(terms);
  startup_view::TwoLines(privacy);
  Bind(terms, s, [](SettingScript& self) { self.OnClickPolicy(0); });
  Bind(privacy, s, [](SettingScript& self) { self.OnClickPolicy(1); });
  Bind(Keyed(page, "Support", "settingsSupport", kit::ButtonKind::kOther, kTopRight, {kRightX, kRow[2]}, kPageButton),
       s, [](SettingScript& self) { self.OnClickSupport(); });

  // The manual upload of the save, with its own dialog.
  auto& upload = canvas.AddComponent<GameDataUp>();
  // The dialog is built first and then given to the uploader, which needs it before the first
  // click on the button below.
  upload.FullMask = &BuildUploadDialog(scene);
  platform::Ref<GameDataUp> uploader = &upload;
  kit::Button send = Keyed(page, "UploadSave", "uploadButton", kit::ButtonKind::kGo, kTop, {0, -238}, kWideButton);
  // Bind serves SettingScript alone, so this click is tied by hand to the uploader, with the same
  // test of the reference.
  startup_view::OnClick(send, upload, [uploader] {
    if (uploader) uploader->OnClickUpData();
  });
  // An empty rectangle of no size marks the button's top right corner. The listener sits on it and
  // the badge is its child, so the badge can be hidden while the listener's own node stays active.
  platform::Node& listen = kit::AddRect(send.node, "GameDataListen", kTopRight, {0, 0}, {0, 0}).node();
  auto& dot = listen.AddComponent<ListenData>();
  // On the corner, half past the rim: further in, it sat on the longer words (Indonesian's).
  dot.RedHint = &kit::AddBadge(listen, "RedHint", 0, kTopRight, {6, 6}).node;
  upload.redDot = &dot;

  // The social logout, shown while the player is logged in.
  kit::Button logout =
      Keyed(page, "Logout", "socialLogout", kit::ButtonKind::kOther, kTopLeft, {kCaptionX, -238}, {180, 64});
  startup_view::OnClick(logout, s, [] {
    // The menu and its popup are looked up at the click, not now, and the click does nothing while
    // either is absent.
    if (MenuSystem* menu = MenuSystem::instance()) {
      if (platform::Node* popup = menu->fbLogoutPopUp.Get()) popup->SetActive(true);
    }
  });
  // Hidden from the start, so that a player who isn't logged in doesn't see it; the reference
  // below lets the component show it.
  logout.node.SetActive(false);
  s.fbLogoutButton = &logout.node;

  // Code 0 asks for the reset and 4, below, for the deletion. Both buttons go through the general
  // handler; the confirmations built further down have handlers of their own.
  Bind(Keyed(page, "ResetProgress", "settingsReset", kit::ButtonKind::kOther, kBottom, {-155, 24}, kWideButton), s,
       [](SettingScript& self) { self.OnClickSettingEvents(0); });
  Bind(Keyed(page, "DeleteProfile", "settingsDelete", kit::ButtonKind::kOther, kBottom, {155, 24}, kWideButton), s,
       [](SettingScript& self) { self.OnClickSettingEvents(4); });
  platform::UiRect& version = kit::AddRect(page, "Version", kBottomRight, {-12, 4}, {90, 26});
  s.bundleVersionCodeText = &kit::AddLabel(version.node(), "Text", " ", kit::TextRole::kSmall);
  if (panel.close) {
    platform::Ref<SettingScript> self = &s;
    // The corner cross sends code 3, so closing takes the same path as the other settings events
    // instead of just hiding the panel.
    panel.close->onClick.Add(s, [self] {
      if (self) self->OnClickSettingEvents(3);
    });
  }

  LanguageList(canvas, s);
  page.AddComponent<kit::ReadingOrderPage>();

  kit::Popup resetPopup =
      Confirmation(canvas, "ResetConfirmScreen", "settingsReset", "resetConfirmText", {600, 360}, 130);
  platform::Node& reset = resetPopup.content;
  // The confirming button stands on the right and the refusing one on the left, as in the other
  // two-way confirmations. At 125 and -125 with a width of 220 they leave 30 between them.
  Bind(Keyed(reset, "Yes", "resetConfirmYes", kit::ButtonKind::kGo, kBottom, {125, 20}, {220, 64}), s,
       [](SettingScript& self) { self.OnClickResetConfirmEvent(0); });
  Bind(Keyed(reset, "No", "no", kit::ButtonKind::kOther, kBottom, {-125, 20}, {220, 64}), s,
       [](SettingScript& self) { self.OnClickResetConfirmEvent(1); });
  s.resetConfirmScreen = &resetPopup.node;

  kit::Popup delPopup =
      Confirmation(canvas, "DeleteProfilePopUp", "settingsDelete", "deleteProfileText", {640, 470}, 150);
  platform::Node& del = delPopup.content;
  Bind(Keyed(del, "Confirm", "deleteProfileYes", kit::ButtonKind::kGo, kBottom, {140, 20}, {250, 64}), s,
       [](SettingScript& self) { self.OnClickConfirmDeleteProfile(); });
  Bind(Keyed(del, "Cancel", "no", kit::ButtonKind::kOther, kBottom, {-140, 20}, {250, 64}), s,
       [](SettingScript& self) { self.DisableDeleteProfilePopUp(); });
  // The mail button has a row of its own: the pair below it reaches up to 20 + 64 = 84 and this
  // one starts at 96.
  Bind(Keyed(del, "Mail", "deleteProfileMail", kit::ButtonKind::kOther, kBottom, {0, 96}, {330, 56}), s,
       [](SettingScript& self) { self.SendMailForDeleteProfile(); });
  s.deleteProfilePopUp = &delPopup.node;

  kit::Popup offlinePopup = Confirmation(canvas, "ErrorPopUpForNoInternet", "oops", "netError", {520, 320}, 100);
  platform::Node& offline = offlinePopup.content;
  Bind(Keyed(offline, "Ok", "ok", kit::ButtonKind::kGo, kBottom, {0, 22}, {200, 64}), s,
       [](SettingScript& self) { self.CloseErrorPopUpForNoInternet(); });
  s.errorPopUpForNoInternet = &offlinePopup.node;

  kit::Popup logoutPopup = Confirmation(canvas, "FBLogoutPopUp", "socialLogout", "socialLogoutText", {600, 380}, 110);
  platform::Node& leave = logoutPopup.content;
  kit::Button yes = Keyed(leave, "LogoutYes", "socialLogout", kit::ButtonKind::kGo, kBottom, {125, 20}, {220, 64});
  // Both answers go to FacebookManager, not to the settings component, and do nothing without it.
  // Neither click hides the popup itself.
  startup_view::OnClick(yes, s, [] {
    if (FacebookManager* social = FacebookManager::instance()) social->OnClickConfirmFBLogout();
  });
  kit::Button no = Keyed(leave, "LogoutNo", "no", kit::ButtonKind::kOther, kBottom, {-125, 20}, {220, 64});
  startup_view::OnClick(no, s, [] {
    if (FacebookManager* social = FacebookManager::instance()) social->OnClickCancelFBLogout();
  });
  s.fbLogoutPopUp = &logoutPopup.node;

  // Panel and component start in the same closed state; leaving one of them on would break the
  // rule that the component is enabled while the screen is open.
  panel.node.SetActive(false);
  s.SetEnabled(false);
  return s;
}

}  // namespace kalvette
