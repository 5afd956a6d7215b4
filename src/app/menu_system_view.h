#pragma once
// What every scene with game screens gets from the shell: the object
// "MenuSystem" carrying the screen machine and the scene's screens (the title
// screen first, with the menu HUD and the shared popups), the pause screen (in streets), the connection-lost popup and
// the cloud curtain. A scene's builder calls it once, after making its camera:
//
//   BuildShellInto(scene, ShellSceneKind::kMenu);     // "MainMenu"
//   BuildShellInto(scene, ShellSceneKind::kStreet);   // "City1" to "City17"

#include "platform/scene.h"

namespace kalvette {

class MenuSystem;

enum class ShellSceneKind { kMenu, kStreet };

MenuSystem& BuildShellInto(platform::Scene& scene, ShellSceneKind kind);

}  // namespace kalvette
