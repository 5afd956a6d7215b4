#include "architecture/street_seam_scan.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace kalvette::seam {
namespace {

namespace fs = std::filesystem;

// Street words that are nothing else in our code, and those that are also a
// dish, a drink or a common word, which count only as "<word>Street" and the like.
const std::string kStreets = "Pasta|Pizza|TexMex|Texmex|Bakery|Barbecue|Bbq|BBQ|Asian|Breakfast|Alpine|Tapas|Ramen";
const std::string kSuffixed = "Space|Taco|Waffle|IceCream|Icecream|BubbleTea|FishAndChips|Sandwich";
const std::string kAllStreets = kStreets + "|" + kSuffixed;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A name that holds a city number: city, cityID, m_cityID, Global::cityID,
// currentCity, CurrentCity(); not velocity, not citySelection.
// A name that holds a city number: city, cityID, m_cityID, Global::cityID,
// currentCity, CurrentCity(); not velocity, not citySelection.
const std::string kCity = R"((?:\b(?:[A-Za-z0-9_]*[a-z0-9_])?City(?:ID|Id|Index|No|Number)?\b)"
                          R"(|\b(?:[A-Za-z0-9]*_)?city(?:ID|Id|Index|No|Number|_id|_index)?\b)(?:\s*\(\s*\))?)";
// What a street is told apart by: a number, or a constant named for a street.
const std::string kStreetValue =
    R"((?:\b\d+\b(?!\.)|\b(?:\w+::)*k\w*(?:Street|City)\b|\b(?:\w+::)*k(?:)" + kAllStreets + R"()\w*))";
const std::string kOp = R"((==|!=|<=|>=|<|>))";
// With the number first, no ">": "std::array<bool, 1> cityFlags" is a template, not a test.
const std::string kOpAfterValue = R"((==|!=|<=|>=|<))";

const std::regex kCityThenValue(kCity + R"(\s*)" + kOp + R"(\s*()" + kStreetValue + ")");
const std::regex kValueThenCity("(" + kStreetValue + R"()\s*)" + kOpAfterValue + R"(\s*(?:\w+(?:::|\.|->))*)" + kCity);
// A count per street (kLevelsPerCity) is not a street.
const std::regex kStreetConstant(R"(\bk(?!\w*Per(?:Street|City)\b)(?:\w*(?:Street|City)|(?:)" + kAllStreets +
                                 R"()\w*)\s*=\s*\d+)");
const std::regex kCityList(R"(\.cit(?:y|ies)\s*=\s*\{?\s*\d)");
const std::regex kSwitchOnCity(R"(\bswitch\s*\(\s*(?:\w+(?:::|\.|->))*)" + kCity + R"(\s*\))");
const std::regex kStreetName(R"(\b\w*(?:)" + kAllStreets + R"()(?:Street|City|Kitchen)\w*|\bBuild(?:)" + kAllStreets +
                             R"()\w*|\b(?:)" + Lower(kAllStreets) + R"()(?:Street|City|Kitchen)\w*)");
const std::regex kStreetInclude(R"(^\s*#\s*include\s*"kitchens/)");

// A check that the city is in range: below 0 is no street, 0 and up are all.
bool IsRangeCheck(const std::string& op, const std::string& value, bool cityFirst) {
  if (value != "0") return false;
  return cityFirst ? (op == "<" || op == ">=") : (op == ">" || op == "<=");
}

bool ComparesCity(const std::string& code, const std::regex& form, bool cityFirst) {
  for (auto it = std::sregex_iterator(code.begin(), code.end(), form); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const std::string op = cityFirst ? m[1].str() : m[2].str();
    const std::string value = cityFirst ? m[2].str() : m[1].str();
    if (!IsRangeCheck(op, value, cityFirst)) return true;
  }
  return false;
}

// Most lines mention neither a city nor a street: they skip the patterns.
bool MayAlarm(const std::string& code) {
  static const std::regex hint("ity|itie|Street|street|" + kAllStreets + "|" + Lower(kAllStreets));
  return std::regex_search(code, hint);
}

}  // namespace

StreetScan::StreetScan(std::vector<std::string> streetClasses) : streetClasses_(std::move(streetClasses)) {}

// The line with comments dropped and string and character literals emptied.
std::string StreetScan::Code(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    if (inBlockComment_) {
      const std::size_t end = line.find("*/", i);
      if (end == std::string_view::npos) return out;
      inBlockComment_ = false;
      i = end + 2;
      continue;
    }
    if (line.compare(i, 2, "//") == 0) break;
    if (line.compare(i, 2, "/*") == 0) {
      inBlockComment_ = true;
      i += 2;
      continue;
    }
    const char c = line[i];
    if (c == '"' || c == '\'') {
      std::size_t j = i + 1;
      while (j < line.size() && line[j] != c) j += line[j] == '\\' ? 2 : 1;
      out += c;
      out += c;
      i = j + 1;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

bool StreetScan::NamesAStreetClass(const std::string& code) const {
  for (const std::string& name : streetClasses_) {
    for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
      const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
      const bool startsWord = at == 0 || !word(code[at - 1]);
      const bool endsWord = at + name.size() == code.size() || !word(code[at + name.size()]);
      if (startsWord && endsWord) return true;
    }
  }
  return false;
}

bool StreetScan::Alarms(std::string_view line) {
  const std::string whole(line);
  const bool include = std::regex_search(whole, kStreetInclude);
  const std::string code = Code(line);
  if (include || NamesAStreetClass(code)) return true;
  if (!MayAlarm(code)) return false;
  return ComparesCity(code, kCityThenValue, true) || ComparesCity(code, kValueThenCity, false) ||
         std::regex_search(code, kStreetConstant) || std::regex_search(code, kCityList) ||
         std::regex_search(code, kSwitchOnCity) || std::regex_search(code, kStreetName);
}

std::vector<std::string> StreetClasses(const fs::path& src) {
  static const std::regex declared(R"(^(?:class|struct)\s+([A-Z]\w*)\b[^;]*$)");
  std::vector<std::string> names;
  for (const auto& street : fs::directory_iterator(src / "kitchens")) {
    if (!street.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(street.path())) {
      if (file.path().extension() != ".h") continue;
      std::ifstream in(file.path());
      std::smatch m;
      for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, declared)) names.push_back(m[1].str());
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool IsSharedSource(const fs::path& relative) {
  const auto first = relative.begin();
  if (first == relative.end()) return false;
  const std::string top = first->string();
  if (top == "kitchens" || top == "app") return false;
  const std::string name = relative.filename().string();
  if (top == "state" && (name.starts_with("stored_") || name == "key_lists.cpp" || name == "key_catalogue.cpp"))
    return false;
  const std::string ext = relative.extension().string();
  return ext == ".h" || ext == ".cpp";
}

std::vector<std::string> SharedLinesNamingAStreet(const fs::path& src) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src))
    if (entry.is_regular_file() && IsSharedSource(fs::relative(entry.path(), src))) files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  StreetScan scan(StreetClasses(src));
  std::vector<std::string> found;
  for (const fs::path& file : files) {
    scan.NewFile();
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (scan.Alarms(line))
        found.push_back("src/" + fs::relative(file, src).generic_string() + ":" + std::to_string(number) + ": " + line);
    }
  }
  return found;
}

}  // namespace kalvette::seam
