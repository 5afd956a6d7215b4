/*
 * Picks a count's plural form with ICU, keeping each language's rules in a map after the first
 * request.
 */
#include "platform/plural_rules.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>

namespace platform {
namespace {

// The rules of a language, made once a run (they are read from the library's data).
const icu::PluralRules* RulesFor(std::string_view locale) {
  static std::mutex guard;
  static std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<>> rules;
  // Covers both lookup and insertion; the returned pointer outlives the lock because entries are
  // never removed.
  std::lock_guard lock(guard);
  if (auto found = rules.find(locale); found != rules.end()) return found->second.get();
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> made(icu::PluralRules::forLocale(icu::Locale(std::string(locale).c_str()), status));
  // A failure is stored as null too, so it is not tried again, and PluralForm answers "other" for
  // it.
  if (U_FAILURE(status)) made.reset();
  return rules.emplace(std::string(locale), std::move(made)).first->second.get();
}

}  // namespace

std::string PluralForm(std::string_view locale, double count) {
  const icu::PluralRules* rules = RulesFor(locale);
  if (!rules) return "other";
  std::string form;
  rules->select(count).toUTF8String(form);
  return form.empty() ? "other" : form;
}

}  // namespace platform
