/*
 * Both ciphers run on the platform's crypto calls, which report failure as an empty optional. The
 * text pair turns that into an exception when enciphering, and into a logged warning with empty
 * text when deciphering. The file pair has two layers: the static operations check their arguments
 * and throw, while the member functions add the vector in use, catch the exception and log it.
 */
#include "save/ciphers.h"

#include <stdexcept>

#include "platform/crypto.h"
#include "platform/log.h"
#include "save/cipher_keys.h"

namespace kalvette {
namespace {

using platform::AsBytes;
using platform::Bytes;
using platform::ByteView;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Empty counts as missing, so a zero-length text is refused before it reaches the cipher.
void Require(ByteView value, const char* name) {
  if (value.empty()) throw std::invalid_argument(std::string("missing argument: ") + name);
}

}  // namespace

namespace Ostrelle {

std::string EncryptionTool::EncryptString(std::string_view text, std::string_view key) {
  // MD5 gives 16 bytes whatever the length of the key text, so a key text of any length fits.
  const std::optional<Bytes> cipher = platform::TripleDesEcbEncrypt(AsBytes(text), platform::Md5(AsBytes(key)));
  if (!cipher) throw std::runtime_error("triple DES refused the key");
  return platform::Base64Encode(*cipher);
}

std::string EncryptionTool::DecryptString(std::string_view base64, std::string_view key) {
  const std::optional<Bytes> cipher = platform::Base64Decode(base64);
  if (!cipher) {
    platform::LogWarning("DecryptString failed. return empty string. The text is no Base64.");
    return {};
  }
  const std::optional<Bytes> plain = platform::TripleDesEcbDecrypt(*cipher, platform::Md5(AsBytes(key)));
  if (!plain) {
    platform::LogWarning("DecryptString failed. return empty string. Wrong length, padding or key.");
    return {};
  }
  return platform::ToText(*plain);
}

}  // namespace Ostrelle

std::optional<Bytes> RijndaleEnc::Encrypt(std::string_view text, std::string_view key) const {
  try {
    // Read on each call, so a vector changed in the settings applies from the next call; data
    // enciphered under the former one then deciphers with its first 16 bytes wrong.
    return EncryptStringToBytes(text, AsBytes(key), AsBytes(CipherKeys::Current().fileIv));
  } catch (const std::exception& e) {
    platform::LogWarning("Error: {}", e.what());
    return std::nullopt;
  }
}

std::string RijndaleEnc::Decrypt(ByteView cipher, std::string_view key) const {
  try {
    return DecryptStringFromBytes(cipher, AsBytes(key), AsBytes(CipherKeys::Current().fileIv));
  } catch (const std::exception& e) {
    platform::LogWarning("Error: {}", e.what());
    return {};
  }
}

Bytes RijndaleEnc::EncryptStringToBytes(std::string_view plainText, ByteView key, ByteView iv) {
  Require(AsBytes(plainText), "plainText");
  Require(key, "Key");
  Require(iv, "IV");
  std::optional<Bytes> cipher = platform::AesCbcEncrypt(AsBytes(plainText), key, iv);
  if (!cipher) throw std::runtime_error("AES refused the key or the vector");
  // Moves the buffer out of the optional; returning *cipher plainly would copy it.
  return std::move(*cipher);
}

std::string RijndaleEnc::DecryptStringFromBytes(ByteView cipherText, ByteView key, ByteView iv) {
  Require(cipherText, "cipherText");
  Require(key, "Key");
  Require(iv, "IV");
  const std::optional<Bytes> plain = platform::AesCbcDecrypt(cipherText, key, iv);
  if (!plain) throw std::runtime_error("the data does not decipher (wrong key or damaged)");
  std::string text = platform::ToText(*plain);
  // Drops one leading mark: the five bytes EF BB BF 7B 7D become "{}".
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

}  // namespace kalvette
