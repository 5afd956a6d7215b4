#include "app/runtime.h"
#include "save/cloud_data_manager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "analytics/live_ops_client.h"
#include "app/device_stand_ins.h"
#include "app/partner_sheet.h"
#include "app/storage_notice.h"
#include "channel/account_server.h"
#include "channel/developer_panels.h"
#include "channel/plugin_messages.h"
#include "events/star_collect_supplier.h"
#include "events/super_chef_master.h"
#include "level/xp_tables.h"
#include "missions/new_mission_manager.h"
#include "offers/gift_bag.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/store_syncer.h"
#include "platform/world.h"
#include "quests/achievements_state.h"
#include "quests/custom_achievements_manager.h"
#include "quests/daily_quest_document.h"
#include "quests/gp_achievement_manager.h"
#include "quests/timed_quest_document.h"
#include "sandbox/checked_database.h"
#include "sandbox/chef_challenge_documents.h"
#include "sandbox/file_storage.h"
#include "sandbox/quest_documents.h"
#include "sandbox/sandbox.h"
#include "sandbox/star_collect_files.h"
#include "sandbox/stored_bundles.h"
#include "sandbox/welfare_pictures.h"
#include "save/cipher_keys.h"
#include "save/save_file.h"
#include "save/store_restore.h"
#include "services/notification_manager.h"
#include "shell/connectivity.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/ui_localize_script.h"
#include "startup/game_bundles.h"
#include "startup/server_data_handler.h"
#include "startup/session_handler.h"
#include "state/vx_data.h"
#include "store/server_iap_handler.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

struct RuntimeState {
  RuntimeOptions options;
  std::optional<platform::InstanceLock> lock;
  std::shared_ptr<platform::FixedClock> fixedClock;
  std::unique_ptr<sandbox::Sandbox> sandbox;
  std::string serverUrl;
};

RuntimeState& R() {
  static RuntimeState r;
  return r;
}

// The fixed clock's time for the local server's threads, which must not read
// the clock the frame sets.
std::atomic<std::int64_t> fixedNowMs{0};

void SetFixedNow(platform::DateTime now) {
  R().fixedClock->Set(now);
  fixedNowMs.store(now.ToUnixMilliseconds());
}

// Makes the store's commits so far durable, from the save writer's thread.
std::function<bool()> StoreSync(const std::filesystem::path& file) {
  if (file.empty()) return {};  // a store in memory has nothing to sync
  auto syncer = std::make_shared<platform::StoreSyncer>(file);
  return [syncer] { return syncer->MakeDurable(); };
}

void InstallFrameHooks() {
  using platform::FramePhase;
  platform::World& world = platform::World::Get();
  // Web replies arrive between frames, never in the middle of one.
  world.AddPhaseHook(FramePhase::kBeforeUpdate, [] { platform::Services::Http().Poll(); }, -1500);
  PluginMessages::InstallFrameHook();  // The plug-in's messages, between frames too.
  // The stand-in partner's payment sheet and video placeholder, over every screen.
  world.AddPhaseHook(FramePhase::kBeforeUpdate, [] {
    if (R().sandbox) ShowPartnerSheets(R().sandbox->Plugin());
  });
  // One transaction a frame: a kill never leaves half a purchase on disk.
  // The frame's save document goes to its file only once that transaction
  // is on disk, so the file never holds what the store may still lose. A
  // plain commit may still lose its last frames to a power cut, while the
  // file, once written, does not: so the writer's thread makes the commit
  // proof against that before it writes the document (the syncs wait for the
  // disk, which the frame must not).
  save::SaveFileWriter::Get().FollowCommits(true);
  save::SaveFileWriter::Get().SyncStoreWith(StoreSync(platform::Services::Prefs().File()));
  world.AddPhaseHook(
      FramePhase::kEndOfFrame,
      [] {
        platform::Preferences& prefs = platform::Services::Prefs();
        if (prefs.Commit()) {
          save::SaveFileWriter::Get().Committed();
        } else {
          NoteCommitFailed();
        }
        ShowStorageNotice();
      },
      1000);
  if (R().fixedClock) {
    // A fixed start time moves on with the game's own real time, so a run
    // replays the same whatever the machine's speed.
    world.AddPhaseHook(
        FramePhase::kBeforeUpdate,
        [start = *R().options.now] {
          double seconds = platform::Time::realtimeSinceStartup();
          SetFixedNow(start + platform::TimeSpan::FromMilliseconds(std::llround(seconds * 1000)));
        },
        -2000);
  }
}

