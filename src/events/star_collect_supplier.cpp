/*
 * Turns the live-operations resource into the star haul's settings and downloads the data file and
 * the art bundle when the device lacks them. TakeConfiguration hands six values to
 * StarCollectEventSystem, lets StartProcess look at what is stored, then calls FetchMissing, which
 * reads the resulting flags. A reply goes to the controller's writer for that file, and a kept
 * file prompts the live controller to check its trigger again. The two request flags hold back a
 * second request while one is out.
 */
#include "events/star_collect_supplier.h"

#include <charconv>
#include <optional>

#include "analytics/swrve_constants.h"
#include "events/star_collect_event_system.h"
#include "events/star_collect_stored.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/services.h"
#include "shell/menu_system.h"
#include "state/stored_events.h"

namespace kalvette::StarCollectSupplier {

namespace {

bool fileRequested = false;
bool bundleRequested = false;

// The text must be a number to its last character: "7" gives 7, while "7a", " 7", an empty text
// and a number too large for an int give nothing.
std::optional<int> Whole(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Address(int version, std::string_view name) {
  return storageHost + "/Kalvette/Game+Config+Sheets/StartCollect/V" + std::to_string(version) + "/" +
         std::string(name);
}

void CheckAgain() {
  if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance()) stars->CheckTriggerCondition();
}

// One file of the asked version, kept by its writer when it reads; one request at a time.
void Fetch(bool& requested, const Stored<Int>& asked, std::string_view name, std::string_view what,
           bool (*keep)(std::string_view)) {
  if (requested) return;
  requested = true;
  // Kept with the request, so that the reply can be checked against the version asked for by then.
  const int version = asked.Get();
  auto request = platform::HttpRequest::Get(Address(version, name));
  request.maxRedirects = 0;
  platform::Services::Http().Send(std::move(request), [&requested, &asked, version, what = std::string(what),
                                                       keep](const platform::HttpReply& reply) {
    // Cleared before the outcome is looked at, so a failed, outdated or unreadable download can be
    // asked for again by a later FetchMissing.
    requested = false;
    if (!reply.ok) {
      platform::LogWarning("Star haul: the {} did not download ({})", what, reply.error);
      return;
    }
    if (version != asked.Get()) return;  // a newer one is asked for meanwhile
    if (keep(reply.body)) CheckAgain();
  });
}

}  // namespace

void ResetRunStatics() {
  fileRequested = false;
  bundleRequested = false;
}

void TakeConfiguration(const ResourceReader& plain) {
  namespace Id = SwrveConstants::AbTest::Id;
  using namespace event_attributes;
  const std::string_view id = Id::StarCollectEventMaster;
  auto number = [&](std::string_view attribute, int stored) { return Whole(plain(id, attribute)).value_or(stored); };
  auto text = [&](std::string_view attribute, const std::string& stored) {
    std::string given = plain(id, attribute);
    return given.empty() ? stored : given;
  };
  StarCollectEventSystem::SetConfiguration(
      number(attributes::kFileVersion, Global::starCollectEventFileVersion.Get()),
      number(attributes::kAssetVersion, Global::starCollectEventAssetVersion.Get()),
      number(kVersion, Global::starCollectEventVersion.Get()),
      text(kStartDate, Global::starCollectEventStartDateFromServer.Get()),
      text(kEndDate, Global::starCollectEventEndDateFromServer.Get()),
      number(attributes::kDurationDays, Global::starCollectEventDurationDay.Get()));
  // Must come between the two calls: FetchMissing goes by the downloaded flags, which have to
  // match the versions just set.
  StarCollectEventSystem::StartProcess();
  FetchMissing();
}

void FetchMissing() {
  if (storageHost.empty() || !MenuSystem::CheckInternetConnection()) return;
  if (!StarCollectEventSystem::eventFileDownloaded) {
    Fetch(fileRequested, Global::starCollectEventFileVersion, "EventData.txt", "data file",
          &StarCollectEventSystem::WriteFilesToLocal);
  }
  if (!StarCollectEventSystem::eventAssetDownloaded) {
    Fetch(bundleRequested, Global::starCollectEventAssetVersion, "starcollectbundle", "art bundle",
          &StarCollectEventSystem::WriteAssetBundleToLocal);
  }
}

}  // namespace kalvette::StarCollectSupplier
