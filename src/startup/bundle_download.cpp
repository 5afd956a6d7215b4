// Loading one street's bundle: from its cache file when that is current,
// otherwise from the server behind the download popup. A download is kept
// only once it proves to be a good bundle; a failed one waits before it tries
// again, longer each time, and the player can cancel it from the popup.
// An outdated bundle stays in use until its replacement has arrived.

#include <system_error>

#include "platform/log.h"
#include "platform/services.h"
#include "shell/menu_system.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"
#include "startup/bundle_cache.h"
#include "startup/city_download_popup.h"
#include "startup/game_bundles.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

constexpr double kBundleTimeoutSeconds = 300;
constexpr std::size_t kMaxBundleBytes = 256u << 20;
constexpr std::size_t kMaxDigestBytes = 4096;

bool Online() { return MenuSystem::CheckInternetConnection(); }

bool Outdated(int index) {
  return Global::citiesDownloaded[index] && Game::bundleVersion[index] != Global::bundleVersion[index];
}

void Remove(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

std::string Why(const platform::HttpReply& reply) {
  return reply.status ? "status " + std::to_string(reply.status) : reply.error;
}

}  // namespace

std::filesystem::path Game::CachePath(int index) const { return VX_Data::GetMyPath() / bundleFileName[index]; }

platform::Routine Game::LoadBundle(int index) {
  currentIndex = index;
  isLoadingRunning[index] = true;
  LoadBundleVersions();
  const std::filesystem::path cache = CachePath(index);
  filePath[index] = cache.string();
  std::error_code ec;
  // A file of a city never marked downloaded is left over from an interrupted run.
  if (!Global::citiesDownloaded[index] && std::filesystem::exists(cache, ec)) Remove(cache);

  if (std::filesystem::exists(cache, ec) && !Outdated(index)) {
    auto cached = OpenCachedBundle(cache);
    if (cached) {
      Take(index, *cached);
      co_return;
    }
    // A damaged cache would leave the street without art for good: fetch it again.
    platform::LogWarning("the art of street {} is damaged ({}); downloading it again", index, cached.Error());
    Remove(cache);
  }

  const std::string url = Trimmed(AndroidBundleURL[index]);
  if (url.empty()) {
    DownloadFailed(index, "no address");
    co_return;
  }
  platform::HttpRequest request = platform::HttpRequest::Get(url);
  request.timeoutSeconds = kBundleTimeoutSeconds;
  request.maxReplyBytes = kMaxBundleBytes;
  auto reply = requests_[index] = platform::Services::Http().Send(std::move(request));
  while (!reply->done) {
    if (!Online()) {
      ShowOfflineForm(index);
      StopLoadingBundle(index);
      if (updating_[index]) GiveUpUpdate(index);
      co_return;
    }
    CityDownloadPopup* popup = downloadCityPopup.Get();
    if (popup && popup->OfflineShown()) {
      popup->Show(true);
      SetBar(0);
    }
    downloadProgress[index] = reply->progress;
    SetBar(reply->progress);
    co_await platform::NextFrame();
  }
  requests_[index] = nullptr;
  if (!reply->ok) {
    DownloadFailed(index, Why(*reply));
    co_return;
  }

  // The server may say what the bundle's digest is, in a file beside it.
  platform::HttpRequest digestRequest = platform::HttpRequest::Get(url + ".sha256");
  digestRequest.maxReplyBytes = kMaxDigestBytes;
  auto digestReply = requests_[index] = platform::Services::Http().Send(std::move(digestRequest));
  co_await platform::Until([digestReply] { return digestReply->done; });
  requests_[index] = nullptr;
  std::optional<std::string> digest;
  if (digestReply->ok) {
    digest = ReadDigestText(digestReply->body);
    if (!digest) {
      DownloadFailed(index, "the digest beside it is not one");
      co_return;
    }
  } else if (digestReply->status != 404) {
    DownloadFailed(index, "no digest: " + Why(*digestReply));
    co_return;
  }

  auto kept = CacheBundle(cache, reply->body, digest);
  if (!kept) {
    DownloadFailed(index, kept.Error());
    co_return;
  }
  failures_[index] = 0;
  if (std::exchange(updating_[index], false)) --downloadCounter;
  if (bundleVersion[index] != Global::bundleVersion[index]) {
    bundleVersion[index] = Global::bundleVersion[index];
    SaveBundleVersions(index);
  }
  successfullyDownloadedBundleIDOnUpdate += std::to_string(index) + ",";
  if (CityDownloadPopup* popup = downloadCityPopup.Get(); popup && popup->IsShown()) {
    popup->Show(true);
    SetBar(0);
  }
  Take(index, *kept);
}

