/*
 * Brings downloaded street art onto the scene's objects and tracks its loading. Opening a street
 * from the map either shows a sheet already in memory or starts a load; ShowImage unpacks the
 * sheet into the street's dictionary once, and ChangeSprite then hands the sprites to the marked
 * objects. The title screen's update reloads the streets whose stored version differs from the
 * wanted one and shows their common progress. Sheets, dictionaries, versions and progress are
 * static and outlive a scene, while routines, requests and file paths belong to one Game object.
 */
#include "startup/game_bundles.h"

#include <fmt/format.h>

#include <cmath>
#include <system_error>

#include "kitchen/street.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/sprite_renderer.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/text_presentation.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"
#include "startup/city_download_popup.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/stored.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

// Counts from zero, unlike the file names: city index 4 has the key bundleVersion4 but the file
// assetCity5.
std::string VersionKey(int index) { return "bundleVersion" + std::to_string(index); }

bool Online() { return MenuSystem::CheckInternetConnection(); }

void SetShownRef(const platform::Ref<platform::Node>& node, bool shown) {
  if (platform::Node* n = node.Get()) kit::ShowWithParent(*n, shown);
}

// The title screen's update screen, in its online or offline form.
void ShowUpdateScreen(bool connected) {
  MainMenuState* title = MainMenuState::instance();
  if (!title) return;
  SetShownRef(title->assetDownloadingScreen, true);
  SetShownRef(title->CityMapCanvas, false);
  if (platform::Node* n = title->assetDownloadingScreenWithInternet.Get()) n->SetActive(connected);
  if (platform::Node* n = title->assetDownloadingScreenNoInternet.Get()) n->SetActive(!connected);
}

// Handles one kind of sprite-showing component per call, which is why ChangeSprite calls it twice.
// Marked objects without a Shower are passed over.
template <typename Shower, typename Assign>
void ApplySprites(platform::Node* root, const SpriteDictionary& dict, Assign assign) {
  if (!root) return;
  for (SpriteBundle* marked : root->GetComponentsInChildren<SpriteBundle>(true)) {
    auto found = dict.find(marked->spriteName);
    // A name the bundle does not have leaves the object with the sprite it already shows.
    if (found == dict.end()) continue;
    if (Shower* shower = marked->node().GetComponent<Shower>()) assign(*shower, found->second);
  }
}

}  // namespace

std::string PercentText(float fraction) {
  // Cut off, not rounded: 0.999 reads 99%, so 100% appears only when the fraction gets there.
  const int percent = static_cast<int>(std::trunc(fraction * 100));
  return Localization::Get("progress") + fmt::format("- {}%", percent);
}

// ---------------------------------------------------------------------------
// The run's shared state.

// A street whose art comes as a bundle names the folder it is baked from; art that ships with the game names none.
bool Game::HasBundle(int cityIndex) { return Valid(cityIndex) && !Street::At(cityIndex).ArtFolder().empty(); }
std::string Game::StreetArtName(int cityIndex) {
  return HasBundle(cityIndex) ? std::string(Street::At(cityIndex).ArtFolder()) : std::string();
}
std::string Game::BundleFileName(int cityIndex) { return "assetCity" + std::to_string(cityIndex + 1); }

// The name a street's kitchen asks for its downloaded art by.
std::string Game::KitchenArtName(int cityIndex) {
  return Valid(cityIndex) ? std::string(Street::At(cityIndex).KitchenArt()) : std::string();
}

// Clears the static state only; what a Game object holds itself, such as its routines and failure
// counts, is left alone. The sheets handed to the kitchens are withdrawn as well, since they were
// registered apart from myBundle.
void Game::ResetRun() {
  for (const Street* street : Street::All()) {
    if (!street->KitchenArt().empty()) kit::UseDownloadedSheet(street->KitchenArt(), nullptr);
  }
  myBundle = {};
  isLoaded = {};
  for (auto& dict : spriteDict) dict.clear();
  for (auto& list : spriteAsset) list.clear();
  downloadProgress = {};
  isLoadingRunning = {};
  bundleVersion = {};
  downloadCounter = 0;
  progressCounter = 0;
  successfullyDownloadedBundleIDOnUpdate.clear();
}

Game* Game::instance() { return platform::Instance<Game>::Get(); }

Game::Game() {
  for (int i = 0; i < kSlots; ++i) bundleFileName[i] = BundleFileName(i);
}

void Game::Awake() {
  Game* live = platform::Instance<Game>::Get();
  // The first live Game stays the instance; a later one takes over only when there is none.
  if (!live || live == this) platform::Instance<Game>::Set(this);
  for (int i = 0; i < kSlots; ++i) {
    // An address configured in the scene wins over the default. bundleServer has to be set before
    // this runs, or the empty addresses stay empty.
    if (AndroidBundleURL[i].empty() && HasBundle(i) && !bundleServer.empty()) {
      AndroidBundleURL[i] = bundleServer + "/Kalvette/Bundles/" + bundleFileName[i];
    }
  }
}

