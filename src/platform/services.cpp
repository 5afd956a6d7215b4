/*
 * Keeps the services in one shared state built on first use. The clock is there from the start,
 * while the preferences, web client and mixer are made when first asked for and stay until a
 * setter or Reset drops them.
 */
#include "platform/services.h"

namespace platform {
namespace {

struct State {
  std::shared_ptr<WallClock> clock = std::make_shared<SystemClock>();
  std::unique_ptr<Preferences> prefs;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<Mixer> mixer;
  std::filesystem::path data;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

WallClock& Services::Clock() { return *S().clock; }
void Services::SetClock(std::shared_ptr<WallClock> clock) { S().clock = std::move(clock); }

Preferences& Services::Prefs() {
  if (!S().prefs) S().prefs = std::make_unique<Preferences>(std::filesystem::path());
  return *S().prefs;
}
void Services::SetPrefs(std::unique_ptr<Preferences> prefs) { S().prefs = std::move(prefs); }

HttpClient& Services::Http() {
  if (!S().http) S().http = std::make_unique<HttpClient>();
  return *S().http;
}

Mixer& Services::Audio() {
  if (!S().mixer) {
    S().mixer = std::make_unique<Mixer>();
    S().mixer->Open();
  }
  return *S().mixer;
}

const std::filesystem::path& Services::DataFolder() { return S().data; }
void Services::SetDataFolder(std::filesystem::path folder) { S().data = std::move(folder); }

// Destroys the preferences, web client and mixer, so references to them handed out earlier must
// not be used afterwards.
void Services::Reset() { S() = State(); }

}  // namespace platform