// The bundle is in memory: the city counts as downloaded and its dictionary is (re)filled.
bool Game::Take(int index, std::shared_ptr<platform::SpriteSheet> sheet) {
  myBundle[index] = std::move(sheet);
  if (const std::string name = KitchenArtName(index); !name.empty()) kit::UseDownloadedSheet(name, myBundle[index]);
  isLoaded[index] = false;
  spriteDict[index].clear();
  if (index < kShownCities) spriteAsset[index].clear();
  Global::citiesDownloaded[index] = true;
  Global::SaveCityDetails();
  StartRoutine(ShowImage(index));
  return true;
}

void Game::ShowOfflineForm(int index) {
  if (Global::citiesDownloaded[index]) {
    if (MainMenuState* title = MainMenuState::instance()) {
      if (platform::Node* n = title->assetDownloadingScreen.Get()) kit::ShowWithParent(*n, true);
      if (platform::Node* n = title->CityMapCanvas.Get()) kit::ShowWithParent(*n, false);
      if (platform::Node* n = title->assetDownloadingScreenWithInternet.Get()) n->SetActive(false);
      if (platform::Node* n = title->assetDownloadingScreenNoInternet.Get()) n->SetActive(true);
    }
    return;
  }
  if (CityDownloadPopup* popup = downloadCityPopup.Get()) {
    popup->SetCity(index);
    popup->Show(false);
  }
}

void Game::DownloadFailed(int index, const std::string& why) {
  platform::LogWarning("the art of street {} could not be downloaded: {}", index, why);
  if (!Online()) ShowOfflineForm(index);
  StopLoadingBundle(index);
  if (updating_[index]) {
    GiveUpUpdate(index);
    return;
  }
  const int tries = failures_[index]++;
  const double wait = kRetrySeconds[std::min<std::size_t>(tries, kRetrySeconds.size() - 1)];
  if (CityDownloadPopup* popup = downloadCityPopup.Get()) popup->SetRetrying(true);
  retryRoutine[index] = StartRoutine(RetryLater(index, wait));
}

// The title screen does not wait for a server that cannot deliver: the street keeps the art it
// has, the stored version stays old, and the next start tries again.
void Game::GiveUpUpdate(int index) {
  updating_[index] = false;
  --downloadCounter;
  std::error_code ec;
  if (!std::filesystem::exists(CachePath(index), ec)) return;
  if (auto old = OpenCachedBundle(CachePath(index))) {
    isLoadingRunning[index] = true;
    Take(index, *old);
  }
}

platform::Routine Game::RetryLater(int index, double seconds) {
  co_await platform::RealSeconds(seconds);
  retryRoutine[index] = {};
  StartLoadingBundle(index);
}

bool Game::LoadCachedArt(int index) {
  if (!Valid(index)) return false;
  if (myBundle[index]) return true;
  if (!Global::citiesDownloaded[index]) return false;
  auto cached = OpenCachedBundle(VX_Data::GetMyPath() / BundleFileName(index));
  if (!cached) {
    platform::LogWarning("the cached art of street {} cannot be read: {}", index, cached.Error());
    return false;
  }
  myBundle[index] = *cached;
  if (const std::string name = KitchenArtName(index); !name.empty()) kit::UseDownloadedSheet(name, myBundle[index]);
  return true;
}

}  // namespace kalvette
