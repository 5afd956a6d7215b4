/*
 * Keeps the lists of active world drawables and screen layers, and the table that turns sorting
 * layer names into numbers. The lists hold plain pointers and own nothing, so an object must be
 * taken out before it is destroyed.
 */
#include "platform/drawable.h"

#include <algorithm>
#include <map>
#include <string>

namespace platform {
namespace {

std::vector<Drawable*>& Drawables() {
  static std::vector<Drawable*> all;
  return all;
}

std::vector<ScreenLayer*>& Layers() {
  static std::vector<ScreenLayer*> layers;
  return layers;
}

// std::less<> lets Order look up a string_view without building a string.
std::map<std::string, int, std::less<>>& LayerOrder() {
  static std::map<std::string, int, std::less<>> order{{"Default", 0}};
  return order;
}

}  // namespace

void Drawable::OnEnable() { Drawables().push_back(this); }
void Drawable::OnDisable() { std::erase(Drawables(), this); }
const std::vector<Drawable*>& Drawable::All() { return Drawables(); }

void ScreenLayer::Register(ScreenLayer* layer) {
  if (std::find(Layers().begin(), Layers().end(), layer) == Layers().end()) Layers().push_back(layer);
}
void ScreenLayer::Unregister(ScreenLayer* layer) { std::erase(Layers(), layer); }

std::vector<ScreenLayer*> ScreenLayer::ByDrawOrder() {
  std::vector<ScreenLayer*> v = Layers();
  // The stable sort leaves layers of equal order as they were registered; ByHitOrder reverses
  // this, so the one drawn last is asked first.
  std::stable_sort(v.begin(), v.end(), [](ScreenLayer* a, ScreenLayer* b) { return a->SortOrder() < b->SortOrder(); });
  return v;
}

std::vector<ScreenLayer*> ScreenLayer::ByHitOrder() {
  std::vector<ScreenLayer*> v = ByDrawOrder();
  std::reverse(v.begin(), v.end());
  return v;
}

void SortingLayers::Define(const std::vector<std::string>& names) {
  auto& order = LayerOrder();
  order.clear();
  for (std::size_t i = 0; i < names.size(); ++i) order[names[i]] = static_cast<int>(i);
  // Order falls back on this entry without checking that it exists.
  if (!order.count("Default")) order["Default"] = 0;
}

int SortingLayers::Order(std::string_view name) {
  auto& order = LayerOrder();
  auto it = order.find(name);
  if (it != order.end()) return it->second;
  return order.find("Default")->second;
}

}  // namespace platform
