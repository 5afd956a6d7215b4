#pragma once
// A three-flag language switcher (English, French, Hindi). Picking a flag
// selects that language and refills every localised label below the node.
// It picks English when it first runs, so it suits test and demo screens
// rather than the game's own, which follow the stored choice.

#include <array>
#include <memory>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"

namespace kalvette {

class Buttons : public platform::Component {
 public:
  std::array<std::shared_ptr<platform::Sprite>, 3> flags;  // English, French, Hindi
  platform::Ref<platform::UiImage> flagImg;

  void OnEnglish();
  void OnFrench();
  void OnHindi();

  void Start() override { OnEnglish(); }

 private:
  void Choose(std::string_view language, int flagIndex);
};

}  // namespace kalvette
