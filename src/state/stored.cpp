/*
 * Connects the value kinds to the account's store: a Stored object calls its kind's Read or Write,
 * which passes the key on to PlayerPrefsX for flags, and to VX_Data or the scramble functions for
 * the rest. No value is kept here; the only state is the set of scrambled keys, filled while
 * noting is on.
 */
#include "state/stored.h"

#include "state/player_prefs_x.h"
#include "state/scramble.h"
#include "state/vx_data.h"

namespace kalvette {

bool Flag::Read(std::string_view key, bool fallback) { return PlayerPrefsX::GetBool(key, fallback); }
void Flag::Write(std::string_view key, bool value) { PlayerPrefsX::SetBool(key, value); }

namespace {

void NoteScrambled(std::string_view key) {
  if (!ScrambledKeys::noting) return;
  // The set's transparent comparator lets find take the string_view directly, so a string is built
  // only for a key not yet seen.
  std::set<std::string, std::less<>>& seen = ScrambledKeys::Seen();
  if (seen.find(key) == seen.end()) seen.emplace(key);
}

}  // namespace

std::set<std::string, std::less<>>& ScrambledKeys::Seen() {
  static std::set<std::string, std::less<>> seen;
  return seen;
}

int ScrambledA::Read(std::string_view key, int fallback) {
  NoteScrambled(key);
  return Global::GetSecureInt(key, fallback);
}
void ScrambledA::Write(std::string_view key, int value) {
  NoteScrambled(key);
  // ScrambledB writes through here too, so both kinds share one stored form and differ only in how
  // they read it back.
  VX_Data::SetInt(key, Global::Shuffle(value));
}

int ScrambledB::Read(std::string_view key, int fallback) {
  NoteScrambled(key);
  return Global::GetSecureInt2(key, fallback);
}

int Int::Read(std::string_view key, int fallback) { return VX_Data::GetInt(key, fallback); }
void Int::Write(std::string_view key, int value) { VX_Data::SetInt(key, value); }

float Float::Read(std::string_view key, float fallback) { return VX_Data::GetFloat(key, fallback); }
void Float::Write(std::string_view key, float value) { VX_Data::SetFloat(key, value); }

std::string Text::Read(std::string_view key, std::string_view fallback) { return VX_Data::GetString(key, fallback); }
void Text::Write(std::string_view key, std::string_view value) { VX_Data::SetString(key, value); }

std::optional<std::string> MaybeText::Read(std::string_view key, NoText) { return VX_Data::FindString(key); }

void DeleteStoredKey(std::string_view key) { VX_Data::DeleteKey(key); }
bool HasStoredKey(std::string_view key) { return VX_Data::HasKey(key); }

}  // namespace kalvette
