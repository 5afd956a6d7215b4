#include "sandbox/sign_in_pictures.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "platform/texture.h"

namespace sandbox {
namespace {

// What the cards say, per language: the activity, the day ("#" for its
// number), the line before signing and the line after.
struct Words {
  std::string_view tag;
  std::string_view heading;
  std::string_view day;
  std::string_view gift;
  std::string_view collected;
};

constexpr Words kWords[] = {
    {"en", "Daily sign-in", "Day #", "Today's gift", "Collected today!"},
    {"zh", "每日签到", "第#天", "今日奖励", "今日已领取！"},
    {"de", "Tägliche Anmeldung", "Tag #", "Dein Geschenk heute", "Heute erhalten!"},
    {"es", "Registro diario", "Día #", "El regalo de hoy", "¡Recibido hoy!"},
    {"fr", "Connexion du jour", "Jour #", "Le cadeau du jour", "Reçu aujourd'hui !"},
    {"id", "Masuk harian", "Hari #", "Hadiah hari ini", "Sudah diterima hari ini!"},
    {"it", "Accesso giornaliero", "Giorno #", "Il regalo di oggi", "Ricevuto oggi!"},
    {"ja", "毎日ログイン", "#日目", "今日のプレゼント", "今日の分を受け取りました！"},
    {"ko", "출석 체크", "#일차", "오늘의 선물", "오늘 받았어요!"},
    {"pt", "Login diário", "Dia #", "O presente de hoje", "Recebido hoje!"},
    {"ru", "Ежедневный вход", "День #", "Подарок дня", "Получено сегодня!"},
    {"ar", "تسجيل الدخول اليومي", "اليوم #", "هدية اليوم", "تم الاستلام اليوم!"},
    {"hi", "रोज़ का साइन-इन", "दिन #", "आज का उपहार", "आज मिल गया!"},
};

const Words& WordsFor(std::string_view tag) {
  auto it = std::find_if(std::begin(kWords), std::end(kWords), [tag](const Words& w) { return w.tag == tag; });
  return it == std::end(kWords) ? kWords[0] : *it;
}

struct Day {
  int number = 0;
  bool signed_ = false;
};

std::optional<Day> ParseName(std::string_view name) {
  constexpr std::string_view kPrefix = "sign_day", kSigned = "_signed";
  if (!name.starts_with(kPrefix)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  Day day;
  if (name.ends_with(kSigned)) {
    day.signed_ = true;
    name.remove_suffix(kSigned.size());
  }
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), day.number);
  if (name.size() != 1 || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  if (day.number < 1 || day.number > 7) return std::nullopt;
  return day;
}

std::string WithNumber(std::string_view pattern, int number) {
  std::string text(pattern);
  if (std::size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, std::to_string(number));
  return text;
}

// Lays straight-alpha text pixels over a straight-alpha picture.
void Blend(std::vector<std::uint8_t>& rgba, int width, int height, const platform::TextImage& text, int left, int top) {
  for (int y = 0; y < text.height; ++y) {
    const int py = top + y;
    if (py < 0 || py >= height) continue;
    for (int x = 0; x < text.width; ++x) {
      const int px = left + x;
      if (px < 0 || px >= width) continue;
      const std::uint8_t* s = &text.pixels[(static_cast<std::size_t>(y) * text.width + x) * 4];
      std::uint8_t* d = &rgba[(static_cast<std::size_t>(py) * width + px) * 4];
      const float sa = s[3] / 255.f, da = d[3] / 255.f;
      const float a = sa + da * (1 - sa);
      if (a <= 0) continue;
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * da * (1 - sa)) / a + 0.5f);
      d[3] = static_cast<std::uint8_t>(a * 255 + 0.5f);
    }
  }
}

// A line of the card, its box in the art's units (the card is 560 x 420).
struct Line {
  std::string text;
  float left, top, width, height, size;
  platform::TextColour colour;
  bool outlined;
};

void Write(std::vector<std::uint8_t>& rgba, int width, int height, const Line& line, std::string_view language) {
  constexpr float kCardWidth = 560;
  const float scale = static_cast<float>(width) / kCardWidth;
  platform::TextStyle style;
  style.size = line.size * scale;
  style.colour = line.colour;
  if (line.outlined) style.outline = platform::TextOutline{{0x4a, 0x2a, 0x1c, 255}, 5 * scale};
  style.align = platform::TextAlign::kCentre;
  style.verticalAlign = platform::TextVerticalAlign::kMiddle;
  style.language = std::string(language);
  const platform::TextImage text = platform::RenderText(line.text, style, line.width * scale, line.height * scale, 1,
                                                        true, std::max(1.f, line.size * scale / 2));
  if (text.width <= 0 || text.pixels.empty()) return;
  Blend(rgba, width, height, text, static_cast<int>(line.left * scale + text.offsetX + 0.5f),
        static_cast<int>(line.top * scale + text.offsetY + 0.5f));
}

std::filesystem::path WordedFolder(const std::filesystem::path& folder) { return folder / "worded"; }

std::mutex& Drawing() {
  static std::mutex drawing;
  return drawing;
}

}  // namespace

std::string_view SignInLanguage(std::string_view tag) { return WordsFor(tag).tag; }

bool IsSignInPicture(std::string_view name) { return ParseName(name).has_value(); }

platform::Result<std::filesystem::path> WordedSignInPicture(const std::filesystem::path& folder, std::string_view name,
                                                            std::string_view language) {
  using Path = platform::Result<std::filesystem::path>;
  const std::optional<Day> day = ParseName(name);
  if (!day) return Path::Failure(std::string(name) + " is no sign-in day's picture");
  const Words& words = WordsFor(language);
  const std::filesystem::path file = WordedFolder(folder) / words.tag / (std::string(name) + ".png");
  std::lock_guard lock(Drawing());
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return file;
  std::optional<platform::Bytes> png = platform::ReadFile(folder / (std::string(name) + ".png"));
  if (!png) return Path::Failure("no picture " + std::string(name));
  std::shared_ptr<platform::Texture> card = platform::Texture::DecodedFromPng(*png, std::string(name));
  if (!card || !card->Pixels()) return Path::Failure("the picture " + std::string(name) + " is broken");
  const int width = card->Width(), height = card->Height();
  std::vector<std::uint8_t> rgba(card->Pixels(), card->Pixels() + static_cast<std::size_t>(width) * height * 4);
  // The heading sits on the ribbon along the top, left of the corner where the
  // panel's close button stands; the line goes in the band under it.
  const std::string heading = std::string(words.heading) + " · " + WithNumber(words.day, day->number);
  Write(rgba, width, height, {heading, 30, 16, 440, 94, 46, {255, 255, 255, 255}, true}, words.tag);
  const platform::TextColour lineColour =
      day->signed_ ? platform::TextColour{0x2f, 0x7a, 0x1a, 255} : platform::TextColour{0x8a, 0x3b, 0x12, 255};
  Write(rgba, width, height,
        {std::string(day->signed_ ? words.collected : words.gift), 36, 118, 488, 80, 42, lineColour, false}, words.tag);
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  if (!platform::WritePng(file.string(), rgba, width, height, &error)) return Path::Failure(error);
  return file;
}

void ForgetWordedSignInPictures(const std::filesystem::path& folder) {
  std::lock_guard lock(Drawing());
  std::error_code ec;
  std::filesystem::remove_all(WordedFolder(folder), ec);
}

}  // namespace sandbox
