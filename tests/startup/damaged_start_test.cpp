// Starts after the device's files were damaged or tampered with: the progress
// comes back from the newest copy that reads, and nothing is lost on the way.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include <fmt/format.h>

#include "app/runtime.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "sandbox/account_store.h"
#include "save/cloud_data_manager.h"
#include "save/save_moments.h"
#include "shell/localization.h"
#include "startup/google_play_services.h"
#include "startup/road_fixture.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

namespace fs = std::filesystem;

class DamagedStart : public Road {
 protected:
  void SetUp() override {
    profile = scratch / "damaged-start";
    fs::remove_all(profile);
  }
  void TearDown() override {
    Road::TearDown();
    fs::remove_all(profile);
  }

  // A first start to the map with coins of its own, saved and closed; offline only the device holds them.
  int PlayAndQuit(bool offline = true) {
    Start({.profile = profile, .offline = offline});
    AcceptAndSignIn();
    if (!offline) Tap("GuestLogin");
    EXPECT_TRUE(OnCityMap());
    GameManager::SetTC(GameManager::TC() + 4321);
    PlayerExperience::SetPX(PlayerExperience::PX() + 7);
    const int coins = GameManager::TC();
    CloudDataManager::Instance()->SaveAllDataToCloud();
    driver.Frames(2);
    driver.Stop();
    return coins;
  }

  static void CutInHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

  // Whether the notice with this text key comes on screen within a few seconds of play.
  bool NoticeSays(const std::string& key) {
    const std::string text = Localization::Get(key);
    for (int frame = 0; frame < 600; ++frame) {
      if (driver.Tree().find(text) != std::string::npos) return true;
      driver.Frames(1);
    }
    ADD_FAILURE() << "no notice \"" << text << "\"; on screen:\n" << driver.Tree();
    return false;
  }

  static std::vector<fs::path> SetAside(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().starts_with(name + ".damaged-")) found.push_back(entry.path());
    return found;
  }

  platform::testing::TempFolder scratch;
  fs::path profile;
};

TEST_F(DamagedStart, ACutStoreStartedOfflineComesBackFromTheLocalCopy) {
  const int coins = PlayAndQuit();
  CutInHalf(profile / "prefs.db");

  Start({.profile = profile, .offline = true});
  EXPECT_TRUE(NoticeSays("saveDamaged"));
  AcceptAndSignIn();  // the consent lived in the damaged store too
  ASSERT_TRUE(OnCityMap());
  EXPECT_EQ(GameManager::TC(), coins);
  driver.Stop();
  EXPECT_EQ(SetAside(profile, "prefs.db").size(), 1u);

  // The restore reached the disk: a third start has the coins without the local copy.
  Start({.profile = profile, .offline = true});
  ASSERT_TRUE(OnCityMap());
  EXPECT_EQ(GameManager::TC(), coins);
}

