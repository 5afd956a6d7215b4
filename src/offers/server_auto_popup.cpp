/*
 * Fills an offer popup from one JSON record and shows or hides it. DisplayPopUp runs SetPopupData
 * first and goes on only if that succeeds; then it opens the popup of ChineseNewYearEvent, the
 * host, along with the host's backdrop and its own node. Small helpers turn JSON values into text,
 * flags, numbers and sprites, and widgets that are not set are skipped. Both buttons close through
 * the host, not through DisablePopup. TimerText and OfferEnd need no popup instance; OfferEnd
 * reads the details shared in IAPMenuUIElements.
 */
#include "offers/server_auto_popup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "offers/chinese_new_year_event.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "state/date_text.h"
#include "store/iap_menu_ui_elements.h"
#include "store/server_iap_handler.h"
#include "store/store_menu_state.h"

namespace kalvette {
namespace {

using Self = ServerAutoPopup;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::optional<bool> BoolText(const std::string& text) {
  const std::string lower = Lower(text);
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// Strings come back without quotes and other values as their JSON text, so the number 250 and the
// string "250" read the same. Missing and null give empty text.
std::string TextOf(const nlohmann::json& record, const std::string& key) {
  auto it = record.find(key);
  if (it == record.end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

void SetText(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

void ShowImage(const platform::Ref<platform::UiImage>& image, bool shown) {
  if (image) image->node().SetActive(shown);
}

std::shared_ptr<platform::Sprite> Named(const Self::Sprites& sprites, const std::string& name) {
  for (const auto& sprite : sprites) {
    if (sprite && sprite->name == name) return sprite;
  }
  return nullptr;
}

// Empty text still gives one empty part, so a caller may read the first part without checking the
// size; "a,,b" gives three parts.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return parts;
    from = comma + 1;
  }
}

// Reads the number at the start and ignores what follows, so "12.5px" gives 12.5. Spaces are
// skipped by hand because from_chars does not accept them. Text with no number throws, which the
// decoration loop catches.
float Decimal(const std::string& text) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end == first) throw std::invalid_argument("not a number: " + text);
  return value;
}

}  // namespace

Self* Self::instance() { return platform::Instance<Self>::Get(); }

void Self::Awake() {
  if (!platform::Instance<Self>::Get()) platform::Instance<Self>::Set(this);
}

void Self::Start() {
  if (getButton) {
    getButton->onClick.Add(*this, [] {
      StoreMenuState* store = StoreMenuState::instance();
      // Leaves before the closing call, so without a store state the tap keeps the popup open.
      if (!store) return;
      store->OnClickStoreState();
      store->OnClickChooseInApp(3);
      if (ChineseNewYearEvent* host = ChineseNewYearEvent::instance()) host->DisableChineseOfferPopUp(false);
    });
  }
  if (closeButton) {
    closeButton->onClick.Add(*this, [] {
      if (ChineseNewYearEvent* host = ChineseNewYearEvent::instance()) host->DisableChineseOfferPopUp(true);
    });
  }
}

std::optional<bool> Self::ParseToBool(const Json& record, const std::string& key) {
  auto it = record.find(key);
  if (it != record.end()) {
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_string()) {
      if (std::optional<bool> parsed = BoolText(it->get<std::string>())) return parsed;
    }
  }
  // Reached when the value is neither a boolean nor the word true or false. Its JSON text tells
  // empty from malformed: an empty string dumps as two quotes and reads false, while 1 or "yes"
  // matches no word and gives nothing.
  const std::string raw = it == record.end() ? "" : Lower(it->dump());
  if (raw.empty() || raw == "null" || raw == "\"\"") return false;
  return BoolText(raw);
}

