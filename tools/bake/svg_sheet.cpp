/*
 * Turns one SVG sheet into a list of sprites. CutSheet parses the text into a libxml2 tree, checks
 * ids, and reads each drawing directly under the root into a Declaration. Rendering goes through
 * SheetRenderer objects: one built from the untouched text, plus one for each finish pass, built
 * from text that WithFinishes dumps after rewriting class attributes in the shared tree. Framed
 * then picks the frame, CutFromFrame places the pixels in it, Finish fills in the declared
 * attributes, and Keep appends the result. The tree must outlive the declarations, which point
 * into it.
 */
#include "svg_sheet.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <regex>
#include <set>

#include "bake_error.h"
#include "files.h"
#include "svg_raster.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Elements that may stand at the top of a sheet without being sprites.
const std::set<std::string, std::less<>> kNotDrawings = {
    "defs",           "style",  "title",    "desc", "metadata", "script", "linearGradient",
    "radialGradient", "filter", "clipPath", "mask", "pattern",  "marker", "symbol"};

// Used for sprite ids, pack names and data-frame ids. It is applied with regex_match, so the whole
// string has to fit: "gem.big-2" passes, "2gem" and "big gem" do not.
const std::regex kSpriteName{"[A-Za-z_][A-Za-z0-9_.-]*"};
// Differs from kSpriteName in allowing one leading hyphen and no dot. A finish is appended to a
// space-separated class list, so it must be a single word.
const std::regex kClassName{"-?[A-Za-z_][A-Za-z0-9_-]*"};

// A top-level element of the sheet and what its attributes ask for.
struct Declaration {
  // Borrowed from the XmlDoc; WithFinishes writes the class attribute through it.
  xmlNode* node = nullptr;
  std::string id;
  std::string origin;
  std::string baseClass;
  // Tells a missing class attribute from an empty one, since baseClass is empty in both cases.
  bool hadClass = false;
  std::vector<std::string> finishes;
  // Fractions from 0 to 1, unlike slice, which is in reference px.
  double pivotX = 0.5, pivotY = 0.5;
  std::optional<std::array<double, 4>> slice;
  std::string pack;
  std::string frameOf;   // data-frame: the element whose geometry is the sprite's frame
  std::string copyPack;  // data-copy: a pack that holds a copy of each sprite of this drawing
};

// Owns the parsed tree and frees it on scope exit. It has no copy protection, so pass it by
// reference: a copy would free the same tree twice.
struct XmlDoc {
  xmlDoc* doc = nullptr;
  ~XmlDoc() {
    if (doc) xmlFreeDoc(doc);
  }
};

