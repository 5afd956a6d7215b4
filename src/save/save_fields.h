#pragma once
// One member of a save record, declared once for both directions: where its
// value comes from when the game saves, what a received value must look like,
// and where it goes when a received copy is applied. A record is an ordered
// list of these, so the writer and the reader can never disagree about a
// member's name, position or kind.
//
// Applying is done in two passes over the whole document: every member that
// is present is checked first, and only a document whose every member passes
// is written into the game. A member that is absent keeps what the game has.
//
// Members without a live value in this build ("kept") travel unchanged from
// the copy the device last read or wrote, so features that are not built yet
// keep their place and values in the document.
//
// Only the save layer includes this header (it brings the JSON library).

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "state/stored.h"

namespace kalvette::save {

using Json = nlohmann::ordered_json;

struct SaveField {
  std::string_view name;
  // The value to save; `held` is the member as the last copy had it (null when none).
  std::function<Json(const Json& held)> save;
  // Whether a received value has the member's shape.
  std::function<bool(const Json&)> fits;
  // Writes a received value (already checked) into the game; empty: not applied.
  std::function<void(const Json&)> apply;
  // The same value written straight as JSON text, for the members a save
  // writes most (numbers, flags, arrays); when set it is used instead of `save`.
  std::function<void(std::string& out, const Json& held)> write;
};

using Record = std::vector<SaveField>;

// --- shapes ---
bool IsInt(const Json& value);
bool IsNumberText(const Json& value);  // a decimal integer as text ("12", "-1")
int NumberText(const Json& value);     // only for values that passed IsNumberText
template <typename Test>
std::function<bool(const Json&)> ArrayOf(Test test) {
  return [test](const Json& value) {
    if (!value.is_array()) return false;
    for (const Json& entry : value)
      if (!test(entry)) return false;
    return true;
  };
}

// --- JSON text ---
void WriteValue(std::string& out, int value);
void WriteValue(std::string& out, bool value);
void WriteValue(std::string& out, float value);
void WriteValue(std::string& out, std::string_view text);

// --- members bound to one stored value ---
SaveField FlagField(std::string_view name, Stored<Flag> value);
SaveField IntField(std::string_view name, Stored<ScrambledA> value);
SaveField IntField(std::string_view name, Stored<ScrambledB> value);
SaveField IntField(std::string_view name, Stored<Int> value);
SaveField FloatField(std::string_view name, Stored<Float> value);
SaveField TextField(std::string_view name, Stored<Text> value);
// A text saved as it is stored (empty when absent) and stored back only when
// the received text is not empty: an empty date never wipes a stored one.
SaveField DateField(std::string_view name, Stored<Text> value);
SaveField DateField(std::string_view name, Stored<MaybeText> value);
// A stored integer carried as its decimal text.
SaveField NumberTextField(std::string_view name, Stored<Int> value);
SaveField NumberTextField(std::string_view name, Stored<ScrambledA> value);
// Saved from the store, never applied.
SaveField SavedOnly(SaveField field);

// --- members bound to code ---
SaveField IntLive(std::string_view name, std::function<int()> get, std::function<void(int)> set);
SaveField BoolLive(std::string_view name, std::function<bool()> get, std::function<void(bool)> set);

// A member with no live value in this build: it keeps the last copy's value,
// or `fallback` in a first save; a received value of the right shape is kept.
SaveField Kept(std::string_view name, const Json& fallback, std::function<bool(const Json&)> fits);
// Kept values held in memory across saves, per block; the received copy and
// every save refresh them.
Json& HeldRecord(std::string_view block);

// The JSON text of a value carried over from a copy, written again only when
// the value is no longer the one it last wrote (held values change only when
// a copy is received, and a save writes every one of them).
class HeldText {
 public:
  // Appends the text of `value` to `out`.
  void Write(std::string& out, const Json& value);

 private:
  std::mutex lock_;
  Json value_;
  std::string text_;
  bool made_ = false;
};

// Per-city and per-level arrays held in memory: saved whole, as `total`
// entries (those past the live array's end keep the last copy's values); a
// received array replaces the entries it has (a short one leaves the rest),
// then `store` writes them to the account.
template <typename T, std::size_t N>
SaveField ArrayField(std::string_view name, std::array<T, N>& live, std::function<void()> store,
                     std::size_t total = N) {
  SaveField field;
  field.name = name;
  field.write = [&live, total](std::string& out, const Json& held) {
    out += '[';
    for (std::size_t i = 0; i < total; ++i) {
      if (i > 0) out += ',';
      if (i < N)
        WriteValue(out, live[i]);
      else if (held.is_array() && i < held.size())
        out += held[i].dump();
      else
        WriteValue(out, T{});
    }
    out += ']';
  };
  if constexpr (std::is_same_v<T, bool>) {
    field.fits = ArrayOf([](const Json& v) { return v.is_boolean(); });
  } else if constexpr (std::is_same_v<T, int>) {
    field.fits = ArrayOf(IsInt);
  } else {
    field.fits = ArrayOf([](const Json& v) { return v.is_string(); });
  }
  field.apply = [&live, store](const Json& value) {
    const std::size_t n = std::min(value.size(), N);
    for (std::size_t i = 0; i < n; ++i) live[i] = value[i].template get<T>();
    if (store) store();
  };
  return field;
}

// --- whole records ---
// The record's members in order, as compact JSON text.
std::string SaveRecord(const Record& record, const Json& held);
// The name of the first present member that does not fit, or empty when the
// record (an object) can be applied.
std::string CheckRecord(const Record& record, const Json& value);
// Applies every present member (the record must have passed CheckRecord).
void ApplyRecord(const Record& record, const Json& value);

}  // namespace kalvette::save