void Game::Update() {
  MenuSystem* menu = MenuSystem::instance();
  if (menu && menu->CurrentStateID() == StateID::MainMenuState) CalculateDownloadProgress();
}

// ---------------------------------------------------------------------------
// Versions.

void Game::LoadBundleVersions() {
  for (int i = 0; i < kSlots; ++i) bundleVersion[i] = Int::Read(VersionKey(i), 0);
}

void Game::SaveBundleVersions(int index) {
  if (Valid(index)) Int::Write(VersionKey(index), bundleVersion[index]);
}

// Records the wanted versions as the stored ones, after which no street counts as outdated.
void Game::SaveBundleVersionAfterReset() {
  for (int i = 0; i < kSlots; ++i) Int::Write(VersionKey(i), Global::bundleVersion[i]);
  LoadBundleVersions();
}

// Lists the outdated streets as indices, each followed by a comma, for example "1,4,".
// CheckDownloading relies on that last comma. Streets never downloaded are left out, however old
// their stored version is.
std::string Game::GetBundleToBeUpdated() {
  LoadBundleVersions();
  std::string list;
  for (int i = 0; i < kSlots; ++i) {
    if (bundleVersion[i] != Global::bundleVersion[i] && Global::citiesDownloaded[i]) list += std::to_string(i) + ",";
  }
  return list;
}

int Game::GetNumberOfBundlesToBeUpdated() {
  LoadBundleVersions();
  int count = 0;
  // Has to use the same test as GetBundleToBeUpdated, because this count is what the overall
  // progress is divided by.
  for (int i = 0; i < kSlots; ++i) count += bundleVersion[i] != Global::bundleVersion[i] && Global::citiesDownloaded[i];
  return count;
}

// ---------------------------------------------------------------------------
// The city map's way in.

platform::Routine Game::LoadCityImages(int index) {
  if (!Valid(index)) co_return;
  // Lets the next ChangeSprite through; that routine lowers the flag again when it is done.
  changeSprite = true;
  CityDownloadPopup* popup = downloadCityPopup.Get();
  if (myBundle[index]) {
    StartRoutine(ShowImage(index));
  } else {
    // Art downloaded before needs no connection, so only a first download waits for the network.
    if (Global::citiesDownloaded[index]) {
      co_await platform::NextFrame();
    } else {
      if (!Online() && popup) {
        popup->SetCity(index);
        popup->Show(false);
      }
      // May wait for as long as the device is offline, with the popup in its offline form
      // meanwhile.
      co_await platform::Until(Online);
      co_await platform::RealSeconds(0.1);
    }
    // Looked up again because the popup may have gone during the waits above.
    popup = downloadCityPopup.Get();
    if (!Global::citiesDownloaded[index]) {
      if (popup) popup->Show(true);
      SetBar(0);
    }
    // The connection is asked for once more, as it can drop during the short pause.
    if (Global::citiesDownloaded[index] || Online()) StartLoadingBundle(index);
  }
  MenuSystem* menu = MenuSystem::instance();
  popup = downloadCityPopup.Get();
  // The player may have left the map by now, so the popup takes the city only while the map is
  // showing.
  if (popup && menu && menu->CurrentStateID() == StateID::CitySelectionState) popup->SetCity(index);
}

void Game::StartLoadingBundle(int index) {
  // A load under way is left to finish. Otherwise StopLoadingBundle first clears what an earlier
  // try left behind, such as a pending retry, so that one street never has two loads.
  if (!Valid(index) || isLoadingRunning[index]) return;
  StopLoadingBundle(index);
  loadingRoutine[index] = StartRoutine(LoadBundle(index));
}

void Game::StopLoadingBundle(int index) {
  if (!Valid(index)) return;
  // Only an unfinished download is thrown away; a good cache file stays.
  if (!filePath[index].empty()) {
    std::error_code ignored;
    // The error code overload keeps a missing partial file from throwing.
    std::filesystem::remove(filePath[index] + ".part", ignored);
  }
  isLoadingRunning[index] = false;
  // Each handle is emptied as it is taken, so a second stop finds nothing left to cancel.
  if (loadingRoutine[index]) StopRoutine(std::exchange(loadingRoutine[index], {}));
  if (retryRoutine[index]) StopRoutine(std::exchange(retryRoutine[index], {}));
  if (requests_[index]) platform::Services::Http().Cancel(std::exchange(requests_[index], nullptr));
  if (CityDownloadPopup* popup = downloadCityPopup.Get()) popup->SetRetrying(false);
  SetBar(0);
  downloadProgress[index] = 0;
}

void Game::SetBar(float fraction) {
  if (platform::UiImage* bar = progressBar.Get()) bar->fillAmount = fraction;
  if (platform::UiLabel* text = progressText.Get()) PresentText(*text, PercentText(fraction));
}

// ---------------------------------------------------------------------------
// Unpacking and showing.

