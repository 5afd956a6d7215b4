// The gift code popup and the lucky draw: what each pays, once, and what a
// restart or a failed video leaves.

#include "bonus_fixture.h"
#include "offers/gift_bag.h"
#include "offers/lucky_draw.h"

namespace kalvette::testing {
namespace {

// Drives the gift bag and the lucky wheel by direct calls on bare nodes and judges them by the
// coin and gem totals and by stored values. Both keep some state in statics, so each fixture
// resets it before and after a test. A restart is NewRun followed by a fresh Make; for the wheel
// ResetRunStatics comes between, so its draw count has to come back from the store. A prize is
// first shown and then claimed, and the tests check the totals around both steps.
class GiftCode : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    GiftBag::validCode = std::string(GiftBag::kDefaultGiftCode);
    Make();
  }
  void TearDown() override {
    GiftBag::validCode = std::string(GiftBag::kDefaultGiftCode);
    BonusTest::TearDown();
  }
  // Starts hidden, because Confirm tells the bag's answer by which child has become active.
  platform::Node& Child(const char* name) {
    platform::Node& n = platform::CreateNode(name, &bag->node());
    n.SetActive(false);
    return n;
  }
  void Make() {
    bag = &platform::CreateNode("GiftBag").AddComponent<GiftBag>();
    bag->tishi = platform::Ref<platform::Node>(&Child("Wrong"));
    bag->tishi_1 = platform::Ref<platform::Node>(&Child("Empty"));
    bag->tishi_2 = platform::Ref<platform::Node>(&Child("Used"));
    bag->Jiemian[0] = platform::Ref<platform::Node>(&Child("Reward"));
    bag->Jiemian[1] = platform::Ref<platform::Node>(&Child("RewardContent"));
    // Coins first, then gems: the claim test expects 800 and 8.
    bag->jiangli = {800, 8};
  }
  // Looks at the hints before the reward panel, so a hint still up from an earlier code hides the
  // new answer. Wait for it to go before confirming again. Null means that nothing was shown.
  const platform::Node* Confirm(const std::string& code) {
    bag->typed = code;
    bag->cheshiyixia();
    for (const auto* hint : {&bag->tishi, &bag->tishi_1, &bag->tishi_2}) {
      if ((*hint)->ActiveSelf()) return hint->Get();
    }
    return bag->Jiemian[0]->ActiveSelf() ? bag->Jiemian[0].Get() : nullptr;
  }
  GiftBag* bag = nullptr;
};

TEST_F(GiftCode, TheCodeIsComparedExactlyAfterTrimmingAndEachHintHidesAfterASecond) {
  struct Case {
    const char* typed;
    const char* shows;
  } cases[] = {
      {"", "Empty"}, {"   ", "Empty"}, {"PLOKIMJUN", "Wrong"}, {"plokimju", "Wrong"}, {" plokimjun\t", "Reward"}};
  for (const Case& c : cases) {
    const platform::Node* shown = Confirm(c.typed);
    ASSERT_NE(shown, nullptr) << c.typed;
    EXPECT_EQ(shown->name, c.shows) << "typed \"" << c.typed << "\"";
    EXPECT_TRUE(FramesUntil([&] { return !bag->tishi->ActiveSelf() && !bag->tishi_1->ActiveSelf(); }, 90));
  }
  EXPECT_EQ(GameManager::TC(), 0) << "accepting the code pays nothing yet";
}

TEST_F(GiftCode, TheClaimPaysOnceAndOnlyThenIsTheCodeUsed) {
  ASSERT_EQ(Confirm("plokimjun")->name, "Reward");
  // Kongzhi reads true while the gift can still be had; showing the reward must leave it so.
  EXPECT_TRUE(GiftBag::Kongzhi.Get()) << "not used before the claim";
  // Closed before the claim: the gift is still there in the next run.
  NewRun();
  Make();
  ASSERT_EQ(Confirm("plokimjun")->name, "Reward");
  bag->LinQuLB();
  bag->LinQuLB();
  EXPECT_EQ(GameManager::TC(), 800);
  EXPECT_EQ(GameManager::TG(), 8);
  EXPECT_FALSE(bag->Jiemian[0]->ActiveSelf());
  NewRun();
  Make();
  EXPECT_EQ(Confirm("plokimjun")->name, "Used");
  EXPECT_EQ(GameManager::TC(), 800);
}

TEST_F(GiftCode, TheCodeComesFromTheSettings) {
  GiftBag::validCode = "winter27";
  EXPECT_EQ(Confirm("plokimjun")->name, "Wrong");
  // Without this wait Confirm would find the old "Wrong" hint still active and return it for the
  // right code.
  ASSERT_TRUE(FramesUntil([&] { return !bag->tishi->ActiveSelf(); }, 90));
  EXPECT_EQ(Confirm("winter27")->name, "Reward");
}

