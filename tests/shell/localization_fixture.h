#pragma once
// A fresh text layer per test: an empty preference store, both tables back to
// "nothing loaded", resources served from a map, and every log entry kept so
// a test can name the warning it expects.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services.h"
#include "shell/localization.h"
#include "shell/localization_server.h"

class LocalizationTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(std::filesystem::path()));
    for (TextTable* table : {&Localization::Table(), &ServerControlLocalization::Table()}) {
      table->Reset();
      table->SetLoader([this](std::string_view name) -> std::optional<std::string> {
        auto it = resources.find(std::string(name));
        if (it == resources.end()) return std::nullopt;
        return it->second;
      });
    }
    Localization::SetDevanagariShaping([this] { return canShape; });
    platform::ResetLogErrors();
    platform::SetLogPrintLevel(platform::LogLevel::kError);
    platform::SetLogListener([this](platform::LogLevel level, std::string_view text) {
      if (level >= platform::LogLevel::kWarning) log.emplace_back(text);
    });
  }
  void TearDown() override {
    platform::SetLogListener(nullptr);
    platform::SetLogPrintLevel(platform::LogLevel::kInfo);
    Localization::SetDevanagariShaping(nullptr);
    for (TextTable* table : {&Localization::Table(), &ServerControlLocalization::Table()}) {
      table->SetLoader(nullptr);
      table->Reset();
    }
    platform::Services::SetPrefs(nullptr);
    platform::ResetLogErrors();
  }
  bool Logged(std::string_view text) const {
    for (const std::string& line : log) {
      if (line == text) return true;
    }
    return false;
  }

  std::map<std::string, std::string> resources;
  std::vector<std::string> log;
  bool canShape = true;
};

// Three languages; "Key2" has no French and "Short" only English.
inline constexpr std::string_view kSmallTable =
    "KEY|English|French|Hindi\n"
    "Hello|Hello|Bonjour|नमस्ते\n"
    "Key2|Second||दूसरा\n"
    "Short|Only English|\n"
    "Number|{0} coins|{0} pièces|{0} सिक्के\n";