// libxml2 keeps a namespace prefix apart from the name, so <svg:g> gives "g".
std::string Name(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// Gives nullopt for a missing attribute and an empty string for one that is present but empty;
// callers such as Declare treat the two differently.
std::optional<std::string> Attribute(xmlNode* node, const char* name) {
  // xmlGetProp hands back an allocated copy, so it is copied into `text` and released with
  // xmlFree.
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return std::nullopt;
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

// Splits at spaces, commas, tabs and line breaks. Runs of separators yield no empty words, so "a,
// b" gives "a" and "b".
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added space flushes the last word, which would otherwise be dropped when the text ends
  // without a separator.
  for (char c : text + " ") {
    if (c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// Reads plain numbers or numbers with a "px" suffix. With a count of 2, "32px, 16" gives 32 and
// 16, while "32em 16" stops at the first word with nothing collected and fails.
std::vector<double> Numbers(const std::string& text, size_t count, const std::string& origin, const char* what) {
  std::vector<double> numbers;
  for (const std::string& word : Words(text)) {
    std::string_view digits = word;
    if (digits.ends_with("px")) digits.remove_suffix(2);
    double value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must reach the end of the word, so a number followed by other characters is not
    // accepted as its leading part.
    if (error != std::errc() || end != digits.data() + digits.size()) break;
    numbers.push_back(value);
  }
  if (numbers.size() != count) Fail("{}: {}=\"{}\" should be {} numbers", origin, what, text, count);
  return numbers;
}

void ParseXml(XmlDoc& out, const std::string& text, const fs::path& path) {
  xmlParserCtxt* context = xmlNewParserCtxt();
  // No network and no entity substitution: a sheet is a plain drawing.
  out.doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), path.c_str(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!out.doc) {
    const xmlError* error = xmlCtxtGetLastError(context);
    // The error record belongs to the context, so its message and line are copied out before the
    // context is freed.
    std::string message = error && error->message ? error->message : "not well-formed XML\n";
    int line = error ? error->line : 0;
    xmlFreeParserCtxt(context);
    // libxml2 messages end in a line break, which would split the report.
    if (!message.empty() && message.back() == '\n') message.pop_back();
    Fail("{}:{}: bad SVG: {}", path.string(), line, message);
  }
  xmlFreeParserCtxt(context);
}

// Walks the siblings of `node` and recurses into their children, sharing `seen` throughout. Nested
// ids count too, because rendering and data-frame find elements by id.
void CheckUniqueIds(xmlNode* node, const fs::path& path, std::map<std::string, long>& seen) {
  for (xmlNode* child = node; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (auto id = Attribute(child, "id")) {
      // emplace leaves an existing entry alone, so at->second is still the line of the first use
      // when a duplicate turns up.
      auto [at, added] = seen.emplace(*id, xmlGetLineNo(child));
      if (!added)
        Fail("{}:{}: id '{}' is already used on line {}", path.string(), xmlGetLineNo(child), *id, at->second);
    }
    CheckUniqueIds(child->children, path, seen);
  }
}

// The sheet's size in reference px, from its viewBox or else width and height.
std::pair<double, double> SheetSize(xmlNode* root, const fs::path& path) {
  std::string origin = fmt::format("{}:{}", path.string(), xmlGetLineNo(root));
  if (auto box = Attribute(root, "viewBox")) {
    // viewBox holds min-x, min-y, width and height: "0 0 512 256" gives a sheet of 512 by 256.
    auto numbers = Numbers(*box, 4, origin, "viewBox");
    return {numbers[2], numbers[3]};
  }
  auto width = Attribute(root, "width"), height = Attribute(root, "height");
  if (!width || !height) Fail("{}: the <svg> needs a viewBox (or width and height)", origin);
  return {Numbers(*width, 1, origin, "width")[0], Numbers(*height, 1, origin, "height")[0]};
}

// data-pack on a sprite, else on the sheet's <svg>, else none.
std::string PackOf(xmlNode* node, const std::string& fallback, const std::string& origin) {
  auto pack = Attribute(node, "data-pack");
  if (!pack) return fallback;
  if (!std::regex_match(*pack, kSpriteName)) Fail("{}: data-pack=\"{}\" is not a usable pack name", origin, *pack);
  return *pack;
}

Declaration Declare(xmlNode* node, const fs::path& path, const std::string& sheetPack) {
  Declaration d;
  d.node = node;
  d.origin = fmt::format("{}:{}", path.string(), xmlGetLineNo(node));
  // Resolved first, as the data-copy check below compares against the final pack, inherited or
  // not.
  d.pack = PackOf(node, sheetPack, d.origin);
  auto id = Attribute(node, "id");
  if (!id || id->empty())
    Fail("{}: <{}> at the top of the sheet has no id (every drawing there is a sprite)", d.origin, Name(node));
  d.id = *id;
  if (!std::regex_match(d.id, kSpriteName)) Fail("{}: '{}' is not a usable sprite name", d.origin, d.id);
  if (auto cls = Attribute(node, "class")) d.baseClass = *cls, d.hadClass = true;
  if (auto finishes = Attribute(node, "data-finishes")) {
    d.finishes = Words(*finishes);
    if (d.finishes.empty()) Fail("{}: data-finishes on '{}' names no finish", d.origin, d.id);
    for (const std::string& finish : d.finishes)
      if (!std::regex_match(finish, kClassName))
        Fail("{}: finish '{}' of '{}' is not a class name", d.origin, finish, d.id);
  }
  if (auto pivot = Attribute(node, "data-pivot")) {
    auto p = Numbers(*pivot, 2, d.origin, "data-pivot");
    if (p[0] < 0 || p[0] > 1 || p[1] < 0 || p[1] > 1)
      Fail("{}: data-pivot of '{}' must lie within 0..1", d.origin, d.id);
    d.pivotX = p[0], d.pivotY = p[1];
  }
  if (auto slice = Attribute(node, "data-slice")) {
    auto s = Numbers(*slice, 4, d.origin, "data-slice");
    if (std::any_of(s.begin(), s.end(), [](double v) { return v < 0; }))
      Fail("{}: data-slice of '{}' has a negative border", d.origin, d.id);
    // The first and third numbers are the horizontal borders, the second and fourth the vertical
    // ones; Finish adds them up in those pairs.
    d.slice = std::array<double, 4>{s[0], s[1], s[2], s[3]};
  }
  if (auto frame = Attribute(node, "data-frame")) {
    if (!std::regex_match(*frame, kSpriteName)) Fail("{}: data-frame=\"{}\" is not an id", d.origin, *frame);
    d.frameOf = *frame;
  }
  if (auto copy = Attribute(node, "data-copy")) {
    if (!std::regex_match(*copy, kSpriteName)) Fail("{}: data-copy=\"{}\" is not a usable pack name", d.origin, *copy);
    // With data-pack="hud" on the <svg> alone, data-copy="hud" on a sprite fails here as well.
    if (*copy == d.pack) Fail("{}: data-copy of '{}' names its own pack", d.origin, d.id);
    d.copyPack = *copy;
  }
  return d;
}

// The rendered sprite's frame: its geometry and all it draws, or, with data-frame, the named element's
// geometry alone, what the sprite draws outside it cut off.
Raster Framed(const SheetRenderer& renderer, const Declaration& d, PixelRect& frame) {
  Raster raster = renderer.Render(d.id, d.origin);
  if (d.frameOf.empty()) {
    // The union keeps strokes that reach past the geometry, and also geometry that leaves no
    // visible pixels.
    frame = Union(raster.extent, raster.content);
    return raster;
  }
  frame = renderer.Extent(d.frameOf, d.origin);
  raster = CutTo(raster, frame);
  // Render fails only when the element draws nothing at all; a drawing wholly outside the named
  // frame is caught here.
  if (raster.content.w == 0) Fail("{}: sprite '{}' draws nothing inside its frame '{}'", d.origin, d.id, d.frameOf);
  return raster;
}

std::vector<Declaration> Declarations(xmlNode* root, const fs::path& path) {
  std::vector<Declaration> found;
  // The root's own data-pack becomes the fallback for each sprite without one.
  const std::string sheetPack = PackOf(root, "", fmt::format("{}:{}", path.string(), xmlGetLineNo(root)));
  for (xmlNode* child = root->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE && !kNotDrawings.contains(Name(child)))
      found.push_back(Declare(child, path, sheetPack));
  if (found.empty()) Fail("{}: the sheet has no sprites", path.string());
  return found;
}

// Puts each finishing sprite in its `pass`-th finish class (or back in its
// own classes when pass is none) and returns the edited sheet's text.
std::string WithFinishes(xmlDoc* doc, std::vector<Declaration>& sprites, std::optional<size_t> pass) {
  for (Declaration& d : sprites) {
    if (d.finishes.empty()) continue;
    // Starts from the stored base rather than the tree's current value, so finishes from earlier
    // passes do not pile up. With base "icon" and finishes "gold" and "red", pass 0 gives "icon
    // gold" and pass 1 "icon red"; pass 2 is past the end and gives "icon".
    std::string cls = d.baseClass;
    if (pass && *pass < d.finishes.size()) cls += (cls.empty() ? "" : " ") + d.finishes[*pass];
    auto name = reinterpret_cast<const xmlChar*>("class");
    // An element that never had a class gets the attribute removed rather than set to an empty
    // one.
    if (cls.empty() && !d.hadClass)
      xmlUnsetProp(d.node, name);
    else
      xmlSetProp(d.node, name, reinterpret_cast<const xmlChar*>(cls.c_str()));
  }
  xmlChar* text = nullptr;
  int size = 0;
  // Dumps the whole tree into a buffer libxml2 allocates, copied by its size and then freed.
  xmlDocDumpMemory(doc, &text, &size);
  std::string result(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
  xmlFree(text);
  return result;
}

Sprite Finish(Sprite sprite, const Declaration& d, std::string name, double density) {
  sprite.name = std::move(name);
  sprite.origin = d.origin;
  sprite.pivotX = d.pivotX, sprite.pivotY = d.pivotY;
  sprite.slice = d.slice;
  sprite.pack = d.pack;
  if (d.slice) {
    const auto& s = *d.slice;
    // Borders are in reference px and the frame in page pixels, hence the density. At density 2,
    // side borders of 10 and 10 need 40 pixels: a frame 40 wide passes, one 39 wide fails.
    if ((s[0] + s[2]) * density > sprite.frameW || (s[1] + s[3]) * density > sprite.frameH)
      Fail("{}: data-slice of '{}' is wider or taller than the sprite ({}x{} reference px)", d.origin, d.id,
           sprite.frameW / density, sprite.frameH / density);
  }
  return sprite;
}

// The sprite and, with data-copy, its copy named "<pack>.<name>" in that pack.
void Keep(std::vector<Sprite>& cut, Sprite sprite, const Declaration& d) {
  if (!d.copyPack.empty()) {
    // Copied before `sprite` is moved into the list. For pack "hud", sprite "gem" gains a copy
    // named "hud.gem".
    Sprite copy = sprite;
    copy.name = d.copyPack + "." + sprite.name;
    copy.pack = d.copyPack;
    copy.copy = true;
    cut.push_back(std::move(sprite));
    cut.push_back(std::move(copy));
    return;
  }
  cut.push_back(std::move(sprite));
}

}  // namespace

std::vector<Sprite> CutSheet(const fs::path& svg, double density) {
  std::string text = ReadFile(svg);
  XmlDoc doc;
  ParseXml(doc, text, svg);
  xmlNode* root = xmlDocGetRootElement(doc.doc);
  if (!root || Name(root) != "svg") Fail("{}: the root element is not <svg>", svg.string());
  std::map<std::string, long> ids;
  // Runs before any rendering, so each id used below names a single element.
  CheckUniqueIds(root, svg, ids);
  auto [width, height] = SheetSize(root, svg);
  std::vector<Declaration> sprites = Declarations(root, svg);

  SheetRenderer plain(text, svg, width, height, density);
  // One pass renders the same-numbered finish of all sprites together, so the longest list sets
  // the count: sprites with 3 and 2 finishes need 3 renderers, not 5.
  size_t passes = 0;
  for (const Declaration& d : sprites) passes = std::max(passes, d.finishes.size());
  std::vector<std::unique_ptr<SheetRenderer>> finished;
  finished.reserve(passes);
  for (size_t pass = 0; pass < passes; ++pass)
    finished.push_back(
        std::make_unique<SheetRenderer>(WithFinishes(doc.doc, sprites, pass), svg, width, height, density));

  std::vector<Sprite> cut;
  for (const Declaration& d : sprites) {
    if (d.finishes.empty()) {
      PixelRect frame;
      Raster raster = Framed(plain, d, frame);
      Keep(cut, Finish(CutFromFrame(raster, frame), d, d.id, density), d);
      continue;
    }
    // All finishes share one frame, so a pivot marks the same spot on each.
    std::vector<Raster> rasters;
    PixelRect frame;
    // The rasters are collected first because the shared frame is known only after the last finish
    // has been measured.
    for (size_t pass = 0; pass < d.finishes.size(); ++pass) {
      PixelRect own;
      rasters.push_back(Framed(*finished[pass], d, own));
      frame = Union(frame, own);
    }
    // Finished sprites are named by id and position, so "gem" with two finishes becomes "gem0" and
    // "gem1"; even a single finish gets the 0.
    for (size_t pass = 0; pass < rasters.size(); ++pass)
      Keep(cut, Finish(CutFromFrame(rasters[pass], frame), d, d.id + std::to_string(pass), density), d);
  }
  return cut;
}

}  // namespace bake