platform::Routine Game::ShowImage(int index) {
  if (!Valid(index)) co_return;
  // The dictionary is filled once per run. Unpacking again would add every sprite to spriteAsset a
  // second time.
  if (!isLoaded[index]) {
    co_await platform::Until([index] { return myBundle[index] != nullptr; });
    for (const auto& [name, sprite] : myBundle[index]->All()) {
      // There are 17 sprite lists for 24 slots, so an index of 17 or more must not reach
      // spriteAsset.
      if (index < kShownCities) spriteAsset[index].push_back({name, sprite});
      spriteDict[index].emplace(name, sprite);  // the first sprite of a name wins
    }
  }
  isLoaded[index] = true;
  StartRoutine(ChangeSprite(index));
}

platform::Routine Game::ChangeSprite(int index) {
  if (!Valid(index) || !changeSprite) co_return;
  const SpriteDictionary& dict = spriteDict[index];
  ApplySprites<platform::UiImage>(exteriorObject[index].Get(), dict,
                                  [](platform::UiImage& image, const auto& sprite) { image.sprite = sprite; });
  ApplySprites<platform::SpriteRenderer>(
      gameplayObject[index].Get(), dict,
      [](platform::SpriteRenderer& renderer, const auto& sprite) { renderer.sprite = sprite; });
  // The flag stays up until the frame ends, so another ChangeSprite started in the same frame
  // still applies its sprites.
  co_await platform::EndOfFrame();
  changeSprite = false;
}

// ---------------------------------------------------------------------------
// The title screen's update.

void Game::CheckDownloading() {
  // Offline the outdated streets keep the art they have for this run: waiting for a network here
  // would hold the player on the update screen with no way on.
  if (!Online()) {
    // Zero lets DisableLoadingBG pass its wait at once and hand the title screen over.
    downloadCounter = 0;
    StartRoutine(DisableLoadingBG());
    return;
  }
  // Streets finished in an earlier update go back to zero progress, or they would count towards
  // the new total. "3,12," is read as 3, then 12, then ends on the empty rest.
  std::string_view done = successfullyDownloadedBundleIDOnUpdate;
  while (!done.empty()) {
    const std::size_t comma = done.find(',');
    const int index = std::atoi(std::string(done.substr(0, comma)).c_str());
    if (Valid(index)) downloadProgress[index] = 0;
    done = comma == std::string_view::npos ? std::string_view() : done.substr(comma + 1);
  }
  successfullyDownloadedBundleIDOnUpdate.clear();
  Global::noOfAssetBundleNeedsToBeUpdated = GetNumberOfBundlesToBeUpdated();
  const std::string list = GetBundleToBeUpdated();
  if (list.empty()) return;
  for (int i = 0; i < kSlots; ++i) {
    // Matches whole indices: the index stands either at the very start or between two commas.
    // Looking for 1 in "11,21," finds "1," only inside 11, and so skips it.
    if (list.find(std::to_string(i) + ",") != 0 && list.find("," + std::to_string(i) + ",") == std::string::npos) {
      continue;
    }
    downloadProgress[i] = 0;
    // Needed before the start below, which does nothing while a load of this street is still
    // marked as running.
    StopLoadingBundle(i);
    updating_[i] = true;
    StartLoadingBundle(i);
  }
  ShowUpdateScreen(true);
}

void Game::CalculateDownloadProgress() {
  const int n = Global::noOfAssetBundleNeedsToBeUpdated;
  if (n == 0) return;
  float sum = 0;
  for (float p : downloadProgress) sum += p;
  // The sum runs over all slots but is divided by the number of outdated streets. With four of
  // them, two finished and one halfway, 2.5 * 100 / 4 = 62.5, so the bar stands at 0.625 and the
  // text reads 62%.
  progressCounter = sum * 100 / static_cast<float>(n);
  if (platform::UiImage* bar = progressBarAllPatchDownloads.Get()) bar->fillAmount = sum / static_cast<float>(n);
  if (platform::UiLabel* text = progressTextAllPatchDownloads.Get()) {
    PresentText(*text, PercentText(progressCounter / 100));
  }
}

platform::Routine Game::DisableLoadingBG() {
  co_await platform::Until([] { return downloadCounter < 1; });
  if (MainMenuState* title = MainMenuState::instance()) title->StartRoutine(title->HandOver());
}

// ---------------------------------------------------------------------------
// Coming back to the game.

void Game::OnApplicationFocus(bool focused) {
  if (!focused) return;
  // Losing and regaining focus in quick succession restarts the one-second wait instead of
  // stacking several reconnects.
  if (hasFocusRoutine_) StopRoutine(focusRoutine);
  focusRoutine = StartRoutine(ReconnectAfterFocus());
  hasFocusRoutine_ = true;
}

platform::Routine Game::ReconnectAfterFocus() {
  co_await platform::RealSeconds(1);
  // Everything is looked up after the wait, since the screen may have changed during it. The load
  // resumes only if the map is up with its download popup still open.
  MenuSystem* menu = MenuSystem::instance();
  CityDownloadPopup* popup = downloadCityPopup.Get();
  if (!Online() || !menu || menu->CurrentStateID() != StateID::CitySelectionState || !popup || !popup->IsShown()) {
    co_return;
  }
  popup->Show(true);
  SetBar(0);
  StartLoadingBundle(currentIndex);
}

}  // namespace kalvette
