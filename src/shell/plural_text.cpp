/*
 * Scans a text for opening braces and replaces each well-formed plural choice with one of its
 * branches, copying everything else through unchanged. ReadBranches splits a choice into forms and
 * texts, Pick selects one by the value, and WithCount writes the value into it. A malformed choice
 * or an index without a value is no error: it stays in the text as written.
 */
#include "shell/plural_text.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "platform/plural_rules.h"

namespace kalvette {
namespace {

// Compared character by character, so "{0,plural," without the space is left as plain text.
constexpr std::string_view kPlural = ", plural,";

// Both are views into the text being scanned and must not outlive it.
struct Branch {
  std::string_view form;
  std::string_view text;
};

void SkipSpace(std::string_view s, std::size_t& at) {
  while (at < s.size() && s[at] == ' ') ++at;
}

// The text between the brace at `open` and its match, nested braces kept; none when unclosed.
std::optional<std::string_view> Braced(std::string_view s, std::size_t open, std::size_t& end) {
  // Counts open braces, so "{a {b} c}" gives "a {b} c", with `end` just past the last brace.
  int depth = 0;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '{') ++depth;
    if (s[i] == '}' && --depth == 0) {
      end = i + 1;
      return s.substr(open + 1, i - open - 1);
    }
  }
  return std::nullopt;
}

// Reads "form {text} form {text} ... }" from `at`; false when it is not well formed.
bool ReadBranches(std::string_view s, std::size_t& at, std::vector<Branch>& branches) {
  for (;;) {
    SkipSpace(s, at);
    if (at >= s.size()) return false;
    if (s[at] == '}') {
      ++at;
      // A choice with no branches is refused; Pick relies on this when it falls back to the last
      // one.
      return !branches.empty();
    }
    const std::size_t formStart = at;
    while (at < s.size() && s[at] != ' ' && s[at] != '{' && s[at] != '}') ++at;
    std::string_view form = s.substr(formStart, at - formStart);
    SkipSpace(s, at);
    if (form.empty() || at >= s.size() || s[at] != '{') return false;
    std::size_t end = 0;
    auto text = Braced(s, at, end);
    if (!text) return false;
    branches.push_back({form, *text});
    at = end;
  }
}

std::optional<double> Number(const std::string& value) {
  char* end = nullptr;
  const double n = std::strtod(value.c_str(), &end);
  // The whole value must be a number: "12 guests" stops at the space and counts as none, which
  // sends Pick straight to "other".
  if (value.empty() || end != value.c_str() + value.size()) return std::nullopt;
  return n;
}

std::string_view Pick(const std::vector<Branch>& branches, const std::string& value, std::string_view locale) {
  const std::optional<double> n = Number(value);
  if (n) {
    for (const Branch& b : branches) {
      // Compared as numbers, so "=1" also matches "1.0"; a form such as "=x" yields no number and
      // never matches.
      if (b.form.size() > 1 && b.form[0] == '=' && Number(std::string(b.form.substr(1))) == n) return b.text;
    }
    const std::string form = platform::PluralForm(locale, *n);
    for (const Branch& b : branches) {
      if (b.form == form) return b.text;
    }
  }
  for (const Branch& b : branches) {
    if (b.form == "other") return b.text;
  }
  // Without an "other" the last branch serves, so some text is shown in any case.
  return branches.back().text;
}

std::string WithCount(std::string_view text, const std::string& value) {
  std::string out;
  for (char c : text) {
    if (c == '#') {
      out += value;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string ChoosePluralForms(std::string_view text, const std::vector<std::string>& values, std::string_view locale) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string_view::npos) break;
    // "{N, plural," with N a value's index.
    std::size_t digits = open + 1;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    std::size_t index = 0;
    // An index too large for size_t makes from_chars fail, and the brace is then treated as plain
    // text.
    const bool numbered =
        digits > open + 1 && std::from_chars(text.data() + open + 1, text.data() + digits, index).ec == std::errc{};
    std::vector<Branch> branches;
    std::size_t end = digits + kPlural.size();
    // ReadBranches must come last: `end` lies inside the text only once the prefix has matched.
    if (!numbered || text.substr(digits, kPlural.size()) != kPlural || index >= values.size() ||
        !ReadBranches(text, end, branches)) {
      // Only the brace is copied and the scan resumes right after it, so "{0}" passes through and
      // a choice inside other braces is still found.
      out.append(text.substr(at, open + 1 - at));
      at = open + 1;
      continue;
    }
    out.append(text.substr(at, open - at));
    // With "3" and "en", "{0, plural, one {# guest} other {# guests}}" becomes "3 guests". The
    // result is not scanned again, so a choice nested in a branch stays as written.
    out += WithCount(Pick(branches, values[index], locale), values[index]);
    at = end;
  }
  out.append(text.substr(at));
  return out;
}

}  // namespace kalvette
