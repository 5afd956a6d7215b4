/*
 * Writes each of two texts to its fixed path under the given folder unless a file is there,
 * stopping at the first failure.
 */
#include "sandbox/chef_challenge_documents.h"

#include <system_error>

#include "platform/files.h"

namespace sandbox {

namespace {

platform::Status StoreIfMissing(const std::filesystem::path& file, std::string_view text) {
  std::error_code ec;
  // An empty text counts as success and leaves no file behind, so a later call with text can still
  // fill the place.
  if (text.empty() || std::filesystem::exists(file, ec)) return platform::Status::Success();
  std::filesystem::create_directories(file.parent_path(), ec);
  return platform::WriteFileAtomic(file, text);
}

}  // namespace

platform::Status StoreChefChallengeDocuments(const std::filesystem::path& filesDir, std::string_view levels,
                                             std::string_view variants) {
  if (platform::Status s = StoreIfMissing(filesDir / kChefChallengeLevelPath, levels); !s) return s;
  return StoreIfMissing(filesDir / kChefChallengeVariantPath, variants);
}

}  // namespace sandbox
