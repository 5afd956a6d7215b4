#pragma once
// Text tables: "|"-separated rows, the first naming the key column and the
// 13 languages. A cell may be double-quoted to hold "|", doubled quotes and
// line breaks; a written \n stands for a line break and passes through as is.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct TableRow {
  int line = 0;  // where the row starts in its file
  std::vector<std::string> cells;
};

// Every row of the file, header first, cells unquoted. Fails naming the file
// and line on an unclosed quote, text after a closing quote, or bad UTF-8.
std::vector<TableRow> ReadTable(const std::filesystem::path& path);

// Rows in table form, quoting only the cells that need it.
std::string WriteTable(const std::vector<std::vector<std::string>>& rows);

// Joins the tables into one, after checking each has the expected header,
// every row the header's number of cells and every key is used once.
void JoinTables(const std::filesystem::path& out, std::vector<std::filesystem::path> tables);

}  // namespace bake
