#pragma once
// Tells the test driver what interface nodes show: where they are on screen
// (cut by the scroll views around them), whether they take touches, their
// text, and what is wrong (text that does not fit, characters no font has, a
// sprite without its picture). Canvases install it when first enabled.

namespace platform {

void InstallUiInspection();

}  // namespace platform
