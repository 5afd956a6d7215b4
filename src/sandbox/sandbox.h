#pragma once
// Everything the game needs of the outside world, inside the game's own
// process: the sandbox server on a free loopback port, and the stand-ins on
// the device's side (the channel plug-in, the native bridge, the platform's
// game services). With a server of its own in the settings, the game starts
// only the device's side.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/result.h"
#include "sandbox/channel_plugin.h"
#include "sandbox/faults.h"
#include "sandbox/game_services.h"
#include "sandbox/native_bridge.h"
#include "sandbox/server.h"
#include "sandbox/shared_secret.h"
#include "sandbox/social_stand_in.h"

namespace sandbox {

struct SandboxOptions {
  bool runServer = true;
  std::string accountId;  // The login of this device; empty: one made up once and kept in the data folder.
  // The accounts whose progress the device holds, newest first: the login
  // falls back on them when the kept login is lost or damaged.
  std::vector<std::string> heldAccounts;
  std::string sharedSecret{kDefaultSharedSecret};
  // The server's clock (Unix milliseconds); empty: the machine's.
  std::function<std::int64_t()> clockMs;
};

class Sandbox {
 public:
  static constexpr std::string_view kAccountFile = "channel_account.txt";
  static constexpr std::string_view kGameServicesFile = "game_services.db";

  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // Starts everything with its data in `dataDir` (created when missing) and
  // gives the server's base URL, empty when no server runs.
  platform::Result<std::string> Start(const std::filesystem::path& dataDir, const SandboxOptions& options = {});
  // Waits for the storage's filling, then stops the server.
  void Stop();

  // Runs `fill`, which writes the server's file storage, on a thread of its
  // own, so that the game's start need not wait for the disk; the storage's
  // routes hold their requests until it is done. One filling at a time: a
  // second waits for the first. Runs nothing without a server.
  void FillStorageAside(std::function<void()> fill);
  // Returns once the storage's filling (if any) is done.
  void WaitForStorage();

  // Valid after a successful Start; the server only when it runs.
  Server& GetServer() { return *server_; }
  bool HasServer() const { return server_ != nullptr; }
  FaultSwitch& Faults() { return server_->Faults(); }
  ChannelPlugin& Plugin() { return *plugin_; }
  NativeBridge& Native() { return *native_; }
  GameServices& Services() { return *services_; }
  SocialStandIn& Social() { return *social_; }

 private:
  std::unique_ptr<Server> server_;
  std::unique_ptr<ChannelPlugin> plugin_;
  std::unique_ptr<NativeBridge> native_;
  std::unique_ptr<GameServices> services_;
  std::unique_ptr<SocialStandIn> social_;
  std::thread filling_;
};

}  // namespace sandbox
