// The timed events' windows and versions taken from their resources.

#include <map>

#include "analytics/swrve_constants.h"
#include "events/event_server_dates.h"
#include "state/state_fixture.h"
#include "state/stored_events.h"

namespace kalvette::testing {
namespace {

namespace Id = SwrveConstants::AbTest::Id;

// Feeds event dates and versions through a reader backed by a map, then checks which stored values
// changed. The stored state carries over from the first reading to the second, which is how a
// rejected version can be seen to leave the earlier one in place.
class EventServerDatesTest : public StateTest {};

TEST_F(EventServerDatesTest, EachEventTakesItsOwnResourcesDatesAndAnAbsentOneKeepsWhatIsStored) {
  std::map<std::pair<std::string, std::string>, std::string> served = {
      {{std::string(Id::SuperChefMaster), "event_start_date"}, "2026-01-15 00:00:00"},
      {{std::string(Id::SuperChefMaster), "event_end_date"}, "2026-01-25 00:00:00"},
      {{std::string(Id::SuperChefMaster), "event_version"}, "2"},
      {{std::string(Id::QuilloEventMaster), "event_start_date"}, "2026-01-03 00:00:00"},
  };
  Global::QuilloEventEndDateFromServer.Set("2036-01-03 00:00:00");
  // An attribute missing from the map reads as empty text, which must not overwrite the end date
  // stored above. The map is captured by reference, so the later change to it reaches this same
  // reader.
  auto read = [&served](std::string_view id, std::string_view attribute) {
    auto it = served.find({std::string(id), std::string(attribute)});
    return it == served.end() ? std::string() : it->second;
  };
  TakeEventDates(read);
  EXPECT_EQ(Global::superChefEventStartDateFromServer.Get(), "2026-01-15 00:00:00");
  EXPECT_EQ(Global::superChefEventEndDateFromServer.Get(), "2026-01-25 00:00:00");
  EXPECT_EQ(Global::superChefVersionFromServer.Get(), 2);
  EXPECT_EQ(Global::QuilloEventStartDateFromServer.Get(), "2026-01-03 00:00:00");
  EXPECT_EQ(Global::QuilloEventEndDateFromServer.Get(), "2036-01-03 00:00:00") << "not served: kept";

  // The text starts with a digit on purpose: a parser that stopped at the first bad character
  // would store 3 instead of keeping 2.
  served[{std::string(Id::SuperChefMaster), "event_version"}] = "3x";
  TakeEventDates(read);
  EXPECT_EQ(Global::superChefVersionFromServer.Get(), 2) << "a version that is not a number is not taken";
}

}  // namespace
}  // namespace kalvette::testing
