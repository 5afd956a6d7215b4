#pragma once
// The orders the partner has charged: the pending record the plug-in leaves
// until the order is settled ("order id/channel user id/kind/pack", or
// "null"), the month-card record in the same form, and the ids of the orders
// this account has already been granted ("A1;B2;").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/stored.h"

namespace kalvette {

enum class GameChannels : int;

struct PayOrder {
  static constexpr int kCoins = 1;
  static constexpr int kGems = 2;
  static constexpr int kMonthCard = 3;
  static constexpr int kCombo = 4;  // the mini store's packs

  std::string orderId;
  std::string channelUid;
  std::string kind;  // "1" coins, "2" gems, "3" month card, "4" a mini store pack
  std::string pack;  // the pack index, or the month card's message

  int Kind() const;
  // The pack index of a coin, gem or mini store order; -1 otherwise.
  int PackIndex() const;
  std::string Text() const;
};

namespace PayOrders {

inline constexpr Stored<Text> pending{"SavePlayerPayData", "null"};
inline constexpr Stored<Text> pendingMonth{"SavePlayerPayMonthData", "null"};
inline constexpr Stored<Text> granted{"PlayerPayList", ""};

// Splits at every separator, keeping empty parts.
std::vector<std::string> SplitString(std::string_view text, char separator);

// A record with four fields whose ids are plain (letters, digits, "-" and
// "_") and, for coins and gems, whose pack is a decimal number; else nothing.
std::optional<PayOrder> Parse(std::string_view text);
std::optional<PayOrder> Pending();
void ClearPending();

// The order-id list: how many, the first, dropping the first, adding one.
int GrantedCount();
std::string FirstGranted();
void DropFirstGranted();
void AddGranted(std::string_view orderId);
bool WasGranted(std::string_view orderId);

// The server path of the order's query for the channel (without the host).
std::string QueryPath(const PayOrder& order, GameChannels channel);
// The order id a query address names, when the address is one of the
// account server's order queries; nothing for any other address.
std::optional<std::string> QueriedOrderId(std::string_view address);

}  // namespace PayOrders
}  // namespace kalvette
