#pragma once
// Hand-made zip files for bundle tests: stored (uncompressed) entries whose
// names and declared sizes may lie, as a hostile or broken file would.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace platform::testing {

struct RawEntry {
  std::string name;
  std::string data;
  std::optional<std::uint32_t> declaredSize;  // the real size when unset
};

inline std::uint32_t Crc32(const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline Bytes MakeRawZip(const std::vector<RawEntry>& entries) {
  Bytes out;
  Bytes directory;
  const auto put = [](Bytes& to, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) to.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  for (const RawEntry& e : entries) {
    const auto offset = static_cast<std::uint32_t>(out.size());
    const auto size = static_cast<std::uint32_t>(e.data.size());
    const std::uint32_t declared = e.declaredSize.value_or(size);
    const auto nameSize = static_cast<std::uint32_t>(e.name.size());
    // Local header: version, flags, method (stored), time, date, crc, sizes, name.
    put(out, 0x04034b50, 4);
    put(out, 20, 2), put(out, 0, 2), put(out, 0, 2), put(out, 0, 2), put(out, 0x21, 2);
    put(out, Crc32(e.data), 4), put(out, size, 4), put(out, declared, 4);
    put(out, nameSize, 2), put(out, 0, 2);
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.insert(out.end(), e.data.begin(), e.data.end());
    // Central directory record of the same entry.
    put(directory, 0x02014b50, 4);
    put(directory, 20, 2), put(directory, 20, 2), put(directory, 0, 2), put(directory, 0, 2);
    put(directory, 0, 2), put(directory, 0x21, 2);
    put(directory, Crc32(e.data), 4), put(directory, size, 4), put(directory, declared, 4);
    put(directory, nameSize, 2), put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 2);
    put(directory, 0, 2), put(directory, 0, 4), put(directory, offset, 4);
    directory.insert(directory.end(), e.name.begin(), e.name.end());
  }
  const auto directoryOffset = static_cast<std::uint32_t>(out.size());
  out.insert(out.end(), directory.begin(), directory.end());
  const auto count = static_cast<std::uint32_t>(entries.size());
  put(out, 0x06054b50, 4);
  put(out, 0, 2), put(out, 0, 2), put(out, count, 2), put(out, count, 2);
  put(out, static_cast<std::uint32_t>(directory.size()), 4), put(out, directoryOffset, 4), put(out, 0, 2);
  return out;
}

}  // namespace platform::testing
