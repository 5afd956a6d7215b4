#pragma once
// The readers the fuzz target and the tests feed: 0 the save document (read
// whole, then applied when it passes), 1 a level record, 2 a text table.

#include <cstdint>
#include <string_view>

namespace fuzz {

inline constexpr int kReaders = 3;
void ReadWith(std::uint8_t reader, std::string_view input);

}  // namespace fuzz
