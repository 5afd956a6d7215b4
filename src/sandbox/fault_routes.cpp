// The fault switch at work around every route, and the paths that set it
// from another process ("/sandbox/faults"), which are never faulted
// themselves.

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "sandbox/routes.h"
#include "sandbox/sandbox_log.h"

namespace sandbox {
namespace {

using HttpServer = httplib::Server;
using nlohmann::json;

constexpr std::string_view kControlPrefix = "/sandbox/";

std::optional<Fault> FaultFor(const httplib::Request& req, const ServerParts& parts) {
  if (req.path.starts_with(kControlPrefix)) return std::nullopt;
  return parts.faults.For(req.path);
}

int Port(const sockaddr_in& address) { return ntohs(address.sin_port); }

// The server library does not hand out its sockets, so the connection is
// found among the process's open sockets by its two ports and shut down;
// the client sees it close before any reply.
void DropConnection(int localPort, int remotePort) {
  std::unique_ptr<DIR, int (*)(DIR*)> fds(opendir("/proc/self/fd"), closedir);
  if (!fds) return;
  while (dirent* entry = readdir(fds.get())) {
    int fd = std::atoi(entry->d_name);
    sockaddr_in peer{}, local{};
    socklen_t size = sizeof peer;
    if (fd <= 2 || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
    size = sizeof local;
    if (peer.sin_family != AF_INET || getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) continue;
    if (Port(peer) == remotePort && Port(local) == localPort) shutdown(fd, SHUT_RDWR);
  }
}

HttpServer::HandlerResponse BeforeRoute(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  std::optional<Fault> fault = FaultFor(req, parts);
  if (!fault) return HttpServer::HandlerResponse::Unhandled;
  if (fault->delayMs > 0) parts.wait(fault->delayMs);
  // A fault answers before the request's body is read; the connection must
  // not carry that unread body into the client's next request.
  if (fault->drop || !fault->body.empty() || fault->status != 0) res.set_header("Connection", "close");
  if (fault->drop) {
    DropConnection(req.local_port, req.remote_port);
    res.status = 503;
    return HttpServer::HandlerResponse::Handled;
  }
  if (!fault->body.empty()) {
    res.status = 200;
    res.set_content(fault->body, fault->contentType);
    return HttpServer::HandlerResponse::Handled;
  }
  if (fault->status == 0) return HttpServer::HandlerResponse::Unhandled;
  if (req.path.starts_with("/api/")) {
    SendEnvelope(res, fault->status, "fault switched on for this path");
  } else {
    res.status = fault->status;
    res.set_content("fault switched on for this path\n", "text/plain");
  }
  return HttpServer::HandlerResponse::Handled;
}

// Replaces the body by one that stops after the first bytes and fails, so the
// connection closes short of the announced length.
void AfterRoute(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  std::optional<Fault> fault = FaultFor(req, parts);
  if (!fault || !fault->truncateBytes || res.body.size() <= *fault->truncateBytes) return;
  auto body = std::make_shared<std::string>(std::move(res.body));
  std::size_t keep = *fault->truncateBytes;
  std::string type = res.get_header_value("Content-Type");
  res.body.clear();
  res.headers.erase("Content-Type");
  res.set_content_provider(body->size(), type, [body, keep](std::size_t offset, std::size_t, httplib::DataSink& sink) {
    if (offset == 0 && keep > 0) sink.write(body->data(), keep);
    return false;
  });
}

Fault ReadFault(const json& j) {
  Fault fault;
  fault.delayMs = j.value("delayMs", 0);
  fault.status = j.value("status", 0);
  if (j.contains("truncateBytes")) fault.truncateBytes = j.at("truncateBytes").get<std::size_t>();
  fault.drop = j.value("drop", false);
  fault.body = j.value("body", std::string());
  fault.contentType = j.value("contentType", fault.contentType);
  if (fault.status != 0 && (fault.status < 200 || fault.status > 599))
    throw std::out_of_range("status must be 200 to 599");
  return fault;
}

// Body: {"path": "/api/account/get", "delayMs": 500, "status": 0, "truncateBytes": 10, "drop": false,
// "body": "<html>...", "contentType": "text/html"}.
void SetFault(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  try {
    json j = json::parse(req.body);
    parts.faults.Set(j.at("path").get<std::string>(), ReadFault(j));
    SendEnvelope(res, 200, "fault set");
  } catch (const std::exception& e) {
    SendEnvelope(res, 400, std::string("a fault needs \"path\" and its settings: ") + e.what());
  }
}

// Body: {"path": "..."} clears one path; an empty body clears them all.
void ClearFaults(const httplib::Request& req, httplib::Response& res, ServerParts& parts) {
  json j = json::parse(req.body, nullptr, false);
  if (req.body.empty()) {
    parts.faults.ClearAll();
  } else if (j.is_object() && j.contains("path") && j["path"].is_string()) {
    parts.faults.Clear(j["path"].get<std::string>());
  } else {
    return SendEnvelope(res, 400, "the body must be empty or {\"path\": ...}");
  }
  SendEnvelope(res, 200, "faults cleared");
}

}  // namespace

void InstallFaults(httplib::Server& http, ServerParts& parts) {
  http.set_pre_routing_handler(
      [&parts](const httplib::Request& req, httplib::Response& res) { return BeforeRoute(req, res, parts); });
  http.set_post_routing_handler(
      [&parts](const httplib::Request& req, httplib::Response& res) { AfterRoute(req, res, parts); });
}

void AddFaultRoutes(httplib::Server& http, ServerParts& parts) {
  http.Post("/sandbox/faults",
            [&parts](const httplib::Request& req, httplib::Response& res) { SetFault(req, res, parts); });
  http.Post("/sandbox/faults/clear",
            [&parts](const httplib::Request& req, httplib::Response& res) { ClearFaults(req, res, parts); });
}

}  // namespace sandbox
