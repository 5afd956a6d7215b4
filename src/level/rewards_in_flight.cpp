#include "level/rewards_in_flight.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "state/analytics_context.h"
#include "state/stored_counters.h"
#include "state/stored_offers.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace kalvette::RewardsInFlight {
namespace {

// One line a reward: ticket, coins, experience, reported experience, source type, source name.
constexpr std::string_view kKey = "rewardsInFlight";

using Book = std::map<int, Held>;

// Titles are the balance document's; a tab or a line break in one would split its line.
std::string Clean(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

Book Read() {
  Book book;
  std::istringstream lines(VX_Data::GetString(kKey));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string ticket, coins, xp, reported;
    Held h;
    if (!std::getline(fields, ticket, '\t') || !std::getline(fields, coins, '\t') || !std::getline(fields, xp, '\t') ||
        !std::getline(fields, reported, '\t'))
      continue;
    std::getline(fields, h.sourceType, '\t');
    std::getline(fields, h.sourceName);
    try {
      h.coins = std::stoi(coins);
      h.xp = std::stoi(xp);
      h.xpSourced = std::stoi(reported);
      book[std::stoi(ticket)] = h;
    } catch (const std::exception&) {
      continue;  // a damaged line pays nothing rather than a wrong amount
    }
  }
  return book;
}

void Write(const Book& book) {
  if (book.empty()) {
    VX_Data::DeleteKey(kKey);
    return;
  }
  std::ostringstream out;
  for (const auto& [ticket, h] : book) {
    out << ticket << '\t' << h.coins << '\t' << h.xp << '\t' << h.xpSourced << '\t' << Clean(h.sourceType) << '\t'
        << Clean(h.sourceName) << '\n';
  }
  VX_Data::SetString(kKey, out.str());
}

// Tickets of the icons in the air in this run.
std::set<int>& Flying() {
  static std::set<int> flying;
  return flying;
}

void ReportCoins(const Held& h) {
  Global::sourceType = h.sourceType;
  Global::gcSourced = std::to_string(h.coins);
  Global::gcSourcedDouble = h.coins;
  Global::pcSourced = "0";
  Global::pcSourcedDouble = 0;
  Global::monetizedGCCollection.Add(h.coins);
  Global::sourceName = h.sourceName;
  if (h.xpSourced >= 0) Global::xpSourced = h.xpSourced;
  Global::offerID = Global::pitchResult = Global::pitchID = "null";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
}

void Credit(const Held& h) {
  if (h.xp > 0) {
    PlayerExperience::SetPX(PlayerExperience::PX() + h.xp);
    Global::totalXPEarned.Add(h.xp);
    PlayerExperience::CalculatePlayerExperience();
  }
  if (h.coins > 0) {
    GameManager::AddTC(h.coins);
    ReportCoins(h);
  }
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

}  // namespace

int Hold(const Held& reward) {
  Book book = Read();
  int ticket = book.empty() ? 1 : book.rbegin()->first + 1;
  // A ticket of this run that was paid is gone from the book, but may still name an icon in the air.
  if (!Flying().empty()) ticket = std::max(ticket, *Flying().rbegin() + 1);
  book[ticket] = reward;
  Write(book);
  Flying().insert(ticket);
  return ticket;
}

bool Pay(int ticket) {
  Flying().erase(ticket);
  Book book = Read();
  auto it = book.find(ticket);
  if (it == book.end()) return false;
  const Held h = it->second;
  book.erase(it);
  Write(book);
  Credit(h);
  return true;
}

void PayLeftOver() {
  Book book = Read();
  for (const auto& [ticket, h] : book) {
    if (Flying().count(ticket)) continue;
    Pay(ticket);
  }
}

int Count() { return static_cast<int>(Read().size()); }

int HeldCoins() {
  int coins = 0;
  for (const auto& [ticket, h] : Read()) coins += h.coins;
  return coins;
}

void Forget() { VX_Data::DeleteKey(kKey); }

}  // namespace kalvette::RewardsInFlight
