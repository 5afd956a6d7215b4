#pragma once
// Playtest scripts: one step a line.
//   tap NODE | drag NODE NODE | press NODE | release | back | wait SECONDS
//   until NODE | tree | shot FILE | pref KEY [VALUE]
//   level STREET N [challenge] [none|expected|max] | bot [gestures]
// NODE is a name or the end of a path, quoted when it has spaces. Lines
// starting with # are comments.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace playtest {

// Splits a line into words, honouring double quotes.
std::vector<std::string> SplitWords(const std::string& line, std::string* error);

// Runs the script; stops at the first failing step, naming its line.
bool RunScript(Driver& driver, std::istream& script, std::ostream& out, std::string* error);

}  // namespace playtest
