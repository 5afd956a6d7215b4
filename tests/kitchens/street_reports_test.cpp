// The reports each street sends as its last level is done keep the numbers
// they were always sent under, street by street.

#include <gtest/gtest.h>

#include <vector>

#include "analytics/analytics_event_name.h"
#include "app/runtime.h"
#include "kitchen/street.h"

namespace {

using kalvette::Street;

class StreetReports : public ::testing::Test {
 protected:
  void SetUp() override { kalvette::RegisterStreets(); }
  void TearDown() override { Street::RemoveAll(); }
};

TEST_F(StreetReports, EachStreetsLastLevelSendsItsOwnCompletionReports) {
  // By city: the pasta street also sends its fortieth-level report first; the taco street sends none.
  const std::vector<std::vector<int>> sent = {{181, 182}, {183}, {184}, {185}, {186}, {187}, {188}, {189}, {190},
                                              {191},      {192}, {193}, {194}, {195}, {196}, {197}, {}};
  for (int city = 0; city < static_cast<int>(sent.size()); ++city) {
    std::vector<int> reports;
    for (auto report : Street::At(city).Levels().completedReports) reports.push_back(static_cast<int>(report));
    EXPECT_EQ(reports, sent[static_cast<size_t>(city)]) << "city " << city;
  }
  EXPECT_TRUE(Street::At(40).Levels().completedReports.empty()) << "a city nobody added sends nothing";
}

}  // namespace
