#pragma once
// Where the star haul's configuration and files come from: the star haul's
// live-operations resource names the versions of its data file, its art bundle
// and its edition, the server's start and end dates and the run's length in
// days; the file storage serves each version's two files. A file that is not
// on the device (or that does not read) is fetched; the next trigger check
// takes the new state up.

#include <string>

#include "events/event_server_dates.h"

namespace kalvette::StarCollectSupplier {

namespace attributes {
inline constexpr std::string_view kFileVersion = "event_file_version";
inline constexpr std::string_view kAssetVersion = "event_asset_version";
inline constexpr std::string_view kDurationDays = "event_duration_days";
}  // namespace attributes

// The file storage's address ("http://host:port"); empty: nothing is fetched.
inline std::string storageHost;

// Takes the six values from the resource (an absent or unreadable one keeps what is stored),
// then fetches what is missing.
void TakeConfiguration(const ResourceReader& plain);
// Fetches each of the two files the device does not hold for the asked version; one request at a time each.
void FetchMissing();
// A fresh run of the game: no request pending.
void ResetRunStatics();

}  // namespace kalvette::StarCollectSupplier
