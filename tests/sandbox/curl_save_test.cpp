#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "sandbox_fixture.h"

namespace sandbox::testing {
namespace {

bool HaveCommand(const char* name) {
  return std::system(fmt::format("command -v {} >/dev/null 2>&1", name).c_str()) == 0;
}

std::string RunScript(const std::string& script) {
  std::string out;
  if (FILE* pipe = popen(script.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The save round trip done the way someone would by hand: the time from
// date, the signature from md5sum, the encoding and the requests from curl.
TEST_F(SandboxServerTest, CurlStoresAndFetchesASignedSave) {
  for (const char* tool : {"curl", "md5sum", "date", "sh"}) {
    if (!HaveCommand(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  const std::string document = R"({"gameData":[{"name":"Chef Ana & Bo","coins":250}],"City_0":[{"a":1}]})";
  std::ofstream(folder / "doc.json") << document;
  std::string script = fmt::format(
      "cd '{}' && t=$(date +%s%3N) && c=$(printf '%s' '{}'\"$t\" | md5sum | cut -d' ' -f1) && "
      "curl -sS -H \"time: $t\" -H \"ciphertext: $c\" -H 'Content-Type: application/json;charset=UTF-8' "
      "--data-urlencode @doc.json '{}/api/account/add/?number=42a' && echo && "
      "curl -sS -H \"time: $t\" -H \"ciphertext: $c\" '{}/api/account/get?number=42a'",
      folder.Path().string(), kDefaultSharedSecret, server->BaseUrl(), server->BaseUrl());
  std::string out = RunScript(script);
  std::size_t lineEnd = out.find('\n');
  ASSERT_NE(lineEnd, std::string::npos) << out;
  EXPECT_NE(out.substr(0, lineEnd).find(R"("code":"000")"), std::string::npos) << out;
  EXPECT_EQ(FormDecode(out.substr(lineEnd + 1)), document);
  EXPECT_EQ(Download("42a"), document);
}

}  // namespace
}  // namespace sandbox::testing
