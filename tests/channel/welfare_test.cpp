// The partner's welfare rewards against the stand-in server: each is paid
// once, whatever the server refuses, however late it answers, and however
// often it is asked; a claim the server took while the game was killed is
// paid at the next start, once; and the hints go with every answer.

#include <gtest/gtest.h>

#include "channel/channel_keys.h"
#include "channel/eamil_data.h"
#include "channel/first_pay.h"
#include "channel/hint_net_error.h"
#include "channel/month_card_data.h"
#include "channel/sign_in.h"
#include "channel/welfare_server.h"
#include "channel_fixture.h"
#include "level/game_manager.h"
#include "platform/graphics.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "sandbox/order_book.h"
#include "sandbox/welfare_book.h"
#include "services/setting_script.h"

namespace kalvette::testing {
namespace {

constexpr const char* kAccount = "P1";  // the channel's id; the edition's own is "P1a"

platform::Ref<platform::Node> Child(platform::Node& parent, const char* name) {
  return &platform::CreateNode(name, &parent);
}

platform::Ref<platform::UiLabel> Label(platform::Node& parent, const char* name) {
  platform::Node& node = platform::CreateNode(name, &parent);
  node.AddComponent<platform::UiRect>();
  return &node.AddComponent<platform::UiLabel>();
}

platform::Ref<platform::UiImage> Image(platform::Node& parent, const char* name) {
  platform::Node& node = platform::CreateNode(name, &parent);
  node.AddComponent<platform::UiRect>();
  return &node.AddComponent<platform::UiImage>();
}

bool Shown(const platform::Ref<platform::Node>& node) { return node && node->ActiveSelf(); }
bool Shown(const platform::Ref<platform::UiImage>& image) { return image && image->node().ActiveSelf(); }

class WelfareTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    Welfare::timeoutSeconds = 10;
    ASSERT_TRUE(VX_Data::SignIn(kAccount));
    GameManager::SetTC(0);
    GameManager::SetTG(0);
    platform::SceneManager::Register("Welfare", [this](platform::Scene& scene) { Build(scene); });
  }
  void TearDown() override {
    Welfare::timeoutSeconds = 10;
    SignIn::sign_in = false;
    ChannelTest::TearDown();
  }

  // The pictures of the panels, as the stand-in keeps them.
  void StorePictures() {
    const std::filesystem::path folder = sandbox::WelfarePictureFolder(server->Settings().filesDir);
    std::filesystem::create_directories(folder);
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
    std::vector<std::string> names = {"month_background", "month_claim", "month_claimed", "month_buy"};
    for (int day = 1; day <= 7; ++day) {
      names.push_back("sign_day" + std::to_string(day));
      names.push_back("sign_day" + std::to_string(day) + "_signed");
    }
    for (const std::string& name : names) {
      ASSERT_TRUE(platform::WritePng((folder / (name + ".png")).string(), rgba, 4, 4, nullptr));
    }
  }

