// The look of the upload dialog: a spinner with its caption, then a success
// or a failure panel, and a button that closes it.

#include "platform/scene.h"
#include "save/upload_dialog.h"
#include "startup/startup_widgets.h"

namespace kalvette {

// Builds the four parts that GamePlayerDataUI switches between. All of them are created here, and
// OnEnable picks which ones show at the start of an upload.
GamePlayerDataUI& BuildUploadDialog(platform::Scene& scene) {
  using namespace kit::at;
  platform::Node& canvas = kit::AddCanvas(scene, "Canvas_UploadSave", 110).node();
  kit::Popup popup = kit::AddPopup(canvas, "FullMask", {.title = " ", .size = {520, 390}});
  startup_view::KeyLabel(popup.title, "uploadTitle");
  // The component sits on the popup's own node because OnClickCloseUI hides the node it belongs
  // to.
  auto& ui = popup.node.AddComponent<GamePlayerDataUI>();
  ui.Loading = &startup_view::AddSpinner(popup.content, "Loading", kCenter, {0, 62}, 90);
  platform::UiRect& caption = kit::AddRect(popup.content, "Label", kCenter, {0, -28}, {460, 50});
  startup_view::KeyedLabel(caption.node(), "Text", "uploadRunning", kit::TextRole::kBody);
  ui.Label = &caption.node();
  platform::UiRect& done = kit::AddRect(popup.content, "Succeed", kCenter, {0, 30}, {460, 120});
  startup_view::KeyedLabel(done.node(), "Text", "uploadDone", kit::TextRole::kHeading);
  ui.Succeed = &done.node();
  // The failure text takes the same place as the success text, so only one of the two may be shown
  // at a time; ShowResult sees to that.
  platform::UiRect& failed = kit::AddRect(popup.content, "Hint", kCenter, {0, 30}, {460, 120});
  startup_view::KeyedLabel(failed.node(), "Text", "uploadFailed", kit::TextRole::kBody);
  ui.Hint = &failed.node();
  kit::Button ok =
      kit::AddButton(popup.content, "Close", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 18});
  startup_view::KeyButton(ok, "ok");
  platform::Ref<GamePlayerDataUI> owner = &ui;
  auto close = [owner] {
    if (owner) owner->OnClickCloseUI();
  };
  startup_view::OnClick(ok, ui, close);
  // The popup's own close button is optional, hence the check; it shares its handler with "ok".
  if (popup.close) popup.close->onClick.Add(ui, close);
  // The dialog stays hidden until GameDataUp activates this node.
  popup.node.SetActive(false);
  return ui;
}

}  // namespace kalvette
