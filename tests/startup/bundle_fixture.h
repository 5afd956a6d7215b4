#pragma once
// A street's art bundle served by the sandbox's file storage on a loopback
// port, and a scene with the bundle controller and its download popup, run
// frame by frame with the game's own web client.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/runtime.h"
#include "kitchen/street.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "platform/world.h"
#include "sandbox/server.h"
#include "shell/connectivity.h"
#include "shell/widgets/sprites.h"
#include "startup/city_download_popup.h"
#include "startup/game_bundles.h"
#include "state/city_arrays.h"
#include "state/stored_upgrades.h"
#include "state/vx_data.h"

namespace kalvette::testing {

class StreetArtTest : public ::testing::Test {
 public:
  static constexpr int kCity = 4;  // the sandwich street: the build wants version 14
  int city = kCity;                // a street's own tests set theirs before SetUp

  void SetUp() override {
    platform::World::Reset();
    platform::ResetLogErrors();
    platform::Services::Reset();
    RegisterStreets();
    platform::Services::SetDataFolder(folder / "data");
    VX_Data::UseAnonymousAccount();
    std::filesystem::create_directories(VX_Data::GetMyPath());
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Game::ResetRun();
    Global::citiesDownloaded = {};
    auto started = sandbox::Server::Start({.dataDir = folder / "sandbox"});
    ASSERT_TRUE(started) << started.Error();
    server = std::move(*started);
    Game::bundleServer = server->BaseUrl();
    auto fixture = platform::Resources::Find("bundles/engine.kvb");
    ASSERT_TRUE(fixture);
    bundle = platform::ToText(*platform::ReadFile(*fixture));

    platform::SceneManager::Register("Bundles", [this](platform::Scene& scene) {
      platform::Node& owner = scene.CreateNode("Game");
      game = &owner.AddComponent<Game>();
      popup = &AddCityDownloadPopup(scene, owner);
      game->downloadCityPopup = platform::Ref<CityDownloadPopup>(popup);
      game->progressBar = popup->progressBar;
      game->progressText = popup->progressText;
      popup->onCancel = [this] { game->StopLoadingBundle(city); };
    });
    platform::SceneManager::Load("Bundles");
    Frames(1);
  }

  void TearDown() override {
    EXPECT_EQ(platform::LogErrorCount(), 0) << platform::LastLogError();
    platform::World::Reset();
    server.reset();
    Game::ResetRun();
    Game::bundleServer.clear();
    Global::citiesDownloaded = {};
    Street::RemoveAll();
    Global::ForgetUpgradeKeyForms();
  }

  // What the server holds for the city: the bundle and, when given, the digest beside it.
  void Serve(std::string_view bytes, std::optional<std::string> digest = std::nullopt) {
    const std::filesystem::path file =
        folder / "sandbox" / "files" / "Kalvette" / "Bundles" / Game::BundleFileName(city);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(file, bytes));
    std::filesystem::path digestFile = file;
    digestFile += ".sha256";
    std::filesystem::remove(digestFile);
    if (digest) ASSERT_TRUE(platform::WriteFileAtomic(digestFile, *digest));
  }

  std::filesystem::path Cache() const { return VX_Data::GetMyPath() / Game::BundleFileName(city); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform::Services::Http().Poll();
      platform::World::Get().Step();
    }
  }
  // Runs frames (with the network's replies between them) until the condition holds; false after 10 s.
  bool RunUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool Loaded() const { return Game::isLoaded[city]; }

  // A download of the street's art cut halfway keeps nothing and hands its
  // kitchen nothing; the retry completes and the kitchen finds `sprite`.
  void CutHalfwayThenRetry(std::string_view sprite) {
    const std::string art = BakedStreetArt(city);
    ASSERT_FALSE(art.empty()) << "the street's art was not baked";
    const std::string kitchenArt = Game::KitchenArtName(city);
    ASSERT_FALSE(kitchenArt.empty());
    EXPECT_FALSE(platform::Resources::Find("bundles/" + kitchenArt + ".kvb")) << "the street's art is still shipped";
    const std::string path = "/Kalvette/Bundles/" + Game::BundleFileName(city);
    Serve(art);
    server->Faults().Set(path, {.truncateBytes = art.size() / 2});

    game->StartRoutine(game->LoadCityImages(city));
    ASSERT_TRUE(RunUntil([&] { return game->FailuresInARow(city) > 0; }));
    EXPECT_FALSE(std::filesystem::exists(Cache()));
    EXPECT_FALSE(Global::citiesDownloaded[city]);
    EXPECT_FALSE(kit::BundleSheet(kitchenArt)) << "the kitchen was handed half a bundle";

    server->Faults().Clear(path);
    ASSERT_TRUE(RunUntil([&] { return Loaded(); })) << "the retry did not complete";
    EXPECT_EQ(platform::ToText(*platform::ReadFile(Cache())), art);
    EXPECT_TRUE(Global::citiesDownloaded[city]);
    auto sheet = kit::BundleSheet(kitchenArt);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet, Game::myBundle[city]);
    EXPECT_TRUE(sheet->Find(sprite)) << "the kitchen's pictures are not in the downloaded art";
  }

  // What the build baked for a street, the file the game serves and never reads itself.
  static std::string BakedStreetArt(int city) {
    auto built = platform::Resources::Find("bundles/streets/" + Game::StreetArtName(city) + ".kvb");
    if (!built) return {};
    return platform::ToText(*platform::ReadFile(*built));
  }

  // As a device that downloaded the street's art on an earlier run: only the cache file and the mark.
  static void CachedOnAnEarlierRun(int city) {
    kit::UseDownloadedSheet(Game::KitchenArtName(city), nullptr);
    Game::ResetRun();
    const std::string art = BakedStreetArt(city);
    ASSERT_FALSE(art.empty());
    std::filesystem::create_directories(VX_Data::GetMyPath());
    ASSERT_TRUE(platform::WriteFileAtomic(VX_Data::GetMyPath() / Game::BundleFileName(city), art));
    Global::citiesDownloaded[city] = true;
  }

  platform::testing::TempFolder folder;
  std::unique_ptr<sandbox::Server> server;
  std::string bundle;
  Game* game = nullptr;
  CityDownloadPopup* popup = nullptr;
};

}  // namespace kalvette::testing
