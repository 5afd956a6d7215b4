#pragma once
// The sandbox server: the account server, the file storage, the live-operations
// service, the connectivity page and the policy pages, over real HTTP on a
// loopback port. Nothing it does reaches beyond the machine.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/result.h"
#include "sandbox/faults.h"
#include "sandbox/shared_secret.h"

namespace sandbox {

class OrderBook;
class StorageGate;

class WelfareBook;
class SwitchFile;
// Where the welfare panels' pictures are kept below the file storage.
std::filesystem::path WelfarePictureFolder(const std::filesystem::path& filesDir);

struct ServerSettings {
  std::filesystem::path dataDir;                    // Accounts, switches and the analytics log; created when missing.
  std::filesystem::path filesDir;                   // The file storage; empty: dataDir / "files".
  std::uint16_t port = 0;                           // 0: any free port.
  std::string sharedSecret{kDefaultSharedSecret};   // Signs account requests.
  std::size_t maxBodyBytes = 4u << 20;              // Larger bodies are refused with 413.
  std::int64_t signatureWindowMs = 10 * 60 * 1000;  // How far a request's time may be from the server's.
  std::size_t analyticsLogBytes = 5u << 20;         // Size of the analytics log before it rotates.
  // Whether "/sandbox/faults" answers, so that another process can switch
  // faults on. It has no login, so it is off unless a test asks for it; the
  // game's own copy of the server never has it.
  bool faultRoutes = false;
  // The server's clock in Unix milliseconds, for the signature window and the calendars; empty:
  // the machine's. The game's own copy follows the game's clock.
  std::function<std::int64_t()> clockMs;
};

class Server {
 public:
  // Opens the data and listens on 127.0.0.1; fails with the reason.
  static platform::Result<std::unique_ptr<Server>> Start(ServerSettings settings);
  ~Server();  // Stops.
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // "http://127.0.0.1:<port>", the address every route lives under.
  const std::string& BaseUrl() const;
  int Port() const;
  const ServerSettings& Settings() const;
  FaultSwitch& Faults();
  // How many save documents the account server stored since it started.
  int SavesStored() const;
  // The partner's orders, which the plug-in's stand-in records as it takes payments.
  OrderBook& Orders();
  // The partner's welfare records: first recharges, month cards, sign-ins, mailbox awards.
  WelfareBook& Welfare();
  // The remote switches, and the in-app message the service shows.
  SwitchFile& Switches();
  // Closed while the file storage is being filled: its routes wait for it.
  StorageGate& Storage();

  // Stops listening and waits for the requests in hand; later calls do nothing.
  void Stop();

 private:
  struct Impl;
  explicit Server(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
