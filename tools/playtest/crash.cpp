#include "playtest/crash.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "app/runtime.h"
#include "channel/pay_orders.h"
#include "level/play_mode.h"
#include "platform/pointer.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/store_syncer.h"
#include "platform/world.h"
#include "playtest/campaign.h"
#include "playtest/crash_aims.h"
#include "playtest/crash_harm.h"
#include "playtest/crash_history.h"
#include "playtest/crash_ledger.h"
#include "playtest/crash_standing.h"
#include "playtest/monkey.h"
#include "sandbox/account_store.h"
#include "sandbox/channel_plugin.h"
#include "sandbox/order_book.h"
#include "sandbox/sandbox.h"
#include "save/cloud_data_manager.h"
#include "save/save_file.h"
#include "save/save_moments.h"
#include "shell/menu_system.h"
#include "state/remote_switches.h"
#include "state/vx_data.h"
#include "tutorial/on_boarding.h"

namespace playtest {
namespace {

// How a round damages the files after its kill, besides the kill itself.
enum class Harm { kNone, kPowerCut, kDamagedPage };

// Where a start may be stopped on purpose instead of at a random moment.
using kalvette::save::SaveMoment;
constexpr SaveMoment kAims[] = {SaveMoment::kDownloaded, SaveMoment::kHalfApplied, SaveMoment::kRestored};
constexpr const char* kAimNames[] = {"the download", "an apply", "a restore"};

// The child's aim and its line to the parent, for the moment's call.
std::optional<SaveMoment> aim;
int aimFd = -1;

void Say(int fd, const std::string& line) {
  std::string text = line + "\n";
  [[maybe_unused]] ssize_t n = ::write(fd, text.data(), text.size());
}

// The save writer's syncs of the store's log, each told to the parent with
// the log's length before it began, once it is done: the parent's power cut
// spares that much.
void TellTheSyncs(int fd) {
  const std::filesystem::path store = platform::Services::Prefs().File();
  if (store.empty()) return;
  auto syncer = std::make_shared<platform::StoreSyncer>(store);
  const std::filesystem::path log = store.string() + "-wal";
  kalvette::save::SaveFileWriter::Get().SyncStoreWith([syncer, log, fd] {
    std::error_code ec;
    const std::uintmax_t length = std::filesystem::file_size(log, ec);
    if (!syncer->MakeDurable()) return false;
    Say(fd, fmt::format("synced {}", ec ? 0 : length));
    return true;
  });
}

void StopAtTheAim(SaveMoment moment) {
  if (moment != aim) return;
  Say(aimFd, fmt::format("aimed {}", static_cast<int>(moment)));
  std::raise(SIGKILL);
}

// Where the player is, for where the kills land.
std::string PlaceOf(const std::string& touch) {
  if (touch.starts_with("shop")) return "the store";
  if (touch == "level" || touch == "settled" || touch.starts_with("lesson")) return "a level";
  if (touch.find("Upg") != std::string::npos || touch.find("BuyButton") != std::string::npos) return "the upgrades";
  if (touch.find("Goals") != std::string::npos || touch.find("Claim") != std::string::npos) return "the goals";
  return "the maps and popups";
}

// The child's side of the books: at the end of every frame, just before the
// store commits it, the standing is read; a change is checked against what
// the player did and told to the parent, and so is the commit after it.
class FrameBooks {
 public:
  explicit FrameBooks(int fd) : fd_(fd) {}

  void Install() {
    platform::World& world = platform::World::Get();
    // The store commits at the end of the frame, at 1000.
    world.AddPhaseHook(platform::FramePhase::kEndOfFrame, [this] { BeforeCommit(); }, 999);
    world.AddPhaseHook(platform::FramePhase::kEndOfFrame, [this] { AfterCommit(); }, 1001);
  }
  // From here on every change must add up.
  void Audit() { audit_ = true; }
  void Touched(const std::string& what) {
    touch_ = what;
    doing_ = DoingOf(what);
    // An event's level (a chef event's or the feast's) is told apart from a street's.
    std::string place = PlaceOf(what);
    if (what == "level" && !kalvette::PlayMode::Current().Is(kalvette::PlayModeKind::kCity)) place = "an event level";
    if (place == "an event level") Say(fd_, "event");
    if (place != place_) Say(fd_, "at " + (place_ = place));
  }

