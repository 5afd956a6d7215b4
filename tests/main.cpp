#include <gtest/gtest.h>

#include "shell/menu_fixture.h"

namespace {

// Every test starts from what a new start of the program has in memory and
// from a fresh run's state, whatever fixture it has and whatever ran before it
// in this process: a test that leaves the screen it came from or the session's
// launch source behind must not change what the next one reads.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    kalvette::testing::FreshProcess();
    kalvette::testing::ResetRun();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return RUN_ALL_TESTS();
}
