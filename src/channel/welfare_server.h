#pragma once
// What the welfare panels of the channel build share: their requests to the
// partner's account server, how their replies read, the loading and error
// hints, the panels' pictures, and the grant of a reward into the wallet.
//
// A reward is paid in one frame together with whatever marks it as paid,
// and a save is asked for at once, so a kill never leaves it half done.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace platform {
class UiImage;
class UiLabel;
}  // namespace platform

namespace kalvette::Welfare {

// How long a welfare request may take before it counts as timed out.
inline double timeoutSeconds = 10;

// A form POST to the account server; signed when asked.
platform::HttpRequest Post(std::string_view path, const platform::HttpFields& fields, bool sign);

enum class Outcome {
  kReply,     // a 2xx answer, whatever its body says
  kRefused,   // an error status: the server did not do it
  kFailed,    // no connection, or a reply cut short: the server may have done it
  kTimedOut,  // no answer within timeoutSeconds: the server may have done it
};
Outcome Read(const platform::HttpReply& reply);

// Sends and waits inside a routine; `then` does not run when the routine's owner goes first.
platform::Routine Send(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> then);

// A decimal 32-bit (or 64-bit) integer with nothing around it.
std::optional<int> Decimal(std::string_view text);
std::optional<std::int64_t> Decimal64(std::string_view text);
// The second piece of the body cut at every double quote, as a decimal integer.
std::optional<int> QuotedNumber(std::string_view body);
// Whether an activity whose end is `endTimeMs` has ended by now; nothing when
// the end is not a number. The second that holds the end still counts.
std::optional<bool> Ended(std::string_view endTimeMs);

// The scene's loading and error hints.
void OpenLoading();
void OpenError();
void CloseHints();

void Show(const platform::Ref<platform::Node>& node, bool shown);
void SetText(const platform::Ref<platform::UiLabel>& label, std::string text);

// Fetches a picture into the image at its native size and the given scale;
// `done` gets whether it arrived. A picture that fails leaves the image as it was.
platform::Routine LoadPicture(std::string url, platform::Ref<platform::UiImage> image, float scale,
                              std::function<void(bool)> done);

// Pays coins and gems into the wallet, rewrites the menu counters, arms the
// next upload and asks for a save.
void Grant(int coins, int gems, const platform::Ref<platform::UiLabel>& coinLabel,
           const platform::Ref<platform::UiLabel>& gemLabel);

}  // namespace kalvette::Welfare
