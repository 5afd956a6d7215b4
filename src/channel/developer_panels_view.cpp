/*
 * Builds the tester's page in code: a canvas with an opening button, a popup with the probes'
 * buttons, and the components that those buttons drive. Probe makes a button and binds it to a
 * member function, and Heading writes the name of the component above its buttons. The components
 * sit on a holder node or on the page itself, and three of them are handed back in the view. The
 * settings in DeveloperPanels must be in place beforehand, since the picture and bundle addresses
 * are copied while the page is built.
 */
#include "channel/developer_panels_view.h"

#include "channel/developer_panels.h"
#include "map/map_view_kit.h"
#include "platform/ui_rect.h"
#include "services/testing_download.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kCenter;
using kit::at::kTop;
using mapview::RefTo;

constexpr int kSortOrder = 120;  // over every panel of the scene: it is for the tester alone

// A probe's button: its caption is for the tester and stays as written in every language.
template <typename Panel>
void Probe(platform::Node& page, Panel& panel, void (Panel::*handler)(), std::string name, std::string caption,
           glm::vec2 at) {
  kit::Button button =
      kit::AddButton(page, std::move(name),
                     {.kind = kit::ButtonKind::kOther, .text = std::move(caption), .size = {250, 64}}, kCenter, at);
  // The button is bound to the panel object itself, so the component has to exist before its
  // buttons are made.
  mapview::Bind(panel, button.button, handler);
}

// The page's header line for one component's buttons.
void Heading(platform::Node& page, std::string name, std::string text, glm::vec2 at) {
  platform::UiRect& rect = kit::AddRect(page, std::move(name), kCenter, at, {250, 36});
  kit::AddLabel(rect.node(), "Text", std::move(text), kit::TextRole::kSmall);
}

}  // namespace

DeveloperPanelsView BuildDeveloperPanels(platform::Scene& scene) {
  DeveloperPanelsView view;
  // The view returned here has null pointers, so a caller must test them before use.
  if (!DeveloperPanels::Allowed()) return view;
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_DeveloperPanels", kSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "DeveloperPanels", {.title = "DEV", .size = {860, 560}});
  kit::CloseOnClick(popup);
  kit::Button open = kit::AddButton(canvas.node(), "DeveloperPanelsButton",
                                    {.kind = kit::ButtonKind::kUnavailable, .text = "DEV", .size = {96, 56}},
                                    kit::at::kBottomRight, {-16, 12});
  // Pointers are taken out of the local popup because the click handler below runs after this
  // function has returned.
  platform::Node* page = &popup.content;
  platform::Node* shown = &popup.node;
  open.button.onClick.Add(open.button, [shown] { shown->SetActive(true); });

  // The probes live on a node created directly in the scene, not under the page that is shown and
  // hidden.
  platform::Node& holder = scene.CreateNode("DeveloperPanels");
  AcceptTest& server = holder.AddComponent<AcceptTest>();
  UpDataTest& save = holder.AddComponent<UpDataTest>();
  GameTestJio& experience = holder.AddComponent<GameTestJio>();

  // Three columns stand at x -270, 0 and 270, with rows 74 apart: 140, 66, -8, -82. Buttons of 250
  // by 64 thus leave gaps of 20 across and 10 down; a new one must take a free place in this grid.
  Heading(*page, "ServerHeading", "AcceptTest", {-270, 200});
  Probe(*page, server, &AcceptTest::OnClickBtn1, "Btn1", "Welfare probe", {-270, 140});
  Probe(*page, server, &AcceptTest::OnClickBtn2, "Btn2", "Config probe", {-270, 66});
  Probe(*page, server, &AcceptTest::OnClickBtn3, "Btn3", "Btn3", {-270, -8});
  Probe(*page, server, &AcceptTest::OnClickBtn4, "Btn4", "Orders to log", {-270, -82});

  Heading(*page, "SaveHeading", "UpDataTest", {0, 200});
  Probe(*page, save, &UpDataTest::OnClickUp, "Up", "Up", {0, 140});
  Probe(*page, save, &UpDataTest::OnClickDown, "Down", "Down", {0, 66});

  Heading(*page, "ExperienceHeading", "GameTestJio", {270, 200});
  Probe(*page, experience, &GameTestJio::Click0, "Click0", "XP + upload", {270, 140});
  Probe(*page, experience, &GameTestJio::Click1, "Click1", "Click1", {270, 66});

  TestingDownload& download = holder.AddComponent<TestingDownload>();
  // Copied once, so a later change of the setting does not reach this component.
  download.URL = DeveloperPanels::testBundleUrl;
  Heading(*page, "DownloadHeading", "TestingDownload", {270, -8});
  Probe(*page, download, &TestingDownload::StartDownloading, "StartDownloading", "Download", {270, -82});

  // The mode labels, written as the page first shows.
  platform::UiRect& modes = kit::AddRect(*page, "Modes", kTop, {0, -380}, {560, 44});
  // ModeDisplayer writes its texts in Awake, so both labels must be assigned before that runs.
  ModeDisplayer& mode = modes.node().AddComponent<ModeDisplayer>();
  platform::UiRect& modeBox = kit::AddRect(modes.node(), "Mode", kit::at::kLeft, {0, 0}, {270, 44});
  mode.modeLabel = RefTo(kit::AddLabel(modeBox.node(), "Text", "", kit::TextRole::kHeading));
  platform::UiRect& dateBox = kit::AddRect(modes.node(), "DateTime", kit::at::kRight, {0, 0}, {270, 44});
  mode.dateTimeLabel = RefTo(kit::AddLabel(dateBox.node(), "Text", "", kit::TextRole::kHeading));

  // The picture probe's image in a frame, filled from the test image's address when one is set.
  Heading(*page, "PictureHeading", "DeleteTest", {0, -8});
  platform::UiRect& frame = kit::AddRect(*page, "PictureFrame", kCenter, {0, -90}, {120, 120});
  kit::AddImage(frame.node(), "Card");
  platform::UiRect& picture = kit::AddRect(frame.node(), "Picture", kCenter, {0, 0}, {96, 96});
  // The component copies the test image's address as it is constructed, and its Start loads the
  // picture into the image assigned on the next line.
  DeleteTest& pictures = picture.node().AddComponent<DeleteTest>();
  pictures.a = RefTo(picture.node().AddComponent<platform::UiImage>());

  // The pointers are borrowed from the holder node and are valid as long as its components exist.
  view.serverProbe = &server;
  view.saveProbe = &save;
  view.experience = &experience;
  return view;
}

}  // namespace kalvette
