/*
 * Builds the JSON envelope for replies and gives error replies without a body one, as an envelope
 * under "/api/" and as plain text elsewhere.
 */
#include <nlohmann/json.hpp>

#include <map>

#include "sandbox/routes.h"

namespace sandbox {
namespace {

// A status not in the table, such as 418, reads "Error".
std::string_view StatusText(int status) {
  static const std::map<int, std::string_view> kTexts = {
      {400, "Bad Request"},        {401, "Unauthorized"},      {403, "Forbidden"},    {404, "Not Found"},
      {405, "Method Not Allowed"}, {413, "Payload Too Large"}, {500, "Server Error"}, {503, "Service Unavailable"},
  };
  auto it = kTexts.find(status);
  return it == kTexts.end() ? std::string_view("Error") : it->second;
}

}  // namespace

void SendEnvelope(httplib::Response& res, int status, std::string_view msg, const std::string& dataJson) {
  bool success = status < 300;
  nlohmann::ordered_json reply;
  reply["success"] = success;
  reply["code"] = success ? std::string("000") : std::to_string(status);
  reply["msg"] = msg;
  // Parsed so that the data nests as JSON instead of a quoted string; text that is not valid JSON
  // makes parse throw.
  reply["data"] = nlohmann::ordered_json::parse(dataJson);
  res.status = status;
  res.set_content(reply.dump(), "application/json;charset=UTF-8");
}

void InstallErrorPages(httplib::Server& http) {
  http.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request& req, httplib::Response& res) {
    // A handler that already wrote its own error body, for example through SendEnvelope, keeps it.
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    std::string reason(StatusText(res.status));
    // A 404 for "/api/x" becomes an envelope with code "404" and msg "Not Found"; for "/x" it is
    // the line "404 Not Found".
    if (req.path.starts_with("/api/")) {
      SendEnvelope(res, res.status, reason);
    } else {
      res.set_content(std::to_string(res.status) + " " + reason + "\n", "text/plain");
    }
    return httplib::Server::HandlerResponse::Handled;
  }));
}

}  // namespace sandbox
