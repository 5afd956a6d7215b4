#pragma once
// The account requests the bridge sends itself, and how their replies read.

#include <functional>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/routine.h"

namespace kalvette {

// The account's save on the server, as the download found it.
struct SaveDownload {
  enum class Kind { kDocument, kNoDocument, kError };
  Kind kind = Kind::kError;
  std::string document;  // the save document (a JSON object), for kDocument
  std::string error;     // what went wrong, for kError
};

// The download answers the URL-encoded document, or "data" when the server
// holds none. Anything else (an error status, no answer, a reply cut short,
// a web page, text that is no document) is an error.
SaveDownload ReadSaveDownload(const platform::HttpReply& reply);

// The signed look-up of the account's record (also the save download).
platform::HttpRequest AccountGetRequest(std::string_view number);
// The signed deletion of the account's record.
platform::HttpRequest AccountDeleteRequest(std::string_view number);
// The registration of the account's first recharge.
platform::HttpRequest FirstRechargeRequest(std::string_view number, bool sign);

// Sends the request and waits for its reply inside a routine; `then` does
// not run when the routine's owner goes first.
platform::Routine AwaitReply(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> then);

}  // namespace kalvette
