/*
 * Reads, writes and joins "|"-separated text tables. ReadTable loads a file, drops a byte order
 * mark, checks the encoding and lets TableReader walk the text once, with `at` and `line` moving
 * together so errors and rows can name their line. JoinTables reads several such files, checks
 * them against kHeader and one shared key map, and passes the collected rows through WriteTable to
 * the output file.
 */
#include "text_table.h"

#include <algorithm>
#include <map>

#include "bake_error.h"
#include "files.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// An input's first row must equal this list in spelling and order. Its size, 14, is also the cell
// count required of the other rows, and it is the first row of the joined table.
const std::vector<std::string> kHeader = {"KEY",        "English",    "Chinese", "German",   "Spanish",
                                          "French",     "Indonesian", "Italian", "Japanese", "Korean",
                                          "Portuguese", "Russian",    "Arabic",  "Hindi"};

// Returns the line of the first malformed UTF-8 sequence, or 0.
int BadUtf8Line(const std::string& text) {
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length: 0xE4 >> 4 is 0xE, so 3 bytes. A
    // continuation byte such as 0x80 matches no case and gives 0.
    size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    // The length test also catches a sequence cut off by the end of the text, and keeps the loop
    // below within bounds.
    if (length == 0 || i + length > text.size()) return line;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return line;
    if (byte == '\n') ++line;
    i += length;
  }
  return 0;
}

// Reads rows one character at a time; `at` always points at the next one.
class TableReader {
 public:
  TableReader(const std::string& text, const fs::path& path) : text(text), path(path) {}

  std::vector<TableRow> Rows() {
    std::vector<TableRow> rows;
    while (at < text.size()) {
      if (AtLineEnd()) {  // blank lines are allowed between rows
        SkipLineEnd();
        continue;
      }
      // The line is taken before the cells are read, since a quoted cell with line breaks moves
      // `line` on.
      TableRow row{line, {}};
      // A bar promises another cell, so "a|b|" yields three cells, the last one empty, even at the
      // end of the text.
      do row.cells.push_back(Cell());
      while (TakeBar());
      // Cell stops at a bar, a line end or the end of the text, and TakeBar has used up the bars,
      // so only a line end can stand here.
      if (at < text.size()) SkipLineEnd();
      rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  // Reads text[at] unchecked, so callers test `at` against the size first. A '\r' without '\n'
  // after it is ordinary cell text.
  bool AtLineEnd() const { return text[at] == '\n' || (text[at] == '\r' && Next() == '\n'); }
  char Next() const { return at + 1 < text.size() ? text[at + 1] : '\0'; }
  void SkipLineEnd() {
    at += text[at] == '\r' ? 2 : 1;
    ++line;
  }
  bool TakeBar() {
    if (at < text.size() && text[at] == '|') return ++at, true;
    return false;
  }

  // Quoting applies only when the quote is the cell's first character; in a cell like 5" nail the
  // quote is kept as it stands.
  std::string Cell() { return at < text.size() && text[at] == '"' ? Quoted() : Plain(); }

  std::string Plain() {
    size_t start = at;
    while (at < text.size() && text[at] != '|' && !AtLineEnd()) ++at;
    return text.substr(start, at - start);
  }

  std::string Quoted() {
    int opened = line;
    std::string cell;
    // The first ++at steps over the opening quote, the one in the loop header over each character
    // handled.
    for (++at;; ++at) {
      if (at >= text.size()) Fail("{}:{}: a quoted cell is never closed", path.string(), opened);
      // Must be tested before the closing quote, or a doubled quote would end the cell: "a""b"
      // reads as a"b.
      if (text[at] == '"' && Next() == '"') {
        cell += '"', ++at;
      } else if (text[at] == '"') {
        ++at;
        break;
      } else if (AtLineEnd()) {
        // Both kinds of line end are stored as a single '\n'. For "\r\n" the next line moves to
        // the '\n', and the loop's own step then passes it.
        cell += '\n';
        at += text[at] == '\r' ? 1 : 0;
        ++line;
      } else {
        cell += text[at];
      }
    }
    if (at < text.size() && text[at] != '|' && !AtLineEnd())
      Fail("{}:{}: text after the closing quote of a cell", path.string(), line);
    return cell;
  }

  // References, not copies: the text and path must outlive the reader, as they do in ReadTable.
  const std::string& text;
  const fs::path& path;
  size_t at = 0;
  int line = 1;
};

bool NeedsQuotes(const std::string& cell) { return cell.find_first_of("|\"\r\n") != std::string::npos; }

std::string Quote(const std::string& cell) {
  std::string quoted = "\"";
  for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string HeaderText() {
  std::string text;
  for (const std::string& cell : kHeader) text += (text.empty() ? "" : "|") + cell;
  return text;
}

}  // namespace

std::vector<TableRow> ReadTable(const fs::path& path) {
  std::string text = ReadFile(path);
  // Left in place, the mark would become part of the first cell and the header would not match
  // "KEY".
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  if (int line = BadUtf8Line(text)) Fail("{}:{}: not UTF-8 text", path.string(), line);
  return TableReader(text, path).Rows();
}

std::string WriteTable(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) text += (i ? "|" : "") + (NeedsQuotes(row[i]) ? Quote(row[i]) : row[i]);
    text += '\n';
  }
  return text;
}

void JoinTables(const fs::path& out, std::vector<fs::path> tables) {
  // Makes the output, and which of two duplicate keys is reported, independent of the order the
  // caller lists the tables in.
  std::sort(tables.begin(), tables.end());
  std::vector<std::vector<std::string>> joined = {kHeader};
  // Maps each key to the "file:line" of its first use, across all the tables.
  std::map<std::string, std::string> keys;
  for (const fs::path& table : tables) {
    std::vector<TableRow> rows = ReadTable(table);
    if (rows.empty() || rows[0].cells != kHeader)
      Fail("{}:{}: the first row must be {}", table.string(), rows.empty() ? 1 : rows[0].line, HeaderText());
    for (size_t i = 1; i < rows.size(); ++i) {
      const TableRow& row = rows[i];
      std::string where = fmt::format("{}:{}", table.string(), row.line);
      if (row.cells.size() != kHeader.size())
        Fail("{}: the row has {} cells, the header {}", where, row.cells.size(), kHeader.size());
      if (row.cells[0].empty()) Fail("{}: the row has no key", where);
      auto [at, added] = keys.emplace(row.cells[0], where);
      if (!added) Fail("{}: key '{}' is already used at {}", where, row.cells[0], at->second);
      joined.push_back(row.cells);
    }
  }
  // Reached only after all tables have passed, so a failed check leaves `out` as it was.
  WriteFileAtomically(out, WriteTable(joined));
}

}  // namespace bake
