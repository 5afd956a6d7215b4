/*
 * Checks the hashing, text encoding and ciphers against known answers, then by round trips and by
 * input they must refuse. Known answers catch an encoder and decoder that agree with each other
 * but not with the standard. Hex turns the written-out vectors into bytes. Refusals are expected
 * as an empty optional, which keeps them apart from a successful result of no bytes.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Takes two digits at a time, so "0a1b" gives the bytes 10 and 27. An odd last digit is dropped,
// and std::stoi throws if a pair does not start with a hex digit.
Bytes Hex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

TEST(Crypto, Md5KnownDigests) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(Md5(AsBytes("abc")), Hex("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(Crypto, Base64KnownTextsAndRoundTrip) {
  // The lengths run through the three padding cases. For "f", the bits 01100110 split into 011001
  // (25, Z) and 10 filled up to 100000 (32, g), and two signs of padding complete the group of
  // four.
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), ToBytes(plain)) << encoded;
  }
  Bytes all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  const std::string encoded = Base64Encode(all);
  // 256 bytes make 344 characters, long enough to show that the text is not broken into lines.
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
  EXPECT_EQ(Base64Decode(encoded), all);
}

TEST(Crypto, Base64RefusesBadText) {
  // Wrong amounts of padding, white space, a character outside the alphabet, padding in front of
  // or between data, and the URL variant of the alphabet.
  for (const char* bad : {"Zg=", "Zg===", "Z===", "====", "Zm9v\n", "Zm 9v", "Zm9*", "=Zm9", "Zg==Zg==", "Zm9v-_8="}) {
    EXPECT_EQ(Base64Decode(bad), std::nullopt) << '"' << bad << '"';
  }
}

TEST(Crypto, TripleDesKnownVectorAndTwoKeyForm) {
  // The published three-key example: 24 bytes of text in three blocks.
  const Bytes key = Hex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");
  const auto cipher = TripleDesEcbEncrypt(AsBytes("The qufck brown fox jump"), key);
  ASSERT_TRUE(cipher);
  ASSERT_EQ(cipher->size(), 32u) << "three blocks and one of padding";
  EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 24), Hex("A826FD8CE53B855FCCE21C8112256FE668D5C05DD9B6B900"));
  EXPECT_EQ(TripleDesEcbDecrypt(*cipher, key), ToBytes("The qufck brown fox jump"));

  // Sixteen bytes mean the first key again as the third.
  const Bytes twoKeys(key.begin(), key.begin() + 16);
  Bytes spelledOut = twoKeys;
  // Keys one, two and one again: 24 bytes that must act just like the 16-byte form.
  spelledOut.insert(spelledOut.end(), key.begin(), key.begin() + 8);
  const auto message = AsBytes("save data");
  EXPECT_EQ(TripleDesEcbEncrypt(message, twoKeys), TripleDesEcbEncrypt(message, spelledOut));
  EXPECT_EQ(TripleDesEcbEncrypt({}, twoKeys)->size(), 8u) << "empty text is one padded block";
}

TEST(Crypto, AesCbcKnownVectors) {
  // The first block of the standard CBC examples; PKCS7 adds a second block.
  const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a");
  const std::pair<const char*, const char*> cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
      {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "4f021db243bc633d7178183a9fa071e8"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
  };
  for (const auto& [key, first] : cases) {
    const auto cipher = AesCbcEncrypt(plain, Hex(key), iv);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    // Only the first block is compared with the vector; the second holds nothing but padding. The
    // three keys are 16, 24 and 32 bytes long.
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16), Hex(first));
    EXPECT_EQ(AesCbcDecrypt(*cipher, Hex(key), iv), plain);
  }
}

TEST(Crypto, CipherLengthsAndRoundTrips) {
  const Bytes key(32, 7);
  const Bytes iv(16, 1);
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 100u}) {
    const Bytes plain(n, static_cast<std::uint8_t>(n));
    const auto aes = AesCbcEncrypt(plain, key, iv);
    ASSERT_TRUE(aes);
    // Padding is added even when the text fills its last block: 15 bytes give 16, but 16 give 32.
    // With the 8-byte blocks of triple DES, 16 bytes give 24.
    EXPECT_EQ(aes->size(), 16 * (n / 16 + 1));
    EXPECT_EQ(AesCbcDecrypt(*aes, key, iv), plain);
    const auto des = TripleDesEcbEncrypt(plain, Bytes(key.begin(), key.begin() + 24));
    ASSERT_TRUE(des);
    EXPECT_EQ(des->size(), 8 * (n / 8 + 1));
  }
}

// Decryption must give nothing, never garbage, for anything it cannot undo.
TEST(Crypto, DecryptionRefusesWhatItCannotUndo) {
  const Bytes key(16, 3);
  const Bytes iv(16, 4);
  const Bytes wrongKey(16, 5);
  const Bytes aes = *AesCbcEncrypt(AsBytes("a cached level file"), key, iv);
  const Bytes des = *TripleDesEcbEncrypt(AsBytes("a local save"), key);

  // A wrong key shows by the padding, which no longer reads as valid in the last block. Keys and
  // text are fixed, so the outcome is the same on each run.
  EXPECT_EQ(AesCbcDecrypt(aes, wrongKey, iv), std::nullopt);
  // The 19 bytes of text make 32 of cipher, and 31 is not a whole number of blocks.
  EXPECT_EQ(AesCbcDecrypt(Bytes(aes.begin(), aes.end() - 1), key, iv), std::nullopt);
  // Even empty text encrypts to one block, so an empty cipher cannot be the result of an
  // encryption.
  EXPECT_EQ(AesCbcDecrypt({}, key, iv), std::nullopt);
  EXPECT_EQ(AesCbcDecrypt(aes, Bytes(15, 3), iv), std::nullopt);
  EXPECT_EQ(AesCbcDecrypt(aes, key, Bytes(8, 4)), std::nullopt);
  // AES takes keys of 16, 24 or 32 bytes; 20 is none of these.
  EXPECT_EQ(AesCbcEncrypt(AsBytes("x"), Bytes(20, 3), iv), std::nullopt);

  EXPECT_EQ(TripleDesEcbDecrypt(des, wrongKey), std::nullopt);
  EXPECT_EQ(TripleDesEcbDecrypt(Bytes(des.begin(), des.end() - 3), key), std::nullopt);
  EXPECT_EQ(TripleDesEcbDecrypt({}, key), std::nullopt);
  EXPECT_EQ(TripleDesEcbEncrypt(AsBytes("x"), Bytes(8, 3)), std::nullopt);
}

}  // namespace
}  // namespace platform
