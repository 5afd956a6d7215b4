#pragma once
// Digests, Base64 and the two block ciphers the game's save and data files use.
// Decryption never returns garbage: a wrong length, a wrong key or broken
// padding gives no result.

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace platform {

// The 16-byte MD5 digest.
Bytes Md5(ByteView bytes);
// MD5 of the text's bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view text);
// SHA-256 of the bytes as 64 lower-case hexadecimal digits.
std::string Sha256Hex(ByteView bytes);

// Standard alphabet with padding and no line breaks.
std::string Base64Encode(ByteView bytes);
// Refuses anything but padded Base64 of that alphabet (no spaces or line breaks).
std::optional<Bytes> Base64Decode(std::string_view text);

// Triple DES, ECB mode, PKCS7 padding. A 16-byte key is the two-key form (the
// third key is the first). Other key sizes give no result.
std::optional<Bytes> TripleDesEcbEncrypt(ByteView plain, ByteView key);
std::optional<Bytes> TripleDesEcbDecrypt(ByteView cipher, ByteView key);

// AES, CBC mode, PKCS7 padding; the key is 16, 24 or 32 bytes, the vector 16.
std::optional<Bytes> AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv);
std::optional<Bytes> AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv);

}  // namespace platform
