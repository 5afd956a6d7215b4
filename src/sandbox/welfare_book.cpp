/*
 * Keeps a record per account in a map, loaded once from a JSON file and written back whole after a
 * record changes. Lookups return copies, so a caller changes a record only through Update or
 * OpenMailbox, which hold the mutex across both the change and the write. The activities' end time
 * lives in memory alone and is not in the file.
 */
#include "sandbox/welfare_book.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/bytes.h"
#include "platform/files.h"
#include "sandbox/sandbox_log.h"

namespace sandbox {

WelfareBook::WelfareBook(std::filesystem::path file) : file_(std::move(file)) {
  std::optional<platform::Bytes> bytes = platform::ReadFile(file_);
  if (!bytes) return;
  // With exceptions off, broken text yields a discarded value, which is not an object and so takes
  // the warning path too.
  nlohmann::json doc = nlohmann::json::parse(platform::ToText(*bytes), nullptr, false);
  if (!doc.is_object()) {
    SandboxWarning("{} is not a welfare book; starting empty", file_.string());
    return;
  }
  for (const auto& [number, r] : doc.items()) {
    if (!r.is_object()) continue;
    WelfareRecord& record = records_[number];
    record.firstRecharge = r.value("firstRecharge", false);
    record.firstReceived = r.value("firstReceived", false);
    record.monthDays = r.value("monthDays", 0);
    record.monthClaimDay = r.value("monthClaimDay", std::int64_t{-1});
    record.monthOrders = r.value("monthOrders", std::string());
    record.signCount = r.value("signCount", 0);
    record.signDay = r.value("signDay", std::int64_t{-1});
    record.mailboxId = r.value("mailboxId", 0);
    record.mailboxCreated = r.value("mailboxCreated", std::int64_t{0});
    record.mailboxReceived = r.value("mailboxReceived", false);
  }
}

WelfareRecord WelfareBook::Get(std::string_view number) {
  std::lock_guard lock(mutex_);
  auto it = records_.find(number);
  // An unknown account gets a default record without being added to the map.
  return it == records_.end() ? WelfareRecord{} : it->second;
}

std::optional<std::string> WelfareBook::MailboxAccount(int id) {
  std::lock_guard lock(mutex_);
  // Records without a mailbox hold id 0, so a search for 0 would return some unrelated account.
  if (id <= 0) return std::nullopt;
  for (const auto& [number, record] : records_) {
    if (record.mailboxId == id) return number;
  }
  return std::nullopt;
}

WelfareRecord WelfareBook::OpenMailbox(std::string_view number, std::int64_t nowMs) {
  std::lock_guard lock(mutex_);
  WelfareRecord& record = records_[std::string(number)];
  if (record.mailboxId != 0) return record;
  // Ids are unique across accounts: with 1 and 4 taken, the next is 5. The account's own record
  // still counts as 0 here.
  int top = 0;
  for (const auto& [other, r] : records_) top = std::max(top, r.mailboxId);
  record.mailboxId = top + 1;
  record.mailboxCreated = nowMs;
  Write();
  return record;
}

void WelfareBook::SetActivityEnd(std::int64_t unixMs) {
  std::lock_guard lock(mutex_);
  activityEnd_ = unixMs;
}

std::int64_t WelfareBook::ActivityEnd(std::int64_t nowMs) const {
  std::lock_guard lock(mutex_);
  constexpr std::int64_t kMonthMs = 30LL * 24 * 60 * 60 * 1000;
  return activityEnd_ != 0 ? activityEnd_ : nowMs + kMonthMs;
}

// The caller must hold mutex_, which is not recursive, so this must not lock it again. A failed
// write is only logged, and the change stays in memory until a later write succeeds.
void WelfareBook::Write() {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [number, r] : records_) {
    doc[number] = {{"firstRecharge", r.firstRecharge},
                   {"firstReceived", r.firstReceived},
                   {"monthDays", r.monthDays},
                   {"monthClaimDay", r.monthClaimDay},
                   {"monthOrders", r.monthOrders},
                   {"signCount", r.signCount},
                   {"signDay", r.signDay},
                   {"mailboxId", r.mailboxId},
                   {"mailboxCreated", r.mailboxCreated},
                   {"mailboxReceived", r.mailboxReceived}};
  }
  if (platform::Status s = platform::WriteFileAtomic(file_, doc.dump(1)); !s) {
    SandboxError("writing the welfare book: {}", s.Error());
  }
}

}  // namespace sandbox
