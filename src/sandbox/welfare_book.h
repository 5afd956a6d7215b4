#pragma once
// The partner's welfare records, per account number: the first recharge and
// whether its reward was taken, the month card's days and the day last
// claimed, the seven-day sign-in's count and the day last signed, and the
// mailbox award of the order totals. Each change is written to a file
// before the answer goes out, so a reply the game never read still stands.
// Safe to use from the server's worker threads.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

struct WelfareRecord {
  bool firstRecharge = false;
  bool firstReceived = false;
  int monthDays = 0;                // days of award left on the card
  std::int64_t monthClaimDay = -1;  // the day (days since 1970, UTC) of the last claim
  std::string monthOrders;          // the card orders counted, each followed by ";"
  int signCount = 0;
  std::int64_t signDay = -1;
  int mailboxId = 0;  // 0: no mailbox record yet
  std::int64_t mailboxCreated = 0;
  bool mailboxReceived = false;
};

class WelfareBook {
 public:
  // A month card bought adds this many days.
  static constexpr int kMonthCardDays = 30;

  // Reads the file when there is one; a damaged file starts empty.
  explicit WelfareBook(std::filesystem::path file);

  WelfareRecord Get(std::string_view number);
  // Changes the record under the lock and writes the book; the change's own answer.
  template <typename Change>
  auto Update(std::string_view number, Change change) {
    std::lock_guard lock(mutex_);
    auto answer = change(records_[std::string(number)]);
    Write();
    return answer;
  }
  // The account of a mailbox record id, when there is one.
  std::optional<std::string> MailboxAccount(int id);
  // The account's mailbox record, made with a new id and this creation time when it has none.
  WelfareRecord OpenMailbox(std::string_view number, std::int64_t nowMs);

  // Ends the activities at this Unix time (milliseconds); 0: each runs a
  // month past the asking time.
  void SetActivityEnd(std::int64_t unixMs);
  std::int64_t ActivityEnd(std::int64_t nowMs) const;

 private:
  void Write();
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::map<std::string, WelfareRecord, std::less<>> records_;
  std::int64_t activityEnd_ = 0;
};

}  // namespace sandbox