  void Build(platform::Scene& scene) {
    BuildHintNetError(scene);
    platform::Node& root = scene.CreateNode("Menu");
    coins = Label(root, "Coins");
    gems = Label(root, "Gems");
    if (withFirstPay) {
      platform::Node& n = platform::CreateNode("FirstPay", &root);
      FirstPay& c = n.AddComponent<FirstPay>();
      c.BtnAward = Child(n, "BtnAward");
      c.FirstPayLayer = Child(n, "Layer");
      c.FirstPayLayer->SetActive(false);
      c.PayChild = Child(*c.FirstPayLayer, "PayChild");
      c.GetAwardYes = Child(*c.FirstPayLayer, "Yes");
      c.GetAwardNo = Child(*c.FirstPayLayer, "No");
      c.ShowTitle = Label(*c.FirstPayLayer, "Title");
      c.ShowCons = Label(*c.FirstPayLayer, "Cons");
      c.ShowGems = Label(*c.FirstPayLayer, "Gems");
      c.mainmenuCons = coins;
      c.mainmenuGems = gems;
      firstPay = &c;
    }
    if (withMonthCard) {
      platform::Node& n = platform::CreateNode("MonthCard", &root);
      MonthCardData& c = n.AddComponent<MonthCardData>();
      c.BtnMonthAward = Child(n, "Icon");
      c.MonthChild = Child(n, "Panel");
      c.MonthChild->SetActive(false);
      c.Background = Image(*c.MonthChild, "Background");
      c.BtnGetAward = Image(*c.MonthChild, "Claim");
      c.BtnNoGet = Image(*c.MonthChild, "Claimed");
      c.BtnBuy = Image(*c.MonthChild, "Buy");
      c.MonthDay = Label(*c.MonthChild, "Days");
      c.mainmenuCons = coins;
      c.mainmenuGems = gems;
      monthCard = &c;
    }
    if (withSignIn) {
      platform::Node& n = platform::CreateNode("SignIn", &root);
      SignIn& c = n.AddComponent<SignIn>();
      c.SignInButton = Child(n, "Icon");
      c.SignInRoot = Child(n, "Root");
      c.SignInRoot->SetActive(false);
      c.SignInLayer = Child(*c.SignInRoot, "Layer");
      c.SignInPicture = Image(*c.SignInLayer, "Picture");
      c.mainmenuCons = coins;
      c.mainmenuGems = gems;
      signIn = &c;
    }
    if (withMailbox) {
      platform::Node& n = platform::CreateNode("Mailbox", &root);
      EamilData& c = n.AddComponent<EamilData>();
      c.EamilButton = Child(n, "Button");
      c.RedIcon = Child(*c.EamilButton, "Red");
      c.EamilLayer = Child(n, "Window");
      c.EamilLayer->SetActive(false);
      c.BtnBetaTest = Child(*c.EamilLayer, "Mail");
      Child(*c.BtnBetaTest, "red");
      c.BtnGetYes = Child(*c.EamilLayer, "Yes");
      c.BtnGetNo = Child(*c.EamilLayer, "No");
      c.BtnOpenGame = Child(*c.EamilLayer, "Open");
      c.MaskLoad = Child(*c.EamilLayer, "Mask");
      c.MaskLoad->SetActive(false);
      for (auto* hint : {&c.GetAwardError, &c.NotHaveAward, &c.NotJoin}) {
        *hint = Child(*c.EamilLayer, "Hint");
        (*hint)->SetActive(false);
      }
      c.TextTop = Label(*c.EamilLayer, "Top");
      c.TextContent = Label(*c.EamilLayer, "Content");
      platform::Node& coinRow = platform::CreateNode("CoinRow", c.EamilLayer.Get());
      c.CoinSum = Label(coinRow, "CoinSum");
      platform::Node& gemRow = platform::CreateNode("GemRow", c.EamilLayer.Get());
      c.GemSum = Label(gemRow, "GemSum");
      c.mainmenuCons = coins;
      c.mainmenuGems = gems;
      mailbox = &c;
    }
  }

  // The menu scene starts (again, after a kill or a restart) and its first requests settle.
  void StartMenu() {
    platform::SceneManager::Load("Welfare");
    Frames(2);
    Settle();
  }
  void Settle() {
    ASSERT_TRUE(FramesUntil([] { return platform::Services::Http().InFlight() == 0; }, 20));
    Frames(40);  // the sign-in's second picture comes half a second later
    // However slowly the pictures come, the sign-in's whole chain has ended.
    ASSERT_TRUE(FramesUntil(
        [this] { return platform::Services::Http().InFlight() == 0 && !(signIn && signIn->Running()); }, 20));
    Frames(2);
  }
  bool LoadingShown() {
    HintNetError* hint = HintNetError::Instance();
    return hint && hint->LoadLayer->ActiveSelf() && hint->ErrorRoot->ActiveSelf();
  }
  bool ErrorShown() {
    HintNetError* hint = HintNetError::Instance();
    return hint && hint->ErrorLayer->ActiveSelf() && hint->ErrorRoot->ActiveSelf();
  }
  sandbox::WelfareRecord Record(const std::string& number = std::string(kAccount) + "a") {
    return server->Welfare().Get(number);
  }

  bool withFirstPay = false, withMonthCard = false, withSignIn = false, withMailbox = false;
  platform::Ref<platform::UiLabel> coins, gems;
  platform::Ref<FirstPay> firstPay;
  platform::Ref<MonthCardData> monthCard;
  platform::Ref<SignIn> signIn;
  platform::Ref<EamilData> mailbox;
};

