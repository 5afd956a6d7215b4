#pragma once
// The agreement scene's controller. TODO(startup): the scene; the shell's speed
// check already clears and sets the flag the scene waits on.

namespace kalvette {

class AgreementChecker {
 public:
  static inline bool isInternetConnectionChecked = false;
};

}  // namespace kalvette
