// The live-operations service's in-app messages: a popup over every screen
// with the service's title and words, as sent. While it shows, and for a
// moment after it closes, a layer keeps touches off the game behind it.

#include <algorithm>

#include "analytics/swrve_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "shell/widgets/kit.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

constexpr int kMessageSortOrder = 300;  // over every screen and popup of the game
constexpr glm::vec2 kMessageSize{600, 340};

}  // namespace

void SwrveManager::CheckInAppMessages() {
  platform::Ref<SwrveManager> self(this);
  client_.FetchMessages([self](std::vector<LiveOpsClient::InAppMessage> messages) {
    SwrveManager* live = self.Get();
    if (!live || live->InAppMessageShown()) return;
    for (const LiveOpsClient::InAppMessage& message : messages) {
      if (std::find(live->shownMessages_.begin(), live->shownMessages_.end(), message.id) != live->shownMessages_.end())
        continue;
      live->ShowInAppMessage(message);
      return;
    }
  });
}

bool SwrveManager::InAppMessageShown() const { return iamPopup_ && iamPopup_->ActiveSelf(); }

void SwrveManager::ShowInAppMessage(const LiveOpsClient::InAppMessage& message) {
  if (!colliderObjectForIAM) {
    // The layer is a canvas of its own that lives as long as this manager.
    platform::Node& layer = platform::CreateNode("InAppMessageCanvas");
    auto& canvas = layer.AddComponent<platform::UiCanvas>();
    canvas.sortOrder = kMessageSortOrder;
    canvas.matchWidthOrHeight = 1;
    platform::SceneManager::DontDestroyOnLoad(layer);
    VX_Data::AddChildList(platform::Ref<platform::Object>(&layer));
    kit::Popup popup = kit::AddPopup(layer, "InAppMessage", {.title = " ", .size = kMessageSize});
    platform::UiLabel& body = kit::AddLabel(popup.content, "Body", "", kit::TextRole::kBody, {24, 24, 24, 24});
    platform::Ref<SwrveManager> self(this);
    if (popup.close) {
      popup.close->onClick.Add(*this, [self] {
        if (SwrveManager* live = self.Get()) live->CloseInAppMessage();
      });
    }
    colliderObjectForIAM = platform::Ref<platform::Node>(&layer);
    iamPopup_ = platform::Ref<platform::Node>(&popup.node);
    iamTitle_ = platform::Ref<platform::UiLabel>(&popup.title);
    iamBody_ = platform::Ref<platform::UiLabel>(&body);
    layer.SetActive(false);
  }
  shownMessages_.push_back(message.id);
  if (iamTitle_) iamTitle_->text = message.title;
  if (iamBody_) iamBody_->text = message.body;
  if (iamPopup_) iamPopup_->SetActive(true);
  platform::LogInfo("in-app message {} shown", message.id);
  OnShow();
}

void SwrveManager::CloseInAppMessage() {
  if (iamPopup_) iamPopup_->SetActive(false);
  OnDismiss();
}

}  // namespace kalvette