TEST(WelfareReplies, QuotedNumbersAndEndTimesReadAsTheServerWritesThem) {
  EXPECT_EQ(Welfare::QuotedNumber("\"1\""), 1);
  EXPECT_EQ(Welfare::QuotedNumber("\"0\""), 0);
  EXPECT_EQ(Welfare::QuotedNumber("x\"12\"y\"3\""), 12);
  EXPECT_EQ(Welfare::QuotedNumber("1"), std::nullopt);
  EXPECT_EQ(Welfare::QuotedNumber("\"one\""), std::nullopt);
  EXPECT_EQ(Welfare::Ended("soon"), std::nullopt);
  const std::int64_t second = VX_Data::GetUnixTime() / 1000;
  // The second that holds the end still runs, whatever its milliseconds.
  EXPECT_EQ(Welfare::Ended(std::to_string(second * 1000 + 999)), false);
  EXPECT_EQ(Welfare::Ended(std::to_string((second + 60) * 1000)), false);
  EXPECT_EQ(Welfare::Ended(std::to_string((second - 60) * 1000 + 999)), true);
}

// --- the first recharge ---

TEST_F(WelfareTest, FirstRechargeRewardIsClaimedOnceByTaps) {
  withFirstPay = true;
  StartMenu();
  // No first recharge yet: the panel invites a purchase.
  EXPECT_FALSE(ChannelKeys::playerFirstPaySucceed.Exists());
  firstPay->ShowFirstPay();
  Settle();
  EXPECT_TRUE(Shown(firstPay->FirstPayLayer));
  EXPECT_TRUE(Shown(firstPay->PayChild));
  EXPECT_FALSE(Shown(firstPay->GetAwardYes) || Shown(firstPay->GetAwardNo));
  EXPECT_FALSE(LoadingShown());
  // The server's title is shown as sent; the stand-in sends it in the player's language.
  const std::pair<Languages, std::string> titles[] = {{Languages::kEnglish, "First top-up bonus"},
                                                      {Languages::kChinese, "首充福利"},
                                                      {Languages::kRussian, "Бонус за первое пополнение"}};
  for (const auto& [language, title] : titles) {
    SettingScript::languageSelected = language;
    firstPay->ShowFirstPay();
    Settle();
    EXPECT_EQ(firstPay->ShowTitle->text, title);
  }
  SettingScript::languageSelected = Languages::kEnglish;

  server->Welfare().Update("P1a", [](sandbox::WelfareRecord& r) { return r.firstRecharge = true; });
  StartMenu();
  EXPECT_TRUE(ChannelKeys::playerFirstPaySucceed.Exists());
  firstPay->ShowFirstPay();
  Settle();
  EXPECT_EQ(firstPay->ShowCons->text, "2000");
  ASSERT_TRUE(Shown(firstPay->GetAwardYes));
  // Three taps while the first claim is on its way claim once.
  InFrame([this] {
    firstPay->OnClickGetAward();
    firstPay->OnClickGetAward();
  });
  firstPay->OnClickGetAward();
  Settle();
  EXPECT_EQ(GameManager::TC(), 2000);
  EXPECT_EQ(GameManager::TG(), 20);
  EXPECT_EQ(coins->text, "2000");
  EXPECT_TRUE(ChannelKeys::saveFirstPay.Exists());
  EXPECT_TRUE(Shown(firstPay->GetAwardNo));
  EXPECT_FALSE(Shown(firstPay->GetAwardYes));
  EXPECT_FALSE(LoadingShown() || ErrorShown());
  EXPECT_TRUE(Record().firstReceived);

  // A tap after the claim, and a start after it, pay nothing more.
  firstPay->OnClickGetAward();
  StartMenu();
  EXPECT_FALSE(Shown(firstPay->BtnAward));
  EXPECT_EQ(GameManager::TC(), 2000);
}

