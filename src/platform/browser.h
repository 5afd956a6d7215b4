#pragma once
// Opens a web page in the player's browser, or a mail link in their mail
// program. Without a window (tests, the test driver) nothing opens; the
// request is only logged. False when no browser could take it.

#include <string>

namespace platform {

bool OpenInBrowser(const std::string& url);

}  // namespace platform
