#pragma once
// The two ciphers of the game's files. The text cipher (the local save file)
// turns text into Base64 text: triple DES, ECB, PKCS7, keyed with the MD5 of
// the key text. The file cipher (downloaded and cached data files) turns text
// into raw bytes: AES, CBC, PKCS7, keyed with the key text's bytes and a fixed
// vector. Both are deterministic and keep nothing between calls. Decryption
// never fails loudly: it logs and gives empty text, which callers take as "no
// file".

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace kalvette {

namespace Ostrelle {

class EncryptionTool {
 public:
  // Base64 of the enciphered UTF-8 text. Throws std::runtime_error if the
  // cipher fails (it cannot with an MD5 key).
  static std::string EncryptString(std::string_view text, std::string_view key);
  // The text, or empty text when the input is no Base64, has a broken
  // length or padding, or was enciphered with another key.
  static std::string DecryptString(std::string_view base64, std::string_view key);
};

}  // namespace Ostrelle

class RijndaleEnc {
 public:
  // The enciphered bytes under the key text and the vector in use
  // (CipherKeys); nothing for empty text or a key of a size AES refuses.
  std::optional<platform::Bytes> Encrypt(std::string_view text, std::string_view key) const;
  // The text (a leading byte-order mark skipped), or empty text on failure.
  std::string Decrypt(platform::ByteView cipher, std::string_view key) const;

  // The raw operations. A missing argument throws std::invalid_argument
  // naming it ("plainText", "cipherText", "Key" or "IV"); a cipher failure
  // throws std::runtime_error.
  static platform::Bytes EncryptStringToBytes(std::string_view plainText, platform::ByteView key,
                                              platform::ByteView iv);
  static std::string DecryptStringFromBytes(platform::ByteView cipherText, platform::ByteView key,
                                            platform::ByteView iv);
};

}  // namespace kalvette