 private:
  void BeforeCommit() {
    if (!DeviceStandingReadable()) return;
    Standing now = DeviceStanding();
    if (!last_) {
      Say(fd_, "first " + now.Text());
      told_ = true;
    } else if (now != *last_) {
      // In play every change must add up. In the start a change may also come
      // from a copy being restored or applied, which the parent knows.
      const std::set<std::string> granted = GrantedOrdersNow();
      if (std::string bad =
              Unexplained(*last_, now, facts_, audit_ ? doing_ : Doing::kOther, &granted, DessertStockNow());
          !bad.empty()) {
        if (audit_) {
          Say(fd_, fmt::format("error {} (the last touch: {})", bad, touch_));
          std::_Exit(3);
        }
        Say(fd_, "why " + bad);
      }
      Say(fd_, "frame " + now.Text());
      told_ = true;
    }
    last_ = std::move(now);
    facts_ = FactsNow();
  }
  void AfterCommit() {
    if (told_) Say(fd_, "committed");
    told_ = false;
  }

  int fd_;
  bool audit_ = false, told_ = false;
  std::optional<Standing> last_;
  LedgerFacts facts_;
  Doing doing_ = Doing::kOther;
  std::string touch_ = "none yet", place_;
};

[[noreturn]] void Fail(int fd, const std::string& why) {
  Say(fd, "error " + why);
  std::_Exit(3);
}

// The standing of a save document's text, or why it has none.
std::optional<Standing> StandingIn(const std::string& text, std::string* why) {
  if (text.empty()) {
    *why = "it is empty";
    return std::nullopt;
  }
  return DocumentStanding(text, why);
}

// The state file, as found, then written out now: it holds what the device holds.
void CheckStateFile(int fd) {
  std::string why;
  if (auto found = StandingIn(kalvette::save::ReadSaveFile(kalvette::save::LocalSavePath()), &why))
    Say(fd, "file " + found->Text());
  kalvette::CloudDataManager::FlushLocalCopy();
  auto written = StandingIn(kalvette::save::ReadSaveFile(kalvette::save::LocalSavePath()), &why);
  if (!written) Fail(fd, "the state file does not read: " + why);
  if (const Standing device = DeviceStanding(); *written != device)
    Fail(fd, fmt::format("the state file holds {}\n  the device {}", written->Text(), device.Text()));
}

// The server's copy, once the uploads in hand have settled.
void CheckServerCopy(Driver& d, const DriverOptions& options, int fd) {
  auto* cloud = kalvette::CloudDataManager::Instance();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (cloud && cloud->UploadInFlight() && std::chrono::steady_clock::now() < giveUp) {
    d.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (cloud && cloud->UploadInFlight()) Fail(fd, "an upload of the save did not end in 10 s");
  auto accounts = sandbox::AccountStore::Open(options.profile / "sandbox" / "accounts.db");
  if (!accounts) Fail(fd, "the server's accounts cannot be read: " + accounts.Error());
  auto found = (*accounts)->Get(kalvette::VX_Data::UserID());
  if (!found) Fail(fd, "the server's accounts cannot be read: " + found.Error());
  if (!*found) {
    Say(fd, "server none");
    return;
  }
  std::string why;
  auto copy = StandingIn(**found, &why);
  if (!copy) Fail(fd, "the server's copy does not read: " + why);
  Say(fd, "server " + copy->Text());
}

// Game time in quarter seconds, each step waiting in real time for the
// answers of the requests it sent (the local servers answer in real time).
void Settle(Driver& d, double seconds) {
  for (double passed = 0; passed < seconds; passed += 0.25) {
    d.Wait(0.25);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (platform::Services::Http().InFlight() > 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      d.Frames(1);
    }
  }
}

// Whether the player is on the city map or a level map, where the store's door is.
bool OnAMap() {
  kalvette::MenuSystem* menu = kalvette::MenuSystem::instance();
  const kalvette::StateID screen = menu ? menu->CurrentStateID() : kalvette::StateID::NullStateID;
  return screen == kalvette::StateID::CitySelectionState || screen == kalvette::StateID::LevelSelectionState;
}

// Once in some lives, from the city map, the player buys a pack in the
// store: pays on the partner's sheet, or cancels, or lets the payment fail,
// and waits for the pack. Kills land before, during and after the grant.
class Shopper {
 public:
  // `touched` hears every touch, as the player's own touches are heard.
  Shopper(Driver& d, std::function<void(const std::string&)> touched, std::uint32_t seed)
      : d_(d), touched_(std::move(touched)), random_(seed) {
    wanted_ = seed != 0 && random_() % 2 == 0;
  }

  bool Wanted() const { return wanted_; }

  // One visit to the store when one is due and the player is on a map, where
  // the store button or the wallet's counters open it; false otherwise.
  bool Shop() {
    if (!wanted_) return false;
    kalvette::MenuSystem* menu = kalvette::MenuSystem::instance();
    const kalvette::StateID screen = menu ? menu->CurrentStateID() : kalvette::StateID::NullStateID;
    if (screen != kalvette::StateID::CitySelectionState && screen != kalvette::StateID::LevelSelectionState)
      return false;
    // A lesson on the map holds the store shut until its hand is followed, as it does for a player.
    if (kalvette::TutorialStepRunning() || kalvette::MenuSystem::isBackDisabled) return false;
    const char* door = d_.Find("StoreButton") ? "StoreButton" : random_() % 2 ? "Treasury/Gems" : "Treasury/Coins";
    // A popup the player opened over the map (an event's, say) takes the touch: the visit waits until it is closed.
    if (!OnTop(door) || !Tap(door)) return false;
    wanted_ = false;
    d_.Wait(0.6);
    const bool gems = random_() % 2 == 1;
    Tap(gems ? "StoreTabs/Tab1" : "StoreTabs/Tab0");
    d_.Wait(0.3);
    // The six packs of the tab; the sheet opens over the store. A popup that opened over the store
    // meanwhile (a locked street's, asked for by the tap before) takes the touch: no pack is bought.
    const std::string pack = fmt::format("{}{}/Footer/Buy", gems ? "GemPack" : "CoinPack", 1 + random_() % 6);
    if (OnTop(pack) && Tap(pack)) {
      Settle(d_, 0.5);
      const unsigned pick = random_() % 10;
      Tap(pick < 7 ? "SheetPay" : pick < 9 ? "SheetCancel" : "SheetFail");
      // The answer, the order's check with the server, and the grant.
      for (int i = 0; i < 40 && kalvette::PayOrders::Pending(); ++i) Settle(d_, 0.25);
      // The store answers with its message; the player reads it before closing the store.
      for (int i = 0; i < 40 && !Answered(); ++i) Settle(d_, 0.25);
    }
    // A popup that opened over the store meanwhile (the star haul's end sorts above it) would take these
    // touches: then the player clears it, reads the answer and leaves the store on its own way.
    for (const char* ok : kAnswers)
      if (OnTop(ok)) Tap(ok);
    if (OnTop("StorePanel/CloseButton")) Tap("StorePanel/CloseButton");
    d_.Wait(0.5);
    return true;
  }

 private:
  static constexpr const char* kAnswers[] = {"Succeed/OK", "UpLose/OK", "BuyFail/OK"};
  bool Answered() const {
    for (const char* ok : kAnswers)
      if (d_.Find(ok)) return true;
    return false;
  }
  // Whether a touch on the node reaches it rather than something over it.
  bool OnTop(const std::string& what) const {
    const platform::Node* node = d_.Find(what);
    const std::optional<glm::vec2> centre = d_.Centre(what, nullptr);
    if (!node || !centre) return false;
    for (const platform::Node* hit = platform::touch::Probe(*centre); hit; hit = hit->Parent())
      if (hit == node) return true;
    return false;
  }
  bool Tap(const std::string& what) {
    if (!d_.Find(what)) return false;
    touched_("shop " + what);
    return d_.Tap(what, nullptr);
  }
  Driver& d_;
  std::function<void(const std::string&)> touched_;
  std::mt19937 random_;
  bool wanted_ = false;
};

// The partner's orders agree with the device: every order delivered to the
// server was granted here, every order granted here was paid, and the paid
// ones granted nowhere yet are still owed (the partner hands them back at a
// later login). The device's pending order is settled first. This holds
// after power cuts and damaged files too: a delivery is reported only once
// its grant is safe on the disk, and the granted ids travel with the copy a
// damaged store is restored from.
void CheckOrders(Driver& d, const DriverOptions& options, int fd) {
  for (int i = 0; i < 60 && kalvette::PayOrders::Pending(); ++i) Settle(d, 0.25);
  Settle(d, 2);  // the delivery reports
  auto book = sandbox::OrderBook::Open(options.profile / "sandbox" / "orders.db");
  if (!book) Fail(fd, "the partner's orders cannot be read: " + book.Error());
  sandbox::Sandbox* local = kalvette::Runtime::LocalSandbox();
  if (!local) Fail(fd, "no local partner");
  auto orders = (*book)->OfAccount(local->Plugin().AccountId());
  if (!orders) Fail(fd, "the partner's orders cannot be read: " + orders.Error());
  const std::set<std::string> granted = GrantedOrdersNow();
  std::set<std::string> paid;
  int owed = 0, delivered = 0;
  for (const sandbox::OrderRecord& order : *orders) {
    const bool here = granted.contains(order.orderId);
    if (order.state == sandbox::OrderState::kDelivered) {
      ++delivered;
      if (!here) Fail(fd, fmt::format("the order {} was delivered but never granted", order.orderId));
    }
    if (order.state == sandbox::OrderState::kPaid && !here) ++owed;
    if (order.state == sandbox::OrderState::kPaid || order.state == sandbox::OrderState::kDelivered)
      paid.insert(order.orderId);
  }
  for (const std::string& id : granted)
    if (!paid.contains(id)) Fail(fd, fmt::format("the order {} was granted but never paid", id));
  Say(fd, fmt::format("orders {} orders paid, {} granted ({} reported delivered), {} owed", paid.size(), granted.size(),
                      delivered, owed));
}

// A stream that keeps nothing: the player's level lines are not wanted here.
struct Nowhere : std::streambuf {
  int overflow(int c) override { return c; }
};

// One life of the game: start, check, then play until killed.
[[noreturn]] void Child(DriverOptions options, int fd, bool checkOnly, std::optional<SaveMoment> stopAt,
                        std::uint32_t shopSeed, bool eventsFirst, bool verbose, bool shopFirst) {
  // The start goes to the title, where the checks are made, without the demo level first.
  kalvette::Global::isDemoLevelEnabled = false;
  aim = stopAt;
  aimFd = fd;
  kalvette::save::atSaveMoment = StopAtTheAim;
  FrameBooks books(fd);
  options.registerMoreScenes = [&books, fd] {
    books.Install();
    TellTheSyncs(fd);
  };
  Driver d;
  std::string error;
  if (!d.Start(options, &error)) {
    Say(fd, "error cannot start: " + error);
    std::_Exit(2);
  }
  // Through the start-up road as a player goes: the consent on a first start
  // (or after the store was set aside), the channel login, the guest login,
  // until the menu scene runs.
  bool ticked = false;
  auto inMenu = [] {
    platform::Scene* scene = platform::SceneManager::ActiveScene();
    return scene && scene->name == "MainMenu";
  };
  // The local server answers in real time: the road is given real time too,
  // less than the parent waits before it calls the start hung.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(50);
  while (!(inMenu() && DeviceStandingReadable()) && std::chrono::steady_clock::now() < giveUp) {
    // A server copy further on asks which copy to keep: the device holds the truth this test checks.
    StepAlongTheRoad(d, ticked);
    d.Wait(0.2);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!inMenu()) {
    std::fprintf(stderr, "on screen when the start gave up:\n%s\n", d.Tree().c_str());
    Say(fd, "error the start did not reach the title in 50 s");
    std::_Exit(2);
  }
  d.Wait(0.5);
  CheckStateFile(fd);
  CheckServerCopy(d, options, fd);
  // From here on the kill comes from the parent, at a random moment of play.
  aim.reset();
  Say(fd, "ready");
  if (checkOnly) {
    CheckOrders(d, options, fd);
    d.Stop();
    std::_Exit(0);
  }
  books.Audit();
  Nowhere nowhere;
  std::ostream lines(&nowhere);
  CampaignPlayer player(d, {.verbose = verbose, .eventsFirst = eventsFirst}, lines);
  player.onTouch = [&](const std::string& what) {
    books.Touched(what);
    Say(fd, "touched " + what);
    if (what == "settled") Say(fd, "settled");
  };
  Shopper shopper(d, player.onTouch, shopSeed);
  constexpr int kPatienceFrames = 90;
  int patience = kPatienceFrames;
  for (;;) {
    if (std::string stuck = player.Stuck(); !stuck.empty()) {
      // The screen's tree goes to standard error: the parent takes one line.
      std::fprintf(stderr, "%s\n", stuck.c_str());
      Fail(fd, "the player is stuck: " + stuck.substr(0, stuck.find('\n')));
    }
    if (shopper.Shop()) continue;
    // A life sent to shop lets each map settle a moment before the player goes on, so the store's door is free.
    if (shopFirst && shopper.Wanted() && patience > 0 && OnAMap()) {
      --patience;
      d.Frames(1);
      continue;
    }
    patience = kPatienceFrames;
    if (!player.Step()) d.Frames(1);
  }
}

}  // namespace

namespace {

// The temporary files of atomic writes under the profile whose writer is
// gone, and their bytes: the last start swept what the killed lives left, so
// none should remain. A file whose process id another process has been given
// since is kept by the sweep, rightly, and not counted.
std::pair<int, std::uintmax_t> TemporariesLeft(const std::filesystem::path& profile) {
  std::pair<int, std::uintmax_t> left{0, 0};
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(profile, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t tag = name.rfind(".tmp-");
    if (!name.starts_with(".") || tag == std::string::npos) continue;
    const long writer = std::strtol(name.c_str() + tag + 5, nullptr, 10);
    if (writer > 0 && (::kill(static_cast<pid_t>(writer), 0) == 0 || errno == EPERM)) continue;
    ++left.first;
    std::error_code sized;
    if (const auto size = it->file_size(sized); !sized) left.second += size;
  }
  return left;
}

// The figures of a run, printed as it goes and at its end.
struct Figures {
  int harmed = 0, earlyKills = 0, levels = 0, eventLevels = 0;
  std::string orders;  // the partner's orders against the device's, at the end
  // The lives' shopping: visits to the store, taps on the sheet's pay, and the
  // kills that landed in a purchase (some between its pay and the next touch).
  int storeVisits = 0, paysTapped = 0, killsShopping = 0, killsAfterPay = 0;
  int aimed[std::size(kAims)] = {};
  std::map<std::string, int> killsAt;

