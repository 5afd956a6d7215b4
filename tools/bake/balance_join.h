#pragma once
// The balance document is written as one readable file per street (its upgrade
// tables, exterior items and missions) plus one file of what the streets share
// (daily rewards, packs, invite reward, achievements, burn time, experience
// curve). The bake checks every row against its table's shape and joins the
// files into the one document the game ships.

#include <filesystem>
#include <vector>

namespace bake {

void JoinBalance(const std::filesystem::path& out, const std::vector<std::filesystem::path>& inputs);

}  // namespace bake
