#include "kitchen/street.h"

#include <map>

#include "state/run_context.h"

namespace kalvette {

namespace {
std::map<int, std::unique_ptr<Street>>& Streets() {
  static std::map<int, std::unique_ptr<Street>> streets;
  return streets;
}
}  // namespace

std::string Street::SceneName() const { return "City" + std::to_string(City() + 1); }

bool Street::LiftsLevels() const { return Global::isSuperChefGameMode; }

void Street::Add(std::unique_ptr<Street> street) {
  const int city = street->City();
  Streets()[city] = std::move(street);
}

const Street* Street::Of(int city) {
  auto it = Streets().find(city);
  return it == Streets().end() ? nullptr : it->second.get();
}

const Street* Street::Current() { return Of(Global::cityID); }

void Street::RemoveAll() { Streets().clear(); }

UnlockRow UnlockFlag(Row row, const Stored<Flag>& flag, int counts) {
  return {row, [&flag] { return flag.Get(); }, [&flag] { flag.Set(true); }, counts};
}

UnlockRow UnlockFlag(Row row, const Stored<ScrambledA>& flag, int counts) {
  return {row, [&flag] { return flag.Get() != 0; }, [&flag] { flag.Set(1); }, counts};
}

}  // namespace kalvette
