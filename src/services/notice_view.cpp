/*
 * Builds the permission popup, the star rating popup and the rating reward popup on one shared
 * canvas, and hands their parts to the managers that run them. BuildNoticePopups adds each manager
 * to the menu object, then a builder lays out the page, binds the buttons to the manager's methods
 * and stores in its fields the nodes it needs later. Clicks then reach the manager through Bind or
 * a close handler of the same shape. What a tap means is left to the managers.
 */
#include "services/notice_view.h"

#include <fmt/format.h>

#include "analytics/facebook_manager.h"
#include "platform/scene.h"
#include "services/pn_permission_manager.h"
#include "services/rateus_manager.h"
#include "shell/widgets/kit.h"
#include "startup/startup_widgets.h"

namespace kalvette {
namespace {

using namespace kit::at;

// Drawn over both popups' pages, above their text.
constexpr float kPictureSide = 100;

template <typename Owner, typename F>
void Bind(const kit::Button& b, Owner& owner, F f) {
  // The handler holds a Ref instead of the plain reference and tests it at each click, so a click
  // does nothing once the Ref is empty.
  platform::Ref<Owner> self = &owner;
  startup_view::OnClick(b, owner, [self, f] {
    if (self) f(*self);
  });
}

kit::Button Keyed(platform::Node& parent, std::string name, std::string key, kit::ButtonKind kind, glm::vec2 anchor,
                  glm::vec2 at, glm::vec2 size) {
  // The single space is a placeholder; the caption comes from the key given to KeyButton.
  kit::Button b = kit::AddButton(parent, std::move(name), {.kind = kind, .text = " ", .size = size}, anchor, at);
  startup_view::KeyButton(b, std::move(key));
  return b;
}

void Text(platform::Node& parent, std::string name, std::string key, glm::vec2 at, glm::vec2 size,
          kit::TextRole role = kit::TextRole::kBody) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), kTop, at, size);
  startup_view::KeyedLabel(rect.node(), "Label", std::move(key), role);
}

void Picture(platform::Node& parent, std::string_view sprite) {
  platform::UiRect& rect = kit::AddRect(parent, "Picture", kTop, {0, -10}, {kPictureSide, kPictureSide});
  kit::AddImage(rect.node(), sprite);
}

void BuildPermissionPopup(platform::Node& canvas, PNPermissionManager& m) {
  kit::Popup popup =
      kit::AddPopup(canvas, "PnPermissionPopup", {.title = " ", .size = {680, 540}, .closeButton = false});
  startup_view::KeyLabel(popup.title, "pnAskTitle");
  platform::Node& page = popup.content;
  Picture(page, "NoticeBell");
  Text(page, "Text", "pnAskText", {0, -114}, {620, 96});

  // The centres are 300 apart and each button is 250 wide, which leaves a gap of 50 between them.
  kit::Button later = Keyed(page, "PnLater", "pnAskLater", kit::ButtonKind::kOther, kTop, {-150, -222}, {250, 68});
  kit::Button allow = Keyed(page, "PnAllow", "pnAskAllow", kit::ButtonKind::kGo, kTop, {150, -222}, {250, 68});
  Bind(later, m, [](PNPermissionManager& s) { s.OnLaterButtonTapped(); });
  Bind(allow, m, [](PNPermissionManager& s) { s.OnOkButtonTapped(); });
  m.btnLater = &later.button;
  m.btnOk = &allow.button;

  // The close button stands where the two were, while "do not ask again" is ticked.
  platform::Node& closeParent = kit::AddRect(page, "CloseHolder", kTop, {0, -222}, {300, 68}).node();
  // The button sits inside a holder of its own, so the manager can show or hide it through
  // btnCloseParent.
  kit::Button close = Keyed(closeParent, "PnClose", "close", kit::ButtonKind::kGo, kCenter, {0, 0}, {260, 68});
  Bind(close, m, [](PNPermissionManager& s) { s.OnCloseButtonTapped(); });
  m.btnClose = &close.button;
  m.btnCloseParent = &closeParent;
  // Hidden at first, because it takes the same place as the two buttons above.
  closeParent.SetActive(false);

  // The tick box stands beside its button, clear of the longer labels.
  platform::Node& row = kit::AddRect(page, "DontShowRow", kTop, {0, -306}, {560, 56}).node();
  // The row is 560 wide: the box takes 48 at the left and the button 496 at the right, leaving 16
  // between them.
  platform::UiRect& box = kit::AddRect(row, "Box", kLeft, {0, 0}, {48, 48});
  kit::AddImage(box.node(), "NoticeBox");
  platform::UiRect& tick = kit::AddRect(box.node(), "Tick", kCenter, {0, 0}, {48, 48});
  platform::UiImage& mark = kit::AddImage(tick.node(), "NoticeTick");
  kit::Button toggle = kit::AddButton(
      row, "PnDontShowAgain", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {496, 56}}, kRight, {0, 0});
  startup_view::KeyButton(toggle, "pnAskNever");
  // toggleOn is read when the click comes, not when the popup is built, so each click asks for the
  // opposite of the manager's current state. The tick follows only if the manager switches
  // toggleMark.
  Bind(toggle, m, [](PNPermissionManager& s) { s.OnDontShowToggleValueChanged(!s.toggleOn); });
  // The whole row is handed over, so box, tick and button appear and disappear together.
  m.toggleDontShowAgain = &row;
  m.toggleMark = &mark.node();
  mark.node().SetActive(false);
  m.pnPermissionPopup = &popup.node;
}

