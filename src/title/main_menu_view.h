#pragma once
// The title screen's view: the backdrop, the game's logo and truck, the play
// button and the rotating tip, with the menu HUD and the shared popups beside
// it, each on its own canvas.

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_label.h"
#include "shell/widgets/button.h"

namespace kalvette {

class MainMenuState;

struct TitleScreenView {
  platform::Node& screen;  // "MainMenuScreen", shown and hidden with its canvas
  platform::UiLabel& tip;
  kit::Button play;
};

TitleScreenView AddTitleScreen(platform::Scene& scene);

// Adds the title screen, the menu HUD and the shared popups to scene, and the
// title screen's rules to menuObject (the node that carries the screen
// machine), with every reference set and every button bound.
MainMenuState& BuildTitleInto(platform::Scene& scene, platform::Node& menuObject);

}  // namespace kalvette