// What the local file storage serves, found on the main thread (the
// resources, the clock and the stand-ins are the frame's), written aside.
struct StorageFill {
  std::filesystem::path filesDir;
  std::vector<sandbox::StoredBundle> bundles;  // the street art this build baked
  std::optional<std::filesystem::path> starHaul, welfare, social;
  platform::DateTime now;
  std::vector<sandbox::SocialFriend> friends;
  std::filesystem::path xpFile;  // the built-in experience tables, version 1
  std::string xpTables, quests, chefLevels, chefRows;
};

StorageFill FindStorageFill(sandbox::Sandbox& sandbox, const std::filesystem::path& filesDir) {
  StorageFill f{.filesDir = filesDir};
  for (int city = 0; city < Game::kSlots; ++city) {
    if (!Game::HasBundle(city)) continue;
    auto built = platform::Resources::Find("bundles/streets/" + Game::StreetArtName(city) + ".kvb");
    if (built) f.bundles.push_back({"Kalvette/Bundles/" + Game::BundleFileName(city), *built});
  }
  f.starHaul = platform::Resources::Find("bundles/star_haul.kvb");
  f.welfare = platform::Resources::Find("bundles/welfare.kvb");
  f.social = platform::Resources::Find("bundles/social.kvb");
  f.now = platform::Services::Clock().LocalNow();
  f.friends = sandbox.Social().EveryFriend();
  f.xpFile = filesDir / XpDocumentPath(1);
  f.xpTables = BuiltInXpDocument();
  f.quests = platform::Resources::ReadText(DailyQuestServerHandler::kShippedResource).value_or("");
  f.chefLevels = platform::Resources::ReadText("levels/SuperChef.json").value_or("");
  f.chefRows = platform::Resources::ReadText("data/SuperChefVarientData.json").value_or("");
  return f;
}

// The local file storage starts with the built-in experience tables as version 1.
void StoreXpTables(const std::filesystem::path& file, std::string_view tables) {
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (platform::Status s = platform::WriteFileAtomic(file, tables); !s) {
    platform::LogWarning("the experience tables cannot be served: {}", s.Error());
  }
}

void Warn(const platform::Status& s, std::string_view what) {
  if (!s) platform::LogWarning("{} cannot be served: {}", what, s.Error());
}

// Writes the storage's files; runs off the main thread, touching only what `f` holds.
void FillStorage(const StorageFill& f) {
  Warn(sandbox::StoreBundles(f.filesDir, f.bundles), "the street art");
  StoreXpTables(f.xpFile, f.xpTables);
  if (f.starHaul) {
    Warn(sandbox::StoreStarCollectFiles(f.filesDir, *f.starHaul, f.now), "the star haul's files");
  } else {
    platform::LogWarning("the star haul's art was not built");
  }
  if (f.welfare) {
    Warn(sandbox::StoreWelfarePictures(f.filesDir, *f.welfare), "the welfare pictures");
  } else {
    platform::LogWarning("the welfare pictures were not built");
  }
  if (f.social) {
    const std::string folder = std::string(sandbox::kStoragePrefix.substr(1)) + "social";
    Warn(sandbox::SocialStandIn::StorePictures(f.filesDir / folder, *f.social, f.friends), "the friends' pictures");
  } else {
    platform::LogWarning("the friends' pictures were not built");
  }
  Warn(sandbox::StoreQuestDocuments(f.filesDir, f.quests), "the quest documents");
  Warn(sandbox::StoreChefChallengeDocuments(f.filesDir, f.chefLevels, f.chefRows), "the chef challenge's documents");
}

// The local file storage's files are written beside the first frames: a new
// player's start would otherwise wait about a second for the disk and the
// pictures' encoding. Until they are written, the storage holds its requests.
void FillStorageAside(sandbox::Sandbox& sandbox, const std::filesystem::path& filesDir, std::string base) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  sandbox.Social().SetPictureBase(base + std::string(sandbox::kStoragePrefix) + "social/");
  sandbox.FillStorageAside([fill = FindStorageFill(sandbox, filesDir)] { FillStorage(fill); });
}

// The accounts whose local copy of the save lies in the data folder, newest
// copy first: an account's folder is its id, "a" and the game's tag.
std::vector<std::string> HeldAccounts(const std::filesystem::path& data) {
  namespace fs = std::filesystem;
  const std::string tail = "a" + std::string(VX_Data::GameOpen);
  std::vector<std::pair<fs::file_time_type, std::string>> found;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(data, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory(ec) || name.size() <= tail.size() || !name.ends_with(tail)) continue;
    const fs::path copy = save::LocalSaveFileIn(entry.path());
    const fs::file_time_type when = fs::last_write_time(copy, ec);
    if (!ec) found.emplace_back(when, name.substr(0, name.size() - tail.size()));
  }
  std::sort(found.begin(), found.end(), std::greater<>());
  std::vector<std::string> ids;
  for (auto& [when, id] : found) ids.push_back(std::move(id));
  return ids;
}

