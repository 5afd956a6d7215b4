#pragma once
// The texts on the closed curtain. When a level is being started it shows a
// random tip; otherwise, and for tips in other languages than English, a
// localised "loading" word whose three dots light one after another (right to
// left in Arabic), for as long as the object is shown.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"

namespace kalvette {

// Tips and loading captions, filled with the scene.
struct LoadingTextData {
  std::string loadingText;
  float loadingTime = 0;
  std::vector<std::string> Tips;  // text keys; at least one
};

class CloudLoadingTextScript : public platform::Component {
 public:
  static CloudLoadingTextScript* Instanc();

  LoadingTextData loadingTextData;
  platform::Ref<platform::UiLabel> tipText;
  platform::Ref<platform::UiLabel> loadingText;
  platform::Ref<platform::Node> dot1, dot2, dot3;
  platform::Ref<platform::UiRect> parentDot;
  // The dots' holder per language: English, Chinese, German, Spanish, French, Indonesian, Italian,
  // Japanese, Korean, Portuguese, Russian, Arabic.
  std::vector<glm::vec3> parentPos;

  void Awake() override;
  void OnEnable() override;

  void ResetDotPosition(const std::string& language);
  platform::Routine DisplayLoadingText();
  platform::Routine LoadingAnimation();
};

}  // namespace kalvette
