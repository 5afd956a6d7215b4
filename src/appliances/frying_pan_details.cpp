#include "appliances/frying_pan_details.h"

#include <nlohmann/json.hpp>

#include "state/global_tables.h"

namespace kalvette {

void FryingPanDetails::ParseDishBurnTime(const std::string& jsonString) {
  auto document = nlohmann::json::parse(jsonString);
  Global::dishBurnTime = document.at("BurnTime").at(0).at("ingredient_burntime").get<int>();
}

}  // namespace kalvette
