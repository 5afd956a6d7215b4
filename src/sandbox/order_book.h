#pragma once
// The partner's record of every order its payment sheet took: which account
// paid for which product, whether the payment went through, and whether the
// game has since reported the pack delivered. Kept in SQLite beside the
// accounts, so an order outlives the game being closed in the middle of it.
// Safe to use from the server's worker threads and the plug-in's thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace SQLite {
class Database;
}

namespace sandbox {

enum class OrderState { kPending, kPaid, kFailed, kDelivered };

struct OrderRecord {
  std::string orderId;
  std::string account;
  std::string product;  // as the game asked for it
  int kind = 0;         // 1 coins, 2 gems, 3 month card
  int pack = 0;
  OrderState state = OrderState::kPending;
  std::int64_t amount = 0;  // what the delivery report said was granted
};

struct OrderTotals {
  int orders = 0;  // paid or delivered
  int delivered = 0;
  std::int64_t coins = 0;  // as the delivery reports gave them
  std::int64_t gems = 0;
};

class OrderBook {
 public:
  static platform::Result<std::unique_ptr<OrderBook>> Open(const std::filesystem::path& file);
  ~OrderBook();

  // A new order of the account, with an id no other order has.
  platform::Result<OrderRecord> Create(std::string_view account, std::string_view product, int kind, int pack,
                                       OrderState state);
  platform::Status SetState(std::string_view orderId, OrderState state);
  platform::Result<std::optional<OrderRecord>> Find(std::string_view orderId);
  // Marks a paid order of that account delivered, with the amount granted;
  // false when the order is not a paid order of the account.
  platform::Result<bool> Deliver(std::string_view orderId, std::string_view account, std::int64_t coins,
                                 std::int64_t gems);
  platform::Result<OrderTotals> Totals(std::string_view account);
  // Every order of the account, oldest first.
  platform::Result<std::vector<OrderRecord>> OfAccount(std::string_view account);

 private:
  explicit OrderBook(std::unique_ptr<SQLite::Database> db);
  std::mutex mutex_;
  std::unique_ptr<SQLite::Database> db_;
};

}  // namespace sandbox