TEST_F(WelfareTest, FirstRechargeRefusedOrTimedOutPaysNothingAndAClaimTheServerTookIsPaidAtTheNextStart) {
  withFirstPay = true;
  server->Welfare().Update("P1a", [](sandbox::WelfareRecord& r) { return r.firstRecharge = true; });
  StartMenu();
  firstPay->ShowFirstPay();
  Settle();

  // Refused: the error hint, nothing paid, the claim button still there.
  server->Faults().Set("/api/welfare/receiveFirstRecharge", sandbox::Fault{.status = 500});
  firstPay->OnClickGetAward();
  Settle();
  EXPECT_TRUE(ErrorShown());
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(GameManager::TC(), 0);
  EXPECT_TRUE(Shown(firstPay->GetAwardYes));
  EXPECT_FALSE(ChannelKeys::saveFirstPay.Exists());

  // No answer in time: the record is read again; the server has not taken it yet.
  Welfare::timeoutSeconds = 0.3;
  server->Faults().Set("/api/welfare/receiveFirstRecharge", sandbox::Fault{.delayMs = 1500});
  firstPay->OnClickGetAward();
  Settle();
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(ErrorShown());
  EXPECT_EQ(GameManager::TC(), 0);
  // The late claim lands while the game is away (killed), and the next start pays it, once.
  ASSERT_TRUE(FramesUntil([this] { return Record().firstReceived; }, 20));
  server->Faults().ClearAll();
  Welfare::timeoutSeconds = 10;
  StartMenu();
  EXPECT_EQ(GameManager::TC(), 2000);
  EXPECT_EQ(GameManager::TG(), 20);
  EXPECT_TRUE(ChannelKeys::saveFirstPay.Exists());
  StartMenu();
  EXPECT_EQ(GameManager::TC(), 2000);
}

// An answer cut short after the server took the claim: the record says it
// was received, and the reward is paid once.
TEST_F(WelfareTest, FirstRechargeWithItsAnswerLostIsPaidFromTheRecord) {
  withFirstPay = true;
  server->Welfare().Update("P1a", [](sandbox::WelfareRecord& r) { return r.firstRecharge = true; });
  StartMenu();
  firstPay->ShowFirstPay();
  Settle();
  server->Faults().Set("/api/welfare/receiveFirstRecharge", sandbox::Fault{.truncateBytes = 3});
  firstPay->OnClickGetAward();
  Settle();
  EXPECT_EQ(GameManager::TC(), 2000);
  EXPECT_FALSE(LoadingShown() || ErrorShown());
  server->Faults().ClearAll();
  // Asked again, the server answers that it was received already: nothing more.
  firstPay->OnClickGetAward();
  StartMenu();
  EXPECT_EQ(GameManager::TC(), 2000);
}

// --- the month card ---

TEST_F(WelfareTest, MonthCardBoughtIsRegisteredOnceAndItsDayClaimedOnce) {
  withMonthCard = true;
  StorePictures();
  PluginHalvorn& bridge = StartSplash();
  StartMenu();
  monthCard->OnClickOpenMonthLayer();
  Settle();
  // No card: the buy button alone, in the middle.
  EXPECT_TRUE(Shown(monthCard->MonthChild));
  EXPECT_TRUE(Shown(monthCard->BtnBuy));
  EXPECT_FALSE(Shown(monthCard->BtnGetAward) || Shown(monthCard->BtnNoGet));
  EXPECT_EQ(monthCard->BtnBuy->node().GetComponent<platform::UiRect>()->anchoredPosition, glm::vec2(0, -94));
  EXPECT_EQ(monthCard->iAddTextureSum, 4);
  EXPECT_FALSE(LoadingShown());

  // The plug-in vouches for the card; the same order told twice counts once.
  bridge.GetPlayerPayResultXM("MC1;MonthCard");
  bridge.GetPlayerPayResultXM("MC1;MonthCard");
  Frames(60);
  Settle();
  EXPECT_EQ(Record().monthDays, sandbox::WelfareBook::kMonthCardDays);
  EXPECT_TRUE(ChannelKeys::playerFirstPaySucceed.Exists());

  monthCard->OnClickOpenMonthLayer();
  Settle();
  EXPECT_EQ(monthCard->MonthDay->text, "奖励剩余\n30天");
  ASSERT_TRUE(Shown(monthCard->BtnGetAward));
  EXPECT_FALSE(LoadingShown());
  InFrame([this] {
    monthCard->OnClickGetMonthAward();
    monthCard->OnClickGetMonthAward();
  });
  Settle();
  EXPECT_EQ(GameManager::TC(), 300);
  EXPECT_EQ(GameManager::TG(), 5);
  EXPECT_TRUE(Shown(monthCard->BtnNoGet));
  EXPECT_FALSE(Shown(monthCard->BtnGetAward));
  EXPECT_FALSE(LoadingShown() || ErrorShown());

  // The server refuses a second claim today: the error hint and nothing paid.
  monthCard->OnClickGetMonthAward();
  Settle();
  EXPECT_TRUE(ErrorShown());
  EXPECT_EQ(GameManager::TC(), 300);
  monthCard->OnClickOpenMonthLayer();
  Settle();
  EXPECT_TRUE(Shown(monthCard->BtnNoGet));
  EXPECT_EQ(monthCard->MonthDay->text, "奖励剩余\n29天");
  EXPECT_FALSE(LoadingShown());
}

