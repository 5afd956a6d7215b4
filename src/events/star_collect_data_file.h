#pragma once
// The star collection's data file: the gem rewards of its three milestones in
// three variants, downloaded for each version and kept in the account's
// folder. A version counts as on the device only once its file is there and
// reads; a file that does not read is not kept, so the version is fetched again.

#include <array>
#include <optional>
#include <string_view>

namespace kalvette {

struct StarCollectDocument {
  // Gems of milestones 1 to 3, for variants A, B and C.
  std::array<std::array<double, 3>, 3> gems{};
};

std::optional<StarCollectDocument> ParseStarCollectDocument(std::string_view text);

// Keeps a downloaded file as the asked version's, when it reads. False when it does not.
bool StoreStarCollectData(std::string_view text);
// The asked version's document, when its file is on the device and reads.
std::optional<StarCollectDocument> LoadStarCollectData();

}  // namespace kalvette
