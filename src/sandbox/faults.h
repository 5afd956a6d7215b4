#pragma once
// Trouble on demand, for tests: per request path, the sandbox can answer
// late, answer with an error status, cut its reply short or drop the
// connection without a word. A refused request changes nothing.

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

struct Fault {
  int delayMs = 0;                           // Wait this long before answering.
  int status = 0;                            // Answer with this status and do nothing; 0 answers normally.
  std::optional<std::size_t> truncateBytes;  // Send at most this many bytes of the body, then close.
  bool drop = false;                         // Close the connection without any reply.
  std::string body;                          // Answer 200 with this instead (a web page, nonsense); empty: no.
  std::string contentType = "text/html";     // The type of that body.
};

// Thread-safe: tests set faults while the server's workers read them.
class FaultSwitch {
 public:
  // Matches every path that has no fault of its own.
  static constexpr std::string_view kEveryPath = "*";

  void Set(std::string path, Fault fault);
  void Clear(std::string_view path);
  void ClearAll();
  std::optional<Fault> For(std::string_view path) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Fault, std::less<>> faults_;
};

}  // namespace sandbox
