#pragma once
// Focus, pause and quit reach every component of the loaded scenes.

namespace platform {

void BroadcastFocus(bool focused);
void BroadcastPause(bool paused);
void BroadcastQuit();

}  // namespace platform
