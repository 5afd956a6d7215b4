#pragma once
// The manual upload of the save: a button that sends the current document to
// the account server at once, and a small dialog with a spinner that turns
// until the server answers (or 6 seconds pass), then says whether the save
// got there. An upload is only ever sent once the server's copy has been
// read in this run, like every other upload.

#include <functional>

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class GamePlayerDataUI : public platform::Component {
 public:
  static constexpr float kTimeoutSeconds = 6;
  platform::Ref<platform::Node> Loading, Label, Succeed, Hint;
  float fSpeed = 2;  // degrees a frame
  float fTime = 0;
  bool bRota = false;  // a result is shown

  void OnEnable() override;
  void Update() override;
  void ShowResult(bool bResult);
  void OnClickCloseUI();
};

// The red dot on the upload button: shown, when the panel is made, while this
// device holds saves the server has not received.
class ListenData : public platform::Component {
 public:
  platform::Ref<platform::Node> RedHint;

  void Start() override;
  void UpdateRedHint();
};

class GameDataUp : public platform::Component {
 public:
  platform::Ref<GamePlayerDataUI> FullMask;
  platform::Ref<ListenData> redDot;
  // Whether the last upload reached the server (none yet: empty).
  std::function<void(bool)> uploaded;

  void OnClickUpData();
};

// Builds the dialog (hidden) in the scene; the button is the caller's.
GamePlayerDataUI& BuildUploadDialog(platform::Scene& scene);

}  // namespace kalvette
