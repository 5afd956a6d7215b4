#pragma once
// Data files ship as written. JSON ones are checked first: they must parse,
// and no object may name a key twice (the second would silently win).

#include <filesystem>
#include <string>

namespace bake {

// Fails naming the file and line on JSON that does not parse or an object
// naming a key twice. With `comments`, // and /* */ comments are allowed.
void CheckJson(const std::filesystem::path& path, const std::string& text, bool comments = false);

void CopyDataFile(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace bake
