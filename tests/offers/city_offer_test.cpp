// The street offer: which street it sells, its two-day window across runs,
// its countdown texts, and that a street once offered (ended or bought) is
// never offered again. The offer pitches' first-Thursday trigger is here too.

#include "bonus_fixture.h"
#include "level/player_experience.h"
#include "offers/pitch_system.h"
#include "offers/resturant_unlock_offer_script.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/stored_offers.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using Offer = ResturantUnlockOfferScript;

// Units are not padded, and a time under a minute shows seconds alone. For example, 86400 + 5 *
// 3600 seconds gives "1d:5h", and the minutes and seconds are left out.
TEST(StreetOfferTimer, TheCountdownShowsItsTwoLargestUnits) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {
      {86400 + 5 * 3600, "1d:5h"}, {23 * 3600 + 10 * 60, "23h:10m"}, {59 * 60 + 30, "59m:30s"}, {50, "50s"}, {0, "0s"}};
  for (const Case& c : cases) EXPECT_EQ(Offer::TimerText(platform::TimeSpan::FromSeconds(c.seconds)), c.text);
}

TEST(OfferPitchTrigger, TheFirstThursdayOfTheMonthAt2PM) {
  // The trigger belongs to the month of the given date, even when it has passed: 7 January 2026
  // still gives 1 January, itself a Thursday.
  EXPECT_EQ(PitchSystem::FirstThursdayTrigger(platform::DateTime::Utc(2026, 3, 2)), "3/5/2026 2:0:0 PM");
  EXPECT_EQ(PitchSystem::FirstThursdayTrigger(platform::DateTime::Utc(2026, 1, 7)), "1/1/2026 2:0:0 PM");
  // The trigger is kept as text, so it must survive ConvertDate, with 2 PM read back as 14:00.
  EXPECT_EQ(Global::ConvertDate(PitchSystem::FirstThursdayTrigger(platform::DateTime::Utc(2026, 3, 2))),
            platform::DateTime::Utc(2026, 3, 5, 14));
}

// The offer keeps its prices, the popup flag and the shown marks in statics, which a new Offer
// doesn't reset, so SetUp puts them in a known state before each test.
class StreetOffer : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    Offer::iapPriceForNonPayer.clear();
    Offer::iapPriceForPayer.clear();
    Offer::popUpAutoOpenDone = false;
    Offer::isResturantOfferShownForCity = {};
    Global::IsResturantOfferEnabledFromSwrve.Set(true);
    PlayerExperience::SetPL(12);
    Global::citiesUnlocked = {};
    // Street 3 stays locked, which makes it the one for sale at level 12.
    for (int city : {0, 1, 6, 2, 14}) Global::citiesUnlocked[city] = true;
    Global::starsAchievedPerLevel = {};
    Global::starsAchievedPerLevel[560] = 2;  // the latest street has a starred level
    Global::LatestUnlockedCityID.Set(14);
    At(platform::DateTime::Utc(2018, 5, 18, 10));
  }
  void TearDown() override {
    Global::citiesUnlocked = {};
    Global::starsAchievedPerLevel = {};
    Offer::iapPriceForNonPayer.clear();
    BonusTest::TearDown();
  }
  // Icon and popup start hidden, so a test that finds them active knows the offer showed them. The
  // references are set before any frame runs.
  Offer& Make() {
    platform::Node& canvas = platform::CreateNode("Canvas_ResturantOffer");
    icon = &platform::CreateNode("Icon", &canvas);
    popup = &platform::CreateNode("Popup", &canvas);
    icon->SetActive(false);
    popup->SetActive(false);
    Offer& offer = canvas.AddComponent<Offer>();
    offer.resturantOfferIcon = platform::Ref<platform::Node>(icon);
    offer.resturantOfferPopUp = platform::Ref<platform::Node>(popup);
    offer.timerText[0] =
        platform::Ref<platform::UiLabel>(&platform::CreateNode("Timer", icon).AddComponent<platform::UiLabel>());
    return offer;
  }
  platform::Node* icon = nullptr;
  platform::Node* popup = nullptr;
};

TEST_F(StreetOffer, TheNextStreetAboveThePlayersLevelIsChosen) {
  Offer& offer = Make();
  EXPECT_EQ(offer.UpcomingCityToBeUnlocked(), 3);
  // Opening street 3 moves the choice on to 4 without rebuilding the offer.
  Global::citiesUnlocked[3] = true;
  EXPECT_EQ(offer.UpcomingCityToBeUnlocked(), 4);
  PlayerExperience::SetPL(2000);
  EXPECT_EQ(offer.UpcomingCityToBeUnlocked(), -1) << "a level that opens every street gets no offer";
}

