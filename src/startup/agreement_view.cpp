/*
 * Builds the agreement scene in code: a camera, a canvas with backdrop, logo, spinner and loading
 * label, and a second canvas, sorted above it, with the popup. One AgreementChecker, added to the
 * first canvas, ties the parts together: the popup's three buttons call its methods, and it
 * receives the popup's node. Visible texts are given as keys through the startup_view helpers, not
 * as wording.
 */
#include "startup/agreement_view.h"

#include "platform/camera.h"
#include "shell/sound_splash.h"
#include "startup/agreement_checker.h"
#include "startup/startup_widgets.h"

namespace kalvette {
namespace {

using namespace kit::at;

// Tests the captured Ref at click time, so a click that finds no checker does nothing instead of
// calling through null.
template <typename Handler>
void Bind(const kit::Button& button, AgreementChecker& a, Handler handler) {
  platform::Ref<AgreementChecker> owner = &a;
  startup_view::OnClick(button, a, [owner, handler] {
    if (owner) (owner.Get()->*handler)();
  });
}

void AddAgreementPopup(platform::Scene& scene, AgreementChecker& a) {
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_Agreement", 50).node();
  kit::Popup popup = kit::AddPopup(canvas, "AgreementPopUp", {.title = " ", .size = {640, 450}, .closeButton = false});
  startup_view::KeyLabel(popup.title, "agreementTitle");
  startup_view::KeyedLabel(popup.content, "Message", "agreementBody", kit::TextRole::kBody, {30, 214, 30, 24});
  // The links sit at x -152 and 152, 304 apart; at 290 wide that leaves a gap of 14. A wider size
  // needs both offsets moved out.
  constexpr glm::vec2 kLinkSize{290, 88};
  kit::Button terms =
      kit::AddButton(popup.content, "TermsOfUse", {.kind = kit::ButtonKind::kOther, .text = " ", .size = kLinkSize},
                     kBottom, {-152, 116});
  startup_view::KeyButton(terms, "termsOfUse");
  Bind(terms, a, &AgreementChecker::GoToTermsOfUse);
  kit::Button privacy =
      kit::AddButton(popup.content, "PrivacyPolicy", {.kind = kit::ButtonKind::kOther, .text = " ", .size = kLinkSize},
                     kBottom, {152, 116});
  startup_view::KeyButton(privacy, "privacyPolicy");
  Bind(privacy, a, &AgreementChecker::GoToPrivacyPolicy);
  startup_view::TwoLines(terms);
  startup_view::TwoLines(privacy);
  kit::Button accept =
      kit::AddButton(popup.content, "Accept", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 16});
  startup_view::KeyButton(accept, "accept");
  Bind(accept, a, &AgreementChecker::DisableAgreementPopup);
  a.agreementPopUp = &popup.node;
}

}  // namespace

// The checker is added before the popup is built, because the popup's buttons bind to it and its
// node is stored in it.
AgreementChecker& BuildAgreementScene(platform::Scene& scene) {
  platform::Node& cam = scene.CreateNode("Main Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.AddComponent<platform::Camera>().background = platform::Color::Hex(0x9fd8ef);
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_AgreementScene", 0).node();
  platform::Node& screen = kit::AddFill(canvas, "AgreementScreen").node();
  kit::AddBackdrop(screen, "Backdrop", {"TitleBackdropLeft", "TitleBackdropRight"});
  // A missing logo sprite gives a zero-sized rect rather than a null dereference; a 500 by 300
  // sprite would be laid out at 400 by 240.
  std::shared_ptr<platform::Sprite> logo = kit::FindSprite("TitleLogo");
  kit::AddImage(kit::AddRect(screen, "Logo", kTop, {0, -24}, logo ? logo->size * 0.8f : glm::vec2(0)).node(),
                "TitleLogo");
  startup_view::AddSpinner(screen, "LoadingAnimation", kBottom, {0, 164}, 88);
  platform::UiRect& label = kit::AddRect(screen, "LoadingText", kBottom, {0, 56}, {520, 48});
  startup_view::KeyedLabel(label.node(), "loadingText", "loading", kit::TextRole::kHeading, {}, true);

  auto& checker = canvas.AddComponent<AgreementChecker>();
  AddAgreementPopup(scene, checker);
  AddSplashSounds(scene.CreateNode("SoundManagerForSplash"));
  return checker;
}

}  // namespace kalvette
