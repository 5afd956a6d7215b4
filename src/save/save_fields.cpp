/*
 * Describes single members of a saved record as SaveFields and runs whole tables of them. A field
 * bundles a name, a writer, a shape test and a setter; SaveRecord, CheckRecord and ApplyRecord
 * walk a table and call the matching part. The setters convert values without testing them, so
 * CheckRecord has to accept a record before ApplyRecord sees it. Held records, kept by block name
 * for the life of the program, give the writers each member's earlier value.
 */
#include "save/save_fields.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>

namespace kalvette::save {
namespace {

bool IsBool(const Json& value) { return value.is_boolean(); }
bool IsText(const Json& value) { return value.is_string(); }
// Whole numbers pass too, so a float member may arrive as 1 as well as 1.0.
bool IsNumber(const Json& value) { return value.is_number(); }

// `save` is left null because SaveRecord prefers `write`, which appends the digits directly
// without a Json value in between.
template <typename Kind>
SaveField IntOf(std::string_view name, Stored<Kind> value) {
  SaveField field{name, nullptr, IsInt, [value](const Json& v) { value.Set(v.get<int>()); }};
  field.write = [value](std::string& out, const Json&) { WriteValue(out, value.Get()); };
  return field;
}

// The number travels as a JSON string: 42 is written as "42", and a bare 42 is refused by
// IsNumberText.
template <typename Kind>
SaveField NumberTextOf(std::string_view name, Stored<Kind> value) {
  return {name, [value](const Json&) { return Json(std::to_string(value.Get())); }, IsNumberText,
          [value](const Json& v) { value.Set(NumberText(v)); }};
}

}  // namespace

bool IsInt(const Json& value) {
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    return n >= INT_MIN && n <= INT_MAX;
  }
  return value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
}

bool IsNumberText(const Json& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  int n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The number must fill the whole string. "12" and "-5" pass; "12a" stops early, "+5" and " 5" do
  // not start a number for from_chars, and a value beyond int gives an error.
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// Expects a value that passed IsNumberText. Text that does not parse leaves 0, and a value that is
// no string makes get_ref throw.
int NumberText(const Json& value) {
  const std::string& text = value.get_ref<const std::string&>();
  int n = 0;
  std::from_chars(text.data(), text.data() + text.size(), n);
  return n;
}

SaveField FlagField(std::string_view name, Stored<Flag> value) {
  SaveField field{name, nullptr, IsBool, [value](const Json& v) { value.Set(v.get<bool>()); }};
  field.write = [value](std::string& out, const Json&) { WriteValue(out, value.Get()); };
  return field;
}

SaveField IntField(std::string_view name, Stored<ScrambledA> value) { return IntOf(name, value); }
SaveField IntField(std::string_view name, Stored<ScrambledB> value) { return IntOf(name, value); }
SaveField IntField(std::string_view name, Stored<Int> value) { return IntOf(name, value); }

SaveField FloatField(std::string_view name, Stored<Float> value) {
  return {name, [value](const Json&) { return Json(value.Get()); }, IsNumber,
          [value](const Json& v) { value.Set(v.get<float>()); }};
}

SaveField TextField(std::string_view name, Stored<Text> value) {
  return {name, [value](const Json&) { return Json(value.Get()); }, IsText,
          [value](const Json& v) { value.Set(v.get<std::string>()); }};
}

// An unset date is written as empty text, and empty text in a copy leaves the stored date alone,
// so a copy cannot clear a date.
SaveField DateField(std::string_view name, Stored<Text> value) {
  return {name, [value](const Json&) { return Json(value.Exists() ? value.Get() : std::string()); }, IsText,
          [value](const Json& v) {
            if (!v.get_ref<const std::string&>().empty()) value.Set(v.get<std::string>());
          }};
}

SaveField DateField(std::string_view name, Stored<MaybeText> value) {
  return {name, [value](const Json&) { return Json(value.Get().value_or("")); }, IsText,
          [value](const Json& v) {
            if (!v.get_ref<const std::string&>().empty()) value.Set(v.get<std::string>());
          }};
}

SaveField NumberTextField(std::string_view name, Stored<Int> value) { return NumberTextOf(name, value); }
SaveField NumberTextField(std::string_view name, Stored<ScrambledA> value) { return NumberTextOf(name, value); }

void WriteValue(std::string& out, int value) { out += std::to_string(value); }
void WriteValue(std::string& out, bool value) { out += value ? "true" : "false"; }
void WriteValue(std::string& out, float value) { out += Json(value).dump(); }
void WriteValue(std::string& out, std::string_view text) {
  bool plain = true;
  // Printable ASCII without quotes or backslashes can be copied between quotes as it is. Other
  // text goes through dump, which escapes it: a line break becomes \n.
  for (unsigned char c : text) plain = plain && c >= 0x20 && c != '"' && c != '\\' && c < 0x7f;
  if (plain) {
    out += '"';
    out += text;
    out += '"';
  } else {
    out += Json(std::string(text)).dump();
  }
}

// Without a setter ApplyRecord skips the field. Its shape is still tested, so a wrong value
// refuses the copy all the same.
SaveField SavedOnly(SaveField field) {
  field.apply = nullptr;
  return field;
}

// `set` may be empty; the copy's value is then checked but dropped.
SaveField IntLive(std::string_view name, std::function<int()> get, std::function<void(int)> set) {
  return {name, [get](const Json&) { return Json(get()); }, IsInt,
          [set](const Json& v) {
            if (set) set(v.get<int>());
          }};
}

SaveField BoolLive(std::string_view name, std::function<bool()> get, std::function<void(bool)> set) {
  return {name, [get](const Json&) { return Json(get()); }, IsBool,
          [set](const Json& v) {
            if (set) set(v.get<bool>());
          }};
}

// Carries a member through unchanged: there is no setter, and the writer repeats the held value,
// or the fallback when nothing is held. The fallback is turned to text once, here. Copies of the
// field share one HeldText through the pointer, and so one cached text.
SaveField Kept(std::string_view name, const Json& fallback, std::function<bool(const Json&)> fits) {
  SaveField field{name, nullptr, std::move(fits), nullptr};
  field.write = [fallback = fallback.dump(), text = std::make_shared<HeldText>()](std::string& out, const Json& held) {
    if (held.is_null()) {
      out += fallback;
    } else {
      text->Write(out, held);
    }
  };
  return field;
}

namespace {

// Whether two values write the same text: of one kind each, members in the
// same order, floats to the bit (1 and 1.0, or 0.0 and -0.0, are equal as
// JSON values but are written apart).
bool WritesTheSame(const Json& a, const Json& b) {
  // Comes first so that 1 and 1.0 count as different. A needless difference costs one more dump,
  // while a missed one would write stale text.
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Json::value_t::array: {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!WritesTheSame(a[i], b[i])) return false;
      return true;
    }
    case Json::value_t::object: {
      if (a.size() != b.size()) return false;
      // Both iterators step together, which is sound because the sizes were found equal.
      for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x.key() != y.key() || !WritesTheSame(*x, *y)) return false;
      return true;
    }
    case Json::value_t::number_float:
      return std::bit_cast<std::uint64_t>(a.get<double>()) == std::bit_cast<std::uint64_t>(b.get<double>());
    default:
      return a == b;
  }
}

}  // namespace

