/*
 * Walks once through a buffer of text, with offset_ as the shared position. Rows and dictionary
 * entries are both built on ReadLine, so each call carries on where the last one stopped and
 * nothing is read twice.
 */
#include "shell/text_byte_reader.h"

namespace kalvette {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so a result is not replaced again: four quotes
  // become two, not one.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Written line breaks are the only escape a table knows.
std::string UnescapeBreaks(std::string line) {
  ReplaceAll(line, "\\n", "\n");
  return line;
}

std::string QuotedText(std::string_view cell) {
  std::string text(cell);
  ReplaceAll(text, "\"\"", "\"");
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
  // Stops at a space (32) but drops tabs. Without the unsigned cast, UTF-8 bytes above 127 could
  // count as negative and be skipped too.
  if (skipEmptyLines) {
    while (offset_ < buffer_.size() && static_cast<unsigned char>(buffer_[offset_]) < 32) ++offset_;
  }
  if (offset_ >= buffer_.size()) return std::nullopt;
  std::size_t end = buffer_.find_first_of("\r\n", offset_);
  if (end == std::string::npos) end = buffer_.size();
  std::string line = buffer_.substr(offset_, end - offset_);
  // Steps over one character only. After a CR LF the LF is left: a skipping read drops it, while
  // ReadLine(false) returns it as an empty line.
  offset_ = end < buffer_.size() ? end + 1 : end;
  return line;
}

std::optional<std::vector<std::string>> ByteReader::ReadCsv() {
  std::optional<std::string> first = ReadLine();
  if (!first) return std::nullopt;
  std::vector<std::string> row;
  std::string line = UnescapeBreaks(std::move(*first));
  bool insideQuotes = false;
  std::size_t start = 0;
  std::size_t i = 0;
  // For a|"b|c"|d the first bar closes a, the quote moves start to b, the bar inside quotes is
  // passed over, and the quote before the last bar closes b|c; d is added after the scan.
  for (;;) {
    for (; i < line.size(); ++i) {
      char ch = line[i];
      if (ch == '|') {
        if (!insideQuotes) {
          row.push_back(line.substr(start, i - start));
          start = i + 1;
        }
      } else if (ch == '"' && !insideQuotes) {
        // Whatever the cell held before the quote is dropped.
        insideQuotes = true;
        start = i + 1;
      } else if (ch == '"') {
        if (i + 1 >= line.size()) {
          row.push_back(QuotedText(std::string_view(line).substr(start, i - start)));
          return row;
        }
        if (line[i + 1] == '"') {
          ++i;  // A doubled quote is text.
        } else if (line[i + 1] == '|') {
          row.push_back(QuotedText(std::string_view(line).substr(start, i - start)));
          insideQuotes = false;
          ++i;
          start = i + 1;
        }
        // Any other character after a quote keeps the quote as text.
      }
    }
    // A bar at the end of the line adds no empty cell: a|b| gives two cells.
    if (start >= line.size()) return row;
    if (!insideQuotes) {
      row.push_back(line.substr(start));
      return row;
    }
    // The quoted cell goes on in the next line, control characters and all.
    std::optional<std::string> next = ReadLine(false);
    if (!next) return std::nullopt;
    // The line grows at its end, so start and i stay valid and the scan resumes at the added
    // break.
    line += '\n';
    line += UnescapeBreaks(std::move(*next));
  }
}

std::map<std::string, std::string> ByteReader::ReadDictionary() {
  std::map<std::string, std::string> dictionary;
  while (std::optional<std::string> line = ReadLine()) {
    if (line->starts_with("//")) continue;
    std::size_t equals = line->find('=');
    // The first equals sign splits the line, so a=b=c gives key a and value b=c. Lines with no key
    // or nothing after the sign are skipped.
    if (equals == std::string::npos || equals == 0 || equals + 1 >= line->size()) continue;
    std::string_view text(*line);
    std::string key(Trim(text.substr(0, equals)));
    // Trimmed before unescaping, so a written line break at either end of the value survives.
    std::string value = UnescapeBreaks(std::string(Trim(text.substr(equals + 1))));
    dictionary[key] = std::move(value);
  }
  return dictionary;
}

}  // namespace kalvette
