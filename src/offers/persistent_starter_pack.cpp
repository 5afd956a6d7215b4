/*
 * Reads the starter pack lists from JSON, picks the pack cycle for a day and writes the time left
 * as text. Parse looks up each known list name and turns the entries into records through PackOf
 * and Field. The records hold text only, so numbers and flags are still to be converted by whoever
 * uses them. The cycle and countdown functions work from their arguments alone.
 */
#include "offers/persistent_starter_pack.h"

#include <nlohmann/json.hpp>

#include "shell/arabic_shaper.h"

namespace kalvette {

namespace {

using Json = nlohmann::json;

// The field a pack's JSON names, as text; numbers written bare are read too.
std::string Field(const Json& pack, const char* name) {
  // A missing field and an explicit null both come back as empty text, so a reader of the record
  // cannot tell them apart.
  auto found = pack.find(name);
  if (found == pack.end() || found->is_null()) return {};
  // Strings must be taken out with get, as dump would keep their quotes; a bare 5 or true is
  // dumped as "5" or "true".
  if (found->is_string()) return found->get<std::string>();
  return found->dump();
}

PersistentPackCycleData PackOf(const Json& pack) {
  PersistentPackCycleData d;
  struct Named {
    const char* name;
    std::string PersistentPackCycleData::* field;
  };
  // Pairs each JSON name with the member it fills, so one loop reads them all. A new field needs a
  // member and a line here, or it is ignored.
  static constexpr Named kFields[] = {
      {"id", &PersistentPackCycleData::id},
      {"type", &PersistentPackCycleData::type},
      {"skuName", &PersistentPackCycleData::skuName},
      {"coinRewarded", &PersistentPackCycleData::coinRewarded},
      {"gemRewarded", &PersistentPackCycleData::gemRewarded},
      {"offerCoinMultipier", &PersistentPackCycleData::offerCoinMultipier},
      {"offerGemMultipier", &PersistentPackCycleData::offerGemMultipier},
      {"coinDisplay", &PersistentPackCycleData::coinDisplay},
      {"gemDisplay", &PersistentPackCycleData::gemDisplay},
      {"price", &PersistentPackCycleData::price},
      {"usdPrice", &PersistentPackCycleData::usdPrice},
      {"primaryTag", &PersistentPackCycleData::primaryTag},
      {"secondaryTag", &PersistentPackCycleData::secondaryTag},
      {"popUpId", &PersistentPackCycleData::popUpId},
      {"isEnabled", &PersistentPackCycleData::isEnabled},
      {"offerEndPopup", &PersistentPackCycleData::offerEndPopup},
      {"showTimer", &PersistentPackCycleData::showTimer},
      {"priority", &PersistentPackCycleData::priority},
      {"startDate", &PersistentPackCycleData::startDate},
      {"validDays", &PersistentPackCycleData::validDays},
      {"endDate", &PersistentPackCycleData::endDate},
      {"minLevel", &PersistentPackCycleData::minLevel},
      {"maxCount", &PersistentPackCycleData::maxCount},
      {"frequency", &PersistentPackCycleData::frequency},
      {"showPopUp", &PersistentPackCycleData::showPopUp},
      {"showCount", &PersistentPackCycleData::showCount},
      {"offerPercent", &PersistentPackCycleData::offerPercent},
      {"increaseCoinMultiplierAfter", &PersistentPackCycleData::increaseCoinMultiplierAfter},
      {"increaseGemMultiplierAfter", &PersistentPackCycleData::increaseGemMultiplierAfter},
      {"offerCoinRewarded", &PersistentPackCycleData::offerCoinRewarded},
      {"offerGemRewarded", &PersistentPackCycleData::offerGemRewarded}};
  // An entry that is not an object gives a record with its default values; Parse still adds it, so
  // positions in the list match the JSON.
  if (!pack.is_object()) return d;
  for (const Named& f : kFields) d.*(f.field) = Field(pack, f.name);
  return d;
}

std::string Replaced(std::string text, std::string_view what, const std::string& with) {
  // The search goes on after the inserted text, so a replacement that contained `what` would not
  // be replaced again without end.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

std::optional<PersistentStarterPack> PersistentStarterPack::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The last argument turns exceptions off: broken JSON comes back as a discarded value, which the
  // next line tests.
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  PersistentStarterPack packs;
  for (std::size_t i = 0; i < kListNames.size(); ++i) {
    auto list = document.find(std::string(kListNames[i]));
    // A list that is missing or not an array stays empty and does not fail the rest, so a result
    // may hold no packs at all.
    if (list == document.end() || !list->is_array()) continue;
    for (const Json& pack : *list) packs.lists[i].push_back(PackOf(pack));
  }
  return packs;
}

PersistentPackCycle ChoosePackCycle(int days, int runCount, bool largeSet) {
  // Negative days count as day 0 and everything from 2 up as the last step.
  const int day = days <= 0 ? 0 : days == 1 ? 1 : 2;
  // The cast needs the enum's values in this order: three days, then the large set, then the same
  // six again for two or more runs. Five days, three runs and the large set give 6 + 3 + 2 = 11,
  // the highest value.
  const int base = (runCount < 2 ? 0 : 6) + (largeSet ? 3 : 0);
  return static_cast<PersistentPackCycle>(base + day);
}

std::string PackCountdownText(platform::TimeSpan left) {
  // Parts are not padded and seconds are dropped: one day, two hours and five minutes read
  // "1d:2h:5m".
  return std::to_string(left.Days()) + "d:" + std::to_string(left.Hours()) + "h:" + std::to_string(left.Minutes()) +
         "m";
}

std::string PackPopupCountdown(std::string pattern, platform::TimeSpan left, bool rightToLeft) {
  const int days = left.Days();
  // For one to four days left the days are folded into the hours, so 2 days and 5 hours show as
  // 53.
  const int hours = days >= 1 && days <= 4 ? left.Hours() + 24 * days : left.Hours();
  // Shaping comes before the numbers go in, so the digits do not pass through the shaper. The
  // placeholders are then looked for with both brackets ahead of the letters.
  if (rightToLeft) pattern = ArabicShaper::Shape(pattern);
  const std::string_view hh = rightToLeft ? "[]HH" : "[HH]";
  const std::string_view mm = rightToLeft ? "[]MM" : "[MM]";
  const std::string_view ss = rightToLeft ? "[]SS" : "[SS]";
  pattern = Replaced(std::move(pattern), hh, std::to_string(hours));
  pattern = Replaced(std::move(pattern), mm, std::to_string(left.Minutes()));
  pattern = Replaced(std::move(pattern), ss, std::to_string(left.Seconds()));
  if (!rightToLeft) return pattern;
  // Shaping may keep the brackets round the placeholders as they were.
  pattern = Replaced(std::move(pattern), "[HH]", std::to_string(hours));
  pattern = Replaced(std::move(pattern), "[MM]", std::to_string(left.Minutes()));
  return Replaced(std::move(pattern), "[SS]", std::to_string(left.Seconds()));
}

}  // namespace kalvette
