/*
 * Supplies the player's experience curve, its rewards and the ingredient and product experience
 * from a balance document, with built-in values for curve fields it lacks. CheckVersion applies
 * the cached copy if its version is the wanted one, and otherwise downloads a document, which is
 * cached once it has proved usable. SetXpData is the one place where values are applied: it takes
 * the chosen variant and hands its curve to UpgradeManager. The version number is saved only after
 * the cache file is written, so the number does not run ahead of the file.
 */
#include "level/xp_tables.h"

#include "level/xp_tables_curve.h"
#include "level/xp_tables_products.h"

#include <algorithm>
#include <filesystem>

#include "kitchen/ingredients.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "startup/upgrade_manager.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

// This list and the two below run in parallel with thirty entries each. CurveRecord passes 30 as a
// plain number, so shortening a list without changing it there would read past the end.
constexpr int kTargets[] = {50,   100,  180,  250,  350,  500,  650,  860,  1000, 1150, 1300, 1500, 1700, 1900, 2200,
                            2400, 2700, 3000, 3400, 3800, 4200, 4600, 5100, 5700, 6300, 7000, 7700, 8500, 9400, 10000};
constexpr int kCoins[] = {50,  200, 300, 300, 400, 500, 500, 500,  500,  500,  500,  600,  600,  600,  700,
                          700, 700, 800, 800, 800, 900, 900, 1000, 1000, 1000, 1100, 1100, 1200, 1200, 1200};
constexpr int kGems[] = {3, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};

std::filesystem::path CachePath() { return VX_Data::GetMyPath() / XpRebalancing::kCacheFile; }

std::optional<nlohmann::json> ReadDocument(const std::string& text) {
  // The last argument turns exceptions off, so bad text comes back as a discarded value. Text such
  // as "[1]" parses but is refused too, since variants are looked up by name.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  return doc;
}

std::string ListText(const int* values, int count) {
  std::string text;
  // The comma goes before every value but the first: three targets give "50,100,180", and a count
  // of 0 gives empty text.
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::to_string(values[i]);
  return text;
}

// The variant's curve as the balance document writes it, with the built-in texts for what it lacks.
nlohmann::json CurveRecord(const nlohmann::json& variant) {
  nlohmann::json record = {{"target", ListText(kTargets, 30)},
                           {"player_initial_target", "20"},
                           {"variable", "30"},
                           {"xp_coinreward", ListText(kCoins, 30)},
                           {"xp_gemreward", ListText(kGems, 30)}};
  auto found = variant.find("PlayerXP");
  if (found == variant.end()) return record;
  // Ends up in SetXpData's catch, so the document counts as not applied.
  if (!found->is_object()) throw std::runtime_error("PlayerXP is not a record");
  for (auto& [key, value] : found->items()) {
    // Only keys the built-in record already has are taken over; others are dropped.
    if (record.contains(key)) record[key] = value;
  }
  return record;
}

}  // namespace

// The same curve that CurveRecord writes as text. The 20 and 30 stand in both places and have to
// change together.
PlayerXP BuiltInPlayerXP() {
  PlayerXP curve;
  curve.initialTarget = 20;
  curve.variable = 30;
  curve.target.assign(std::begin(kTargets), std::end(kTargets));
  curve.rewardedCoins.assign(std::begin(kCoins), std::end(kCoins));
  curve.rewardedGolds.assign(std::begin(kGems), std::end(kGems));
  return curve;
}

std::string BuiltInXpDocument() {
  nlohmann::json variant = {{"PlayerXP", CurveRecord(nlohmann::json::object())}};
  return nlohmann::json{{"variant_a", variant}, {"variant_b", variant}, {"variant_c", variant}}.dump(2);
}

std::string XpDocumentPath(int version) {
  return "Kalvette/Game+Config+Sheets/XpRebalancing/V" + std::to_string(version) + "/" + XpRebalancing::kCacheFile;
}

XpRebalancing* XpRebalancing::Instance() { return platform::Instance<XpRebalancing>::Get(); }

void XpRebalancing::Awake() {
  XpRebalancing* live = Instance();
  // A second instance removes its own node before touching the shared slot, so the first one,
  // which outlives scene changes, stays in charge.
  if (live && live != this) {
    platform::Destroy(node());
    return;
  }
  platform::Instance<XpRebalancing>::Set(this);
  platform::SceneManager::DontDestroyOnLoad(node());
  VX_Data::AddChildList(platform::Ref<platform::Object>(&node()));
}