class LuckyDrawTest : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    LuckyDraw::ResetRunStatics();
    Make();
  }
  void TearDown() override {
    LuckyDraw::ResetRunStatics();
    BonusTest::TearDown();
  }
  void Make() {
    wheel = &platform::CreateNode("Wheel").AddComponent<LuckyDraw>();
    for (auto& panel : wheel->jiemain) {
      panel = platform::Ref<platform::Node>(&platform::CreateNode("Panel", &wheel->node()));
      panel->SetActive(false);
    }
    // One amount per wedge, by wedge number. Wedges 0 to 4 pay coins and 5 to 7 pay gems, so wedge
    // 3 is 300 coins and wedge 7 is 4 gems.
    wheel->jiangli = {10, 20, 30, 300, 50, 2, 3, 4};
  }
  // One draw whose video is watched, landing on `weight`, spun out and claimed.
  void Draw(int weight, bool doubled = false) {
    // The request comes first because it sets draw and counts the draw; the weight only answers
    // it. A failed ASSERT here leaves Draw but not the test that called it.
    wheel->DrawButtonAdvertising();
    ASSERT_TRUE(LuckyDraw::draw);
    wheel->SetTimeWithWeight(weight);  // the watched video's answer
    ASSERT_TRUE(FramesUntil([] { return !LuckyDraw::isRotate; }, 60 * 10));
    if (doubled) {
      wheel->DoubleReceiveAdvertising();
      wheel->DoubleReceiveButton();
      wheel->DoubleAwardInterface();
    } else {
      wheel->ReceiveButton();
      wheel->AnInterface();
    }
  }
  LuckyDraw* wheel = nullptr;
};

TEST(LuckyDrawWedges, WeightsFallOnTheirWedgesAndAngles) {
  struct Case {
    int weight, wedge;
    // The angles are 45 degrees apart but do not follow the wedge numbers: going round from -23
    // the wedges come as 0, 1, 2, 5, 3, 6, 4, 7.
    float angle;
  } cases[] = {{1, 0, -23},   {25, 0, -23},  {26, 1, -68},  {50, 2, -113}, {56, 3, -203},
               {60, 4, -293}, {61, 5, -158}, {66, 6, -248}, {67, 7, -338}};
  for (const Case& c : cases) {
    EXPECT_EQ(LuckyDraw::WedgeOf(c.weight), c.wedge) << c.weight;
    EXPECT_EQ(LuckyDraw::AngleOf(c.wedge), c.angle) << c.weight;
  }
  EXPECT_FALSE(LuckyDraw::PaysGems(60));
  EXPECT_TRUE(LuckyDraw::PaysGems(61));
}

TEST_F(LuckyDrawTest, ClaimsPayTheWedgeOnceAndADoubledClaimPaysTwice) {
  Draw(53, true);  // wedge 3
  EXPECT_EQ(GameManager::TC(), 600);
  Draw(67);  // wedge 7, gems
  EXPECT_EQ(GameManager::TG(), 4);
  wheel->AnInterface();
  EXPECT_EQ(GameManager::TG(), 4) << "a second claim of one result pays nothing";
}

TEST_F(LuckyDrawTest, FiveDrawsInAllThroughARestartAndAFailedVideosDrawStaysCounted) {
  Draw(1);
  Draw(1);
  // A video that does not play: the draw was counted when it was asked for.
  wheel->DrawButtonAdvertising();
  LuckyDraw::VideoFailed();  // the plug-in's failure answer
  // Two watched draws and the failed one make 3.
  EXPECT_EQ(LuckyDraw::LotteryNumber.Get(), 3);
  NewRun();
  LuckyDraw::ResetRunStatics();
  Make();
  EXPECT_EQ(LuckyDraw::lotteryNumber, 3) << "the count is read from the store";
  Draw(1);
  Draw(1);
  EXPECT_EQ(LuckyDraw::LotteryNumber.Get(), 5);
  // Four draws paid wedge 0's 10 coins each; the failed one used up a draw and paid nothing.
  EXPECT_EQ(GameManager::TC(), 40);
  wheel->DrawButtonAdvertising();
  EXPECT_FALSE(LuckyDraw::draw) << "no sixth draw";
  NewRun();
  LuckyDraw::ResetRunStatics();
  Make();
  wheel->DrawButtonAdvertising();
  EXPECT_FALSE(LuckyDraw::draw) << "nor in a new run";
}

// The tap that makes the tenth draw offers the bonus at once, before its video
// comes back; claiming it pays the bonus, and the draw's own prize after its spin.
TEST_F(LuckyDrawTest, TheTapOfTheTenthDrawOffersTenGemsOnce) {
  // Stored before the wheel is made again, so the next tap is the tenth.
  LuckyDraw::DrawTheCount.Set(9);
  LuckyDraw::ResetRunStatics();
  Make();
  wheel->DrawButtonAdvertising();
  EXPECT_TRUE(wheel->jiemain[2]->ActiveSelf()) << "the bonus shows on the tap";
  EXPECT_EQ(LuckyDraw::DrawTheCount.Get(), 10);
  // Weight 30 lies on wedge 1, worth 20 coins. That prize has to wait behind the bonus and is paid
  // at the end of the test.
  wheel->SetTimeWithWeight(30);  // the video comes back while the bonus is shown
  wheel->ClaimShown();
  EXPECT_EQ(GameManager::TG(), 10) << "the shown bonus is paid, not the wedge";
  EXPECT_EQ(GameManager::TC(), 0);
  wheel->Award_10();
  EXPECT_EQ(GameManager::TG(), 10) << "once";
  EXPECT_EQ(LuckyDraw::DrawTheCount.Get(), 0);
  ASSERT_TRUE(FramesUntil([] { return !LuckyDraw::isRotate; }, 60 * 10));
  wheel->ReceiveButton();
  wheel->ClaimShown();
  EXPECT_EQ(GameManager::TC(), 20);
}

}  // namespace
}  // namespace kalvette::testing
