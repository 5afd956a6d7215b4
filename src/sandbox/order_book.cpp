/*
 * Keeps orders as rows of one SQLite table and moves them from state to state. Open is the way in,
 * since the constructor is private. Each operation on an open book takes the same mutex, prepares
 * its own statement on the shared connection, and turns a thrown exception into a failed result.
 * An order is inserted by Create, has its state changed by SetState, and is settled by Deliver,
 * which also stores the granted amounts that Totals later adds up.
 */
#include "sandbox/order_book.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <random>

#include "sandbox/checked_database.h"
#include "sandbox/signature.h"

namespace sandbox {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// IF NOT EXISTS leaves a table already in the file as it is, so a column added here does not reach
// existing databases. Coins and gems need their defaults because Create's INSERT does not name
// them.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS orders ("
    " order_id TEXT PRIMARY KEY,"
    " account TEXT NOT NULL,"
    " product TEXT NOT NULL,"
    " kind INTEGER NOT NULL,"
    " pack INTEGER NOT NULL,"
    " state INTEGER NOT NULL,"
    " coins INTEGER NOT NULL DEFAULT 0,"
    " gems INTEGER NOT NULL DEFAULT 0,"
    " created_ms INTEGER NOT NULL)";

// Columns are read by position, so the SELECT lists in Find and OfAccount must keep this same
// order. The state is stored as the enum's number (kPending 0, kPaid 1, kFailed 2, kDelivered 3);
// reordering OrderState would change the meaning of rows already stored.
OrderRecord Read(SQLite::Statement& row) {
  OrderRecord order;
  order.orderId = row.getColumn(0).getString();
  order.account = row.getColumn(1).getString();
  order.product = row.getColumn(2).getString();
  order.kind = row.getColumn(3).getInt();
  order.pack = row.getColumn(4).getInt();
  order.state = static_cast<OrderState>(row.getColumn(5).getInt());
  // Both currencies go into one number: 500 coins and 0 gems read as 500. Totals keeps them apart.
  order.amount = row.getColumn(6).getInt64() + row.getColumn(7).getInt64();
  return order;
}

// Letters and digits only, so the id passes through every address and record unchanged.
std::string NewOrderId() {
  static std::mt19937_64 random{std::random_device{}()};
  // The cast keeps 32 bits, so the random part is always eight hex digits, padded with zeros:
  // 0x1A2B becomes 00001A2B. Should an id ever repeat, the primary key makes the INSERT throw and
  // Create fails instead of overwriting the older order.
  return fmt::format("KV{}{:08X}", NowMs(), static_cast<std::uint32_t>(random()));
}

}  // namespace

platform::Result<std::unique_ptr<OrderBook>> OrderBook::Open(const std::filesystem::path& file) {
  try {
    auto db = OpenCheckedDatabase(file, kSchema, kBusyTimeoutMs);
    db->exec("PRAGMA journal_mode=WAL");
    // std::make_unique could not reach the private constructor, hence the plain new.
    return std::unique_ptr<OrderBook>(new OrderBook(std::move(db)));
  } catch (const std::exception& e) {
    return platform::Result<std::unique_ptr<OrderBook>>::Failure("order database " + file.string() + ": " + e.what());
  }
}

OrderBook::OrderBook(std::unique_ptr<SQLite::Database> db) : db_(std::move(db)) {}
// Defined here because the header only forward-declares SQLite::Database, and the unique_ptr needs
// the complete type to delete it.
OrderBook::~OrderBook() = default;

platform::Result<OrderRecord> OrderBook::Create(std::string_view account, std::string_view product, int kind, int pack,
                                                OrderState state) {
  std::lock_guard lock(mutex_);
  try {
    OrderRecord order{NewOrderId(), std::string(account), std::string(product), kind, pack, state, 0};
    SQLite::Statement put(*db_,
                          "INSERT INTO orders (order_id, account, product, kind, pack, state, created_ms)"
                          " VALUES (?, ?, ?, ?, ?, ?, ?)");
    put.bind(1, order.orderId);
    put.bind(2, order.account);
    put.bind(3, order.product);
    put.bind(4, kind);
    put.bind(5, pack);
    put.bind(6, static_cast<int>(state));
    put.bind(7, static_cast<std::int64_t>(NowMs()));
    put.exec();
    return order;
  } catch (const std::exception& e) {
    return platform::Result<OrderRecord>::Failure(std::string("recording an order: ") + e.what());
  }
}

