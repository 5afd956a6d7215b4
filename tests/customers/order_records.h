#pragma once
// Reading the shipped level files in tests: a file as JSON, and the orders of
// one level record, customer by customer.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace kalvette::testing {

inline nlohmann::json LoadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, true, true);
}

// Each customer's ordered product ids, in the record's customer order.
inline std::vector<std::vector<int>> Orders(const nlohmann::json& record) {
  std::vector<std::vector<int>> orders;
  for (int i = 1; i <= record.at("SIZE").get<int>(); ++i) {
    std::istringstream in(record.at("C" + std::to_string(i)).get<std::string>());
    std::string field;
    for (int skip = 0; skip < 4; ++skip) std::getline(in, field, ',');
    std::vector<int> ids;
    for (std::string id; std::getline(in, id, '|');) ids.push_back(std::stoi(id));
    orders.push_back(ids);
  }
  return orders;
}

}  // namespace kalvette::testing