// With no server in the settings the game starts the local stand-ins in its
// own process, so it needs no network and no account. The device's side (the
// channel plug-in, the phone's native classes, the game services) always runs here.
bool StartServers(const RuntimeOptions& options, const std::filesystem::path& data, std::string* error) {
  RuntimeState& r = R();
  r.serverUrl.clear();
  LiveOpsClient::settings = {.appId = options.settings.Get("liveOpsAppId"),
                             .apiKey = options.settings.Get("liveOpsApiKey")};
  GiftBag::validCode = options.settings.Get("giftCode");
  Connectivity::SetReachability(options.offline ? NetworkReachability::NotReachable
                                                : NetworkReachability::ReachableViaLocalAreaNetwork);
  if (!options.offline) r.serverUrl = options.settings.server;
  r.sandbox = std::make_unique<sandbox::Sandbox>();
  sandbox::SandboxOptions so;
  so.runServer = !options.offline && r.serverUrl.empty();
  so.sharedSecret = options.settings.Get("serverSecret");
  so.heldAccounts = HeldAccounts(data);
  // With a fixed clock the local server keeps the game's time, or every signed request would be out of its window.
  if (r.fixedClock) so.clockMs = [] { return fixedNowMs.load(); };
  const int inMemoryBefore = sandbox::FilesKeptInMemory();
  auto url = r.sandbox->Start(data / "sandbox", so);
  // A folder that cannot be written (read-only, a full disk) does not stop the
  // game: the stand-ins keep their files in memory, and the player is told.
  if (url && sandbox::FilesKeptInMemory() > inMemoryBefore) NoteOnlineSaveInMemory();
  if (!url) {
    if (error) *error = "cannot start the local servers: " + url.Error();
    return false;
  }
  if (so.runServer) {
    r.serverUrl = *url;
    FillStorageAside(*r.sandbox, data / "sandbox" / "files", r.serverUrl);
  }
  ConnectDeviceStandIns(*r.sandbox);
  while (!r.serverUrl.empty() && r.serverUrl.back() == '/') r.serverUrl.pop_back();
  LiveOpsClient::settings.baseUrl = r.serverUrl;
  AccountServer::baseUrl = r.serverUrl;
  AccountServer::sharedSecret = options.settings.Get("serverSecret");
  DeveloperPanels::enabledBySetting = options.settings.Get("developerPanels") == "on";
  DeveloperPanels::testAccount = options.settings.Get("testAccount");
  DeveloperPanels::configBase = options.settings.Get("configService");
  DeveloperPanels::configAppId = options.settings.Get("configAppId");
  DeveloperPanels::configSecret = options.settings.Get("configSecret");
  DeveloperPanels::configKey = options.settings.Get("configKey");
  DeveloperPanels::testImageUrl = options.settings.Get("testImageUrl");
  DeveloperPanels::localUrl = options.settings.Get("localImageUrl");
  DeveloperPanels::testBundleUrl = options.settings.Get("testBundleUrl");
  if (options.offline) return true;
  Connectivity::SetCheckPageUrl(r.serverUrl + options.settings.Get("connectivityPath"));
  Game::bundleServer = r.serverUrl;
  XpRebalancing::storageHost = r.serverUrl;
  DailyQuestServerHandler::storageHost = r.serverUrl;
  QuestHandler::storageHost = r.serverUrl;
  StarCollectSupplier::storageHost = r.serverUrl;
  SuperChefMaster::storageHost = r.serverUrl;
  ServerIAPHandler::storageHost = r.serverUrl;
  std::string site = options.settings.Get("publisherSite");
  if (site.empty()) site = r.serverUrl;
  ScriptLocalize::openPublisherPage = [site](std::string_view path) {
    return platform::OpenInBrowser(site + std::string(path));
  };
  return true;
}

}  // namespace

