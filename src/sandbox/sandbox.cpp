#include "sandbox/sandbox.h"

#include "sandbox/checked_database.h"
#include "sandbox/order_book.h"
#include "sandbox/sandbox_log.h"
#include "sandbox/storage_gate.h"

namespace sandbox {

Sandbox::Sandbox() = default;
Sandbox::~Sandbox() { Stop(); }

platform::Result<std::string> Sandbox::Start(const std::filesystem::path& dataDir, const SandboxOptions& options) {
  using Failed = platform::Result<std::string>;
  // A folder that cannot be made leaves the stand-ins' files in memory (see FilesKeptInMemory).
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) NoteKeptInMemory(dataDir, ec.message());

  std::string account = options.accountId;
  if (account.empty()) {
    platform::Result<std::string> stable = StableAccountId(dataDir / kAccountFile, options.heldAccounts);
    if (!stable) return Failed::Failure(stable.Error());
    account = *stable;
  }
  auto services = GameServices::Open(dataDir / kGameServicesFile, "player" + account);
  if (!services) return Failed::Failure(services.Error());

  std::unique_ptr<Server> server;
  if (options.runServer) {
    auto started =
        Server::Start({.dataDir = dataDir, .sharedSecret = options.sharedSecret, .clockMs = options.clockMs});
    if (!started) return Failed::Failure(started.Error());
    server = std::move(*started);
  }
  // Members are set only once every step that can return a failure has passed, so a failed Start
  // leaves them untouched.
  server_ = std::move(server);
  services_ = std::move(*services);
  native_ = std::make_unique<NativeBridge>();
  social_ = std::make_unique<SocialStandIn>();
  plugin_ = std::make_unique<ChannelPlugin>(account);
  // The plug-in gets a pointer into the server's order book, so it relies on the server staying
  // alive.
  if (server_) plugin_->AttachOrders(&server_->Orders(), server_->BaseUrl());
  return server_ ? server_->BaseUrl() : std::string();
}

void Sandbox::Stop() {
  WaitForStorage();
  if (server_) server_->Stop();
}

void Sandbox::FillStorageAside(std::function<void()> fill) {
  if (!server_) return;
  // Assigning to a std::thread that is still joinable ends the program, so an earlier filling is
  // joined first.
  WaitForStorage();
  StorageGate& gate = server_->Storage();
  // Closed before the thread starts, so no reader can slip in ahead of the filling.
  gate.Close();
  filling_ = std::thread([fill = std::move(fill), &gate] {
    // The gate opens whatever the filling does, or the storage's requests would wait for good.
    struct Opens {
      StorageGate& gate;
      ~Opens() { gate.Open(); }
    } opens{gate};
    // An exception leaving a thread's function would terminate the process.
    try {
      fill();
    } catch (const std::exception& e) {
      SandboxWarning("filling the file storage failed: {}", e.what());
    }
  });
}

void Sandbox::WaitForStorage() {
  // False when nothing was started or it was joined already, so repeated calls do nothing.
  if (filling_.joinable()) filling_.join();
}

}  // namespace sandbox
