#pragma once
// Customer support. TODO(services): the support screen and its one-time grant.

namespace kalvette {

class CustSupport {
 public:
  // The one-time support grant is still to be given; an account restored from
  // the server does not get it.
  static inline bool OnceTestRun = true;
};

}  // namespace kalvette
