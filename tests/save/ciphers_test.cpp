#include "save/ciphers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/crypto.h"
#include "save/cipher_keys.h"

namespace kalvette {
namespace {

using platform::AsBytes;
using platform::Bytes;

// Vectors made with the openssl command line:
//   printf '%s' "$text" | openssl enc -des-ede -K $(printf '%s' "$key" | openssl md5 -binary | xxd -p) -nosalt -base64
//   -A printf '%s' "$text" | openssl enc -aes-256-cbc -K <hex of the key text> -iv <hex of the vector text> | xxd -p
constexpr std::string_view kTextKey = "TestSaveKey1234";
constexpr std::string_view kFileKey = "0123456789abcdefghijklmnopqrstuv";
constexpr std::string_view kFileIv = "fedcba9876543210";
constexpr std::string_view kJson = "{\"coins\":120,\"name\":\"Chef Ana \xE2\x80\x93 \xF0\x9F\x8D\x9D\"}";

Bytes Hex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

struct TextVector {
  std::string_view plain, base64;
};

TEST(TextCipher, AgreesWithOpensslBothWays) {
  const TextVector vectors[] = {
      {"", "KFnwr+Ej7W8="},  // the empty text is one padded block
      {"hello", "0/67/P0KYvw="},
      {kJson, "VVoEYrCkx/IjCOFL/Xv7AvxrQoywvsy46EQESAW4/5vU643EcMdJFyhZ8K/hI+1v"},
  };
  for (const TextVector& v : vectors) {
    EXPECT_EQ(Ostrelle::EncryptionTool::EncryptString(v.plain, kTextKey), v.base64) << v.plain;
    EXPECT_EQ(Ostrelle::EncryptionTool::DecryptString(v.base64, kTextKey), v.plain) << v.plain;
  }
}

TEST(TextCipher, AnyFailureGivesEmptyText) {
  const std::string good = Ostrelle::EncryptionTool::EncryptString("the whole save", kTextKey);
  EXPECT_EQ(Ostrelle::EncryptionTool::DecryptString(good, "AnotherKey12345"), "");
  EXPECT_EQ(Ostrelle::EncryptionTool::DecryptString("not base64!", kTextKey), "");
  EXPECT_EQ(Ostrelle::EncryptionTool::DecryptString("AAAA", kTextKey), "");  // 3 bytes: no whole block
  EXPECT_EQ(Ostrelle::EncryptionTool::DecryptString(good.substr(0, good.size() - 12) + "====", kTextKey), "");
}

struct FileVector {
  std::string_view plain, hex;
};

TEST(FileCipher, AgreesWithOpensslBothWays) {
  const FileVector vectors[] = {
      {"hello", "46b2efe8b38095e9fe28e641f0057646"},
      // A whole block of text still gets a block of padding: 16 × (N div 16 + 1).
      {"exactly16bytes!!", "0a976d92aeb131c413ed830b55f23647896c79fdda4045e5f3ffa63d08212d9e"},
      {kJson, "415c2f2742fe8a24f31cfed6ed35dbffeb54d351de408fd1f681ac1c404b8f2509dcbab45ab2622bec409dae4a821dee"},
  };
  for (const FileVector& v : vectors) {
    EXPECT_EQ(RijndaleEnc::EncryptStringToBytes(v.plain, AsBytes(kFileKey), AsBytes(kFileIv)), Hex(v.hex)) << v.plain;
    EXPECT_EQ(RijndaleEnc::DecryptStringFromBytes(Hex(v.hex), AsBytes(kFileKey), AsBytes(kFileIv)), v.plain);
  }
  // A byte-order mark in front of the text is dropped.
  EXPECT_EQ(
      RijndaleEnc::DecryptStringFromBytes(Hex("22d254f9b2cd91e0a133c6bd18360ba0"), AsBytes(kFileKey), AsBytes(kFileIv)),
      "bom text");
}

TEST(FileCipher, FailuresGiveNothingOrEmptyText) {
  const RijndaleEnc cipher;
  EXPECT_EQ(cipher.Encrypt("", kDefaultFileKey), std::nullopt);
  EXPECT_EQ(cipher.Encrypt("text", "short key"), std::nullopt);
  const std::optional<Bytes> sealed = cipher.Encrypt("level data", kDefaultFileKey);
  ASSERT_TRUE(sealed);
  EXPECT_EQ(cipher.Decrypt(*sealed, kDefaultFileKey), "level data");
  EXPECT_EQ(cipher.Decrypt(*sealed, kFileKey), "");
  EXPECT_EQ(cipher.Decrypt({}, kDefaultFileKey), "");
  Bytes cut = *sealed;
  cut.pop_back();
  EXPECT_EQ(cipher.Decrypt(cut, kDefaultFileKey), "");

  EXPECT_THROW(RijndaleEnc::EncryptStringToBytes("", AsBytes(kFileKey), AsBytes(kFileIv)), std::invalid_argument);
  EXPECT_THROW(RijndaleEnc::DecryptStringFromBytes({}, AsBytes(kFileKey), AsBytes(kFileIv)), std::invalid_argument);
  EXPECT_THROW(RijndaleEnc::EncryptStringToBytes("x", {}, AsBytes(kFileIv)), std::invalid_argument);
  EXPECT_THROW(RijndaleEnc::EncryptStringToBytes("x", AsBytes(kFileKey), {}), std::invalid_argument);
}

// Files already on devices were sealed with the shipped secrets: changing one
// makes them unreadable. These pin the shipped values and their form.
TEST(CipherKeys, ShippedSecretsStayTheSame) {
  const auto alnum = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); });
  };
  EXPECT_EQ(kDefaultSaveFileKey.size(), 15u);
  EXPECT_TRUE(alnum(kDefaultSaveFileKey));
  EXPECT_EQ(kDefaultFileKey.size(), 32u);
  EXPECT_TRUE(
      std::all_of(kDefaultFileKey.begin(), kDefaultFileKey.end(), [](unsigned char c) { return std::isgraph(c); }));
  EXPECT_EQ(kDefaultFileIv.size(), 16u);
  EXPECT_TRUE(alnum(kDefaultFileIv));

  EXPECT_EQ(Ostrelle::EncryptionTool::EncryptString("{\"DataInfo\":[]}", kDefaultSaveFileKey),
            "tXg2Fg4GN1I160bgFnES0Q==");
  // The data files' key is the one every reader of those files speaks.
  EXPECT_EQ(kDefaultFileKey, "Tq7#mW2!rZ9&kP4@xN6$bV1%hL8^cJ3*");
  EXPECT_EQ(RijndaleEnc().Encrypt("{\"IAP\":[]}", kDefaultFileKey), Hex("031b3dcb636f6efc5138165e12b169c0"));
}

}  // namespace
}  // namespace kalvette