bool Runtime::Boot(const RuntimeOptions& options, std::string* error) {
  RuntimeState& r = R();
  r.options = options;
  platform::Resources::SetOverride(options.assets);
  CipherKeys& keys = CipherKeys::Current();
  keys.saveFileKey = options.settings.Get("saveFileKey");
  keys.fileKey = options.settings.Get("fileKey");
  keys.fileIv = options.settings.Get("fileIv");

  auto data = platform::DataDirectory(options.dataDir);
  if (!data) {
    if (error) *error = "cannot make the data folder " + options.dataDir.string();
    return false;
  }
  auto lock = platform::InstanceLock::Acquire(*data);
  if (!lock) {
    if (error) *error = lock.Error();
    return false;
  }
  r.lock.emplace(std::move(*lock));
  // Before anything is written: a write killed in a run before left its temporary file.
  r.lock->SweepLeftoverTemporaries();
  platform::Services::SetDataFolder(*data);

  auto prefs = std::make_unique<platform::Preferences>(*data / "prefs.db");
  if (prefs->WasRecovered()) {
    platform::LogWarning(
        "Your saved data was damaged. It was set aside as {}; the progress comes back from the "
        "last copy that reads.",
        prefs->SetAsidePath().string());
    save::MarkRestorePending(*prefs);
    // On the disk at once: a start cut short before its first frame's commit
    // must still restore, or the next start would take the fresh store for the
    // player's own and play on with nothing.
    prefs->Commit();
    NoteStoreDamaged();
  }
  platform::Services::SetPrefs(std::move(prefs));

  if (options.now) {
    r.fixedClock = std::make_shared<platform::FixedClock>(*options.now);
    SetFixedNow(*options.now);
    platform::Services::SetClock(r.fixedClock);
  } else {
    r.fixedClock.reset();
    platform::Services::SetClock(std::make_shared<platform::SystemClock>());
  }
  auto seed = options.seedGiven
                  ? options.seed
                  : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  platform::GameRandom().Seed(seed);

  // The street list first: the stand-in servers serve each street's art by what its descriptor names.
  RegisterStreets();
  if (!StartServers(options, *data, error)) return false;

  platform::World::Reset();
  InstallFrameHooks();
  RegisterScenes();
  if (options.registerMoreScenes) options.registerMoreScenes();
  // The game clock lives from the first scene to the end of the run.
  SessionHandler::Ensure();
  platform::SceneManager::ActiveScene()->CreateNode("XpRebalancing").AddComponent<XpRebalancing>();
  platform::SceneManager::ActiveScene()->CreateNode("NotificationManager").AddComponent<NotificationManager>();
  platform::SceneManager::Load(options.firstScene);
  return true;
}

namespace {

// The records a run reads from its player's store once and then keeps in
// memory. A next run in this process may be another player's: it reads them
// again, as a new start of the program would.
void ForgetPlayerRecords() {
  CustomAchievementsManager::ResetRun();
  GPAchievementManager::ResetRun();
  AchievementsState::goalsBadges.clear();
  AchievementsState::comefromLevelSelection = AchievementsState::fromCitySelectionState = false;
  NewMissionManager::_newMissionLIst.clear();
  // The text language is the player's stored choice.
  Localization::Table().Reset();
  // The device's network as a new start of the program finds it.
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace

void Runtime::Shutdown() {
  // The last local copy of the save reaches the disk before the game goes,
  // after the store's last changes.
  platform::Services::Prefs().Commit();
  save::SaveFileWriter::Get().FollowCommits(false);
  CloudDataManager::FlushLocalCopy();
  platform::World::Reset();
  CloudDataManager::downloadSettled = false;
  CloudDataManager::serverCopyKept = false;
  MenuSystem::ResetRunStatics();  // a next run in this process starts fresh
  // A run left while the day's gift counted its coins in would hold the next run's counters, and the saves they make.
  MainMenuState::dontUpdateHUD = false;
  DisconnectDeviceStandIns();
  SessionHandler::ResetRunStatics();
  ServerDataHandler::ResetRunStatics();
  Game::ResetRun();
  ForgetPlayerRecords();
  if (R().sandbox) R().sandbox->Stop();
  R().sandbox.reset();
  // What the teardown itself stored is on the disk too, before the folder may go.
  CloudDataManager::FlushLocalCopy();
  platform::Services::Prefs().Commit();
  save::SaveFileWriter::Get().SyncStoreWith(nullptr);  // the store it syncs is closing
  platform::Services::SetPrefs(nullptr);
  R().lock.reset();
  ResetStorageNotice();
}

const RuntimeOptions& Runtime::Options() { return R().options; }
const std::string& Runtime::ServerUrl() { return R().serverUrl; }
sandbox::Sandbox* Runtime::LocalSandbox() { return R().sandbox.get(); }

}  // namespace kalvette
