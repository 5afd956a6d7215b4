/*
 * Builds the download cover on a canvas of its own: a dimmer, a titled panel and two pages filling
 * the same panel content, one for online and one for offline. It returns hidden with the online
 * page selected; whoever holds the view shows the node, switches the pages and moves the bar.
 */
#include "shell/popups/download_overlay.h"

#include "shell/main_menu_links.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/panel.h"

namespace kalvette {
namespace {

constexpr int kSortOrder = 110;  // over the popups: nothing else may be touched meanwhile
constexpr glm::vec2 kPanel{620, 300};

}  // namespace

DownloadOverlayView AddDownloadOverlay(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_AssetDownloading", kSortOrder);
  platform::Node& node = kit::AddFill(canvas.node(), "AssetDownloadingScreen").node();
  kit::AddImage(kit::AddFill(node, "Dim").node(), "Dimmer", true);
  kit::Panel panel = kit::AddPanel(node, "Panel", "", kPanel, kit::at::kCenter, {0, 0});
  TitleLinks::LocalizeLabel(panel.title, "loading");

  platform::Node& online = kit::AddFill(panel.content, "assetDownloadingScreenWithInternet").node();
  // The bottom margin of 90 keeps the line above the progress bar, whose top is at 24 + 52 = 76.
  TitleLinks::LocalizeLabel(kit::AddLabel(online, "Text", "", kit::TextRole::kBody, {8, 90, 8, 10}),
                            "downloadingContent");
  kit::ProgressBar progress = kit::AddProgressBar(online, "ProgressBar", kit::at::kBottom, {0, 24}, {480, 52});

  platform::Node& offline = kit::AddFill(panel.content, "assetDownloadingScreenNoInternet").node();
  TitleLinks::LocalizeLabel(kit::AddLabel(offline, "Text", "", kit::TextRole::kBody, {8, 10, 8, 10}),
                            "downloadNoInternet");
  // Both pages cover the same area, so only one should be active at a time.
  offline.SetActive(false);

  node.SetActive(false);
  return {node, online, offline, progress};
}

}  // namespace kalvette