// Writes killed before their rename leave their temporary files: the next
// start deletes those whose writer is gone, wherever under the data folder,
// and leaves a live writer's and every other file alone.
TEST_F(DamagedStart, AStartDeletesTheTemporaryFilesOfKilledWritesOnly) {
  const int coins = PlayAndQuit();
  fs::path account;
  for (const auto& entry : fs::recursive_directory_iterator(profile))
    if (entry.path().filename() == "ZBK_GAME_DATA.txt") account = entry.path().parent_path();
  ASSERT_FALSE(account.empty());
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const auto leftover = [](const std::string& name, pid_t writer, int n) {
    return fmt::format(".{}.tmp-{}-{}", name, writer, n);
  };
  fs::create_directories(profile / "sandbox");
  const fs::path swept[] = {account / leftover("ZBK_GAME_DATA.txt", gone, 10),
                            profile / "sandbox" / leftover("switches.json", gone, 2),
                            profile / leftover("ZBK_GAME_DATA.txt", gone, 0)};
  const fs::path kept[] = {account / leftover("ZBK_GAME_DATA.txt", ::getpid(), 999'999'999),
                           account / fmt::format("notes.tmp-{}-1", gone),
                           account / fmt::format(".notes.tmp-{}-x", gone)};
  for (const fs::path& file : swept) ASSERT_TRUE(platform::WriteFileAtomic(file, std::string_view("half a save")));
  for (const fs::path& file : kept) ASSERT_TRUE(platform::WriteFileAtomic(file, std::string_view("someone's")));

  Start({.profile = profile, .offline = true});
  ASSERT_TRUE(OnCityMap());
  EXPECT_EQ(GameManager::TC(), coins);
  for (const fs::path& file : swept) EXPECT_FALSE(fs::exists(file)) << file;
  for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

// A wallet filled to its top, saved, then the store damaged: the copy the
// game wrote is one it restores, so the player gets every coin and gem back.
TEST_F(DamagedStart, AWalletAtItsTopComesBackWholeAfterTheStoreIsDamaged) {
  Start({.profile = profile, .offline = true});
  AcceptAndSignIn();
  ASSERT_TRUE(OnCityMap());
  GameManager::AddTC(INT_MAX);
  GameManager::AddTG(INT_MAX);
  const int coins = GameManager::TC(), gems = GameManager::TG();
  ASSERT_GT(coins, 100'000'000);
  CloudDataManager::Instance()->SaveAllDataToCloud();
  driver.Frames(2);
  driver.Stop();
  CutInHalf(profile / "prefs.db");

  Start({.profile = profile, .offline = true});
  EXPECT_TRUE(NoticeSays("saveDamaged"));
  AcceptAndSignIn();
  ASSERT_TRUE(OnCityMap());
  EXPECT_EQ(GameManager::TC(), coins);
  EXPECT_EQ(GameManager::TG(), gems);
}

// A start after a damaged store, killed half-way through restoring it before
// anything was written: the next start still restores the progress.
TEST_F(DamagedStart, AStartKilledWhileRestoringRestoresAgainAtTheNext) {
  const int coins = PlayAndQuit();
  CutInHalf(profile / "prefs.db");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    save::atSaveMoment = [](save::SaveMoment moment) {
      if (moment == save::SaveMoment::kHalfApplied) std::raise(SIGKILL);
    };
    Start({.profile = profile, .offline = true});
    AcceptAndSignIn();  // the consent lived in the damaged store too
    OnCityMap();
    ::_exit(3);  // never got there
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the restore was never reached: " << (WIFSIGNALED(status) ? WTERMSIG(status) : 1000 + WEXITSTATUS(status));
  Start({.profile = profile, .offline = true});
  ASSERT_TRUE(OnCityMap());
  EXPECT_EQ(GameManager::TC(), coins);
}

// A store that cannot be written (here its place is taken by a folder): the
// player is told once, and plays on.
TEST_F(DamagedStart, AStoreThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
  fs::create_directories(profile / "prefs.db" / "in the way");
  errorsExpected = true;
  Start({.profile = profile, .offline = true});
  EXPECT_TRUE(NoticeSays("cannotSave"));
  AcceptAndSignIn();
  ASSERT_TRUE(OnCityMap());
  // Once a run: the later failing commits say nothing more.
  driver.Wait(6);
  EXPECT_EQ(driver.Tree().find(Localization::Get("cannotSave")), std::string::npos);
  driver.Stop();
}

// The stand-in's folder or its accounts database cannot be written (here
// their places are taken): the game still opens, the stand-in serves from
// memory for the session, and the player is told once.
TEST_F(DamagedStart, AStandInThatCannotWriteServesFromMemoryAndPlayGoesOn) {
  const struct {
    const char* name;
    void (*block)(const fs::path& side);
  } cases[] = {
      {"no folder", [](const fs::path& side) { ASSERT_TRUE(platform::WriteFileAtomic(side, std::string_view("x"))); }},
      {"no database", [](const fs::path& side) { fs::create_directories(side / "accounts.db" / "in the way"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(profile);
    fs::create_directories(profile);
    c.block(profile / "sandbox");
    Start({.profile = profile});
    EXPECT_TRUE(NoticeSays("onlineSaveInMemory"));
    AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    driver.Wait(6);
    EXPECT_EQ(driver.Tree().find(Localization::Get("onlineSaveInMemory")), std::string::npos);
    driver.Stop();
  }
}

// A server that answers the login with a forged or hostile copy: the copy is
// refused as damaged, the start goes on, and the device keeps its progress.
TEST_F(DamagedStart, AHostileServerCopyIsRefusedAndTheStartGoesOn) {
  const int coins = PlayAndQuit(/*offline=*/false);
  std::optional<platform::Bytes> kept = platform::ReadFile(profile / "sandbox" / "channel_account.txt");
  ASSERT_TRUE(kept);
  std::string account(platform::ToText(*kept));
  while (!account.empty() && account.back() == '\n') account.pop_back();
  std::string deep = R"({"gameData":[{"coins":1,"iapData":)";
  for (int i = 0; i < 100'000; ++i) deep += R"({"a":)";
  deep += "1" + std::string(100'000, '}') + "}]}";
  const struct {
    const char* name;
    std::string document;
  } cases[] = {
      {"nested 100,000 deep", deep},
      {"coins below nothing", R"({"gameData":[{"coins":-5000,"playerLevel":40}]})"},
      {"a level at the integer's end", R"({"gameData":[{"coins":1,"playerLevel":2147483647}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto accounts = sandbox::AccountStore::Open(profile / "sandbox" / "accounts.db");
      ASSERT_TRUE(accounts) << accounts.Error();
      ASSERT_TRUE((*accounts)->Put(account + "a", c.document, 0));
    }
    Start({.profile = profile});
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    EXPECT_EQ(GameManager::TC(), coins);
    EXPECT_LT(PlayerExperience::PL(), 40);
    driver.Stop();
  }
}

// A new device of the account, whose server holds a copy at or past the edge
// of what play can reach: a copy at the edge is taken as it stands, and the
// wallet stays at its top; one past it is refused, and the device starts as
// a new player's.
TEST_F(DamagedStart, ANewDeviceTakesAServerCopyOnlyWithinWhatPlayReaches) {
  const int fresh = PlayAndQuit(/*offline=*/false) - 4321;
  std::optional<platform::Bytes> kept = platform::ReadFile(profile / "sandbox" / "channel_account.txt");
  ASSERT_TRUE(kept);
  std::string account(platform::ToText(*kept));
  while (!account.empty() && account.back() == '\n') account.pop_back();
  const struct {
    const char* name;
    const char* document;
    bool taken;
  } cases[] = {
      {"at the edge", R"({"gameData":[{"coins":1000000000,"gems":1000000000,"playerLevel":10000}]})", true},
      {"coins past the edge", R"({"gameData":[{"coins":1000000001,"playerLevel":40}]})", false},
      {"coins below nothing", R"({"gameData":[{"coins":-5000,"playerLevel":40}]})", false},
      {"a level at the integer's end", R"({"gameData":[{"coins":1,"playerLevel":2147483647}]})", false},
      {"a wallet at the integer's end", R"({"gameData":[{"coins":2147483647,"playerLevel":40}]})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto accounts = sandbox::AccountStore::Open(profile / "sandbox" / "accounts.db");
      ASSERT_TRUE(accounts) << accounts.Error();
      ASSERT_TRUE((*accounts)->Put(account + "a", c.document, 0));
    }
    // Only the stand-in's files are left of the device.
    for (const auto& entry : fs::directory_iterator(profile))
      if (entry.path().filename() != "sandbox") fs::remove_all(entry.path());
    Start({.profile = profile});
    AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    if (c.taken) {
      EXPECT_EQ(GameManager::TC(), 1'000'000'000);
      EXPECT_EQ(GameManager::TG(), 1'000'000'000);
      EXPECT_EQ(PlayerExperience::PL(), 10'000);
      EXPECT_EQ(GameManager::AddTC(20), 1'000'000'000);
    } else {
      EXPECT_EQ(GameManager::TC(), fresh);
      EXPECT_LT(PlayerExperience::PL(), 40);
      // The refused copy may be all the player has: the new player's start never goes over it.
      EXPECT_TRUE(NoticeSays("serverCopyRefused"));
      GooglePlayServices::isLoadCalled = true;
      CloudDataManager::Instance()->SaveAllDataToCloud();
      driver.Wait(3);
      EXPECT_EQ(Runtime::LocalSandbox()->GetServer().SavesStored(), 0);
    }
    driver.Stop();
    auto accounts = sandbox::AccountStore::Open(profile / "sandbox" / "accounts.db");
    ASSERT_TRUE(accounts) << accounts.Error();
    auto held = (*accounts)->Get(account + "a");
    ASSERT_TRUE(held && *held);
    if (!c.taken) EXPECT_EQ(**held, c.document);
  }
}

// The stand-ins' side files, emptied or overwritten: each is set aside, and
// the login is the same account's, with its progress.
TEST_F(DamagedStart, DamagedSideFilesAreSetAsideAndTheAccountStaysTheSame) {
  const int coins = PlayAndQuit(/*offline=*/false);
  const fs::path side = profile / "sandbox";
  const std::string login = "channel_account.txt";
  std::optional<platform::Bytes> kept = platform::ReadFile(side / login);
  ASSERT_TRUE(kept);
  std::string account(platform::ToText(*kept));
  while (!account.empty() && account.back() == '\n') account.pop_back();
  for (const char* odd : {"", "not an id!\n"}) {
    SCOPED_TRACE(odd);
    ASSERT_TRUE(platform::WriteFileAtomic(side / login, std::string_view(odd)));
    for (const char* db : {"accounts.db", "game_services.db"})
      ASSERT_TRUE(platform::WriteFileAtomic(side / db, std::string_view("this is no database, only text")));
    Start({.profile = profile});
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    EXPECT_EQ(VX_Data::UserOldID(), account);
    EXPECT_EQ(GameManager::TC(), coins);
    driver.Stop();
  }
  EXPECT_EQ(SetAside(side, "accounts.db").size(), 2u);
  EXPECT_EQ(SetAside(side, "game_services.db").size(), 2u);
  EXPECT_EQ(SetAside(side, login).size(), 2u);
}

}  // namespace
}  // namespace kalvette::testing
