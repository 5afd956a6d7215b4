/*
 * Checks which account ids VX_Data accepts, where an account's folder lies, and a few small
 * helpers. An accepted id is kept with an "a" added, and the folder name adds "ruvo" to that, so
 * "77" lives in "77aruvo".
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/crypto.h"
#include "state/vx_data.h"
#include "state_fixture.h"

namespace kalvette {
namespace {

using testing::StateTest;

TEST_F(StateTest, HostileAccountIdsAreRefused) {
  // The explicit length 3 keeps the null byte inside "a\0b"; built from the bare literal, the
  // string would end at "a".
  const std::string hostile[] = {
      "", ".", "..", "../x", "a/b", "/", "a\\b", "\\", std::string("a\0b", 3), "line\nbreak", "tab\t", "\x7f"};
  // Signing in first lets the loop show that a refused id leaves the current account in place.
  ASSERT_TRUE(VX_Data::SignIn("good"));
  for (const std::string& id : hostile) {
    EXPECT_FALSE(VX_Data::SignIn(id)) << id;
    EXPECT_EQ(VX_Data::UserID(), "gooda");
  }
  // Dots alone do not refuse an id: "a.b" and "...a" pass, unlike "." and "..".
  for (const std::string id : {"12345", "player_7", "Chef Ana", "用户42", "a.b", "-x", "...a"}) {
    EXPECT_TRUE(VX_Data::SignIn(id)) << id;
    EXPECT_EQ(VX_Data::UserID(), id + "a");
  }
}

TEST_F(StateTest, TheAccountFolderLiesInsideTheDataFolder) {
  EXPECT_EQ(VX_Data::GetMyPath(), folder.Path() / "admin001ruvo");
  ASSERT_TRUE(VX_Data::SignIn("77"));
  EXPECT_EQ(VX_Data::GetMyPath(), folder.Path() / "77aruvo");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "77aruvo"));
  EXPECT_NE(VX_Data::GetMyPath().string().back(), '/');
  EXPECT_EQ(VX_Data::GetDataPlatformPath(), folder.Path().string() + "/");
}

TEST_F(StateTest, SmallUtilities) {
  EXPECT_EQ(VX_Data::GetMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(VX_Data::GetUnixTime(), platform::DateTime::Utc(2027, 1, 7, 12).ToUnixMilliseconds());
  clock->Advance(platform::TimeSpan(0, 0, 0, 1));
  EXPECT_EQ(VX_Data::GetUnixTime(), platform::DateTime::Utc(2027, 1, 7, 12, 0, 1).ToUnixMilliseconds());

  const auto file = folder / "note.txt";
  ASSERT_TRUE(VX_Data::SetMd5Content(file, "héllo"));
  EXPECT_EQ(VX_Data::GetMd5Content(file), "héllo");
  EXPECT_EQ(VX_Data::GetMd5Content(folder / "missing.txt"), std::nullopt);

  VX_Data::SetInt("kept", 1);
  VX_Data::DeleteAll();
  EXPECT_TRUE(VX_Data::HasKey("kept"));
}

}  // namespace
}  // namespace kalvette
