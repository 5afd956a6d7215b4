#include "shell/popups/text_popup.h"

#include "shell/main_menu_links.h"
#include "shell/widgets/nodes.h"

namespace kalvette {
namespace {

constexpr glm::vec2 kSize{620, 400};
constexpr float kButtonRoom = 96;  // at the page's bottom

constexpr kit::ButtonKind kOkKinds[] = {kit::ButtonKind::kGo, kit::ButtonKind::kOther, kit::ButtonKind::kGo};

}  // namespace

TextPopupView AddTextPopup(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_TextPopUp", kTextPopupSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "TextPopUp", {.title = "", .size = kSize});
  // The frame's header is never left empty: every message here tells of something that could not be done.
  TitleLinks::LocalizeLabel(popup.title, "oops");
  platform::UiLabel& text =
      kit::AddLabel(popup.content, "popupText", "", kit::TextRole::kHeading, {12, kButtonRoom, 12, 4});
  TextPopupView view{popup, text, {}};
  int index = 0;
  for (kit::ButtonKind kind : kOkKinds) {
    view.okButtons.push_back(kit::AddButton(popup.content, "OkButton" + std::to_string(index++),
                                            {.kind = kind, .text = " "}, kit::at::kBottom, {0, -6}));
    TitleLinks::LocalizeLabel(*view.okButtons.back().label, "ok");
    view.okButtons.back().node.SetActive(false);
  }
  return view;
}

}  // namespace kalvette
