/*
 * Works out from a given moment which edition of an event is running or comes next, and turns it
 * into the attribute texts for a switch. CalendarAttributes picks the event by the switch's name
 * and calls the matching edition function; none of them reads the clock or changes any state, so
 * the same moment gives the same answer. For the recurring events the end is exclusive: at that
 * instant the next edition is already named.
 */
#include "sandbox/event_calendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace sandbox {
namespace {

using platform::DateTime;
using platform::TimeSpan;

const DateTime kChefChallengeFirst = DateTime::Utc(2026, 1, 1);
constexpr int kChefChallengeEvery = 14;
constexpr int kChefChallengeOpen = 10;

const DateTime kStarCollectionFirst = DateTime::Utc(2026, 1, 1);
constexpr int kStarCollectionLastDay = 22;

constexpr std::array kSeasonMonths = {3, 6, 9, 12};
constexpr int kSeasonStartDay = 10;
constexpr int kSeasonDays = 21;

// Editions every `every` days from `first`, each open `open` days: the one
// open at `now`, or the next one.
EventEdition Periodic(DateTime first, int every, int open, DateTime now) {
  // With a first day of 1 January, every 14 and open 10, midnight on 12 January is 11 days in: the
  // index is 0, but 11 >= 10 moves it to 1, giving 15 to 25 January as version 2. A moment before
  // the first edition yields that first one.
  const double since = (now - first).TotalDays();
  int index = since < 0 ? 0 : static_cast<int>(std::floor(since / every));
  if (since >= 0 && since - index * every >= open) ++index;
  const DateTime start = first.AddDays(index * every);
  return {start, start.AddDays(open), index + 1};
}

// Compares calendar months and ignores the day: from 31 January to 1 February is 1.
int MonthsBetween(DateTime from, DateTime to) { return (to.Year() - from.Year()) * 12 + to.Month() - from.Month(); }

std::string Text(DateTime when) { return when.ToString(); }

// The dated offers keep fixed windows; their switches stay on two weeks past
// the end, so a player who comes back then hears that the offer is over.
struct DatedOffer {
  std::string_view attribute;
  DateTime start;
  double days;
};
constexpr int kDatedOfferAfterDays = 14;

std::optional<DatedOffer> DatedOfferOf(std::string_view attribute) {
  static const DatedOffer kOffers[] = {
      {"christmas_offer", DateTime::Utc(2017, 12, 12, 11), 20},
      {"summer_offer", DateTime::Utc(2018, 5, 18, 11), 10},
      {"thanksgiving_offer", DateTime::Utc(2017, 11, 22, 11), 4},
      {"cyber_monday_offer", DateTime::Utc(2017, 11, 22, 11), 6},
  };
  for (const DatedOffer& offer : kOffers) {
    if (offer.attribute == attribute) return offer;
  }
  return std::nullopt;
}

}  // namespace

EventEdition ChefChallengeEdition(DateTime now) {
  return Periodic(kChefChallengeFirst, kChefChallengeEvery, kChefChallengeOpen, now);
}

EventEdition CelebrityChefSeries() {
  const DateTime start = DateTime::Utc(2026, 1, 3);
  return {start, DateTime::Utc(2036, 1, 3), 1};
}

EventEdition StarCollectionEdition(DateTime now) {
  int index = std::max(0, MonthsBetween(kStarCollectionFirst, now));
  DateTime month = kStarCollectionFirst.AddMonths(index);
  // The month closes as its 22nd begins, since the 1st plus 21 days is midnight of the 22nd. From
  // then on the answer is next month's edition: 22 January 2026 gives 1 to 22 February, version 2.
  if (now >= month.AddDays(kStarCollectionLastDay - 1)) {
    month = month.AddMonths(1);
    ++index;
  }
  return {month, month.AddDays(kStarCollectionLastDay - 1), index + 1};
}

// Walks the editions in order of time and takes the first that has not ended, which is the running
// one or else the next. On 5 April 2026 March's is over, so June's is returned with number 0 * 4 +
// 1 + 1 = 2. The following year is needed at the very end of December: on 31 December 2026 the
// answer is March 2027, number 5.
EventEdition SeasonalEdition(DateTime now) {
  // From the year before (last December's edition may still run) on; editions count from 2026's first.
  for (int year = now.Year() - 1; year <= now.Year() + 1; ++year) {
    for (std::size_t quarter = 0; quarter < kSeasonMonths.size(); ++quarter) {
      const DateTime start = DateTime::Utc(year, kSeasonMonths[quarter], kSeasonStartDay);
      const DateTime end = start.AddDays(kSeasonDays);
      const int number = (year - 2026) * static_cast<int>(kSeasonMonths.size()) + static_cast<int>(quarter) + 1;
      if (now < end) return {start, end, number};
    }
  }
  return {};
}

std::vector<std::pair<std::string, std::string>> CalendarAttributes(std::string_view switchAttribute, DateTime now) {
  if (switchAttribute == "super_chef_master") {
    const EventEdition e = ChefChallengeEdition(now);
    return {{"event_start_date", Text(e.start)},
            {"event_end_date", Text(e.end)},
            {"event_version", std::to_string(e.version)}};
  }
  if (switchAttribute == "quillo_enabled") {
    const EventEdition e = CelebrityChefSeries();
    return {{"event_start_date", Text(e.start)}, {"event_end_date", Text(e.end)}};
  }
  if (switchAttribute == "star_collect_event") {
    const EventEdition e = StarCollectionEdition(now);
    const std::string version = std::to_string(e.version);
    return {{"event_file_version", version}, {"event_asset_version", version},
            {"event_version", version},      {"event_start_date", Text(e.start)},
            {"event_end_date", Text(e.end)}, {"event_duration_days", std::to_string(kStarCollectionRunDays)}};
  }
  if (std::optional<DatedOffer> offer = DatedOfferOf(switchAttribute)) {
    // Both ends count as on. The Christmas offer runs 20 days from 12 December 2017, so with the
    // 14 days after it the switch goes off past 15 January 2018.
    const bool on = offer->start <= now && now <= offer->start.AddDays(offer->days + kDatedOfferAfterDays);
    return {{std::string(switchAttribute), on ? "ON" : "OFF"}};
  }
  if (switchAttribute == "seasonal_event") {
    const EventEdition e = SeasonalEdition(now);
    return {{"eventStartDate", Text(e.start)}, {"seasonalFinalEndDate", Text(e.end)}};
  }
  return {};
}

}  // namespace sandbox
