/*
 * Carries welfare traffic from request to payout. Post builds a request, Send waits for the reply
 * without blocking and hands it to a callback, Read sorts the outcome, and the parsers take
 * numbers out of text. The node, label and hint helpers skip whatever is absent, so callers may
 * pass empty references.
 */
#include "channel/welfare_server.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "channel/account_server.h"
#include "channel/hint_net_error.h"
#include "level/game_manager.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "services/setting_script.h"
#include "startup/google_play_services.h"
#include "state/vx_data.h"

namespace kalvette::Welfare {

namespace {

// The player's language as a standard language tag, in the order of the game's languages.
std::string_view LanguageTag() {
  constexpr std::string_view kTags[] = {"en", "zh", "de", "es", "fr", "id", "it", "ja", "ko", "pt", "ru", "ar", "hi"};
  // A negative language becomes a huge unsigned index here, so values off either end fall back to
  // "en"; index 7 gives "ja".
  const auto index = static_cast<std::size_t>(SettingScript::languageSelected);
  return index < std::size(kTags) ? kTags[index] : kTags[0];
}

}  // namespace

platform::HttpRequest Post(std::string_view path, const platform::HttpFields& fields, bool sign) {
  platform::HttpRequest request = platform::HttpRequest::PostForm(AccountServer::Url(path), fields);
  request.timeoutSeconds = timeoutSeconds;
  // The activities' texts that the panels show as sent come in the player's language where the server has it.
  request.headers.emplace_back("Accept-Language", std::string(LanguageTag()));
  if (sign) AccountServer::Sign(request);
  return request;
}

// Order matters: ok wins, then a full error answer such as 503 with "HTTP 503". Only status 0 can
// be a timeout, told by the error's wording in any letter case. A cancelled request or a 200 cut
// short ends as kFailed.
Outcome Read(const platform::HttpReply& reply) {
  if (reply.ok) return Outcome::kReply;
  // The whole answer came, with an error status.
  if (reply.status >= 300 && reply.error.starts_with("HTTP ")) return Outcome::kRefused;
  if (reply.status == 0 && !reply.cancelled) {
    std::string error = reply.error;
    std::transform(error.begin(), error.end(), error.begin(), [](unsigned char c) { return std::tolower(c); });
    if (error.find("timeout") != std::string::npos || error.find("timed out") != std::string::npos) {
      return Outcome::kTimedOut;
    }
  }
  return Outcome::kFailed;
}

// Both arguments come by value so that the routine keeps them across the wait. `then` is called
// untested, so it must not be empty.
platform::Routine Send(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> then) {
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(std::move(request));
  co_await platform::Until([reply] { return reply->done; });
  then(*reply);
}

// from_chars accepts a minus but no plus or leading space: "-5" reads as -5, while "12 ", "+12"
// and "2147483648", one past the int limit, give nothing.
std::optional<int> Decimal(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::int64_t> Decimal64(std::string_view text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The body "12" with its quotes gives 12; {"n":"5"} gives nothing, because its first quoted piece
// is n. Without a closing quote the rest is read.
std::optional<int> QuotedNumber(std::string_view body) {
  const std::size_t first = body.find('"');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = body.find('"', first + 1);
  std::string_view piece =
      body.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
  return Decimal(piece);
}

std::optional<bool> Ended(std::string_view endTimeMs) {
  std::optional<std::int64_t> end = Decimal64(endTimeMs);
  if (!end) return std::nullopt;
  const std::int64_t nowSeconds = VX_Data::GetUnixTime() / 1000;
  // Both sides are whole seconds: an end of 5999 ms is second 5, so the activity still runs at 5
  // and is over at 6.
  return *end / 1000 < nowSeconds;
}

void OpenLoading() {
  if (HintNetError* hint = HintNetError::Instance()) hint->OpenLoadingLayer();
}
void OpenError() {
  if (HintNetError* hint = HintNetError::Instance()) hint->OpenErrorLayer();
}
void CloseHints() {
  if (HintNetError* hint = HintNetError::Instance()) hint->OnClickClose();
}

void Show(const platform::Ref<platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetText(const platform::Ref<platform::UiLabel>& label, std::string text) {
  if (label) label->text = std::move(text);
}

platform::Routine LoadPicture(std::string url, platform::Ref<platform::UiImage> image, float scale,
                              std::function<void(bool)> done) {
  const double started = platform::Time::time();
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(platform::HttpRequest::Get(url));
  co_await platform::Until([reply] { return reply->done; });
  std::shared_ptr<platform::Texture> texture;
  if (reply->ok) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply->body.data());
    texture = platform::Texture::FromPng({bytes, reply->body.size()}, url);
  }
  // The image is tested after the wait, so a reference that is empty by then reports false, just
  // like a failed download or decode.
  if (!texture || !texture->Pixels() || !image) {
    if (done) done(false);
    co_return;
  }
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = url;
  sprite->texture = texture;
  sprite->textureSize = sprite->trimSize = sprite->size = {texture->Width(), texture->Height()};
  sprite->pivot = {0.5f, 0.5f};
  image->sprite = std::move(sprite);
  image->type = platform::UiImageType::kSimple;
  image->SetNativeSize();
  // Scaling follows native sizing, so a 300 by 150 picture at 0.5 takes up 150 by 75 in its
  // parent.
  image->node().SetLocalScale({scale, scale, scale});
  platform::LogInfo("www加载用时 : {}", platform::Time::time() - started);
  if (done) done(true);
}

void Grant(int coins, int gems, const platform::Ref<platform::UiLabel>& coinLabel,
           const platform::Ref<platform::UiLabel>& gemLabel) {
  const int coinTotal = GameManager::AddTC(coins);
  const int gemTotal = GameManager::AddTG(gems);
  // The counters show the totals the wallet returned, not the amounts just granted.
  SetText(coinLabel, std::to_string(coinTotal));
  SetText(gemLabel, std::to_string(gemTotal));
  GooglePlayServices::isLoadCalled = true;
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

}  // namespace kalvette::Welfare
