/*
 * Builds requests as plain values and looks up headers in a reply. PostForm runs its fields
 * through FormEncode and hands the text to Post as the body, while Get sets nothing but the URL.
 * Nothing is sent from here.
 */
#include <cctype>

#include "platform/http.h"

namespace platform {
namespace {

// Letters, digits and -._~ travel as they are; space becomes '+'.
void AppendFormEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // The unsigned type keeps bytes above 127 from turning negative, which isalnum and the index
  // into kHex both need.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: '&' is 0x26, so it travels as %26.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

std::string FormEncode(const HttpFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each pair adds at least '=', so out is empty only before the first one.
    if (!out.empty()) out += '&';
    AppendFormEscaped(out, name);
    out += '=';
    AppendFormEscaped(out, value);
  }
  return out;
}

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string_view contentType) {
  HttpRequest request;
  request.method = HttpMethod::kPost;
  request.url = std::move(url);
  request.body = std::move(body);
  request.headers.emplace_back("Content-Type", std::string(contentType));
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  return Post(std::move(url), FormEncode(fields), "application/x-www-form-urlencoded");
}

// The first match wins when a header came twice. The view points into this reply's headers and
// must not outlive them.
std::string_view HttpReply::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameIgnoringCase(key, name)) return value;
  }
  return {};
}

}  // namespace platform
