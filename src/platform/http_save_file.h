#pragma once
// Writes a downloaded file so that a crash or a full disk never leaves half of
// it behind: a temporary file beside it, synced, then renamed over it.

#include <string>
#include <string_view>

namespace platform::http_detail {

// False with a reason when anything failed; the old file is then untouched.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string& error);

}  // namespace platform::http_detail