TEST_F(WelfareTest, MonthCardClaimTimedOutIsPaidOnceTheServerHasIt) {
  withMonthCard = true;
  server->Welfare().Update("P1a", [](sandbox::WelfareRecord& r) { return r.monthDays = 5; });
  StartMenu();
  monthCard->OnClickOpenMonthLayer();
  Settle();
  ASSERT_TRUE(Shown(monthCard->BtnGetAward));
  Welfare::timeoutSeconds = 0.3;
  server->Faults().Set("/api/welfare/add30day", sandbox::Fault{.delayMs = 1500});
  monthCard->OnClickGetMonthAward();
  Settle();
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(GameManager::TC(), 0);
  ASSERT_TRUE(FramesUntil([this] { return Record().monthDays == 4; }, 20));
  server->Faults().ClearAll();
  Welfare::timeoutSeconds = 10;
  // The next opening finds the day claimed and pays the claim it never heard back about.
  monthCard->OnClickOpenMonthLayer();
  Settle();
  EXPECT_EQ(GameManager::TC(), 300);
  EXPECT_TRUE(Shown(monthCard->BtnNoGet));
  monthCard->OnClickOpenMonthLayer();
  Settle();
  EXPECT_EQ(GameManager::TC(), 300);
}

// --- the seven-day sign-in ---

TEST_F(WelfareTest, SignInAtStartPaysTheDayOnceAndTheDayStaysInRange) {
  withSignIn = true;
  StorePictures();
  // Nine days signed: today is the third of the seven.
  server->Welfare().Update("P1a", [](sandbox::WelfareRecord& r) { return r.signCount = 9; });
  StartMenu();
  EXPECT_EQ(signIn->iSignDay, 2);
  EXPECT_EQ(GameManager::TC(), 400);
  EXPECT_EQ(GameManager::TG(), 2);
  EXPECT_TRUE(signIn->isSign);
  EXPECT_TRUE(signIn->isPoint);
  EXPECT_TRUE(Shown(signIn->SignInRoot));
  signIn->OnClickCloseSignLayer();
  EXPECT_FALSE(Shown(signIn->SignInRoot));

  // Started again the same day: refused, nothing paid, the day signed last is shown by the icon.
  StartMenu();
  EXPECT_EQ(GameManager::TC(), 400);
  EXPECT_TRUE(signIn->isSign);
  EXPECT_EQ(signIn->iSignDay, 2);
  signIn->Sign();
  Settle();
  EXPECT_TRUE(Shown(signIn->SignInRoot));
  EXPECT_FALSE(LoadingShown());

  // Seven days signed and today refused: the day signed last is the seventh, not one before the first.
  server->Welfare().Update("P1a", [](sandbox::WelfareRecord& r) { return r.signCount = 7; });
  StartMenu();
  EXPECT_EQ(signIn->iSignDay, 6);
  EXPECT_EQ(GameManager::TC(), 400);
}

TEST_F(WelfareTest, SignInFailuresPayNothingAndASignInTheServerTookIsPaidOnce) {
  withSignIn = true;
  // No answer at all: the icon tries the whole sign-in again, with hints that go.
  server->Faults().Set("/api/welfare/add7day", sandbox::Fault{.drop = true});
  StartMenu();
  EXPECT_FALSE(signIn->isSign);
  EXPECT_EQ(GameManager::TC(), 0);
  server->Faults().Set("/api/welfare/add7day", sandbox::Fault{.drop = true});
  signIn->Sign();
  Settle();
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(GameManager::TC(), 0);

  // Timed out: the count says the server has not signed yet; it signs later, while the game is away.
  Welfare::timeoutSeconds = 0.3;
  server->Faults().Set("/api/welfare/add7day", sandbox::Fault{.delayMs = 1500});
  signIn->Sign();
  Settle();
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(GameManager::TC(), 0);
  ASSERT_TRUE(FramesUntil([this] { return Record().signCount == 1; }, 20));
  server->Faults().ClearAll();
  Welfare::timeoutSeconds = 10;
  StartMenu();
  EXPECT_EQ(GameManager::TC(), 200);
  EXPECT_EQ(GameManager::TG(), 1);
  StartMenu();
  EXPECT_EQ(GameManager::TC(), 200);
}

