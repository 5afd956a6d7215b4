#pragma once
// Data files ship as written. JSON ones are checked first: they must parse,
// and no object may name a key twice (the second would silently win).

#include <filesystem>

namespace bake {

void CopyDataFile(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace bake
