#include "data_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "bake_error.h"
#include "files.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

int LineAt(const std::string& text, size_t position) {
  position = std::min(position, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(position), '\n'));
}

// Watches each object's keys while the parse goes on. The parser reports no
// positions for keys, so a cursor follows the strings through the text, in
// the order they come, to say where a repeated key stands.
class KeyChecker : public nlohmann::json_sax<Json> {
 public:
  explicit KeyChecker(const std::string& text) : text(text) {}

  std::string duplicate;
  int duplicateLine = 0;
  std::string error;
  size_t errorAt = 0;

  bool start_object(std::size_t) override { return objects.emplace_back(), true; }
  bool end_object() override { return objects.pop_back(), true; }
  bool key(string_t& name) override {
    Follow(name);
    if (!objects.back().insert(name).second && duplicate.empty()) {
      duplicate = name;
      duplicateLine = LineAt(text, cursor);
    }
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    error = e.what();
    errorAt = position;
    return false;
  }
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t& value) override { return Follow(value), true; }
  bool binary(binary_t&) override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }

 private:
  // Moves the cursor onto the string as written; a string written with
  // escapes that dump differently leaves the cursor where it was.
  void Follow(const std::string& value) {
    size_t found = text.find(Json(value).dump(), cursor);
    if (found != std::string::npos) cursor = found + 1;
  }

  const std::string& text;
  size_t cursor = 0;
  std::vector<std::set<std::string>> objects;
};

}  // namespace

void CheckJson(const fs::path& path, const std::string& text, bool comments) {
  KeyChecker checker(text);
  Json::sax_parse(text, &checker, nlohmann::json::input_format_t::json, true, comments);
  if (!checker.error.empty()) {
    // nlohmann's own text already says "at line L, column C"; keep the file:line form in front.
    Fail("{}:{}: bad JSON: {}", path.string(), LineAt(text, checker.errorAt ? checker.errorAt - 1 : 0), checker.error);
  }
  if (!checker.duplicate.empty())
    Fail("{}:{}: key \"{}\" appears twice in one object", path.string(), checker.duplicateLine, checker.duplicate);
}

void CopyDataFile(const fs::path& in, const fs::path& out) {
  std::string bytes = ReadFile(in);
  if (in.extension() == ".json") CheckJson(in, bytes);
  WriteFileAtomically(out, bytes);
}

}  // namespace bake
