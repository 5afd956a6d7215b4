#pragma once
// The star haul as the stand-in serves it: the calendar's edition of a moment,
// its values and its two files, taken as the game takes them.

#include <gtest/gtest.h>

#include <string>

#include "analytics/swrve_manager.h"
#include "events/star_collect_event_system.h"
#include "events/star_collect_supplier.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "sandbox/event_calendar.h"
#include "sandbox/star_collect_files.h"

namespace kalvette::testing {

// The stand-in's resource for the star haul at `now`, read as the game reads resources.
inline ResourceReader HaulCalendar(platform::DateTime now) {
  auto attributes = sandbox::CalendarAttributes("star_collect_event", now);
  return [attributes](std::string_view, std::string_view name) {
    for (const auto& [key, value] : attributes)
      if (key == name) return value;
    return std::string();
  };
}

inline std::string HaulBundle() {
  auto built = platform::Resources::Find("bundles/star_haul.kvb");
  EXPECT_TRUE(built);
  std::optional<platform::Bytes> bytes = built ? platform::ReadFile(*built) : std::nullopt;
  return bytes ? platform::ToText(*bytes) : std::string();
}

inline void ResetHaul() {
  StarCollectEventSystem::ResetRunStatics();
  StarCollectSupplier::ResetRunStatics();
}

// What the stand-in hands the game for the edition running at `now`: its six values and its two files.
inline void ServeEdition(platform::DateTime now) {
  StarCollectSupplier::TakeConfiguration(HaulCalendar(now));
  if (!StarCollectEventSystem::eventFileDownloaded) {
    ASSERT_TRUE(StarCollectEventSystem::WriteFilesToLocal(sandbox::StarCollectDocument()));
  }
  if (!StarCollectEventSystem::eventAssetDownloaded) {
    ASSERT_TRUE(StarCollectEventSystem::WriteAssetBundleToLocal(HaulBundle()));
  }
}

inline void SwitchHaulOn() {
  SwrveManager* live = SwrveManager::GetInstance();
  live->_isStarCollectEventOn = true;
  live->starCollectEventNumbers = StarCollectEventNumbers::variant_a;
}

}  // namespace kalvette::testing