// Sets the state whatever it was before, so the order of transitions is up to the caller. An id
// that matches no row changes nothing and still returns success.
platform::Status OrderBook::SetState(std::string_view orderId, OrderState state) {
  std::lock_guard lock(mutex_);
  try {
    SQLite::Statement set(*db_, "UPDATE orders SET state = ? WHERE order_id = ?");
    set.bind(1, static_cast<int>(state));
    set.bind(2, std::string(orderId));
    set.exec();
    return platform::Status::Success();
  } catch (const std::exception& e) {
    return platform::Status::Failure(std::string("updating an order: ") + e.what());
  }
}

platform::Result<std::optional<OrderRecord>> OrderBook::Find(std::string_view orderId) {
  std::lock_guard lock(mutex_);
  try {
    SQLite::Statement get(*db_,
                          "SELECT order_id, account, product, kind, pack, state, coins, gems FROM orders"
                          " WHERE order_id = ?");
    get.bind(1, std::string(orderId));
    // No row is a successful result holding an empty optional, which lets AnswerQuery tell an
    // unknown order (404) from a database failure (500).
    if (!get.executeStep()) return std::optional<OrderRecord>();
    return std::optional<OrderRecord>(Read(get));
  } catch (const std::exception& e) {
    return platform::Result<std::optional<OrderRecord>>::Failure(std::string("reading an order: ") + e.what());
  }
}

platform::Result<bool> OrderBook::Deliver(std::string_view orderId, std::string_view account, std::int64_t coins,
                                          std::int64_t gems) {
  std::lock_guard lock(mutex_);
  try {
    // The check and the change are one statement, so an order is delivered at most once. The first
    // report for a paid order changes one row and returns true; a repeat finds state 3 instead of
    // 1, changes none, returns false and leaves the first amounts in place.
    SQLite::Statement set(*db_,
                          "UPDATE orders SET state = ?, coins = ?, gems = ?"
                          " WHERE order_id = ? AND account = ? AND state = ?");
    set.bind(1, static_cast<int>(OrderState::kDelivered));
    set.bind(2, static_cast<std::int64_t>(coins));
    set.bind(3, static_cast<std::int64_t>(gems));
    set.bind(4, std::string(orderId));
    set.bind(5, std::string(account));
    set.bind(6, static_cast<int>(OrderState::kPaid));
    return set.exec() > 0;
  } catch (const std::exception& e) {
    return platform::Result<bool>::Failure(std::string("delivering an order: ") + e.what());
  }
}

platform::Result<OrderTotals> OrderBook::Totals(std::string_view account) {
  std::lock_guard lock(mutex_);
  try {
    // A comparison in SQLite yields 1 or 0, so SUM(state = ?) counts the delivered rows. Two
    // delivered orders of 500 and 300 coins plus one paid order give 3 orders, 2 delivered and 800
    // coins. SUM over no rows is NULL, which COALESCE turns into 0 for an account without orders.
    SQLite::Statement get(
        *db_,
        "SELECT COUNT(*), COALESCE(SUM(state = ?), 0), COALESCE(SUM(coins), 0), COALESCE(SUM(gems), 0)"
        " FROM orders WHERE account = ? AND state IN (?, ?)");
    get.bind(1, static_cast<int>(OrderState::kDelivered));
    get.bind(2, std::string(account));
    get.bind(3, static_cast<int>(OrderState::kPaid));
    get.bind(4, static_cast<int>(OrderState::kDelivered));
    // An aggregate without GROUP BY gives exactly one row, so the step's result needs no test.
    get.executeStep();
    return OrderTotals{get.getColumn(0).getInt(), get.getColumn(1).getInt(), get.getColumn(2).getInt64(),
                       get.getColumn(3).getInt64()};
  } catch (const std::exception& e) {
    return platform::Result<OrderTotals>::Failure(std::string("adding up orders: ") + e.what());
  }
}

platform::Result<std::vector<OrderRecord>> OrderBook::OfAccount(std::string_view account) {
  std::lock_guard lock(mutex_);
  try {
    // Orders created in the same millisecond are told apart by rowid, which follows the order of
    // insertion.
    SQLite::Statement get(*db_,
                          "SELECT order_id, account, product, kind, pack, state, coins, gems FROM orders"
                          " WHERE account = ? ORDER BY created_ms, rowid");
    get.bind(1, std::string(account));
    std::vector<OrderRecord> orders;
    while (get.executeStep()) orders.push_back(Read(get));
    return orders;
  } catch (const std::exception& e) {
    return platform::Result<std::vector<OrderRecord>>::Failure(std::string("listing orders: ") + e.what());
  }
}

}  // namespace sandbox
