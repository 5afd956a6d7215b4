#pragma once
// The server's routes, one group per service, and what they share.

#include <httplib.h>

#include <functional>
#include <string>
#include <string_view>

#include "sandbox/account_store.h"
#include "sandbox/analytics_log.h"
#include "sandbox/faults.h"
#include "sandbox/order_book.h"
#include "sandbox/server.h"
#include "sandbox/storage_gate.h"
#include "sandbox/switch_file.h"

namespace sandbox {

struct ServerParts {
  const ServerSettings& settings;
  AccountStore& accounts;
  SwitchFile& switches;
  AnalyticsLog& analytics;
  FaultSwitch& faults;
  OrderBook& orders;
  StorageGate& storage;              // Readers of the file storage wait on it.
  std::function<void(int ms)> wait;  // Sleeps, but ends early when the server stops.
};

void AddAccountRoutes(httplib::Server& http, ServerParts& parts);
void AddFileRoutes(httplib::Server& http, ServerParts& parts);
void AddLiveOpsRoutes(httplib::Server& http, ServerParts& parts);
void AddPageRoutes(httplib::Server& http);
void AddFaultRoutes(httplib::Server& http, ServerParts& parts);
void AddOrderRoutes(httplib::Server& http, ServerParts& parts);
class WelfareBook;
void AddWelfareRoutes(httplib::Server& http, ServerParts& parts, WelfareBook& book);
// Applies the fault switch around every route.
void InstallFaults(httplib::Server& http, ServerParts& parts);
// Fills the body of error replies that have none.
void InstallErrorPages(httplib::Server& http);

// The account server's reply envelope: "success", "code" ("000" or the
// status), "msg" and "data" (JSON text).
void SendEnvelope(httplib::Response& res, int status, std::string_view msg, const std::string& dataJson = "null");

}  // namespace sandbox
