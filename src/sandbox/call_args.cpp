/*
 * Turns a call's JSON argument text into plain strings for a handler, and joins such strings for
 * logging.
 */
#include "sandbox/call_args.h"

#include <nlohmann/json.hpp>

#include "sandbox/sandbox_log.h"

namespace sandbox {

std::vector<std::string> CallArguments(std::string_view who, std::string_view method, std::string_view argsJson) {
  std::vector<std::string> args;
  // With exceptions off, malformed text gives a discarded value, which the array check below also
  // catches.
  nlohmann::json json = nlohmann::json::parse(argsJson.empty() ? "[]" : argsJson, nullptr, false);
  if (!json.is_array()) {
    SandboxWarning("{} {}: the arguments are not a JSON array", who, method);
    return args;
  }
  // dump would keep a string's quotes, so strings are taken by value.
  for (const auto& arg : json) args.push_back(arg.is_string() ? arg.get<std::string>() : arg.dump());
  return args;
}

std::string JoinArguments(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "" : ", ") + arg;
  return text;
}

}  // namespace sandbox
