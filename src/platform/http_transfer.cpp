/*
 * Turns a request into a prepared curl handle and, once curl is through with it, into a finished
 * reply. StartTransfer either refuses the request or sets up the handle. While curl runs, OnBody
 * and OnHeader gather what arrives in the Transfer; FinishTransfer then moves it into the reply
 * and lets Judge decide on success. curl keeps raw pointers into the Transfer, so its request and
 * buffers must stay in place until the handle is cleaned up.
 */
#include "platform/http_transfer.h"

#include <cctype>

#include "platform/files.h"

namespace platform::http_detail {
namespace {

void InitCurlOnce() {
  // The static local makes this run once, on the first transfer, even when several threads arrive
  // together.
  static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)result;
}

// The prefix must already be lower case, as only the text is folded.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// A line break inside a header would let the text smuggle in headers (or a
// whole second request) of its own.
bool IsSafeHeader(const std::pair<std::string, std::string>& header) {
  auto breaks = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
  return !header.first.empty() && header.first.find(':') == std::string::npos && !breaks(header.first) &&
         !breaks(header.second);
}

// Gives the reason to turn the request down, or an empty string to let it go ahead.
std::string Refusal(const HttpRequest& request) {
  if (!StartsWithIgnoringCase(request.url, "http://") && !StartsWithIgnoringCase(request.url, "https://")) {
    return "only http and https URLs are allowed";
  }
  for (const auto& header : request.headers) {
    if (!IsSafeHeader(header)) return fmt::format("header \"{}\" is not a valid header", header.first);
  }
  return {};
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  size_t n = size * count;
  // Checked before appending, so received never passes the limit: with a limit of 100 and 90 held,
  // a chunk of 10 fits and one of 11 ends the transfer.
  if (t.received.size() + n > t.request.maxReplyBytes) {
    t.oversize = true;
    return 0;  // Anything short of n makes curl stop the transfer.
  }
  t.received.append(data, n);
  return n;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  // curl passes one whole header line, not null-terminated and with its line break still on; Trim
  // takes that off.
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    t.receivedHeaders.clear();  // A new status line: a redirect or an interim reply came before.
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    // Only the first colon splits, so a value such as a URL keeps its own.
    t.receivedHeaders.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

void SetBody(Transfer& t) {
  if (t.request.method != HttpMethod::kPost) return;
  curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
  // curl does not copy these bytes, so request.body must outlast the transfer. The explicit size
  // lets the body contain zero bytes.
  curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.request.body.data());
  curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
}

void SetHeaders(Transfer& t) {
  for (const auto& [name, value] : t.request.headers) {
    // The text is copied into the list, so the formatted temporary may go at once.
    t.headerList = curl_slist_append(t.headerList, fmt::format("{}: {}", name, value).c_str());
  }
  // No "100 continue" round trip before a larger body.
  t.headerList = curl_slist_append(t.headerList, "Expect:");
  curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headerList);
}

void SetOptions(Transfer& t) {
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Refusal saw only the first URL; this holds redirects to the same two schemes.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, t.request.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, t.request.maxRedirects);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Kalvette/" KALVETTE_VERSION);
  if (t.request.timeoutSeconds > 0) {
    // 2 seconds become 2000 milliseconds; zero or less sets no time limit here.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.request.timeoutSeconds * 1000));
  }
  // Lets curl give up early when the announced length is too large; OnBody covers replies that
  // announce none.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxReplyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  SetHeaders(t);
  SetBody(t);
}

std::string TransportError(const Transfer& t, CURLcode result) {
  // When OnBody stops the transfer, curl reports a mere write error, so the flag is asked first to
  // name the real cause.
  if (t.oversize || result == CURLE_FILESIZE_EXCEEDED) {
    return fmt::format("reply larger than {} bytes", t.request.maxReplyBytes);
  }
  return t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(result));
}

// Fills ok and error; the caller has already copied status, body and headers.
void Judge(Transfer& t, CURLcode result, HttpReply& r) {
  // A refusal comes before the result, which means nothing when no request went out.
  if (!t.refusal.empty()) {
    r.error = t.refusal;
  } else if (result != CURLE_OK) {
    r.error = TransportError(t, result);
    r.body.clear();  // Never hand over half a reply.
  } else if (r.status < 200 || r.status > 299) {
    // The reply arrived whole, so its body stays for the caller, unlike after a transport failure.
    r.error = fmt::format("HTTP {}", r.status);
  } else if (!t.request.saveTo.empty()) {
    // A good reply still counts as failed when it cannot be saved.
    Status saved = WriteFileAtomic(t.request.saveTo, r.body);
    r.ok = saved.Ok();
    r.error = saved.Error();
  } else {
    r.ok = true;
  }
}

}  // namespace

Transfer::~Transfer() {
  // The handle goes first because it still refers to the header list.
  if (easy) curl_easy_cleanup(easy);
  curl_slist_free_all(headerList);
}

std::unique_ptr<Transfer> StartTransfer(HttpRequest request, HttpCallback onDone) {
  InitCurlOnce();
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->onDone = std::move(onDone);
  t->refusal = Refusal(t->request);
  // A refused Transfer comes back with easy still null, so check refusal before handing it to
  // curl.
  if (!t->refusal.empty()) return t;
  t->easy = curl_easy_init();
  if (!t->easy) {
    t->refusal = "could not start a transfer";
    return t;
  }
  SetOptions(*t);
  return t;
}

void FinishTransfer(Transfer& t, CURLcode result) {
  HttpReply& r = *t.reply;
  if (t.easy) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
  }
  r.body = std::move(t.received);
  r.headers = std::move(t.receivedHeaders);
  Judge(t, result, r);
  if (r.ok) r.progress = 1;
  // Set last, once the other fields are settled.
  r.done = true;
}

void MarkCancelled(HttpReply& reply) {
  reply.done = true;
  reply.cancelled = true;
  reply.ok = false;
  reply.error = "cancelled";
}

}  // namespace platform::http_detail
