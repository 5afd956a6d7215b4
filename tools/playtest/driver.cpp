#include "playtest/driver.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "channel/splash_screen_view.h"
#include "kitchen/kitchen.h"
#include "platform/app_events.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui_selectable.h"
#include "sandbox/sandbox.h"
#include "services/cust_support.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "shell/text_language_store.h"
#include "shell/widgets/sprites.h"
#include "startup/game_bundles.h"
#include "state/scramble.h"
#include "state/stored.h"
#include "state/vx_data.h"

namespace playtest {
namespace {

// Does path end with tail, on a segment boundary?
bool EndsWithSegments(const std::string& path, const std::string& tail) {
  if (path.size() < tail.size()) return false;
  if (path.compare(path.size() - tail.size(), tail.size(), tail) != 0) return false;
  return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

std::filesystem::path MakeTemporaryProfile() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kalvette-playtest-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back(0);
  char* made = mkdtemp(buf.data());
  return made ? std::filesystem::path(made) : std::filesystem::path();
}

}  // namespace

namespace {

// Hands each kitchen the baked copy of its street's art, the copy the game itself only serves.
void HandInStreetArt() {
  for (int city = 0; city < kalvette::Game::kSlots; ++city) {
    const std::string name = kalvette::Game::KitchenArtName(city);
    if (name.empty()) continue;
    auto built = platform::Resources::Find("bundles/streets/" + kalvette::Game::StreetArtName(city) + ".kvb");
    if (!built) continue;
    std::string why;
    auto sheet = platform::SpriteSheet::Load(built->string(), &why);
    if (!sheet) platform::LogError("the street art {} could not be read: {}", name, why);
    kalvette::kit::UseDownloadedSheet(name, std::move(sheet));
  }
}

}  // namespace

bool Driver::Start(const DriverOptions& options, std::string* error) {
  kalvette::ScrambledKeys::noting = true;  // for `pref`
  profile_ = options.profile;
  if (profile_.empty()) {
    profile_ = MakeTemporaryProfile();
    temporary_ = true;
  }
  platform::ResetLogErrors();
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // headless and faster than real time: no sound card wanted
  platform::EngineOptions engine;
  engine.headless = !options.window;
  engine.width = options.size.x;
  engine.height = options.size.y;
  // As the game does (its own pictures only: other assets are not in use until the runtime boots).
  if (options.window && options.assets.empty() && options.firstScene == "SplashScreen")
    engine.beforeDevice = [] { kalvette::DecodeSplashPicturesAside(); };
  if (!platform::Engine::Start(engine, error)) return false;
  if (!options.window) platform::Engine::SetHeadlessSize(options.size.x, options.size.y);
  platform::Input::Reset();

  kalvette::RuntimeOptions run;
  run.dataDir = profile_;
  run.settings.values = kalvette::Settings::Defaults();
  for (const auto& [name, value] : options.settings) run.settings.values[name] = value;
  if (!options.server.empty()) run.settings.server = options.server;
  run.assets = options.assets;
  run.firstScene = options.firstScene;
  run.offline = options.offline;
  run.registerMoreScenes = options.registerMoreScenes;
  run.seed = options.seed.value_or(1);
  run.seedGiven = true;
  if (options.now) {
    auto when = platform::DateTime::Parse(*options.now);
    if (!when) {
      if (error) *error = "--now: not a date and time: " + *options.now;
      return false;
    }
    run.now = *when;
  }
  if (!options.language.empty() && !kalvette::LanguageByName(options.language)) {
    if (error) *error = "--language: not one of the game's 13 languages: " + options.language;
    return false;
  }
  kalvette::CustSupport::grantOnEntry = options.firstStartGrant;
  if (!kalvette::Runtime::Boot(run, error)) return false;
  started_ = true;
  if (sandbox::Sandbox* local = kalvette::Runtime::LocalSandbox(); local && !options.storageAside) {
    local->WaitForStorage();
  }
  if (options.streetArtAtHand) HandInStreetArt();
  if (!options.language.empty()) {
    // As if the player had chosen it: stored for the screens and the text tables.
    kalvette::TextLanguageStore::Choose(options.language);
    kalvette::Localization::SetLanguage(options.language);
  }
  Frames(2);  // the first scene loads at the end of the first frame
  return true;
}

void Driver::Stop() {
  if (!started_) return;
  started_ = false;
  kalvette::Runtime::Shutdown();
  platform::Engine::Shutdown();
  if (temporary_) {
    std::error_code ec;
    std::filesystem::remove_all(profile_, ec);
  }
}

Driver::~Driver() { Stop(); }

void Driver::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    if (beforeFrame) beforeFrame();
    const auto start = std::chrono::steady_clock::now();
    platform::Engine::StepFrame();
    if (afterFrame) afterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

int Driver::Errors() const { return platform::LogErrorCount(); }

const platform::Node* Driver::Find(const std::string& node) const {
  const platform::Node* found = nullptr;
  for (auto& [n, view] : platform::inspect::VisibleNodes()) {
    if (EndsWithSegments(n->Path(), node)) {
      found = n;
      if (view.touchable) break;  // prefer what can be touched
    }
  }
  return found;
}

std::optional<glm::vec2> Driver::Centre(const std::string& node, std::string* error) const {
  const platform::Node* n = Find(node);
  if (!n) {
    if (error) *error = "no visible node \"" + node + "\"";
    return std::nullopt;
  }
  platform::inspect::NodeView v = platform::inspect::Inspect(*n);
  return glm::vec2(v.rect.x + v.rect.z * 0.5f, v.rect.y + v.rect.w * 0.5f);
}

void Driver::TouchAt(glm::vec2 point, bool pressed) {
  pointer_ = point;
  platform::Input::FeedPointerButton(pressed, point);
  Frames(1);
}

bool Driver::Tap(const std::string& node, std::string* error) {
  WaitUntilSettled(node);
  return TapAtOnce(node, error);
}

bool Driver::TapAtOnce(const std::string& node, std::string* error) {
  auto c = Centre(node, error);
  if (!c) return false;
  TouchAt(*c, true);
  TouchAt(*c, false);
  return true;
}

// A player taps a button once it has come into view; a screen that waits a moment
// before its buttons count (one that opens under a busy finger) is waited for.
void Driver::WaitUntilSettled(const std::string& node) {
  constexpr int kMostFrames = 120;
  for (int i = 0; i < kMostFrames; ++i) {
    const platform::Node* n = Find(node);
    const auto* button = n ? n->GetComponent<platform::UiSelectable>() : nullptr;
    if (!button || button->Settled()) return;
    Frames(1);
  }
}

bool Driver::Press(const std::string& node, std::string* error) {
  auto c = Centre(node, error);
  if (!c) return false;
  TouchAt(*c, true);
  return true;
}

bool Driver::Release(std::string* error) {
  if (!platform::Input::PointerHeld()) {
    if (error) *error = "release: nothing is pressed";
    return false;
  }
  TouchAt(pointer_, false);
  return true;
}

bool Driver::Drag(const std::string& from, const std::string& to, std::string* error) {
  auto a = Centre(from, error);
  if (!a) return false;
  auto b = Centre(to, error);
  if (!b) return false;
  // In a kitchen the carried item rides above the finger: the finger lets go
  // below the target, as a player's (and the bot's) does, so the item lands on it.
  const kalvette::Kitchen* kitchen = kalvette::Kitchen::Current();
  DragBetween(*a, *b + glm::vec2{0, kitchen ? kitchen->offsetY : 0.f});
  return true;
}

void Driver::DragBetween(glm::vec2 from, glm::vec2 to, double holdSeconds) {
  TouchAt(from, true);
  constexpr int kSteps = 12;  // a fifth of a second, like a quick finger
  for (int i = 1; i <= kSteps; ++i) {
    pointer_ = from + (to - from) * (static_cast<float>(i) / kSteps);
    platform::Input::FeedPointerMove(pointer_);
    Frames(1);
  }
  // A finger at rest still reports where it is each frame: what follows it learns it stopped.
  for (int i = static_cast<int>(std::ceil(holdSeconds * 60.0)); i > 0; --i) {
    platform::Input::FeedPointerMove(to);
    Frames(1);
  }
  TouchAt(to, false);
}

void Driver::Back() {
  platform::Input::FeedBack();
  Frames(1);
}

void Driver::Focus(bool focused) {
  // As the window does: the touch hears it, and so does every component.
  platform::Input::FeedFocus(focused);
  platform::BroadcastFocus(focused);
  Frames(1);
}

void Driver::Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0))); }