void BuildRateUsPopup(platform::Node& canvas, RateusManager& m) {
  kit::Popup popup = kit::AddPopup(canvas, "RateUsPopup", {.title = " ", .size = {700, 540}});
  startup_view::KeyLabel(popup.title, "rateUsTitle");
  platform::Node& page = popup.content;
  Picture(page, "NoticeHeart");
  Text(page, "Text", "rateUsText", {0, -112}, {620, 56});
  for (int i = 0; i < 5; ++i) {
    // Counting from the middle star puts the row evenly about the centre: i = 0 to 4 gives x =
    // -192, -96, 0, 96, 192. With stars 84 wide, neighbours are 12 apart.
    const glm::vec2 at{(static_cast<float>(i) - 2) * 96, -182};
    kit::Button star =
        kit::AddButton(page, fmt::format("RateUsStar{}", i),
                       {.kind = kit::ButtonKind::kOther, .icon = "IconStarUnlit", .size = {84, 84}}, kTop, at);
    // The lit star lies over the unlit icon of the button, so lighting a star means activating
    // this node and leaving the button alone.
    platform::UiImage& lit = kit::AddIcon(star.node, "Lit", kit::Icon::kStar, 64, kCenter, {0, 0});
    lit.node().SetActive(false);
    // The order of this list matters: entry i belongs to the button that calls SelectStars(i),
    // counted from 0, so the first star is 0 and the fifth is 4.
    m.selectedStarsImageList.push_back(&lit.node());
    Bind(star, m, [i](RateusManager& s) { s.SelectStars(i); });
  }
  kit::Button skip = Keyed(page, "RateUsSkip", "rateUsSkip", kit::ButtonKind::kOther, kTop, {-150, -290}, {250, 68});
  kit::Button submit = Keyed(page, "RateUsSubmit", "rateUsSubmit", kit::ButtonKind::kGo, kTop, {150, -290}, {250, 68});
  Bind(skip, m, [](RateusManager& s) { s.OnSkipButtonTap(); });
  Bind(submit, m, [](RateusManager& s) { s.OnSubmitButtonTap(); });
  // Laid over the real button until a star is picked.
  kit::Button greyed =
      Keyed(page, "RateUsSubmitDisabled", "rateUsSubmit", kit::ButtonKind::kUnavailable, kTop, {150, -290}, {250, 68});
  // Only the cover is handed over: hiding it bares the submit button, which has the same place and
  // size. The cover itself has no click handler.
  m.btnSubmitDisabled = &greyed.node;
  // A popup can be built without a close button, as the permission popup is, so the pointer is
  // tested first.
  if (popup.close) {
    platform::Ref<RateusManager> self = &m;
    popup.close->onClick.Add(m, [self] {
      if (self) self->OnCloseButtonTap();
    });
  }
  m.rateUsPopup = &popup.node;
}

void BuildRateUsRewardPopup(platform::Node& canvas, RateusManager& m) {
  kit::Popup popup = kit::AddPopup(canvas, "RateUsRewardPopup", {.title = " ", .size = {640, 460}});
  startup_view::KeyLabel(popup.title, "rateUsThanks");
  platform::Node& page = popup.content;
  platform::UiRect& gem = kit::AddRect(page, "Gem", kTop, {0, -16}, {96, 96});
  kit::AddImage(gem.node(), kit::IconSprite(kit::Icon::kGem));
  m.gemTargetPosition = &gem.node();
  platform::UiRect& text = kit::AddRect(page, "Text", kTop, {0, -124}, {560, 90});
  // Starts empty and has no key, unlike the other texts here; the manager gets the label itself so
  // that it can set the wording.
  m.txtRewardDesc = &kit::AddLabel(text.node(), "Label", "", kit::TextRole::kBody);
  kit::Button rate = Keyed(page, "RateUsRate", "rateUsRate", kit::ButtonKind::kGo, kTop, {0, -232}, {280, 68});
  Bind(rate, m, [](RateusManager& s) { s.OnRateButtonTap(); });
  if (popup.close) {
    platform::Ref<RateusManager> self = &m;
    // Both rating popups report to the same OnCloseButtonTap, and the call does not say which of
    // them was closed.
    popup.close->onClick.Add(m, [self] {
      if (self) self->OnCloseButtonTap();
    });
  }
  m.rateUsRewardPopup = &popup.node;
}

}  // namespace

void BuildNoticePopups(platform::Scene& scene, platform::Node& menuObject) {
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_Notices", 85).node();
  // Each manager is added before its popup is built, since the builders bind clicks to it and fill
  // its fields.
  auto& permission = menuObject.AddComponent<PNPermissionManager>();
  BuildPermissionPopup(canvas, permission);
  // The social side of the menus, where the device has a social network.
  if (FacebookManager::Available()) menuObject.AddComponent<FacebookManager>();
  auto& rate = menuObject.AddComponent<RateusManager>();
  BuildRateUsPopup(canvas, rate);
  BuildRateUsRewardPopup(canvas, rate);
}

}  // namespace kalvette
