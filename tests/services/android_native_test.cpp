/*
 * Checks how the game splits an install referrer and how it talks to native classes. The referrer
 * cases call the parser directly; the others replace the native side with a handler that records
 * each call and returns a text chosen by the test. Arguments are then read back from the record by
 * position, and replies are checked after their conversion to a flag or a number. The handler and
 * the selected language are static state, so both are put back after each test.
 */
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "services/android_native.h"
#include "services/native_classes.h"
#include "services/setting_script.h"

namespace kalvette {
namespace {

// A missing value is the text "null", not an empty string. The key names are not checked: "a=b&c"
// gives the source "b" from its first part, and "null" for the medium because "c" has no equals
// sign. When the first part has no value, the medium is lost too, as "a&utm_medium=x" shows.
TEST(AndroidNativeTest, ReferrerGivesSourceAndMediumOnlyWhenBothPartsAreThere) {
  struct Case {
    const char* referrer;
    const char* source;
    const char* medium;
  };
  const Case cases[] = {
      {"utm_source=store&utm_medium=organic", "store", "organic"},
      {"", "null", "null"},
      {"utm_source=store", "null", "null"},
      {"a=b&c", "b", "null"},
      {"a&utm_medium=x", "null", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.referrer);
    ReferrerParts parts = AndroidNative::ParseReferrer(c.referrer, {});
    EXPECT_EQ(parts.source, c.source);
    EXPECT_EQ(parts.medium, c.medium);
  }
}

class NativeCallsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Class and method arrive as views, so they are copied into strings that can outlive the call.
    // The current answer is read at call time, which lets a test change it between calls.
    NativeClasses::Install([this](std::string_view cls, std::string_view method, const std::vector<NativeValue>& args) {
      calls.push_back({std::string(cls), std::string(method), args});
      return answer;
    });
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture and has to go before the fixture does.
    NativeClasses::Install(nullptr);
    SettingScript::languageSelected = Languages::kEnglish;
    EngineTest::TearDown();
  }
  struct Call {
    std::string cls, method;
    std::vector<NativeValue> args;
  };
  std::vector<Call> calls;
  std::string answer;
};

TEST_F(NativeCallsTest, NotificationsAreRescheduledWithTheLanguagesIdRange) {
  LoadScene("Menu", [](platform::Scene& scene) { scene.CreateNode("Native").AddComponent<AndroidNative>(); });
  SettingScript::languageSelected = Languages::kSpanish;  // index 3
  AndroidNative::instance()->SendNotification("daily", "title", "text", 3600, 5, "ignored", "big", "small", "ding", "",
                                              true);
  // One call: sending leaves the other reminders of the pause standing.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "setNotification");
  EXPECT_EQ(calls[0].cls, AndroidNative::kNotificationClass);
  ASSERT_EQ(calls[0].args.size(), 12u);
  // The id passed in is 5, yet 95 must arrive: the language index 3 has shifted it by 90.
  EXPECT_EQ(std::get<int>(calls[0].args[4]), 95);
  EXPECT_EQ(std::get<std::string>(calls[0].args[5]), AndroidNative::instance()->mainActivity);
  EXPECT_EQ(std::get<int>(calls[0].args[11]), 0);
}

// Native replies are text, and the comparison is case-sensitive, so "TRUE" counts as disabled. The
// id reply is parsed as a signed number, hence the check with -1.
TEST_F(NativeCallsTest, OnlyTheExactTextTrueEnablesNotifications) {
  for (auto [text, enabled] : {std::pair{"true", true}, {"TRUE", false}, {"", false}, {"yes", false}}) {
    answer = text;
    EXPECT_EQ(AndroidNative::AreNotificationsEnabled(), enabled) << text;
  }
  answer = "-1";
  EXPECT_EQ(AndroidNative::GetNotificationID(), -1);
  answer = "12";
  EXPECT_EQ(AndroidNative::GetNotificationID(), 12);
}

}  // namespace
}  // namespace kalvette
