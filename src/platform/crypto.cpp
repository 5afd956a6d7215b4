/*
 * Wraps OpenSSL's digests, Base64 block routines and ciphers in calls that take byte views and
 * return buffers of their own. The public cipher calls go through Aes or TripleDes, which settle
 * the algorithm and key from the key's size, and then through RunCipher, which does the work in
 * both directions. A refused key, vector, length or padding comes back as an empty optional, while
 * a failed digest throws. No state is kept between calls.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// Lets the unique_ptr in RunCipher release the context on each return path, the early failures
// included.
struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// '=' is left out on purpose, so that Base64Decode refuses one that stands before the trailing
// padding.
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// One whole encryption or decryption with PKCS7 padding; nothing on any failure.
std::optional<Bytes> RunCipher(const EVP_CIPHER* cipher, ByteView input, const std::uint8_t* key,
                               const std::uint8_t* iv, bool encrypt) {
  const int block = EVP_CIPHER_get_block_size(cipher);
  // PKCS7 output is at least one block and a whole number of them, so other lengths cannot be
  // decrypted. Encrypting empty input is fine and gives one block of padding.
  if (!encrypt && (input.empty() || input.size() % static_cast<std::size_t>(block) != 0)) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
  // A new context has PKCS7 padding switched on by default. The vector is null for ECB, which uses
  // none.
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1) return std::nullopt;
  // Padding adds between one byte and a whole block, so one spare block is enough.
  Bytes out(input.size() + static_cast<std::size_t>(block));
  int written = 0;
  int last = 0;
  // Final writes straight after the bytes Update wrote. When decrypting, it is the step that
  // checks and strips the padding.
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    return std::nullopt;
  }
  // With AES, 20 bytes of plain text get a 36-byte buffer; Update writes 16, Final 16, and 32
  // remain.
  out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
  return out;
}

// The two-key form repeats the first key as the third.
std::optional<Bytes> TripleDesKey(ByteView key) {
  if (key.size() == 24) return Bytes(key.begin(), key.end());
  if (key.size() != 16) return std::nullopt;
  Bytes full(key.begin(), key.end());
  // 16 bytes plus the first 8 again make the 24 that the cipher reads through a bare pointer.
  full.insert(full.end(), key.begin(), key.begin() + 8);
  return full;
}

const EVP_CIPHER* AesFor(ByteView key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

std::optional<Bytes> TripleDes(ByteView input, ByteView key, bool encrypt) {
  const std::optional<Bytes> full = TripleDesKey(key);
  if (!full) return std::nullopt;
  return RunCipher(EVP_des_ede3_ecb(), input, full->data(), nullptr, encrypt);
}

std::optional<Bytes> Aes(ByteView input, ByteView key, ByteView iv, bool encrypt) {
  const EVP_CIPHER* cipher = AesFor(key);
  // RunCipher gets pointers without lengths, so the vector's size has to be checked here.
  if (cipher == nullptr || iv.size() != 16) return std::nullopt;
  return RunCipher(cipher, input, key.data(), iv.data(), encrypt);
}

}  // namespace

Bytes Md5(ByteView bytes) {
  Bytes digest(16);
  unsigned int size = 0;
  // An OpenSSL set-up may refuse MD5, hence the exception instead of an empty digest.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != 16) {
    throw std::runtime_error("MD5 is not available");
  }
  return digest;
}

std::string Md5Hex(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : Md5(AsBytes(text))) {
    // High half first: the byte 0xAF becomes "af".
    hex += kHex[b >> 4];
    hex += kHex[b & 0xF];
  }
  return hex;
}

std::string Sha256Hex(ByteView bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

std::string Base64Encode(ByteView bytes) {
  // Four characters for each three bytes begun: 4 bytes give 8 characters. EVP_EncodeBlock also
  // writes a closing NUL, which lands on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(n));
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // EVP_DecodeBlock skips spaces and does not report padding: check the text first.
  const std::size_t body = text.find_last_not_of('=') + 1;
  // For text made only of '=', the search finds nothing and body wraps to 0, so "====" counts as 4
  // of padding and is refused below.
  const std::size_t padding = text.empty() ? 0 : text.size() - body;
  if (padding > 2 ||
      text.substr(0, text.size() - padding).find_first_not_of(kBase64Alphabet) != std::string_view::npos) {
    return std::nullopt;
  }
  Bytes bytes(text.size() / 4 * 3);
  const int n =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // The decoder counts padding as zero bytes: "TQ==" yields 3, less 2 of padding, leaving 1.
  bytes.resize(static_cast<std::size_t>(n) - padding);
  return bytes;
}

std::optional<Bytes> TripleDesEcbEncrypt(ByteView plain, ByteView key) { return TripleDes(plain, key, true); }
std::optional<Bytes> TripleDesEcbDecrypt(ByteView cipher, ByteView key) { return TripleDes(cipher, key, false); }

std::optional<Bytes> AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv) { return Aes(plain, key, iv, true); }
std::optional<Bytes> AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv) { return Aes(cipher, key, iv, false); }

}  // namespace platform