TEST_F(StreetOffer, ItWaitsForAPriceThenRunsTwoDaysAcrossRunsAndEndsForGood) {
  Offer& first = Make();
  Frames(5);
  EXPECT_FALSE(icon->ActiveSelf()) << "no price known, nothing shows";
  // The price arrives while the offer is already live, and the icon must follow without a new run.
  Offer::iapPriceForNonPayer = "$2.99";
  EXPECT_TRUE(FramesUntil([&] { return icon->ActiveSelf(); }, 30));
  EXPECT_TRUE(popup->ActiveSelf()) << "the popup opens by itself once";
  EXPECT_EQ(first.CityIDForSale, 3);
  // Two days from the clock set in SetUp, 18 May 10:00.
  EXPECT_EQ(Offer::EndDate(), platform::DateTime::Utc(2018, 5, 20, 10));
  EXPECT_TRUE(FramesUntil([&] { return first.timerText[0]->text == "2d:0h"; }, 120));

  // The next day the window goes on with the same end.
  At(platform::DateTime::Utc(2018, 5, 19, 10));
  NewRun();
  // This static is cleared by hand, as a fresh start of the game would have it.
  Offer::popUpAutoOpenDone = false;
  Offer& again = Make();
  EXPECT_TRUE(FramesUntil([&] { return icon->ActiveSelf(); }, 30));
  // A window started anew on 19 May would end on 21 May; the unchanged date shows that the stored
  // start is used.
  EXPECT_EQ(Offer::EndDate(), platform::DateTime::Utc(2018, 5, 20, 10));
  // Exactly one day left reads as 24 hours, not "1d:0h".
  EXPECT_TRUE(FramesUntil([&] { return again.timerText[0]->text == "24h:0m"; }, 120));

  // One second past the end is enough to close the offer, mark street 3 as shown and unset the
  // start date.
  At(platform::DateTime::Utc(2018, 5, 20, 10, 0, 1));
  EXPECT_TRUE(FramesUntil([&] { return !icon->ActiveSelf(); }, 180)) << "the window is over";
  EXPECT_TRUE(Offer::isResturantOfferShownForCity[3]);
  EXPECT_TRUE(Offer::StartDate().IsUnset());

  // Street 3 is still the next to open, and is never offered again.
  NewRun();
  Offer::popUpAutoOpenDone = false;
  Offer& later = Make();
  Frames(5);
  EXPECT_FALSE(icon->ActiveSelf()) << "an offered street stays offered";
  // The choice of street ignores the shown mark, so 3 is still picked; the mark only keeps the
  // icon hidden.
  EXPECT_EQ(later.CityIDForSale, 3);
}

TEST_F(StreetOffer, ABoughtStreetOpensAndIsNeverOfferedAgain) {
  Offer::iapPriceForNonPayer = "$2.99";
  Offer& offer = Make();
  ASSERT_TRUE(FramesUntil([&] { return icon->ActiveSelf(); }, 30));
  // No frame runs between this call and the checks, so the purchase must unlock the street, hide
  // both nodes and set the mark at once.
  offer.PurchaseSuccesfullUnlockCity();
  EXPECT_TRUE(Global::citiesUnlocked[3]);
  // The latest street becomes the one just bought, even though 14 was open before.
  EXPECT_EQ(Global::LatestUnlockedCityID.Get(), 3);
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_TRUE(Offer::isResturantOfferShownForCity[3]);
  NewRun();
  // Reads the marks back from storage, without building an offer.
  Offer::LoadCityOfferShown();
  EXPECT_TRUE(Offer::isResturantOfferShownForCity[3]) << "the mark is stored";
}

TEST_F(StreetOffer, WithTheSwitchOffOrAnUnplayedLatestStreetNothingIsOffered) {
  // With a price set, a missing price can't be what keeps the icon hidden.
  Offer::iapPriceForNonPayer = "$2.99";
  Global::IsResturantOfferEnabledFromSwrve.Set(false);
  Make();
  Frames(10);
  EXPECT_FALSE(icon->ActiveSelf());
  NewRun();
  // The switch goes back on, so in this half only the missing stars can hold the offer back.
  Global::IsResturantOfferEnabledFromSwrve.Set(true);
  Global::starsAchievedPerLevel[560] = 0;
  Make();
  Frames(10);
  EXPECT_FALSE(icon->ActiveSelf()) << "the latest street must have a starred level first";
}

}  // namespace
}  // namespace kalvette::testing
