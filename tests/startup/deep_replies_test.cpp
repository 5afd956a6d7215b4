// Replies nested far past any real document: each reader that takes text from
// a server or a downloaded file refuses them as unreadable instead of walking
// them (a copy or a print of such a value overflows the stack).

#include <gtest/gtest.h>

#include <string>

#include "channel/account_records.h"
#include "channel/account_requests.h"
#include "channel/account_server.h"
#include "quests/daily_quest_document.h"
#include "quests/timed_quest_document.h"

namespace kalvette::testing {
namespace {

// {"a":{"a": ... 1 ... }}, objects 100,000 deep.
std::string Deep() {
  constexpr int kDepth = 100'000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += R"({"a":)";
  return text + "1" + std::string(kDepth, '}');
}

std::string Member(std::string_view key, const std::string& value) {
  return "{\"" + std::string(key) + "\":" + value + "}";
}

TEST(DeepReplies, EveryOutsideReaderRefusesThem) {
  // The account server's envelope, which keeps its data member as text.
  EXPECT_FALSE(ParseEnvelope(Member("data", Deep())));
  EXPECT_FALSE(ParsePayInquireNew(Member("data", Deep())));

  // The account's save download: refused before the save reader sees it.
  platform::HttpReply download{.done = true, .ok = true, .status = 200};
  download.body = AccountServer::UrlEncode(Member("gameData", "[" + Deep() + "]"));
  EXPECT_EQ(ReadSaveDownload(download).kind, SaveDownload::Kind::kError);

  // Downloaded quest documents are not taken into the cache.
  std::string daily = Member(DailyQuestServerHandler::kMarker, "[" + Deep() + "]");
  EXPECT_FALSE(DailyQuestServerHandler::IsWholeDocument(daily));
  std::string timed = Member("Clear", "[" + Deep() + "]");
  timed.insert(timed.size() - 1, R"(,"Collect":[],"Serve":[],"SpecificQuestReward":[])");
  EXPECT_FALSE(QuestHandler::IsDocument(timed));
}

}  // namespace
}  // namespace kalvette::testing
