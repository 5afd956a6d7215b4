/*
 * Works through VX_Data, directly or by way of the plain stored kinds, and falls back to another
 * counter, the game clock or a default text when there is nothing to read. Storing a quest flag or
 * a launch date then calls a StateHooks callback, if one is installed. The store comes first, so a
 * callback that reads the key finds the new value.
 */
#include "state/stored_special.h"

#include <fmt/format.h>

#include <algorithm>

#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/state_hooks.h"
#include "state/stored_session.h"
#include "state/vx_data.h"

namespace kalvette {

void QuestFlag::Write(std::string_view key, bool value) {
  Flag::Write(key, value);
  if (StateHooks::dailyQuestFlagStored) StateHooks::dailyQuestFlagStored(key, value);
}

int SeededCounter::Get() const {
  if (const int value = own_.Get(); value != 0) return value;
  // Reading has a side effect: with 0 stored and a seed of 40, 40 is stored and returned, and the
  // two counters move apart from then on. A counter set to 0 takes the seed again at its next
  // read.
  own_.Set(seed_.Get());
  return own_.Get();
}

int SeededCounter::Add(int amount) const {
  // Get seeds the counter first, so with 0 stored and a seed of 40, Add(1) stores and returns 41.
  const int raised = SaturatingAdd(Get(), amount);
  Set(raised);
  return raised;
}

std::string LaunchDateText::Get() const {
  if (std::optional<std::string> text = VX_Data::FindString(key_)) return *text;
  return Global::DateText(Global::GameNow());
}

bool LaunchDateText::Exists() const { return VX_Data::FindString(key_).has_value(); }

void LaunchDateText::Set(std::string_view text) const {
  VX_Data::SetString(key_, text);
  if (StateHooks::savePropertiesBlock) StateHooks::savePropertiesBlock();
}

std::string StoredTextList::KeyOf(int index) const { return fmt::format("{}{}", stem_, index); }

std::vector<std::string> StoredTextList::Get() const {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(std::max(count_, 0)));
  // A key with nothing stored yields the default, so the result has count_ entries even in a new
  // store.
  for (int i = 0; i < count_; ++i) texts.push_back(VX_Data::GetString(KeyOf(i), default_));
  return texts;
}

void StoredTextList::Set(const std::vector<std::string>& texts) const {
  if (backing_) *backing_ = texts;
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) VX_Data::SetString(KeyOf(i), texts[i]);
}

}  // namespace kalvette

namespace kalvette::Global {

std::string NetworkType() { return StateHooks::networkType ? StateHooks::networkType() : "wifi"; }

}  // namespace kalvette::Global
