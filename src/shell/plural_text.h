#pragma once
// Texts with a count choose their words by it. A text cell may hold, in place
// of a plain "{0}", a choice by the plural form of a language:
//
//   {0, plural, one {# guest} few {# guests} other {# guests}}
//
// The branch named by the count's form is taken ("=N" matches the count N
// exactly and goes first), "other" when none is named; "#" in it stands for
// the count. Texts without a choice pass as they are.

#include <string>
#include <string_view>
#include <vector>

namespace kalvette {

// The text with each choice replaced by the branch that `values` select in the
// language of `locale` (a code such as "ru").
std::string ChoosePluralForms(std::string_view text, const std::vector<std::string>& values, std::string_view locale);

}  // namespace kalvette
