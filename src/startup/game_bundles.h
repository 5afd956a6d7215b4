#pragma once
// The streets' art that is not shipped with the game: cities 2 to 5 and 7 to
// 16 each have a sprite bundle that is downloaded the first time the player
// opens the street, kept in the account's folder, checked against the version
// this build wants, and loaded once per run into that city's sprite
// dictionary. Scene objects with a SpriteBundle then show the sprite they name.
//
// Each scene that shows street art carries one Game, configured for that
// scene (its objects, its popup, its bars); the bundles, dictionaries, stored
// versions and progress are shared by the whole run.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/http.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette {

class CityDownloadPopup;

// Marks an object that shows a sprite of its street's bundle, by name.
class SpriteBundle : public platform::Component {
 public:
  std::string spriteName;
};

struct SpriteAsset {
  std::string SpriteName;
  std::shared_ptr<platform::Sprite> SpriteImage;
};

using SpriteDictionary = std::map<std::string, std::shared_ptr<platform::Sprite>, std::less<>>;

class Game : public platform::Component {
 public:
  static constexpr int kSlots = 24;        // city indices 0 to 23; 17 and up are never loaded
  static constexpr int kShownCities = 17;  // cities with sprite lists
  static constexpr int kLoadingFlags = 26;

  static Game* instance();

  // --- shared by the whole run ---
  static inline std::array<std::shared_ptr<platform::SpriteSheet>, kSlots> myBundle;
  static inline std::array<bool, kSlots> isLoaded = {};
  static inline std::array<SpriteDictionary, kSlots> spriteDict;
  static inline std::array<std::vector<SpriteAsset>, kShownCities> spriteAsset;
  static inline std::array<float, kSlots> downloadProgress = {};
  static inline std::array<bool, kLoadingFlags> isLoadingRunning = {};
  static inline std::array<int, kSlots> bundleVersion = {};
  static inline int downloadCounter = 0;  // downloads still to finish in the title screen's update
  static inline float progressCounter = 0;
  static inline std::string successfullyDownloadedBundleIDOnUpdate;
  // Where the bundles are served from ("http://host:port"); the addresses default to its files.
  static inline std::string bundleServer;
  // A failed download waits this long before the next try, doubling up to the last.
  static constexpr std::array<double, 6> kRetrySeconds = {2, 4, 8, 16, 32, 60};

  // Whether a city's art comes as a bundle, and the folder under assets/art/streets it is baked from.
  static bool HasBundle(int cityIndex);
  static std::string StreetArtName(int cityIndex);
  // The file name of a city's bundle, on the server and in the cache: "assetCity" + (index + 1).
  static std::string BundleFileName(int cityIndex);
  // The name a kitchen reads a city's downloaded art by (kit::BundleSheet); empty: it reads none.
  static std::string KitchenArtName(int cityIndex);
  // A street opened without the city map (a level started from elsewhere) reads its cached art
  // from disk, even an outdated one; false when it was never downloaded or the file is damaged.
  static bool LoadCachedArt(int cityIndex);
  // A fresh run: every bundle, dictionary and flag back to empty.
  static void ResetRun();

  // --- configured per scene ---
  std::array<std::string, kSlots> AndroidBundleURL;
  std::array<platform::Ref<platform::Node>, kSlots> gameplayObject;
  std::array<platform::Ref<platform::Node>, kSlots> exteriorObject;
  platform::Ref<CityDownloadPopup> downloadCityPopup;
  platform::Ref<platform::UiImage> progressBar;
  platform::Ref<platform::UiLabel> progressText;
  platform::Ref<platform::UiImage> progressBarAllPatchDownloads;
  platform::Ref<platform::UiLabel> progressTextAllPatchDownloads;
  int currentIndex = 0;
  std::array<std::string, kSlots> filePath;
  std::array<std::string, kSlots> bundleFileName;
  bool changeSprite = true;

  Game();
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  // The city map's way in: makes the street's art available, downloading it behind the popup when needed.
  platform::Routine LoadCityImages(int index);
  void StartLoadingBundle(int index);
  // Cancels one city's loading (and a pending retry) and deletes its partial file.
  void StopLoadingBundle(int index);
  platform::Routine ShowImage(int index);
  platform::Routine ChangeSprite(int index);

  // The title screen's update of outdated bundles.
  void CheckDownloading();
  platform::Routine DisableLoadingBG();
  static std::string GetBundleToBeUpdated();
  static int GetNumberOfBundlesToBeUpdated();
  void CalculateDownloadProgress();

  static void LoadBundleVersions();
  static void SaveBundleVersions(int index);
  static void SaveBundleVersionAfterReset();

  // How many downloads of a city failed in a row; the next try waits kRetrySeconds of it.
  int FailuresInARow(int index) const { return failures_[index]; }
  void ResetFailures(int index) { failures_[index] = 0; }

 private:
  platform::Routine LoadBundle(int index);
  platform::Routine RetryLater(int index, double seconds);
  platform::Routine ReconnectAfterFocus();
  bool Take(int index, std::shared_ptr<platform::SpriteSheet> sheet);
  void ShowOfflineForm(int index);
  void DownloadFailed(int index, const std::string& why);
  void GiveUpUpdate(int index);
  std::filesystem::path CachePath(int index) const;
  void SetBar(float fraction);
  static bool Valid(int index) { return index >= 0 && index < kSlots; }

  std::array<platform::RoutineId, kSlots> loadingRoutine{};
  std::array<platform::RoutineId, kSlots> retryRoutine{};
  std::array<std::shared_ptr<platform::HttpReply>, kSlots> requests_{};
  std::array<bool, kSlots> retrying_{};
  std::array<int, kSlots> failures_{};
  std::array<bool, kSlots> updating_{};  // downloaded again by the title screen's update
  platform::RoutineId focusRoutine{};
  bool hasFocusRoutine_ = false;
};

// The percent line under a bar: the "progress" text followed by "- 42%".
std::string PercentText(float fraction);

}  // namespace kalvette
