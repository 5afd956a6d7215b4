#include "sandbox/sign_in_pictures.h"

#include <charconv>
#include <string>

#include "sandbox/picture_words.h"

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

const Words& WordsFor(std::string_view tag) { return WordsForTag(kWords, tag); }

// The heading ends well short of the ribbon's end: the panel's close button stands over the top right
// corner, across the ribbon's last fifth.
constexpr float kHeadingWidth = 380;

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

}  // namespace

std::string_view SignInLanguage(std::string_view tag) { return WordsFor(tag).tag; }

bool IsSignInPicture(std::string_view name) { return ParseName(name).has_value(); }

platform::Result<std::filesystem::path> WordedSignInPicture(const std::filesystem::path& folder, std::string_view name,
                                                            std::string_view language) {
  using Path = platform::Result<std::filesystem::path>;
  const std::optional<Day> day = ParseName(name);
  if (!day) return Path::Failure(std::string(name) + " is no sign-in day's picture");
  const Words& words = WordsFor(language);
  // The heading sits on the ribbon along the top, clear of the corner where the
  // panel's close button stands; the line goes in the band under it. The card is 560 x 420.
  const std::string heading = std::string(words.heading) + " · " + WithNumber(words.day, day->number);
  const platform::TextColour lineColour =
      day->signed_ ? platform::TextColour{0x2f, 0x7a, 0x1a, 255} : platform::TextColour{0x8a, 0x3b, 0x12, 255};
  return WordedPicture(
      folder, name, words.tag, 560,
      {{heading, 30, 16, kHeadingWidth, 94, 46, {255, 255, 255, 255}, true},
       {std::string(day->signed_ ? words.collected : words.gift), 36, 118, 488, 80, 42, lineColour, false}});
}

void ForgetWordedSignInPictures(const std::filesystem::path& folder) { ForgetWordedPictures(folder); }

}  // namespace sandbox
