/*
 * Turns a payment order into text and back, and keeps the list of orders already granted. An order
 * is written as orderId/channelUid/kind/pack. The granted list puts a semicolon after each id, so
 * splitting it yields one empty part at the end, which the list functions leave out. QueryPath and
 * QueriedOrderId are a pair: one writes the path of an order check, the other gets the order id
 * back from the full address.
 */
#include "channel/pay_orders.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "channel/account_server.h"
#include "channel/http_msg.h"
#include "channel/plugin_halvorn.h"

namespace kalvette {
namespace {

constexpr std::size_t kMaxIdBytes = 64;

// Takes 1 to 64 letters, digits, hyphens or underscores. Neither a slash nor a semicolon gets
// through, so an accepted id can't break the order text or the granted list.
bool PlainId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxIdBytes &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// The whole text must be one number from 0 up that fits an int: 12 passes, while 12a, -3 and an
// overflowing value give none.
std::optional<int> Decimal(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// The value of `name` in the query part of an address.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
  for (const std::string& pair : PayOrders::SplitString(query, '&')) {
    const auto equals = pair.find('=');
    if (equals != std::string::npos && std::string_view(pair).substr(0, equals) == name) {
      return AccountServer::UrlDecode(std::string_view(pair).substr(equals + 1));
    }
  }
  return std::nullopt;
}

}  // namespace

int PayOrder::Kind() const { return Decimal(kind).value_or(0); }

// -1 stands for no pack: month cards, unknown kinds and an unreadable pack number.
int PayOrder::PackIndex() const {
  if (Kind() != kCoins && Kind() != kGems && Kind() != kCombo) return -1;
  return Decimal(pack).value_or(-1);
}

std::string PayOrder::Text() const { return orderId + "/" + channelUid + "/" + kind + "/" + pack; }

namespace PayOrders {

// Empty parts are kept, so a;;b gives three and an empty text gives one. The result is never
// empty, which front() and end() - 1 below rely on.
std::vector<std::string> SplitString(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::optional<PayOrder> Parse(std::string_view text) {
  if (text.empty() || text == "null") return std::nullopt;
  std::vector<std::string> parts = SplitString(text, '/');
  if (parts.size() < 4) return std::nullopt;
  PayOrder order{parts[0], parts[1], parts[2], parts[3]};
  if (!PlainId(order.orderId) || !PlainId(order.channelUid)) return std::nullopt;
  const int kind = order.Kind();
  // Only a month card may come without a readable pack number; an unknown kind fails here too, as
  // its PackIndex is -1.
  if (kind != PayOrder::kMonthCard && order.PackIndex() < 0) return std::nullopt;
  return order;
}

std::optional<PayOrder> Pending() { return Parse(pending.Get()); }
void ClearPending() { pending.Set("null"); }

int GrantedCount() {
  if (!granted.Exists()) return 0;
  return std::max(0, static_cast<int>(SplitString(granted.Get(), ';').size()) - 1);
}

std::string FirstGranted() { return GrantedCount() > 0 ? SplitString(granted.Get(), ';').front() : std::string(); }

void DropFirstGranted() {
  std::vector<std::string> parts = SplitString(granted.Get(), ';');
  std::string kept;
  // Starts at 1 to leave out the oldest id and stops before the empty last part: a;b;c; becomes
  // b;c;.
  for (std::size_t i = 1; i + 1 < parts.size(); ++i) kept += parts[i] + ";";
  granted.Set(kept);
}

bool WasGranted(std::string_view orderId) {
  std::vector<std::string> parts = SplitString(granted.Get(), ';');
  return std::find(parts.begin(), parts.end() - 1, orderId) != parts.end() - 1;
}

void AddGranted(std::string_view orderId) {
  if (WasGranted(orderId)) return;
  granted.Set(granted.Get() + std::string(orderId) + ";");
}

std::string QueryPath(const PayOrder& order, GameChannels channel) {
  // The account rides along on this channel's query too, so the server can refuse another account's order.
  if (channel == GameChannels::MiGu) {
    return std::string(HttpMsg::OrderByMiGu) + AccountServer::UrlEncode(order.orderId) +
           "&channelUid=" + AccountServer::UrlEncode(order.channelUid);
  }
  return std::string(HttpMsg::OrderByChannel) + AccountServer::UrlEncode(order.channelUid) +
         "&gameOrder=" + AccountServer::UrlEncode(order.orderId);
}

std::optional<std::string> QueriedOrderId(std::string_view address) {
  const std::string base = AccountServer::Url("");
  if (AccountServer::baseUrl.empty() || !address.starts_with(base)) return std::nullopt;
  std::string_view path = address.substr(base.size());
  for (std::string_view known : {HttpMsg::OrderByMiGu, HttpMsg::OrderByChannel}) {
    if (!path.starts_with(known)) continue;
    const auto question = known.find('?');
    std::string_view query = path.substr(question + 1);
    // For orderId=A7&channelUid=u1 this gives A7; the other path carries the order id as
    // gameOrder.
    std::optional<std::string> id = QueryValue(query, known == HttpMsg::OrderByMiGu ? "orderId" : "gameOrder");
    if (id && PlainId(*id)) return id;
  }
  return std::nullopt;
}

}  // namespace PayOrders
}  // namespace kalvette
