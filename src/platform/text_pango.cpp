#include "platform/text_pango.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/fonts.h"

namespace platform::text_detail {
namespace {

// One font map for the whole game, so every face is opened once; one context
// per base direction, because Pango keeps the direction on the context.
struct PangoState {
  PangoFontMap* fontMap = pango_cairo_font_map_new();
  PangoContext* leftToRight = MakeContext(PANGO_DIRECTION_LTR);
  PangoContext* rightToLeft = MakeContext(PANGO_DIRECTION_RTL);

  PangoContext* MakeContext(PangoDirection direction) const {
    PangoContext* context = pango_font_map_create_context(fontMap);
    // Unhinted outlines and fractional positions: a layout measures the same
    // at every pixel scale, and the outline path matches the filled glyphs.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    // The player's locale must not change how a label looks; styles name a language when it matters.
    pango_context_set_language(context, pango_language_from_string("en"));
    pango_context_set_base_dir(context, direction);
    return context;
  }
};

PangoState& State() {
  static PangoState state;
  return state;
}

std::string FamilyList(std::string_view language) {
  std::string list;
  for (const std::string& family : TextFontFamilies(language)) {
    if (!list.empty()) list += ',';
    list += family;
  }
  return list;
}

constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};

void SetFont(PangoLayout* layout, const TextStyle& style, double fontPixels) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, FamilyList(style.language).c_str());
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, fontPixels * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

void SetLanguage(PangoLayout* layout, const std::string& language) {
  if (language.empty()) return;
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(language.c_str())));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

// The advance of the widest digit in a run's font, in Pango units.
int WidestDigit(const PangoAnalysis& analysis) {
  PangoGlyphString* shaped = pango_glyph_string_new();
  int widest = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    pango_shape(&digit, 1, &analysis, shaped);
    widest = std::max(widest, pango_glyph_string_get_width(shaped));
  }
  pango_glyph_string_free(shaped);
  return widest;
}

// Our face's digits differ in width ("4" is wide, "1" narrow), so a ticking
// clock would shift and gap from second to second. Each digit is set in a cell
// as wide as the font's widest digit, its ink in the cell's middle: the face's
// digits do not sit in the middle of their own advances (the "1" leans left,
// the "4" right), and centring the advances left "1354" reading "135 4". Each
// digit's place in its cell depends on that digit alone, so a clock still
// holds still. The lines are taken writable, which tells Pango to measure them
// afresh.
void EvenOutDigits(PangoLayout* layout) {
  const char* text = pango_layout_get_text(layout);
  for (GSList* line = pango_layout_get_lines(layout); line != nullptr; line = line->next) {
    for (GSList* r = static_cast<PangoLayoutLine*>(line->data)->runs; r != nullptr; r = r->next) {
      auto* run = static_cast<PangoGlyphItem*>(r->data);
      if (run->item->analysis.font == nullptr) continue;
      const int cell = WidestDigit(run->item->analysis);
      PangoGlyphString* glyphs = run->glyphs;
      for (int i = 0; i < glyphs->num_glyphs; ++i) {
        const char c = text[run->item->offset + glyphs->log_clusters[i]];
        if (c < '0' || c > '9') continue;
        PangoGlyphInfo& glyph = glyphs->glyphs[i];
        PangoRectangle ink;
        pango_font_get_glyph_extents(run->item->analysis.font, glyph.glyph, &ink, nullptr);
        glyph.geometry.x_offset += cell / 2 - (ink.x + ink.width / 2);
        glyph.geometry.width = cell;
      }
    }
  }
}

LayoutBounds ToPixels(const PangoRectangle& r) {
  constexpr double kUnit = PANGO_SCALE;
  return {r.x / kUnit, r.y / kUnit, r.width / kUnit, r.height / kUnit};
}

}  // namespace

std::mutex& TextLock() {
  static std::mutex lock;
  return lock;
}

std::string ValidUtf8(std::string_view text) {
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

PangoDirection ResolveDirection(std::string_view text, TextDirection direction) {
  if (direction == TextDirection::kLeftToRight || text.empty()) return PANGO_DIRECTION_LTR;
  if (direction == TextDirection::kRightToLeft) return PANGO_DIRECTION_RTL;
  PangoDirection found = PANGO_DIRECTION_NEUTRAL;  // Neutral: take it from the first strong letter.
  g_free(pango_log2vis_get_embedding_levels(text.data(), static_cast<int>(text.size()), &found));
  return found == PANGO_DIRECTION_RTL ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
}

LayoutPtr MakeLayout(const std::string& text, const TextStyle& style, PangoDirection direction, double fontPixels,
                     double wrapWidth) {
  PangoState& state = State();
  LayoutPtr layout(pango_layout_new(direction == PANGO_DIRECTION_RTL ? state.rightToLeft : state.leftToRight));
  // Auto direction would also flip left and right alignment for right-to-left paragraphs.
  pango_layout_set_auto_dir(layout.get(), FALSE);
  SetFont(layout.get(), style, fontPixels);
  SetLanguage(layout.get(), style.language);
  pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(style.align)]);
  pango_layout_set_line_spacing(layout.get(), std::max(style.lineSpacing, 0.0f));
  if (wrapWidth > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(wrapWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  if (style.evenDigits) EvenOutDigits(layout.get());
  return layout;
}

namespace {
std::set<std::tuple<std::string, bool, double>>& SizesSeen() {
  static std::set<std::tuple<std::string, bool, double>> seen;
  return seen;
}
}  // namespace

bool FirstAtSize(const TextStyle& style, double fontPixels) {
  return SizesSeen().emplace(style.language, style.bold, fontPixels).second;
}

int SizesMet() { return static_cast<int>(SizesSeen().size()); }

LayoutBounds LogicalBounds(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return ToPixels(logical);
}

LayoutBounds InkBounds(PangoLayout* layout) {
  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  return ToPixels(ink);
}

void SummariseGlyphs(PangoLayout* layout, TextMetrics& metrics) {
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
    if (run == nullptr) continue;  // End of a line.
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyph glyph = run->glyphs->glyphs[i].glyph;
      // Unknown glyphs are Pango's boxes; glyph 0 is a font's own "no such letter".
      if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 || glyph == 0) ++metrics.missingGlyphs;
    }
    if (run->item->analysis.font == nullptr) continue;
    PangoFontDescription* font = pango_font_describe(run->item->analysis.font);
    std::string family = pango_font_description_get_family(font) ? pango_font_description_get_family(font) : "";
    pango_font_description_free(font);
    auto& families = metrics.fontFamilies;
    if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(std::move(family));
  } while (pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
}

}  // namespace platform::text_detail
