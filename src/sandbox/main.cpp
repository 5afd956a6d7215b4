// kalvette-sandbox: the sandbox server on its own, so that two copies of the
// game (two devices) can share one account. It runs until interrupted.

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "sandbox/server.h"

namespace {

// The shared secret comes from a file rather than the command line, where
// every user of the machine could read it.
bool ReadSecret(const std::string& file, std::string& secret) {
  std::ifstream in(file);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  secret = text.str();
  while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r' || secret.back() == ' ')) secret.pop_back();
  return !secret.empty();
}

}  // namespace

int main(int argc, char** argv) {
  // Interrupts are taken by sigwait below rather than a handler; every thread
  // started later inherits the block.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  CLI::App app{"The Kalvette sandbox: local account server, file storage and live operations."};
  sandbox::ServerSettings settings;
  std::string dataDir, filesDir, secretFile;
  app.add_option("--port", settings.port, "Port on 127.0.0.1 (0: any free one)");
  app.add_option("--data-dir", dataDir, "Folder for accounts, switches and the analytics log");
  app.add_option("--files-dir", filesDir, "Folder served as file storage (default: <data-dir>/files)");
  app.add_option("--secret-file", secretFile, "File holding the shared secret of signed requests");
  app.add_flag("--test-faults", settings.faultRoutes,
               "Let any local program switch faults on through /sandbox/faults (for tests only)");
  CLI11_PARSE(app, argc, argv);

  if (dataDir.empty()) {
    std::optional<std::filesystem::path> home = platform::DataDirectory();
    if (!home) return 1;
    dataDir = (*home / "sandbox").string();
  }
  settings.dataDir = dataDir;
  settings.filesDir = filesDir;
  if (!secretFile.empty() && !ReadSecret(secretFile, settings.sharedSecret)) {
    std::fprintf(stderr, "kalvette-sandbox: cannot read a secret from %s\n", secretFile.c_str());
    return 1;
  }

  auto server = sandbox::Server::Start(settings);
  if (!server) {
    std::fprintf(stderr, "kalvette-sandbox: %s\n", server.Error().c_str());
    return 1;
  }
  std::printf("%s\n", (*server)->BaseUrl().c_str());
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
  (*server)->Stop();
  return 0;
}
