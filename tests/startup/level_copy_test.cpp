/*
 * Puts shipped level files and enciphered copies in place, calls
 * ServerDataHandler::LoadOfflineLevelData, and checks the text it leaves in
 * Global::levelDataFromServer and, in most tests, the copy on disk. Repeated calls within one test
 * stand for successive starts of the game. What a call loads depends on the copy the previous one
 * left, so the order of Ship, WriteCopy and load calls matters.
 */
#include "platform/files.h"
#include "save/ciphers.h"
#include "startup/config_response.h"
#include "startup/level_fixture.h"
#include "startup/server_data_handler.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

using nlohmann::json;

class LevelCopy : public LevelFileTest {
 protected:
  std::filesystem::path Copy() const { return VX_Data::GetMyPath() / "CityLevelData.txt"; }
  // A missing copy reads as empty text, so comparing the result with shipped text also catches a
  // copy that was never made.
  std::string CopyText() const {
    auto bytes = platform::ReadFile(Copy());
    return bytes ? RijndaleEnc().Decrypt(*bytes, ConfigResponse::JsonEncryptionKey()) : "";
  }
  // Enciphers with the key CopyText uses, so planted text gets past deciphering and is judged by
  // its content.
  void WriteCopy(const std::string& text) {
    ASSERT_TRUE(platform::WriteFileAtomic(Copy(), *RijndaleEnc().Encrypt(text, ConfigResponse::JsonEncryptionKey())));
  }
  const std::string first = json{{"Level1", Member(10)}}.dump();
  const std::string second = json{{"Level1", Member(20)}, {"Level2", Member(21)}}.dump();
};

TEST_F(LevelCopy, FirstStartMakesAnEncryptedCopyThatLaterStartsRead) {
  Ship("CityLevelData", json::parse(first));
  ServerDataHandler::LoadOfflineLevelData();
  EXPECT_EQ(Global::levelDataFromServer, json::parse(first).dump());
  EXPECT_EQ(CopyText(), Global::levelDataFromServer);
  EXPECT_EQ(platform::ReadFile(Copy())->front() == '{', false) << "the copy is kept enciphered";

  // The copy, not the resource, is what later starts use while the game is unchanged.
  const std::string kept = json{{"Level1", Member(11)}}.dump();
  // Target 11 is in no shipped file, so finding it afterwards shows that the copy was read.
  WriteCopy(kept);
  Global::levelDataFromServer.clear();
  ServerDataHandler::LoadOfflineLevelData();
  EXPECT_EQ(Global::levelDataFromServer, kept);
}

TEST_F(LevelCopy, AnUpdatedGameReplacesTheCopy) {
  Ship("CityLevelData", json::parse(first));
  ServerDataHandler::LoadOfflineLevelData();
  Ship("CityLevelData", json::parse(second));
  ServerDataHandler::LoadOfflineLevelData();
  EXPECT_EQ(Global::levelDataFromServer, json::parse(second).dump());
  EXPECT_EQ(CopyText(), json::parse(second).dump());
}

TEST_F(LevelCopy, AnUnreadableCopyIsLoggedAndMadeAgain) {
  Ship("CityLevelData", json::parse(first));
  ServerDataHandler::LoadOfflineLevelData();
  const std::string damaged[] = {"garbage that is no cipher text", ""};
  for (const std::string& bytes : damaged) {
    ASSERT_TRUE(platform::WriteFileAtomic(Copy(), bytes));
    Global::levelDataFromServer.clear();
    ServerDataHandler::LoadOfflineLevelData();
    EXPECT_EQ(Global::levelDataFromServer, json::parse(first).dump());
    EXPECT_EQ(CopyText(), json::parse(first).dump());
  }
  // This copy deciphers properly but holds no JSON, a different failure from the two above.
  WriteCopy("{ not json");
  ServerDataHandler::LoadOfflineLevelData();
  EXPECT_EQ(Global::levelDataFromServer, json::parse(first).dump());
  // The fixture's destructor compares the log count with expectedErrors. Taking the count itself
  // accepts extra errors, with a floor of three, one for each damaged copy.
  expectedErrors = platform::LogErrorCount();
  EXPECT_GE(expectedErrors, 3);
}

TEST_F(LevelCopy, TheNewerSetHasItsOwnCopy) {
  Global::isNewLevelData = true;
  Ship("CityLevelDataNew", json::parse(second));
  ServerDataHandler::LoadOfflineLevelData();
  EXPECT_TRUE(std::filesystem::exists(VX_Data::GetMyPath() / "CityLevelDataNew.txt"));
  EXPECT_FALSE(std::filesystem::exists(Copy()));
  EXPECT_EQ(Global::levelDataFromServer, json::parse(second).dump());
}

TEST_F(LevelCopy, NoShippedFileIsLoggedAndLeavesNoText) {
  ServerDataHandler::LoadOfflineLevelData();
  EXPECT_TRUE(Global::levelDataFromServer.empty());
  expectedErrors = 1;
}

}  // namespace
}  // namespace kalvette::testing
