// The party-bus and offer sheets: which rows a sheet replaces, and when.

#include "../state/state_fixture.h"
#include "platform/log.h"
#include "startup/offer_sheet.h"
#include "state/remote_switches.h"

namespace kalvette {
namespace {

const std::string kBus =
    R"({"PartyBus_Sheet":[{"coinCost":700,"payoutGem":3,"targetSession":0,"coolDownTimeInHours":1.5},
                                               {"coinCost":900}]})";
const std::string kOffers = R"({"SP_NonPayer":[{"offerTitle":"starter","numberOfDaysOfferValid":3}],
  "M_NonPayer":[{"offerTitle":"monthly"}],"F_NonPayer":[{"offerTitle":"fortnight"}],
  "M_Payer":[{"offerTitle":"monthlyPayer","numberOfDaysOfferValid":7}]})";

class Sheets : public testing::StateTest {
 protected:
  Sheets() { platform::ResetLogErrors(); }
  ~Sheets() override {
    Global::currentPartyBusConfigVersionOnServer = "-1";
    Global::currentOfferType = "-1";
  }
  ServerDataConfigHandler handler{.partyBusConfig = {{5000, 10, 0, 6.0f}}};
};

TEST_F(Sheets, ThePartyBusRowsChangeOnlyWhenASheetVersionIsWanted) {
  handler.SetPartyBusData(kBus);  // the wanted version is "-1": the handler's rows stay
  ASSERT_EQ(handler.partyBusConfig.size(), 1u);
  EXPECT_EQ(handler.partyBusConfig[0].coinCost, 5000);

  Global::currentPartyBusConfigVersionOnServer = "3";
  handler.SetPartyBusData(kBus);
  ASSERT_EQ(handler.partyBusConfig.size(), 2u);
  EXPECT_EQ(handler.partyBusConfig[0].coinCost, 700);
  EXPECT_FLOAT_EQ(handler.partyBusConfig[0].coolDownTimeInHours, 1.5f);
  EXPECT_EQ(handler.partyBusConfig[1].payoutGem, 0) << "a missing member leaves the field at 0";

  handler.SetPartyBusData("<html>502</html>");  // a broken reply keeps the rows
  EXPECT_EQ(handler.partyBusConfig.size(), 2u);
  EXPECT_EQ(platform::LogErrorCount(), 0);
}

TEST_F(Sheets, TheOfferRowsFollowTheStarterPackAndTheOfferType) {
  struct Case {
    bool expired;
    const char* type;
    const char* nonPayer;
    size_t payerRows;
  };
  const Case cases[] = {
      {false, "Monthly", "starter", 1}, {true, "Monthly", "monthly", 1}, {true, "-1", "fortnight", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nonPayer);
    ServerDataConfigHandler::IsStarterPackExpired.Set(c.expired);
    Global::currentOfferType = c.type;
    handler.SetOfferData(kOffers);
    ASSERT_EQ(handler.nonPayerData.size(), 1u);
    EXPECT_EQ(handler.nonPayerData[0].offerTitle, c.nonPayer);
    EXPECT_EQ(handler.payerData.size(), c.payerRows) << "a missing member leaves no rows";
  }
}

TEST_F(Sheets, TheShippedSheetsParse) {
  Global::currentPartyBusConfigVersionOnServer = "1";
  handler.ReadPartyConfigFromResources();
  handler.ReadOfferConfigFromResources();
  EXPECT_FALSE(handler.partyBusConfig.empty());
  ASSERT_FALSE(handler.nonPayerData.empty());
  EXPECT_GT(handler.nonPayerData[0].numberOfDaysOfferValid, 0);
  EXPECT_EQ(platform::LogErrorCount(), 0);
}

}  // namespace
}  // namespace kalvette
