/*
 * Turns reply bodies into typed records in two steps: a shared helper checks that the body is an
 * object and fills the success, code and message members, then each parser copies its own members
 * out of the nested data. Only a body that is no object fails the parse; a reply reporting failure
 * still gives a record, so callers must look at its success flag.
 */
#include "channel/account_records.h"

#include <nlohmann/json.hpp>

#include "platform/outside_json.h"

namespace kalvette {
namespace {

using nlohmann::json;

// Members of the wrong kind read as empty, like missing ones.
void Read(const json& j, const char* name, std::string& out) {
  if (auto it = j.find(name); it != j.end() && it->is_string()) out = it->get<std::string>();
}
void Read(const json& j, const char* name, bool& out) {
  if (auto it = j.find(name); it != j.end() && it->is_boolean()) out = it->get<bool>();
}
void Read(const json& j, const char* name, std::int32_t& out) {
  auto it = j.find(name);
  // A fraction such as 5.0, or a number sent as text, leaves `out` as it was.
  if (it == j.end() || !it->is_number_integer()) return;
  std::int64_t value = it->get<std::int64_t>();
  // The value is read wide and checked before narrowing: 3000000000 leaves the default in place
  // rather than wrapping to a negative number.
  if (value >= INT32_MIN && value <= INT32_MAX) out = static_cast<std::int32_t>(value);
}

template <typename Record>
std::optional<json> Envelope(std::string_view body, Record& record) {
  json j = platform::ParseOutsideJson(body);
  if (!j.is_object()) return std::nullopt;
  Read(j, "success", record.success);
  Read(j, "code", record.code);
  Read(j, "msg", record.msg);
  auto data = j.find("data");
  // Data that is missing, null or a plain value becomes an empty object, so the reads that follow
  // find nothing and keep their defaults. An empty optional is kept for a body that is no object.
  if (data == j.end() || !data->is_object()) return json::object();
  return *data;
}

}  // namespace

std::optional<AcceptPayInquireData> ParsePayInquire(std::string_view body) {
  AcceptPayInquireData record;
  json j = platform::ParseOutsideJson(body);
  // Here data is text, which the envelope helper would hand back as an empty object. Its result
  // therefore serves only as the check, and the text is read from the whole body.
  if (!Envelope(body, record)) return std::nullopt;
  Read(j, "data", record.data);
  return record;
}

std::optional<AcceptPayInquireDataNew> ParsePayInquireNew(std::string_view body) {
  AcceptPayInquireDataNew record;
  std::optional<json> d = Envelope(body, record);
  if (!d) return std::nullopt;
  AcceptHWZhiFuChaXun& r = record.data;
  Read(*d, "number", r.number);
  Read(*d, "amount", r.amount);
  Read(*d, "productId", r.productId);
  Read(*d, "createTime", r.createTime);
  Read(*d, "orderId", r.orderId);
  Read(*d, "totalStatus", r.totalStatus);
  Read(*d, "updateTime", r.updateTime);
  Read(*d, "id", r.id);
  Read(*d, "sort", r.sort);
  Read(*d, "applicationId", r.applicationId);
  Read(*d, "token", r.token);
  Read(*d, "status", r.status);
  return record;
}

std::optional<AcceptPayChaXunData> ParsePayChaXun(std::string_view body) {
  AcceptPayChaXunData record;
  std::optional<json> d = Envelope(body, record);
  if (!d) return std::nullopt;
  PayChaXunData& r = record.data;
  Read(*d, "number", r.number);
  Read(*d, "createTime", r.createTime);
  Read(*d, "updateTime", r.updateTime);
  Read(*d, "zsAmount", r.zsAmount);
  Read(*d, "id", r.id);
  Read(*d, "sort", r.sort);
  Read(*d, "jbAmount", r.jbAmount);
  Read(*d, "status", r.status);
  return record;
}

}  // namespace kalvette