bool Driver::Until(const std::string& node, double timeoutSeconds, std::string* error) {
  int frames = static_cast<int>(timeoutSeconds * 60);
  for (int i = 0; i < frames; ++i) {
    if (Find(node)) return true;
    Frames(1);
  }
  if (error) *error = fmt::format("\"{}\" did not appear within {} s", node, timeoutSeconds);
  return false;
}

std::string Driver::Tree() {
  std::ostringstream out;
  for (auto& [n, v] : platform::inspect::VisibleNodes()) {
    out << n->Path() << fmt::format("  [{:.0f},{:.0f} {:.0f}x{:.0f}]", v.rect.x, v.rect.y, v.rect.z, v.rect.w);
    if (v.touchable) out << " touchable";
    if (!v.text.empty()) out << "  \"" << v.text << "\"";
    for (auto& p : v.problems) out << "  !" << p;
    out << "\n";
  }
  return out.str();
}

bool Driver::Shot(const std::filesystem::path& file, std::string* error) {
  return platform::Engine::Screenshot(file.string(), error);
}

// Keys are the game's own: the store puts the current account's prefix in front.
std::string Driver::Pref(const std::string& key) {
  using kalvette::VX_Data;
  if (!VX_Data::HasKey(key)) return "(unset)";
  // A scrambled counter or wallet: the number the game reads, not the stored pattern.
  if (kalvette::ScrambledKeys::Seen().contains(key)) return std::to_string(kalvette::Global::GetSecureInt2(key, 0));
  if (std::optional<std::string> text = VX_Data::FindString(key)) return *text;
  if (VX_Data::GetInt(key, -7) != -7 || VX_Data::GetInt(key, -8) != -8) return std::to_string(VX_Data::GetInt(key));
  return fmt::format("{}", VX_Data::GetFloat(key));
}

void Driver::SetPref(const std::string& key, const std::string& value) {
  using kalvette::VX_Data;
  char* end = nullptr;
  long asInt = std::strtol(value.c_str(), &end, 10);
  if (!value.empty() && *end == 0 && kalvette::ScrambledKeys::Seen().contains(key)) {
    kalvette::ScrambledA::Write(key, static_cast<std::int32_t>(asInt));  // stored as the game stores it
    return;
  }
  if (!value.empty() && *end == 0) {
    VX_Data::SetInt(key, static_cast<std::int32_t>(asInt));
    return;
  }
  float asFloat = std::strtof(value.c_str(), &end);
  if (!value.empty() && *end == 0) {
    VX_Data::SetFloat(key, asFloat);
    return;
  }
  VX_Data::SetString(key, value);
}

}  // namespace playtest
