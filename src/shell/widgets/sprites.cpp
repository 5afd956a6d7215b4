#include "shell/widgets/sprites.h"

#include <array>
#include <map>
#include <string>

#include "platform/inspect.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "shell/widgets/style.h"

namespace kalvette::kit {
namespace {

// Bundles that hold interface pictures, searched in this order.
constexpr std::array<std::string_view, 3> kBundles = {"ui", "title", "engine"};

// What to show for a picture the interface's art does not have yet.
struct StandIn {
  std::string_view name;
  std::string_view engineSprite;  // empty: a plain colour
  platform::Color tint;
};

constexpr platform::Color kWhite = platform::Color::White();

// TODO(art): drop the rows whose pictures are in assets/art/ui and assets/art/title.
constexpr platform::Color kClear = platform::Color::Clear();
constexpr platform::Color kTealTint{0.3f, 0.75f, 1, 1};
constexpr platform::Color kRedTint{1, 0.4f, 0.35f, 1};
constexpr platform::Color kGreyTint{0.72f, 0.72f, 0.72f, 1};
constexpr platform::Color kDown{0.85f, 0.85f, 0.85f, 1};
constexpr StandIn kStandIns[] = {
    {"ButtonGreen", "Button", kWhite},
    {"ButtonGreenPressed", "Button", kDown},
    {"ButtonTeal", "Button", kTealTint},
    {"ButtonTealPressed", "Button", kTealTint* kDown},
    {"ButtonRed", "Button", kRedTint},
    {"ButtonRedPressed", "Button", kRedTint* kDown},
    {"ButtonGrey", "Button", kGreyTint},
    {"ButtonGreyPressed", "Button", kGreyTint* kDown},
    {"RoundButtonGreen", "Button", kWhite},
    {"RoundButtonGreenPressed", "Button", kDown},
    {"RoundButtonTeal", "Button", kTealTint},
    {"RoundButtonTealPressed", "Button", kTealTint* kDown},
    {"RoundButtonRed", "Button", kRedTint},
    {"RoundButtonRedPressed", "Button", kRedTint* kDown},
    {"RoundButtonGrey", "Button", kGreyTint},
    {"RoundButtonGreyPressed", "Button", kGreyTint* kDown},
    {"GlyphClose", "", kClear},
    {"GlyphBack", "", kClear},
    {"GlyphPlay", "", kClear},
    {"GlyphSettings", "", kClear},
    {"Panel", "Panel", kWhite},
    {"PopupFrame", "Panel", kWhite},
    {"PopupRibbon", "", kClear},
    {"Dimmer", "", ink::kDim},
    {"Card", "", platform::Color::Hex(0xf6ecd6)},
    {"CardSelected", "", platform::Color::Hex(0xffe875)},
    {"TabSelected", "", ink::kCream},
    {"TabUnselected", "", platform::Color::Hex(0xe2b87f)},
    {"Toast", "", platform::Color::Hex(0x5b3827, 0.94f)},
    {"PriceTag", "", platform::Color::Hex(0xffd04e)},
    {"ProgressFrame", "", ink::kTrack},
    {"ProgressFill", "", platform::Color::Hex(0x7ccf3f)},
    {"ProgressFillGold", "", platform::Color::Hex(0xf2c12e)},
    {"BadgeDot", "Medal0", kRedTint},
    {"BadgePill", "", ink::kRed},
    {"IconCoin", "Medal3", kWhite},
    {"IconGem", "Medal1", {0.55f, 0.8f, 1, 1}},
    {"IconStarLit", "Medal3", kWhite},
    {"IconStarUnlit", "Medal0", kWhite},
    {"IconXp", "Medal2", kWhite},
    {"IconClock", "Medal1", kWhite},
    {"IconLock", "Medal0", kWhite},
    {"TitleBackdropLeft", "", platform::Color::Hex(0x9fd8ef)},
    {"TitleBackdropRight", "", platform::Color::Hex(0x9fd8ef)},
    {"TitleLogo", "", kClear},
    {"KitchenTruck0", "", kClear},
    {"KitchenTruck1", "", kClear},
    {"SunDisc", "", kClear},
    {"SunRays", "", kClear},
    {"SkyCloud", "", kClear},
};

class SpriteStore {
 public:
  std::shared_ptr<platform::Sprite> Find(std::string_view bundle, std::string_view name) {
    auto [it, fresh] = sheets_.try_emplace(std::string(bundle));
    if (fresh) it->second = Load(bundle);
    return it->second ? it->second->Find(name) : nullptr;
  }
  void Clear() { sheets_.clear(); }

 private:
  static std::shared_ptr<platform::SpriteSheet> Load(std::string_view bundle) {
    auto path = platform::Resources::Find("bundles/" + std::string(bundle) + ".kvb");
    if (!path) return nullptr;  // that art is not baked yet
    std::string error;
    auto sheet = platform::SpriteSheet::Load(path->string(), &error);
    if (!sheet) platform::LogError("The interface art {} could not be read: {}", bundle, error);
    return sheet;
  }
  std::map<std::string, std::shared_ptr<platform::SpriteSheet>, std::less<>> sheets_;
};

SpriteStore& Store() {
  static SpriteStore store;
  return store;
}

const StandIn* StandInFor(std::string_view name) {
  for (const StandIn& s : kStandIns) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

}  // namespace

SpriteLook FindSprite(std::string_view name) {
  for (std::string_view bundle : kBundles) {
    if (auto sprite = Store().Find(bundle, name)) return {sprite, kWhite, false};
  }
  if (const StandIn* s = StandInFor(name)) {
    SpriteLook look{nullptr, s->tint, true};
    if (!s->engineSprite.empty()) look.sprite = Store().Find("engine", s->engineSprite);
    return look;
  }
  platform::inspect::ReportProblem("no interface picture named " + std::string(name));
  return {};
}

void SetSprite(platform::UiImage& image, std::string_view name) {
  SpriteLook look = FindSprite(name);
  image.sprite = look.sprite;
  image.type = look.sprite && look.sprite->Sliced() ? platform::UiImageType::kSliced : platform::UiImageType::kSimple;
  image.preserveAspect = look.sprite && !look.sprite->Sliced();
  image.color = look.tint;
}

void ForgetSprites() { Store().Clear(); }

}  // namespace kalvette::kit
