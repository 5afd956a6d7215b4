#pragma once
// A fresh text layer per test: an empty preference store, both tables back to
// "nothing loaded", resources served from a map, and every warning kept so a
// test can name the one it expects.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/services.h"
#include "shell/localization.h"
#include "shell/localization_server.h"

namespace kalvette {

struct TextLayerStandIn {
  std::map<std::string, std::string> resources;
  std::vector<std::string> log;
  bool canShape = true;

  void Install() {
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(std::filesystem::path()));
    for (TextTable* table : Tables()) {
      table->Reset();
      table->SetLoader([this](std::string_view name) -> std::optional<std::string> {
        auto it = resources.find(std::string(name));
        if (it == resources.end()) return std::nullopt;
        return it->second;
      });
    }
    Localization::SetDevanagariShaping([this] { return canShape; });
    platform::SetLogListener([this](platform::LogLevel level, std::string_view text) {
      if (level >= platform::LogLevel::kWarning) log.emplace_back(text);
    });
  }
  void Remove() {
    platform::SetLogListener(nullptr);
    Localization::SetDevanagariShaping(nullptr);
    for (TextTable* table : Tables()) {
      table->SetLoader(nullptr);
      table->Reset();
    }
    platform::Services::SetPrefs(nullptr);
  }
  bool Logged(std::string_view text) const {
    for (const std::string& line : log) {
      if (line == text) return true;
    }
    return false;
  }
  static std::array<TextTable*, 2> Tables() { return {&Localization::Table(), &ServerControlLocalization::Table()}; }
};

class LocalizationTest : public testing::Test, protected TextLayerStandIn {
 protected:
  void SetUp() override {
    Install();
    platform::ResetLogErrors();
    platform::SetLogPrintLevel(platform::LogLevel::kError);
  }
  void TearDown() override {
    Remove();
    platform::SetLogPrintLevel(platform::LogLevel::kInfo);
    platform::ResetLogErrors();
  }
};

// Scenes whose labels take their texts from the table; any logged error fails.
class LocalizedSceneTest : public EngineTest, protected TextLayerStandIn {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Install();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Remove();
  }
};

// Three languages; "Key2" has no French and "Short" only English.
inline constexpr std::string_view kSmallTable =
    "KEY|English|French|Hindi\n"
    "Hello|Hello|Bonjour|नमस्ते\n"
    "Key2|Second||दूसरा\n"
    "Short|Only English|\n"
    "Number|{0} coins|{0} pièces|{0} सिक्के\n";

}  // namespace kalvette
