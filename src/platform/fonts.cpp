/*
 * Builds the ordered list of font families to try for a language's text: the game's face if
 * fontconfig lists it, the script faces, at most one regional Han face, then the simplified one.
 * The tag is normalised and matched against a prefix table; the script and Han faces go in without
 * a check that they are installed.
 */
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

constexpr std::string_view kGameFace = "Quicksand";
constexpr std::string_view kScriptFaces[] = {"Noto Sans", "Noto Sans Arabic", "Noto Sans Devanagari"};
constexpr std::string_view kSimplifiedHan = "Noto Sans CJK SC";

// Language prefixes, most specific first, and the Han face each reads best in.
struct HanFace {
  std::string_view prefix;
  std::string_view family;
};
constexpr HanFace kHanFaces[] = {
    {"zh-hant", "Noto Sans CJK TC"}, {"zh-tw", "Noto Sans CJK TC"}, {"zh-hk", "Noto Sans CJK HK"},
    {"zh-mo", "Noto Sans CJK HK"},   {"ja", "Noto Sans CJK JP"},    {"ko", "Noto Sans CJK KR"},
};

std::string NormalisedTag(std::string_view language) {
  std::string tag(language);
  std::transform(tag.begin(), tag.end(), tag.begin(),
                 [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
  return tag;
}

// The prefix must end where a subtag ends: "ja" matches "ja" and "ja-jp" but not "jam".
bool StartsWithTag(std::string_view tag, std::string_view prefix) {
  return tag.starts_with(prefix) && (tag.size() == prefix.size() || tag[prefix.size()] == '-');
}

}  // namespace

bool HasFontFamily(std::string_view family) {
  // A string_view need not end in a null, which fontconfig's C strings require.
  std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

std::vector<std::string> TextFontFamilies(std::string_view language) {
  // Looked up once: fontconfig lists are slow, and fonts do not come and go while the game runs.
  static const bool hasGameFace = HasFontFamily(kGameFace);
  std::vector<std::string> families;
  if (hasGameFace) families.emplace_back(kGameFace);
  families.insert(families.end(), std::begin(kScriptFaces), std::end(kScriptFaces));
  const std::string tag = NormalisedTag(language);
  for (const HanFace& face : kHanFaces) {
    if (StartsWithTag(tag, face.prefix)) {
      families.emplace_back(face.family);
      // The first match wins: "zh_TW" becomes "zh-tw" and adds the TC face alone.
      break;
    }
  }
  // Added whatever the language, so "zh-cn" or an empty tag, which match no row, still get a Han
  // face.
  families.emplace_back(kSimplifiedHan);
  return families;
}

}  // namespace platform