TEST_F(WelfareTest, CalendarClaimsPayByTheDayAndTheDoubledOneAfterItsVideo) {
  withSignIn = true;
  server->Welfare().SetActivityEnd(1000);  // the server's sign-in has ended: only the calendar is left
  PluginHalvorn& bridge = StartSplash();
  StartMenu();
  EXPECT_FALSE(Shown(signIn->SignInButton));
  // The calendar's day 0 pays nothing.
  signIn->GetTheRewards();
  EXPECT_EQ(GameManager::TC(), 0);
  signIn->signNum = 2;
  signIn->GetTheRewards();
  EXPECT_EQ(GameManager::TG(), 5);
  signIn->signNum = 7;
  signIn->DoubleGetTheRewards();
  EXPECT_EQ(GameManager::TC(), 4000);
  EXPECT_EQ(GameManager::TG(), 25);

  // The doubled claim waits for the video; once a day.
  signIn->signNum = 0;
  SignIn::signData = platform::DateTime::MinValue();
  signIn->DoubleClickAdvertising();
  EXPECT_TRUE(SignIn::sign_in);
  bridge.AdShowSuccessCallBack("watched");
  EXPECT_FALSE(SignIn::sign_in);
  EXPECT_EQ(signIn->signNum, 1);
  EXPECT_EQ(SignIn::signNumKey.Get(), 1);
  signIn->DoubleClickAdvertising();
  EXPECT_FALSE(SignIn::sign_in);
}

// --- the mailbox ---

TEST_F(WelfareTest, MailboxPaysHalfAgainOnceAndCountsOrdersFiledUnderEitherId) {
  withMailbox = true;
  StartMenu();
  // No record: the mailbox button goes; opening it says the account did not join.
  EXPECT_FALSE(Shown(mailbox->EamilButton));
  mailbox->OnClickOpenEmailLayer();
  Settle();
  EXPECT_TRUE(Shown(mailbox->NotJoin));

  // One coin order under the channel's id and one gem order under the edition's own.
  auto deliver = [this](const std::string& account, int kind) {
    auto order = server->Orders().Create(account, "pack", kind, 0, sandbox::OrderState::kPaid);
    ASSERT_TRUE(order);
    ASSERT_TRUE(*server->Orders().Deliver(order->orderId, account, kind == 1 ? 1000 : 0, kind == 2 ? 10 : 0));
  };
  deliver("P1", 1);
  deliver("P1a", 2);
  StartMenu();
  EXPECT_TRUE(Shown(mailbox->RedIcon));
  EXPECT_EQ(mailbox->CoinSum->text, "x900");
  EXPECT_EQ(mailbox->GemSum->text, "x3");
  InFrame([this] {
    mailbox->OnClickGetAward();
    mailbox->OnClickGetAward();
  });
  Settle();
  EXPECT_EQ(GameManager::TC(), 900);
  EXPECT_EQ(GameManager::TG(), 3);
  EXPECT_FALSE(Shown(mailbox->MaskLoad));
  EXPECT_FALSE(Shown(mailbox->RedIcon));
  EXPECT_TRUE(Shown(mailbox->BtnGetNo));
  // Received already: the mask goes and nothing more is paid.
  mailbox->OnClickGetAward();
  Settle();
  EXPECT_FALSE(Shown(mailbox->MaskLoad));
  StartMenu();
  EXPECT_EQ(GameManager::TC(), 900);

  mailbox->iCoinBase = 3;  // 1 × 3 × 1.5 truncates to 4
  EXPECT_EQ(mailbox->Coins(), 4);
}

TEST_F(WelfareTest, MailboxStatusUpdateWithItsAnswerLostIsPaidOnce) {
  withMailbox = true;
  auto order = server->Orders().Create("P1", "pack", 1, 0, sandbox::OrderState::kPaid);
  ASSERT_TRUE(order);
  ASSERT_TRUE(*server->Orders().Deliver(order->orderId, "P1", 1000, 0));
  StartMenu();
  server->Faults().Set("/api/orderTotal/updateStauts", sandbox::Fault{.truncateBytes = 3});
  mailbox->OnClickGetAward();
  Settle();
  EXPECT_EQ(GameManager::TC(), 900);
  EXPECT_FALSE(Shown(mailbox->MaskLoad));
  server->Faults().ClearAll();
  StartMenu();
  EXPECT_EQ(GameManager::TC(), 900);
}

}  // namespace
}  // namespace kalvette::testing