bool Self::SetPopupData(const Json& record, const Sprites* sprites) {
  if (ServerIAPHandler* handler = ServerIAPHandler::Instance()) handler->LocalizeData();
  auto flag = [&record](const char* key) { return ParseToBool(record, key); };
  const std::pair<platform::Ref<platform::UiImage>*, const char*> badges[] = {{&coinMultiplier, "coinMultiplierShow"},
                                                                              {&coinBonus, "coinBonusShow"},
                                                                              {&gemMultiplier, "gemMultiplierShow"},
                                                                              {&gemBonus, "gemBonusShow"}};
  // Stops at the first malformed flag without undoing anything: badges handled before it keep
  // their new state.
  for (const auto& [image, key] : badges) {
    const std::optional<bool> shown = flag(key);
    if (!shown) return false;
    ShowImage(*image, *shown);
  }
  SetText(title, TextOf(record, "Title"));
  SetText(description, TextOf(record, "SubTitle"));
  SetText(getText, TextOf(record, "ButtonText"));
  SetText(coinAmount, TextOf(record, "CoinAmount"));
  SetText(gemAmount, TextOf(record, "GemAmount"));
  SetText(endingInText, TextOf(record, "EndingInText"));
  if (!sprites) {
    platform::LogWarning("ERROR WHILE ASSIGN SPRITE");
  } else {
    const std::pair<platform::Ref<platform::UiImage>*, const char*> pictures[] = {{&coinImage, "CoinImage"},
                                                                                  {&gemImage, "GemImage"},
                                                                                  {&coinMultiplier, "CoinMultiplier"},
                                                                                  {&gemMultiplier, "GemMultplier"},
                                                                                  {&coinBonus, "CoinBonus"},
                                                                                  {&gemBonus, "GemBonus"},
                                                                                  {&coinBG, "CoinBG"},
                                                                                  {&gemBG, "GemBG"},
                                                                                  {&label, "Label"}};
    // Keys are case-sensitive: "coinBonusShow" decides whether the badge shows, "CoinBonus" names
    // its sprite. A name that matches no sprite sets the picture to null instead of keeping the
    // old one.
    for (const auto& [image, key] : pictures) {
      if (*image) (*image)->sprite = Named(*sprites, TextOf(record, key));
    }
  }
  const std::optional<bool> showTimer = flag("showTimer");
  if (!showTimer) return false;
  SetShown(Timer_, *showTimer);
  const std::optional<bool> showDecorations = flag("showDecorations");
  if (!showDecorations) return false;
  if (*showDecorations && Decorations) {
    for (int i = 0; i < kDecorations; ++i) {
      // The try sits inside the loop, so one bad decoration logs a warning and the others are
      // still laid out.
      try {
        platform::Node* child = i < Decorations->ChildCount() ? Decorations->Child(i) : nullptr;
        if (!child) throw std::out_of_range("no decoration");
        const std::vector<std::string> fields = Split(TextOf(record, "image" + std::to_string(i)));
        auto* image = child->GetComponent<platform::UiImage>();
        // Tested before the other fields are needed, so "-1" alone is enough to switch a slot's
        // image off.
        if (fields[0].find("-1") != std::string::npos) {
          if (image) image->SetEnabled(false);
          continue;
        }
        if (!sprites) throw std::runtime_error("no sprites");
        if (image) image->sprite = Named(*sprites, fields[0]);
        auto* rect = child->GetComponent<platform::UiRect>();
        // The fields are sprite, x, y, width and height: "star,10,-20,64,48" goes to (10, -20) at
        // 64 by 48. The sprite is set by now, so a short record changes the picture but not the
        // place.
        if (fields.size() < 5) throw std::out_of_range("a decoration needs five fields");
        // All four numbers are parsed before the rect is touched, so a bad one cannot leave it
        // half changed.
        const glm::vec2 position{Decimal(fields[1]), Decimal(fields[2])};
        const glm::vec2 size{Decimal(fields[3]), Decimal(fields[4])};
        if (rect) {
          rect->anchoredPosition = position;
          rect->sizeDelta = size;
        }
      } catch (const std::exception&) {
        platform::LogWarning("ERROR WHILE ASSIGN Decoration SPRITE for index{}", i);
      }
    }
  }
  SetShown(Decorations, *showDecorations);
  return true;
}

void Self::DisplayPopUp(const Json& record, const Sprites* sprites) {
  if (!SetPopupData(record, sprites)) {
    platform::LogWarning("the offer popup's record has a malformed flag; not shown");
    return;
  }
  ChineseNewYearEvent* host = ChineseNewYearEvent::instance();
  if (host) host->DisplayChineseOfferPopUp();
  if (host) SetShown(host->chineseBG, true);
  node().SetActive(true);
}

void Self::DisablePopup(bool playSound) {
  if (playSound) SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(Decorations, false);
  node().SetActive(false);
  if (ChineseNewYearEvent* host = ChineseNewYearEvent::instance()) SetShown(host->chineseBG, false);
}

std::string Self::TimerText(platform::TimeSpan left) {
  // Works in whole minutes and drops seconds: 3197 minutes give "2d:5h:17m". Division rounds
  // toward zero, so 90 minutes past the end give "0d:-1h:-30m".
  const long long totalMinutes = static_cast<long long>(left.TotalMinutes());
  const long long days = totalMinutes / (24 * 60);
  const long long hours = totalMinutes / 60 % 24;
  const long long minutes = totalMinutes % 60;
  return std::to_string(days) + "d:" + std::to_string(hours) + "h:" + std::to_string(minutes) + "m";
}

std::optional<platform::DateTime> Self::OfferEnd() {
  const PopupDetails& details = IAPMenuUIElements::presentPopupDetails;
  // With neither a start nor a length the result is the smallest date, which a caller can tell
  // from the empty result of an unreadable length. Otherwise a start of 1 March with 3 days ends
  // on 4 March at the same hour.
  if (!details.startDate && !details.validDays) return platform::DateTime::MinValue();
  const std::optional<int> days = WholeNumber(details.validDays.value_or(""));
  if (!days) return std::nullopt;
  return Global::ConvertDate(details.startDate.value_or("")).AddDays(*days);
}

}  // namespace kalvette
