// The look of the device-or-server popup: two panels, each with the copy's
// level and experience, coins and gems, a mark on the chosen one, and the
// confirm button that becomes usable once a panel is chosen.

#include <fmt/format.h>

#include <array>

#include "level/player_experience.h"
#include "platform/scene.h"
#include "save/sync_popup.h"
#include "shell/text_presentation.h"
#include "shell/widgets/progress_bar.h"
#include "startup/startup_widgets.h"

namespace kalvette::save {
namespace {

using namespace kit::at;

// One side: its title, then level and experience, coins and gems, each as a
// bar with the value over it, and the mark shown on the chosen side.
platform::Node& Panel(platform::Node& parent, std::string name, std::string titleKey, float x,
                      const PlayerStanding& copy, std::array<float, 3> fills, SyncPanel* parts,
                      platform::Ref<platform::Node>* mark) {
  // The parts and the mark belong to the popup itself, so the pointers stored through them outlast
  // this call and the popup can reach these widgets afterwards.
  kit::Panel panel = kit::AddPanel(parent, std::move(name), " ", {300, 320}, kTop, {x, -74});
  startup_view::KeyLabel(panel.title, std::move(titleKey));
  parts->images[0] = &panel.frame;
  // The rows, the icons and the caller's fills share one order: experience, coins, gems. A change
  // to one order has to be made in all three, or a bar would show another row's share.
  const std::string rows[] = {ExperienceText(copy.level, copy.experience, copy.experienceTarget),
                              std::to_string(copy.coins), std::to_string(copy.gems)};
  const kit::Icon icons[] = {kit::Icon::kXp, kit::Icon::kCoin, kit::Icon::kGem};
  for (int i = 0; i < 3; ++i) {
    // The offsets come to -8, -52 and -96: rows 40 high that start 44 apart, which leaves a gap of
    // 4.
    platform::UiRect& row =
        kit::AddRect(panel.content, fmt::format("Row{}", i), kTop, {0, -8.0f - 44.0f * i}, {260, 40});
    // Slot 0 of the images is the panel's frame, so the icons take slots 1 to 3, while the bars
    // take 0 to 2. OpenSyncPopup later dereferences these slots to grey them, so none may stay
    // unset.
    parts->images[static_cast<std::size_t>(i) + 1] = &kit::AddIcon(row.node(), "Icon", icons[i], 34, kLeft, {10, 0});
    kit::ProgressBar bar = kit::AddProgressBar(row.node(), "Bar", kLeft, {50, 0}, {204, 34});
    bar.label.text = rows[i];
    bar.fill.fillAmount = fills[static_cast<std::size_t>(i)];
    parts->bars[static_cast<std::size_t>(i)] = &bar.fill;
  }
  platform::UiImage& chosen = kit::AddIcon(panel.node, "Chosen", kit::Icon::kStar, 40, kTopRight, {-14, -14});
  chosen.node().SetActive(false);
  *mark = &chosen.node();
  // The caller gets the content node to put this side's "Choose" button in it.
  return panel.content;
}

}  // namespace

// Builds the whole popup, with its second "are you sure" popup on the same canvas, and stores in
// the SyncPopup component the widgets that it switches later. Both callbacks are only stored here;
// the buttons call the component's methods, not the callbacks.
SyncPopup& OpenSyncPopup(const PlayerStanding& server, std::function<void(bool takeServer)> chosen,
                         std::function<void()> goOn, std::string hintKey) {
  platform::Node& canvas = kit::AddCanvas(*platform::SceneManager::ActiveScene(), "Canvas_SyncPopup", 120).node();
  auto& popup = canvas.AddComponent<SyncPopup>();
  popup.server = server;
  popup.device = DeviceStanding();
  // The experience target is set separately, and before the device panel is built, because Panel
  // puts it into the experience text.
  popup.device.experienceTarget = PlayerExperience::Target();
  popup.chosen = std::move(chosen);
  popup.goOn = std::move(goOn);
  // There is no close button on this popup, so the player leaves it through the buttons built
  // below.
  kit::Popup frame = kit::AddPopup(canvas, "ResetSyncPopUp", {.title = " ", .size = {720, 600}, .closeButton = false});
  startup_view::KeyLabel(frame.title, "syncTitle");
  frame.node.SetActive(true);
  platform::UiRect& hint = kit::AddRect(frame.content, "Hint", kTop, {0, -8}, {640, 60});
  startup_view::KeyedLabel(hint.node(), "Text", std::move(hintKey), kit::TextRole::kBody);
  // The shares are worked out from both copies together, before either panel exists, because each
  // panel takes its own three at creation.
  const SyncBars bars = BarsFor(popup.device, server);
  platform::Node& device =
      Panel(frame.content, "DeviceData", "syncDevice", -155, popup.device,
            {bars.deviceXp, bars.deviceCoins, bars.deviceGems}, &popup.devicePanel, &popup.deviceMark);
  platform::Node& cloud =
      Panel(frame.content, "CloudData", "syncServer", 155, server, {bars.serverXp, bars.serverCoins, bars.serverGems},
            &popup.serverPanel, &popup.serverMark);
  // Neither side is chosen yet: both grey.
  for (const SyncPanel* side : {&popup.devicePanel, &popup.serverPanel}) {
    // This has to run after both Panel calls, which fill the pointers followed here.
    for (const auto& image : side->images) image->color = SyncPopup::kGreyImage;
    for (const auto& bar : side->bars) bar->color = SyncPopup::kGreyBar;
  }
  // The handlers hold a Ref rather than the plain reference and test it on each press, so a press
  // with an empty Ref does nothing.
  platform::Ref<SyncPopup> owner = &popup;
  auto pick = [owner](int option) {
    return [owner, option] {
      if (owner) owner->OnClickSelectSyncOption(option);
    };
  };
  kit::Button chooseDevice =
      kit::AddButton(device, "Choose", {.kind = kit::ButtonKind::kOther, .text = " "}, kBottom, {0, 8});
  startup_view::KeyButton(chooseDevice, "syncPick");
  // The option numbers are a contract with OnClickSelectSyncOption: 2 is this device, 1 is the
  // server. Swapping them would select the opposite copy.
  startup_view::OnClick(chooseDevice, popup, pick(2));
  kit::Button chooseServer =
      kit::AddButton(cloud, "Choose", {.kind = kit::ButtonKind::kOther, .text = " "}, kBottom, {0, 8});
  startup_view::KeyButton(chooseServer, "syncPick");
  startup_view::OnClick(chooseServer, popup, pick(1));

  // Two confirm buttons share one place and one text. This one has no click handler; the other
  // starts hidden, so at first nothing can be confirmed.
  kit::Button off = kit::AddButton(frame.content, "ConfirmOff", {.kind = kit::ButtonKind::kUnavailable, .text = " "},
                                   kBottom, {0, 18});
  startup_view::KeyButton(off, "syncConfirm");
  kit::Button on =
      kit::AddButton(frame.content, "ConfirmOn", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 18});
  startup_view::KeyButton(on, "syncConfirm");
  startup_view::OnClick(on, popup, [owner] {
    if (owner) owner->OnClickConfirm();
  });
  on.node.SetActive(false);
  popup.confirmOff = &off.node;
  popup.confirmOn = &on.node;

  kit::Popup sure =
      kit::AddPopup(canvas, "CloudConfirmationPopUp", {.title = " ", .size = {560, 400}, .closeButton = false});
  startup_view::KeyLabel(sure.title, "syncSureTitle");
  platform::UiRect& text = kit::AddRect(sure.content, "Text", kTop, {0, -16}, {500, 150});
  // The label starts blank and its pointer is kept, because the text is not known while neither
  // side is chosen.
  popup.confirmationText = &kit::AddLabel(text.node(), "Label", " ", kit::TextRole::kBody);
  kit::Button yes =
      kit::AddButton(sure.content, "Yes", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {115, 18});
  startup_view::KeyButton(yes, "yes");
  startup_view::OnClick(yes, popup, [owner] {
    if (owner) owner->OnClickApply();
  });
  kit::Button no =
      kit::AddButton(sure.content, "No", {.kind = kit::ButtonKind::kOther, .text = " "}, kBottom, {-115, 18});
  startup_view::KeyButton(no, "no");
  startup_view::OnClick(no, popup, [owner] {
    if (owner) owner->OnClickCancel();
  });
  sure.node.SetActive(false);
  popup.confirmation = &sure.node;
  return popup;
}

}  // namespace kalvette::save