  std::string Line(const History& history) const {
    int purchases = 0, claims = 0;
    std::string wallet = "nothing stored";
    if (const std::string* now = history.Current()) {
      if (auto standing = Standing::Parse(*now)) {
        for (const auto& [row, level] : standing->upgrades) purchases += level;
        claims = static_cast<int>(standing->claimed.size());
        wallet = fmt::format("player level {}, {} coins, {} gems", standing->level, standing->coins, standing->gems);
      }
    }
    std::string where;
    for (const auto& [place, kills] : killsAt) where += fmt::format(", {} in {}", kills, place);
    return fmt::format(
        "{} frames committed ({} held by the server), {} levels played ({} of them an event's), {} upgrade levels "
        "bought, {} missions claimed, {}; kills: {} during a start{}; {} damaged files",
        history.Frames(), history.ServerFrame() + 1, levels, eventLevels, purchases, claims, wallet, earlyKills, where,
        harmed);
  }
};

}  // namespace

int RunCrashRounds(DriverOptions options, int rounds, std::uint32_t seed, std::ostream& out, int harmEvery,
                   bool verbose) {
  if (options.profile.empty()) {
    char pattern[] = "/tmp/kalvette-crash-XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    options.profile = pattern;
  }
  std::mt19937 random(seed);
  History history;
  Figures figures;
  Harm harm = Harm::kNone;
  // A start that takes this long hangs.
  constexpr auto kHang = std::chrono::seconds(60);
  // A kill meant for just after a change of the standing waits this long for one.
  constexpr auto kChangeWait = std::chrono::seconds(30);
  // The chef events open once the first street's opening levels are won: the first round that plays goes
  // through them unkilled (in at most a few minutes), and from then on every other round heads for an
  // event's launcher after each level.
  constexpr int kWarmUpLevels = 12;
  constexpr auto kWarmUpLimit = std::chrono::minutes(10);
  constexpr auto kLevelLimit = std::chrono::minutes(4);
  bool warmedUp = false;
  // A player that goes on playing ends a level every few lives; this many lives in a row without one, after
  // the warm-up, and it is held somewhere it cannot leave.
  constexpr int kDryLimit = 30;
  int dry = 0;
  std::uintmax_t syncedLog = 0;           // the store's log as far as the game last synced it
  std::map<std::string, int> dryKillsAt;  // where the kills of the dry stretch landed
  // One start more than the rounds: the last one only checks what the last kill left.
  AimBook aims;
  for (int round = 0; round <= rounds; ++round) {
    const bool checkOnly = round == rounds;
    // Past the warm-up, each moment a kill hurts most is aimed at in every forty rounds (see crash_aims.h).
    const std::optional<Aim> owed = !checkOnly && warmedUp ? aims.Take(round) : std::nullopt;
    const bool purchaseAim = owed == Aim::kPurchase;
    // Some kills land during the start itself: the login, the download, a
    // server copy being applied, a restore.
    const bool killEarly = !checkOnly && (owed ? owed == Aim::kStart : random() % 4 == 0);
    // Others are aimed at the moments a kill hurts most, the restore and the
    // apply most often after a damaged file, when the start goes through them;
    // a start that does not pass its aim is killed later in play, as usual.
    std::optional<SaveMoment> stopAt;
    if (owed == Aim::kDownload) stopAt = SaveMoment::kDownloaded;
    if (owed == Aim::kApply) stopAt = SaveMoment::kHalfApplied;
    if (owed == Aim::kRestore) stopAt = SaveMoment::kRestored;
    if (!checkOnly && !killEarly && !owed) {
      if (harm != Harm::kNone && random() % 2 == 0)
        stopAt = kAims[1 + random() % 2];
      else if (random() % 3 == 0)
        stopAt = kAims[random() % std::size(kAims)];
    }
    // And some come within a few frames of a change of the standing: a
    // purchase, a claim, a level's pay.
    const bool warmUp = !warmedUp && !checkOnly && !killEarly && !stopAt && !purchaseAim;
    const bool eventsFirst = warmedUp && !checkOnly && random() % 2 == 0;
    int warmLevels = 0;
    const int levelsBefore = figures.levels;
    const bool afterAChange = !checkOnly && !killEarly && !warmUp && !purchaseAim && random() % 3 == 0;
    // A level lasts longer than the few seconds of a life: some lives play one to its end and are killed a
    // moment later, so that the player goes on through the street (and a level it cannot end shows).
    const bool throughALevel =
        warmedUp && !checkOnly && !killEarly && !afterAChange && !purchaseAim && random() % 2 == 0;
    // Every life may shop, harmed or not: a purchase cut short by a power cut
    // or a damaged page must still be granted exactly once. 0 means no shopping.
    std::uint32_t drawn = static_cast<std::uint32_t>(random());
    // A life aimed at a purchase goes shopping (the shopper's first draw decides).
    while (purchaseAim && std::mt19937(drawn == 0 ? 1 : drawn)() % 2 != 0) drawn = static_cast<std::uint32_t>(random());
    const std::uint32_t shopSeed = drawn == 0 ? 1 : drawn;
    history.BeginLife(harm != Harm::kNone);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 2;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      Child(options, pipeFds[1], checkOnly, stopAt, shopSeed, eventsFirst, verbose, purchaseAim);
    }
    ::close(pipeFds[1]);
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    const auto started = std::chrono::steady_clock::now();
    // The kill comes at a random moment: 0.05 to 3 s of play after the
    // checks, or 0.05 to 3 s after the start.
    std::optional<std::chrono::steady_clock::time_point> killAt;
    if (killEarly) killAt = started + std::chrono::milliseconds(50 + random() % (owed == Aim::kStart ? 500 : 2950));
    const auto playFor = std::chrono::milliseconds(50 + random() % 2950);
    const auto afterChange = std::chrono::milliseconds(random() % 20);
    bool failed = false, exited = false, ready = false, aimed = false, changeSeen = false, sheetSeen = false,
         inStore = false;
    // A purchase's kill comes up to 1.5 s after the sheet's answer: before, during or after its grant.
    const auto afterSheet = std::chrono::milliseconds(random() % 1500);
    std::string place = "the title", lastTouch = "none";
    int status = 0;
    std::string pending, why;
    auto fail = [&](const std::string& why) {
      if (why.empty() || failed) return;
      out << fmt::format("round {}: {}\n", round + 1, why);
      failed = true;
    };
    int told = 0;  // lines of a failure's explanation (the screen, say) passed on
    auto take = [&](const std::string& line) {
      constexpr int kToldAtMost = 120;
      if (failed) {
        if (told++ < kToldAtMost) out << "  " << line << "\n";
        return;
      }
      const auto space = line.find(' ');
      const std::string word = line.substr(0, space), rest = space == std::string::npos ? "" : line.substr(space + 1);
      const auto now = std::chrono::steady_clock::now();
      if (word == "first") fail(history.First(rest));
      if (word == "why") why = rest;
      if (word == "frame") {
        history.Pending(rest, why);
        why.clear();
      }
      if (word == "committed") {
        history.Committed();
        if (ready && afterAChange && !changeSeen) {
          changeSeen = true;
          killAt = now + afterChange;
        }
      }
      if (word == "file") fail(history.File(rest));
      if (word == "server") fail(history.Server(rest == "none" ? std::nullopt : std::optional<std::string>(rest)));
      if (word == "ready") {
        ready = true;
        fail(history.Ready());
        if (!killEarly && !checkOnly && !warmUp && !throughALevel)
          killAt = now + (afterAChange || purchaseAim ? kChangeWait : playFor);
      }
      if (word == "at") place = rest;
      if (word == "touched") {
        lastTouch = rest;
        if (rest == "shop StoreButton" || rest.starts_with("shop Treasury/")) ++figures.storeVisits;
        if (rest == "shop SheetPay") ++figures.paysTapped;
        // A life sent to shop is killed in the store: up to 1.5 s after the sheet's answer, or a few
        // seconds into the visit when the sheet never comes.
        if (purchaseAim && !sheetSeen && rest.starts_with("shop ")) {
          sheetSeen = rest.starts_with("shop Sheet");
          const auto at = now + (sheetSeen ? afterSheet : std::chrono::milliseconds(4000) + afterSheet);
          if (sheetSeen || !inStore) killAt = at;
          inStore = true;
        }
      }
      if (word == "settled") ++figures.levels;
      if (word == "event") ++figures.eventLevels;
      if (word == "settled" && throughALevel && !killAt) killAt = now + playFor;
      if (word == "settled" && warmUp && ++warmLevels == kWarmUpLevels) {
        warmedUp = true;
        killAt = now + playFor;
      }
      if (word == "aimed") {
        aimed = true;
        ++figures.aimed[std::stoi(rest)];
      }
      if (word == "error") fail(rest);
      if (word == "orders") figures.orders = rest;
      if (word == "synced") syncedLog = std::stoull(rest);
    };
    auto readLines = [&] {
      char buffer[4096];
      for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        take(pending.substr(0, end));
    };
    while (!failed) {
      readLines();
      if (failed) break;
      if (::waitpid(child, &status, WNOHANG) == child) {
        exited = true;
        break;
      }
      const auto now = std::chrono::steady_clock::now();
      if (killAt && now >= *killAt) break;
      if ((!ready || checkOnly) && now - started >= kHang) {
        fail(fmt::format("the start hung for {} s", kHang.count()));
        break;
      }
      if (throughALevel && ready && !killAt && now - started >= kLevelLimit) {
        fail(fmt::format("no level ended in {} minutes of one life (the last touch: {})", kLevelLimit.count(),
                         lastTouch));
        break;
      }
      if (warmUp && !warmedUp && now - started >= kWarmUpLimit) {
        fail(fmt::format("the first {} levels took more than {} minutes", kWarmUpLevels, kWarmUpLimit.count()));
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!exited) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      readLines();  // lines written before the kill still count: they were finished
    }
    ::close(pipeFds[0]);
    if (failed) {
      out << "until then: " << figures.Line(history) << "\n";
      return 1;
    }
    if (checkOnly) {
      if (exited && ready && WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
      out << fmt::format("round {}: the last start did not end cleanly\n", round + 1);
      return 1;
    }
    // A start stopped at its aim killed itself: that is this round's kill.
    if (exited && !(aimed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      out << fmt::format("round {}: the game ended before it was killed\n", round + 1);
      return 1;
    }
    if (verbose) {
      const char* kind = killEarly       ? "early"
                         : stopAt        ? "aimed"
                         : purchaseAim   ? "a purchase"
                         : warmUp        ? "warm-up"
                         : afterAChange  ? "after a change"
                         : throughALevel ? "through a level"
                                         : "play";
      const double lived = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      std::fprintf(stderr, "crash: round %d (%s%s) lived %.1f s, killed in %s after \"%s\"; %d levels so far\n",
                   round + 1, kind, eventsFirst ? ", events first" : "", lived, ready ? place.c_str() : "the start",
                   lastTouch.c_str(), figures.levels);
    }
    if (ready && warmedUp && !warmUp) {
      if (figures.levels > levelsBefore) {
        dry = 0;
        dryKillsAt.clear();
      } else {
        ++dry;
        ++dryKillsAt[place + " after \"" + lastTouch + "\""];
      }
      if (dry >= kDryLimit) {
        out << fmt::format("round {}: no level was played in the last {} rounds; the kills landed in:\n", round + 1,
                           dry);
        for (const auto& [where, kills] : dryKillsAt) out << fmt::format("  {} x {}\n", kills, where);
        out << "until then: " << figures.Line(history) << "\n";
        return 1;
      }
    }
    if (owed) {
      const bool hit = owed == Aim::kStart      ? !ready
                       : owed == Aim::kPurchase ? ready && lastTouch.starts_with("shop ")
                                                : aimed;
      if (hit)
        aims.Hit(*owed);
      else
        aims.Missed(*owed);
    }
    if (ready && lastTouch.starts_with("shop ")) {
      ++figures.killsShopping;
      if (!purchaseAim) aims.Hit(Aim::kPurchase);
    }
    if (ready && lastTouch == "shop SheetPay") ++figures.killsAfterPay;
    if (ready)
      ++figures.killsAt[place];
    else
      ++figures.earlyKills;
    // A harm stays in question until a start has checked what it left.
    if (ready) harm = Harm::kNone;
    // Every so often the kill also costs the disk: a power cut or a damaged page, in turn.
    if (harmEvery > 0 && (round + 1) % harmEvery == 0) {
      harm = (round + 1) / harmEvery % 2 == 1 ? Harm::kPowerCut : Harm::kDamagedPage;
      if (harm == Harm::kPowerCut) {
        CutThePower(options.profile, syncedLog, random);
      } else {
        DamageAPage(options.profile, random);
        syncedLog = 0;  // the log was copied into the file and emptied
      }
      ++figures.harmed;
    }
    // An apply or a restore comes up only in a start that finds the store damaged.
    if (harm == Harm::kNone && warmedUp && round + 1 < rounds && aims.NeedsADamagedStore(round + 1)) {
      harm = Harm::kDamagedPage;
      DamageAPage(options.profile, random);
      syncedLog = 0;
      ++figures.harmed;
    }
    if ((round + 1) % 100 == 0 && round + 1 < rounds)
      out << fmt::format("after {} rounds: {}; aimed kills: {}\n", round + 1, figures.Line(history), aims.Line())
          << std::flush;
  }
  out << fmt::format("{} rounds: every start passed its checks; {}\n", rounds, figures.Line(history));
  for (std::size_t i = 0; i < std::size(kAims); ++i)
    out << fmt::format("  {} kills aimed at {}\n", figures.aimed[i], kAimNames[i]);
  out << fmt::format(
      "  {} visits to the store, {} payments tapped; {} kills during a purchase ({} of them between its pay "
      "and the next touch)\n",
      figures.storeVisits, figures.paysTapped, figures.killsShopping, figures.killsAfterPay);
  if (!figures.orders.empty()) out << "  " << figures.orders << "\n";
  const std::string shortfall = aims.Shortfall(rounds);
  if (!shortfall.empty()) out << shortfall << "\n";
  const auto [temporaries, temporaryBytes] = TemporariesLeft(options.profile);
  out << fmt::format("  {} temporary files left ({} bytes)\n", temporaries, temporaryBytes);
  out << "  aimed kills: " << aims.Line() << "\n";
  return shortfall.empty() && temporaries == 0 ? 0 : 1;
}

}  // namespace playtest
