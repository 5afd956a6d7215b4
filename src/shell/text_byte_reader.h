#pragma once
// Reads the bytes of a text table: lines, "|"-separated rows (with quoted
// cells that may hold "|", doubled quotes and line breaks) and the
// "key = value" form of a single-language file.
//
// Lines end at a lone LF or a lone CR, so a CR LF pair is two line ends. Before
// a row, every control character is skipped, which also drops blank lines. A
// written backslash-n becomes a line break before a row is split.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvette {

class ByteReader {
 public:
  explicit ByteReader(std::string bytes) : buffer_(std::move(bytes)) {}

  bool CanRead() const { return offset_ < buffer_.size(); }

  // One line without its line end; none at the end of the bytes.
  std::optional<std::string> ReadLine(bool skipEmptyLines = true);
  // One table row, all its lines when a quoted cell spans lines; none at the
  // end of the bytes, or when a quoted cell is still open at the end.
  std::optional<std::vector<std::string>> ReadCsv();
  // Every remaining line as "key = value"; "//" starts a comment line.
  std::map<std::string, std::string> ReadDictionary();

 private:
  std::string buffer_;
  std::size_t offset_ = 0;
};

}  // namespace kalvette
