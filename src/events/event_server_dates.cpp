/*
 * Copies the attributes that arrive as non-empty text into their stored values, dates as plain
 * text and the version as a whole number, then hands the same reader to the star collection and
 * the seasonal events.
 */
#include "events/event_server_dates.h"

#include <charconv>

#include "analytics/swrve_constants.h"
#include "events/seasonal_event_manager.h"
#include "events/star_collect_supplier.h"
#include "state/stored_events.h"

namespace kalvette {

namespace {

void TakeText(const ResourceReader& plain, std::string_view id, std::string_view attribute, const Stored<Text>& into) {
  const std::string text = plain(id, attribute);
  if (!text.empty()) into.Set(text);
}

void TakeNumber(const ResourceReader& plain, std::string_view id, std::string_view attribute,
                const Stored<ScrambledA>& into) {
  const std::string text = plain(id, attribute);
  int value = 0;
  // The parse must use up the whole text: "12" is stored as 12, while "12a", " 12" or a number too
  // large for an int leaves the stored version standing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!text.empty() && error == std::errc() && end == text.data() + text.size()) into.Set(value);
}

}  // namespace

void TakeEventDates(const ResourceReader& plain) {
  namespace Id = SwrveConstants::AbTest::Id;
  using namespace event_attributes;
  TakeText(plain, Id::SuperChefMaster, kStartDate, Global::superChefEventStartDateFromServer);
  TakeText(plain, Id::SuperChefMaster, kEndDate, Global::superChefEventEndDateFromServer);
  TakeNumber(plain, Id::SuperChefMaster, kVersion, Global::superChefVersionFromServer);
  // No version is taken for this event, since its master counts versions from the start date.
  TakeText(plain, Id::QuilloEventMaster, kStartDate, Global::QuilloEventStartDateFromServer);
  TakeText(plain, Id::QuilloEventMaster, kEndDate, Global::QuilloEventEndDateFromServer);
  StarCollectSupplier::TakeConfiguration(plain);
  SeasonalEventManager::TakeDates(plain);
}

}  // namespace kalvette