void XpRebalancing::CheckVersion() {
  fileDownloadingPath = storageHost + "/" + XpDocumentPath(xpRebalancingVersion);
  // With version 4 saved and 5 wanted, the cached file is not even read.
  if (xpRebalancingVersion == XpRebalancingVersionSaved.Get()) {
    if (std::optional<platform::Bytes> cached = platform::ReadFile(CachePath())) {
      xpRebalancingData.assign(cached->begin(), cached->end());
      xpRebalancingJson = ReadDocument(xpRebalancingData);
      if (xpRebalancingJson && SetXpData()) return;
      // A damaged cache is fetched again.
    }
  }
  if (storageHost.empty()) {
    // With no host there is nothing to fetch. This applies a document already in memory, or
    // returns false and leaves the current values.
    SetXpData();
    return;
  }
  StartRoutine(DownloadXpRebalancingData());
}

platform::Routine XpRebalancing::DownloadXpRebalancingData() {
  // The local copy keeps the wait on this request even if reply_ is given another one meanwhile.
  auto reply = reply_ = platform::Services::Http().Send(platform::HttpRequest::Get(fileDownloadingPath));
  co_await platform::Until([reply] { return reply->done; });
  if (!reply->ok) {
    platform::LogWarning("experience tables not fetched: {}", reply->error);
    SetXpData();
    co_return;
  }
  WriteFilesToLocal(reply->body);
}

bool XpRebalancing::WriteFilesToLocal(const std::string& text) {
  // Set aside before parsing, so that an unusable reply can be undone below.
  std::optional<nlohmann::json> previous = std::move(xpRebalancingJson);
  xpRebalancingJson = ReadDocument(text);
  if (!xpRebalancingJson || !SetXpData()) {
    // Not a document we can read (an error page, a reply cut short): keep the copy and values we had.
    platform::LogWarning("experience tables: the reply is not a readable document; keeping the cached one");
    xpRebalancingJson = std::move(previous);
    SetXpData();
    return false;
  }
  if (platform::Status s = platform::WriteFileAtomic(CachePath(), std::string_view(text)); !s) {
    platform::LogWarning("experience tables not cached: {}", s.Error());
    // The new values are already in use, so a failed write still counts as success. The saved
    // version stays as it was, so the older file is not taken for this one.
    return true;
  }
  XpRebalancingVersionSaved.Set(xpRebalancingVersion);
  return true;
}

bool XpRebalancing::SetXpData() {
  if (!xpRebalancingJson) return false;
  auto variant = xpRebalancingJson->find(ChosenVariant());
  if (variant == xpRebalancingJson->end() || !variant->is_object()) return false;
  // ParsePlayerData replaces the curve before the later steps have had their chance to fail, so
  // the catch needs the old one to put back.
  std::optional<PlayerXP> before = UpgradeManager::playerXP;
  try {
    nlohmann::json wrapped = {{"PlayerXP", nlohmann::json::array({CurveRecord(*variant)})}};
    UpgradeManager::ParsePlayerData(wrapped.dump(), true);
    if (!UpgradeManager::playerXP || UpgradeManager::playerXP->target.empty()) throw std::runtime_error("no targets");
    // Edited as a copy and stored only after the product step has passed, so a bad entry cannot
    // leave the table half changed.
    std::array<int, Ingredients::kCount> ingredients = Ingredients::IngredientXP;
    if (auto xp = variant->find("ingredientXp"); xp != variant->end() && xp->contains("ingredientXP")) {
      const nlohmann::json& list = (*xp)["ingredientXP"];
      // The shorter side sets the limit: a list of three changes the first three ingredients and
      // keeps the rest, and surplus entries are ignored.
      for (std::size_t i = 0; i < list.size() && i < ingredients.size(); ++i) ingredients[i] = list[i].get<int>();
    }
    const auto products = variant->find("productXp");
    ApplyProductXp(products != variant->end() ? *products : nlohmann::json::object());
    Ingredients::IngredientXP = ingredients;
    return true;
  } catch (const std::exception& e) {
    platform::LogWarning("experience tables not applied: {}", e.what());
    UpgradeManager::playerXP = before;
    return false;
  }
}

}  // namespace kalvette
