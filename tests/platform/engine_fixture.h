#pragma once
// A fresh world per test, with any logged error failing the test unless the
// test expects it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"

// Writes what happens to a shared journal.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
};

class EngineTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::World::Reset();
    platform::ResetLogErrors();
    platform::SetLogPrintLevel(platform::LogLevel::kError);
    platform::World::Get().AddPhaseHook(platform::FramePhase::kBeforeUpdate, [this] {
      auto calls = std::move(inFrame);
      inFrame.clear();
      for (auto& f : calls) f();
    });
  }
  // Runs f inside the next frame, as game code runs, then finishes that frame.
  void InFrame(std::function<void()> f) {
    inFrame.push_back(std::move(f));
    Frames(1);
  }
  std::vector<std::function<void()>> inFrame;
  void TearDown() override {
    EXPECT_EQ(platform::LogErrorCount(), expectedErrors) << platform::LastLogError();
    platform::World::Reset();
    platform::SetLogPrintLevel(platform::LogLevel::kInfo);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::World::Get().Step();
  }
  // Loads a scene built by f and runs the frame that loads it.
  void LoadScene(const std::string& name, std::function<void(platform::Scene&)> f) {
    platform::SceneManager::Register(name, std::move(f));
    platform::SceneManager::Load(name);
    Frames(1);
  }
  int expectedErrors = 0;
  Journal journal;  // outlives the world's teardown, which still calls hooks
};
