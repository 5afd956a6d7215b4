#pragma once
// The ready-made products' experience, as the downloaded experience tables
// name it: one field per Products value, each replacing that value.

#include <nlohmann/json_fwd.hpp>

namespace kalvette {

// Reads every field of a variant's "productXp" record (a field it lacks takes
// the built-in value) and installs them all; throws, changing nothing, when a
// field is not a whole number.
void ApplyProductXp(const nlohmann::json& record);

}  // namespace kalvette