void HeldText::Write(std::string& out, const Json& value) {
  std::lock_guard hold(lock_);
  // Text is made again only when the value would write differently. `made_` covers the first call,
  // when a value equal to the initial `value_` would otherwise append text not yet made. The lock
  // keeps the value and its text a matching pair.
  if (!made_ || !WritesTheSame(value_, value)) {
    text_ = value.dump();
    value_ = value;
    made_ = true;
  }
  out += text_;
}

// An unknown name gets an empty object, so callers have a record to read or replace. The reference
// stays good while other blocks are added, since std::map does not move its entries.
Json& HeldRecord(std::string_view block) {
  static std::map<std::string, Json, std::less<>> held;
  auto it = held.find(block);
  if (it == held.end()) it = held.emplace(std::string(block), Json::object()).first;
  return it->second;
}

std::string SaveRecord(const Record& record, const Json& held) {
  // A null value tells a writer that nothing was held for its member; Kept then writes its
  // fallback.
  static const Json none;
  std::string out = "{";
  // Members come out in table order, so equal states give equal text. A held member the table does
  // not list is not written.
  for (const SaveField& field : record) {
    if (out.size() > 1) out += ',';
    out += '"';
    out += field.name;
    out += "\":";
    const Json* before = &none;
    if (held.is_object()) {
      if (auto it = held.find(std::string(field.name)); it != held.end()) before = &*it;
    }
    if (field.write) {
      field.write(out, *before);
    } else {
      out += field.save(*before).dump();
    }
  }
  out += '}';
  return out;
}

std::string CheckRecord(const Record& record, const Json& value) {
  if (!value.is_object()) return "(the record is no object)";
  for (const SaveField& field : record) {
    auto it = value.find(std::string(field.name));
    // A missing member is accepted; the first one that does not fit is returned by name, and an
    // empty string means the record fits.
    if (it != value.end() && !field.fits(*it)) return std::string(field.name);
  }
  return {};
}

void ApplyRecord(const Record& record, const Json& value) {
  for (const SaveField& field : record) {
    if (!field.apply) continue;
    auto it = value.find(std::string(field.name));
    // A member the copy lacks leaves the live value as it is.
    if (it != value.end()) field.apply(*it);
  }
}

}  // namespace kalvette::save
