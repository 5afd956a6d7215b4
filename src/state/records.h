#pragma once
// Small plain records that other features fill from documents or put into
// the save document. Every field starts empty (false, 0, no text, no list)
// unless a constructor sets it; the field names are the document keys.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Texture;
}

namespace kalvette {

// The save document's properties block.
struct PropertiesData {
  int totalAdsViewed = 0;
  std::optional<std::string> firstLaunchDate;
  int sessionCount = 0;
  int challengeCountForAnalytics = 0;
  int totalOffersCompleted = 0;
  int statPastaLevel = 0;
  int totalPartiesStarted = 0;
  // The purchase records; their shape belongs to the store.
  std::optional<std::vector<std::string>> iapData;
  int totalChallengesBoughtin = 0;
  std::optional<std::string> lastPartyStartTime;
  std::optional<std::string> lastPartyClaimTime;
  float totalUsdSpentOnIap = 0;
};

// One named entry of the save document.
struct Data {
  Data(std::string key, std::string value) : key(std::move(key)), value1(std::move(value)) {}
  const std::string& Key() const { return key; }
  const std::string& Value() const { return value1; }
  std::string key;
  std::string value1;
};

// The device and the time of a local save.
struct DataInfo {
  DataInfo(std::string deviceId, std::string savedAt)
      : deviceID(std::move(deviceId)), timeWhenSaved(std::move(savedAt)) {}
  std::string deviceID;
  std::string timeWhenSaved;
};

// A popup defined by the server.
struct PopupDetails {
  std::optional<std::string> id, startDate, validDays, decorationsName, showOnLaunch, showIcon, showWhenIconClicked;
};

// Messages of the support tool.
struct Enable {
  std::optional<std::vector<int>> AutoCooker;
  int Offer = 0;
  int Challenge = 0;
  int challengeProgress = 0;
  int SeasonalEventLevelProgress = 0;
};
struct Clear {
  std::optional<std::string> Achievement;
};
struct Disable {
  int AllOffers = 0;
  int DisableAllChallenges = 0;
};
struct Set {
  int DefaultSKUGroup = 0;
  int SKUGroup = 0;
};

// An entry of the channel edition's stored player list.
struct ListDataInfo {
  std::optional<std::string> sData, sKey;
  int iType = 0;
};

// The time block of a channel server answer.
struct DataLocalTime {
  int createTime = 0, updateTime = 0, id = 0, sort = 0, beginTime = 0, endTime = 0;
  float ratio = 0;
};

// A name on a leaderboard with its picture.
struct DummyName {
  DummyName(std::string name, std::shared_ptr<platform::Texture> texture, int score, int rank)
      : name(std::move(name)), score(score), rank(rank), texture(std::move(texture)) {}
  const std::string& Name() const { return name; }
  int Score() const { return score; }
  int Rank() const { return rank; }
  const std::shared_ptr<platform::Texture>& Texture() const { return texture; }
  std::string name;
  int score = 0;
  int rank = 0;
  std::shared_ptr<platform::Texture> texture;
};

}  // namespace kalvette
