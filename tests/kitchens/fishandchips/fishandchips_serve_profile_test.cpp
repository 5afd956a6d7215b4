// Serving in the fish-and-chips street raises its own counters only, opens
// the five-second cod run for cod plates alone, and tips alike for every
// customer served in time.

#include <gtest/gtest.h>

#include "kitchen/play_reporter.h"
#include "kitchen/product_ids.h"
#include "kitchen/street.h"
#include "kitchens/fishandchips/fishandchips_serve_profile.h"
#include "kitchens/street_play_fixture.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

// Runs the serving callbacks of street 11 directly, with no level played, and reads the global
// counters they change. Serve finds the item's profile through Kind, then calls counted and
// completed on one shared report, marking it as customer done in between. The counters are global,
// so the first test zeroes them before each item. The second test serves nothing: it reads the
// serve window's data and calls its check by hand.
class FishAndChipsServing : public StreetPlayTest {
 protected:
  const ServeProfile& Profile() { return Street::At(11).Serves(); }
  // Dishes are matched by the plate, not listed by id.
  const ServeKindProfile* Kind(int productId) {
    // Cod plates come under many ids, so they are looked up by the dish kind; other items are
    // looked up by their own id.
    return IsCodPlate(productId) ? Profile().Of(ProductKind::dish) : Profile().For(productId);
  }
  // Serves one item that completes its customer, as the reporter calls the kind.
  void Serve(int productId) {
    const ServeKindProfile* kind = Kind(productId);
    ASSERT_TRUE(kind) << productId;
    ServeReport report{.kind = kind, .productId = productId};
    // Either callback may be empty. The counted one must run before the report is marked, since
    // both see the same object.
    if (kind->counted) kind->counted(report);
    report.what = ServeReport::What::kCustomerDone;
    if (kind->completed) kind->completed(report);
  }
};

struct CountCase {
  int productId;
  int cod, crumpet, tart, drinks;
};

TEST_F(FishAndChipsServing, EachItemRaisesTheStreetsOwnCounterAndNoOtherStreets) {
  // Compares addresses, so an equal copy of the profile would not pass.
  ASSERT_EQ(&Profile(), &FishAndChipsServeProfile()) << "the street answers with its own serving";
  const CountCase cases[] = {
      {ProductIds::Cod, 1, 0, 0, 0},        {ProductIds::CodKpHcpMdMbns, 1, 0, 0, 0}, {ProductIds::Crumpet, 0, 1, 0, 0},
      {ProductIds::CherryTrat, 0, 0, 1, 0}, {ProductIds::Cider, 0, 0, 0, 1},
  };
  for (const CountCase& c : cases) {
    // With everything at zero before each item, an expected 1 means this single serve raised the
    // counter exactly once.
    Global::NoOfCodServed.Set(0);
    Global::NoOfCrumpetServed.Set(0);
    Global::NoOfCherryTartServed.Set(0);
    Global::totalNoOfDrinksServed.Set(0);
    // These belong to other streets and are cleared so that a stray write shows up below.
    Global::NoOfCustomersServedInTexMex.Set(0);
    Global::NoOfCustomersServedInAsiaStreat.Set(0);
    Global::noOfSmoothiesServedIn7Seconds = 0;
    Global::isCollectTipFromEveryCustomerInMexican = false;
    Serve(c.productId);
    SCOPED_TRACE(c.productId);
    EXPECT_EQ(Global::NoOfCodServed.Get(), c.cod);
    EXPECT_EQ(Global::NoOfCrumpetServed.Get(), c.crumpet);
    EXPECT_EQ(Global::NoOfCherryTartServed.Get(), c.tart);
    EXPECT_EQ(Global::totalNoOfDrinksServed.Get(), c.drinks);
    EXPECT_EQ(Global::NoOfCustomersServedInTexMex.Get(), 0);
    EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat.Get(), 0);
    EXPECT_EQ(Global::noOfSmoothiesServedIn7Seconds, 0);
    EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInMexican);
  }
  // The tip is a flat 4, and the empty tipFor means no product has a rule of its own.
  EXPECT_EQ(Profile().tip, 4);
  EXPECT_FALSE(Profile().tipFor) << "a crumpet customer tips as a cod or cider customer does";
}

TEST_F(FishAndChipsServing, OnlyCodPlatesOpenTheFiveSecondRunAndItsCheckStartsItOver) {
  for (int id : {ProductIds::Crumpet, ProductIds::Cider, ProductIds::CherryTrat}) {
    ASSERT_TRUE(Kind(id)) << id;
    EXPECT_TRUE(Kind(id)->windows.empty()) << id;
  }
  const ServeKindProfile* cod = Kind(ProductIds::CodHcpMd);
  ASSERT_TRUE(cod);
  // Must be fatal, because the next line indexes the first window.
  ASSERT_EQ(cod->windows.size(), 1u);
  const ServeWindow& run = cod->windows[0];
  // The window holds the counter's address, so this proves that it points at this very counter.
  EXPECT_EQ(run.counter, &FishAndChipsCounters::currentServeCodIn5Seconds);
  EXPECT_EQ(run.seconds, 5);
  EXPECT_TRUE(run.takes(ProductIds::Cod));
  EXPECT_TRUE(run.takes(ProductIds::CodKpHcpMdMbns));
  EXPECT_FALSE(run.takes(ProductIds::Crumpet));

  // The check clears the counter whatever it holds: 2, 3 and 5 all end at 0.
  for (int served : {2, 3, 5}) {
    FishAndChipsCounters::currentServeCodIn5Seconds = served;
    run.check();
    EXPECT_EQ(FishAndChipsCounters::currentServeCodIn5Seconds, 0) << served << " served: the run starts over";
  }
}

}  // namespace
}  // namespace kalvette::testing
