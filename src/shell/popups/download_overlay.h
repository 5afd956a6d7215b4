#pragma once
// What covers the menu scene while outdated art is downloaded at its start:
// a progress bar and a line while online, a request to connect while offline.

#include "platform/node.h"
#include "platform/scene.h"
#include "shell/widgets/progress_bar.h"

namespace kalvette {

struct DownloadOverlayView {
  platform::Node& node;
  platform::Node& withInternet;
  platform::Node& noInternet;
  kit::ProgressBar progress;
};

DownloadOverlayView AddDownloadOverlay(platform::Scene& scene);

}  // namespace kalvette
