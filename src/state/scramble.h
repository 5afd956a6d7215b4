#pragma once
// The scramble that keeps counters and wallets from being edited by hand in the
// store: a fixed shuffle of the 32 bit positions followed by a fixed mask. It is
// the same for every key and every build, so any build reads any store.

#include <string_view>

namespace kalvette::Global {

int Shuffle(int value);
int Unshuffle(int value);

// The two ways a scrambled value is read back. GetSecureInt gives the default
// for an absent key and for a value that unscrambles to a negative number;
// GetSecureInt2 gives the default only for an absent key. A key holding a
// value of another kind reads as the default in both.
int GetSecureInt(std::string_view key, int fallback);
int GetSecureInt2(std::string_view key, int fallback);

}  // namespace kalvette::Global
