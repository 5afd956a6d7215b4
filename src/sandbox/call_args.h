#pragma once
// Arguments of calls by method name: a JSON array of plain values, each
// taken as text (numbers and flags as their JSON text).

#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

// A text that is not a JSON array gives no arguments and a warning naming `who`.
std::vector<std::string> CallArguments(std::string_view who, std::string_view method, std::string_view argsJson);

// The arguments joined by ", ", for log lines.
std::string JoinArguments(const std::vector<std::string>& args);

}  // namespace sandbox
