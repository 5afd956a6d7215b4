// The live-operations service: the resources assigned to every player
// (remote switches and A/B variants), and the records the game reports
// (events, user properties, currency records), kept in the analytics log.

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "sandbox/challenge_calendar.h"
#include "sandbox/event_calendar.h"
#include "sandbox/routes.h"
#include "sandbox/sandbox_log.h"
#include "sandbox/signature.h"
#include "sandbox/switch_defaults.h"

namespace sandbox {
namespace {

using nlohmann::json;

// The device's local time the game sends along, so the calendar follows the device's day; without
// it, the server's clock (the game's, when the game runs at a fixed date).
platform::DateTime LocalNow(const httplib::Request& req, const ServerParts& parts) {
  const std::string sent = req.get_param_value("localNow");
  if (!sent.empty()) {
    try {
      return platform::DateTime::FromUnixMilliseconds(std::stoll(sent));
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
      // Not a number: the sandbox's own clock below.
    }
  }
  if (parts.settings.clockMs) return platform::DateTime::FromUnixMilliseconds(parts.settings.clockMs());
  return platform::SystemClock().LocalNow();
}

void Resources(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  json assigned = json::parse(parts.switches.AssignedResources(), nullptr, false);
  if (!assigned.is_object()) assigned = json::object();
  // The cook-off's trigger time and the timed events' dates and versions ride on their own resources.
  const platform::DateTime now = LocalNow(req, parts);
  for (const SwitchDefault& entry : SwitchDefaults()) {
    json& resource = assigned[std::string(entry.id)];
    if (entry.attribute == kCookOffSwitch) resource[std::string(kCookOffTriggerAttribute)] = CurrentCookOffText(now);
    for (auto& [name, value] : CalendarAttributes(entry.attribute, now)) resource[name] = value;
  }
  res.set_content(assigned.dump(), "application/json");
}

// The body is one JSON object or an array of them; each becomes one line.
void Records(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  json body = json::parse(req.body, nullptr, false);
  if (body.is_object()) body = json::array({std::move(body)});
  bool shaped = body.is_array() && std::all_of(body.begin(), body.end(), [](const json& r) { return r.is_object(); });
  if (!shaped) return SendEnvelope(res, 400, "the body must be a JSON object or an array of objects");

  std::vector<std::string> lines;
  for (json& record : body) lines.push_back(json{{"at", NowMs()}, {"record", std::move(record)}}.dump());
  for (const std::string& line : lines) {
    if (line.size() + 1 > parts.settings.analyticsLogBytes) {
      return SendEnvelope(res, 413, "a record is larger than the analytics log");
    }
  }
  for (const std::string& line : lines) {
    if (platform::Status written = parts.analytics.Append(line); !written) {
      SandboxError("analytics log: {}", written.Error());
      return SendEnvelope(res, 500, "the analytics log failed");
    }
  }
  SendEnvelope(res, 200, "recorded");
}

}  // namespace

void AddLiveOpsRoutes(httplib::Server& http, ServerParts& parts) {
  http.Get("/liveops/resources",
           [&parts](const httplib::Request& req, httplib::Response& res) { Resources(req, res, parts); });
  http.Get("/liveops/messages", [&parts](const httplib::Request&, httplib::Response& res) {
    res.set_content(parts.switches.InAppMessages(), "application/json");
  });
  http.Post("/liveops/events",
            [&parts](const httplib::Request& req, httplib::Response& res) { Records(req, res, parts); });
}

}  // namespace sandbox
