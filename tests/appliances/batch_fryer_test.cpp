// A batch fryer cooks one batch per tap and fills only its empty slots: a
// portion in the player's hand when a batch ends keeps its slot, and comes
// back to it or leaves it empty for the next batch.

#include "appliances/batch_fryer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine_fixture.h"
#include "platform/sprite_renderer.h"
#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/run_context.h"

namespace kalvette::testing {
namespace {

constexpr int kCity = 3;
constexpr int kRow = 2;

class BatchFryerTest : public EngineTest {
 protected:
  // A fryer of four slots whose row holds `capacity` at the player's level (1), four at the top and cooks in `seconds`.
  void Open(int capacity, int seconds) {
    ApplianceUpgradePerCity appliances;
    appliances.applianceUpgrade.resize(kRow + 1);
    appliances.applianceUpgrade[kRow] = {.upgradeLevel = 1,
                                         .maxUpgradeLevel = 3,
                                         .preprationTime = {seconds + 1, seconds, 1, 1},
                                         .capacity = {1, capacity, capacity, 4}};
    UpgradeManager::applianceUpgradePerCity.assign(kCity + 1, {});
    UpgradeManager::applianceUpgradePerCity[kCity] = appliances;
    Global::cityID = kCity;
    LoadScene("Fryer", [this](platform::Scene& scene) {
      platform::Node& body = scene.CreateNode("Fryer");
      fryer = &body.AddComponent<BatchFryer>();
      fryer->rules.applianceRow = kRow;
      fryer->fillSlot = [this](platform::Node&, int index) { filled.push_back(index); };
      fryer->onTap = [this](int capacity) { taps.push_back(capacity); };
      for (int i = 0; i < 4; ++i) {
        platform::Node& slot = scene.CreateNode("Slot" + std::to_string(i), &body);
        slot.AddComponent<platform::SpriteRenderer>();
        slot.SetActive(false);
        fryer->slots.emplace_back(&slot);
      }
    });
  }
  void TearDown() override {
    EngineTest::TearDown();
    UpgradeManager::applianceUpgradePerCity.clear();
    Global::cityID = 0;
    Global::isSuperChefGameMode = false;
  }
  void Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds / platform::FrameClock::kStep)) + 1); }
  // Runs one whole batch from a tap.
  void Batch() {
    ASSERT_TRUE(fryer->StartNow());
    Wait(fryer->Seconds() + BatchFryer::kReadyPause);
    ASSERT_FALSE(fryer->Busy());
  }

  BatchFryer* fryer = nullptr;
  std::vector<int> filled;
  std::vector<int> taps;
};

TEST_F(BatchFryerTest, OneBatchAtATimeCooksForItsRowsTimeAndFillsItsEmptySlots) {
  Open(3, 4);
  EXPECT_EQ(fryer->Capacity(), 3);
  EXPECT_TRUE(fryer->StartNow());
  EXPECT_FALSE(fryer->StartNow()) << "a tap while a batch cooks is ignored";
  EXPECT_EQ(taps.size(), 1u);
  Wait(4 - 0.1);
  EXPECT_TRUE(fryer->Busy());
  EXPECT_TRUE(filled.empty());
  Wait(0.1 + BatchFryer::kReadyPause);
  EXPECT_FALSE(fryer->Busy());
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(fryer->IsReady(i)) << i;
  EXPECT_TRUE(fryer->IsEmpty(3)) << "past the capacity";

  // Every slot full: the batch still runs its course and fills nothing.
  filled.clear();
  Batch();
  EXPECT_TRUE(filled.empty());
}

TEST_F(BatchFryerTest, APortionInTheHandKeepsItsSlotThroughABatchAndComesBackOrIsUsedUp) {
  Open(2, 3);
  Batch();
  ASSERT_TRUE(fryer->Take(0));
  EXPECT_TRUE(fryer->IsTaken(0));
  EXPECT_FALSE(fryer->Take(0)) << "a taken slot holds nothing more to take";

  filled.clear();
  fryer->UseUp(1);  // slot 1 served meanwhile
  Batch();
  EXPECT_EQ(filled, (std::vector<int>{1})) << "the carried portion's slot is not filled under it";
  EXPECT_TRUE(fryer->IsTaken(0));

  fryer->PutBack(0);
  EXPECT_TRUE(fryer->IsReady(0)) << "the portion returns to its own slot";

  ASSERT_TRUE(fryer->Take(0));
  fryer->UseUp(0);  // laid on a dish
  EXPECT_TRUE(fryer->IsEmpty(0));
  fryer->PutBack(0);
  EXPECT_TRUE(fryer->IsEmpty(0)) << "a used portion does not come back";
  filled.clear();
  Batch();
  EXPECT_EQ(filled, (std::vector<int>{0}));
  EXPECT_TRUE(fryer->IsReady(0));
}

TEST_F(BatchFryerTest, TheFirstEmptyRuleFillsTheCapacityWhereverTheEmptySlotsLie) {
  Open(2, 3);
  fryer->rules.fill = BatchFryer::Fill::kFirstEmpty;
  Batch();
  fryer->UseUp(0);
  filled.clear();
  Batch();
  EXPECT_EQ(filled, (std::vector<int>{0, 2})) << "slot 1 is full and not counted";
}

TEST_F(BatchFryerTest, TheChefChallengeCooksAtTheTopLevelForItsOwnTime) {
  Open(3, 9);
  Global::isSuperChefGameMode = true;
  EXPECT_EQ(fryer->Seconds(), Global::superChefModeCookingTime);
  EXPECT_EQ(fryer->Capacity(), 4);
  Batch();
  EXPECT_EQ(filled.size(), 4u);

  // A level left while a batch cooks: the slots empty, the batch still ends.
  fryer->EmptyAll();
  ASSERT_TRUE(fryer->StartNow());
  fryer->EmptyAll();
  Wait(fryer->Seconds() + BatchFryer::kReadyPause);
  EXPECT_FALSE(fryer->Busy());
  EXPECT_TRUE(fryer->StartNow()) << "free again once the batch has ended";
}

}  // namespace
}  // namespace kalvette::testing
