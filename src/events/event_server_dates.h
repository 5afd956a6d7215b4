#pragma once
// The timed events' windows and versions as the live-operations service names
// them, each on its event's own resource, taken into the stored values the
// events read. An attribute the service leaves out keeps what is stored.

#include <functional>
#include <string>
#include <string_view>

namespace kalvette {

namespace event_attributes {
inline constexpr std::string_view kStartDate = "event_start_date";
inline constexpr std::string_view kEndDate = "event_end_date";
inline constexpr std::string_view kVersion = "event_version";
}  // namespace event_attributes

// `plain(resourceId, attribute)` gives the attribute's text, empty when absent.
using ResourceReader = std::function<std::string(std::string_view id, std::string_view attribute)>;
void TakeEventDates(const ResourceReader& plain);

}  // namespace kalvette
