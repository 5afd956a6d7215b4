#pragma once
// Joins the sandbox's stand-ins on the device's side (the channel plug-in,
// the phone's native classes, the game services) to the layers the game calls them
// through.

namespace sandbox {
class Sandbox;
}

namespace kalvette {

void ConnectDeviceStandIns(sandbox::Sandbox& sandbox);
void DisconnectDeviceStandIns();

}  // namespace kalvette
