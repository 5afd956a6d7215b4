/*
 * Keeps the guide's step rows in one map shared by the whole program, keyed by step id.
 */
#include "tutorial/step_table.h"

#include <map>

namespace kalvette {

namespace {

std::map<int, StepRow>& Rows() {
  static std::map<int, StepRow> rows;
  return rows;
}

}  // namespace

void StepTable::Add(std::vector<StepRow> rows) {
  for (StepRow& row : rows) {
    const int id = row.id;
    Rows().insert_or_assign(id, std::move(row));
  }
}

const StepRow* StepTable::Find(int id) {
  auto it = Rows().find(id);
  // The pointer survives later Add calls, because map nodes stay put, but not Clear.
  return it == Rows().end() ? nullptr : &it->second;
}

std::vector<int> StepTable::Ids() {
  std::vector<int> ids;
  for (const auto& [id, row] : Rows()) ids.push_back(id);
  return ids;
}

void StepTable::Clear() { Rows().clear(); }

}  // namespace kalvette
