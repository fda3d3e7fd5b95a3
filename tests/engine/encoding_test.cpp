// The expected bytes were made with the openssl command and with Python's hashlib, gzip and zlib.
#include "engine/platform/encoding.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/platform/crypto.h"

namespace {

TEST(Crypto, AgreesWithIndependentBytes) {
  const std::string material = pbkdf2_sha1("password", "saltsalt", 1, 48);
  EXPECT_EQ(hex_lower(material),
            "a4b9cea206445d0c02fdf8aba90cfd9be38b602a83c6ae9881213ca8cd3cb789ebb6a8bde01f9d4629755b76494aad97");
  const std::string key = material.substr(0, 32);
  const std::string iv = material.substr(32);
  for (const auto& [plain, cipher] : {std::pair{"", "5MBUgGsa+gY8CvwPFVh8Hw=="},
                                      {"sixteen bytes ok", "mVyoZQczpfYnmM48z3vUNjFl5Hpq48DOU/DVtkyucCU="}}) {
    EXPECT_EQ(base64_encode(aes_encrypt(plain, key, iv)), cipher);
    EXPECT_EQ(aes_decrypt(base64_decode(cipher).value(), key, iv), plain);
  }
  // Without its block of padding, a cipher text ends in "k", which is no pad length.
  const std::string cipher = aes_encrypt("sixteen bytes ok", key, iv);
  for (const size_t length : {0, 16, 31}) EXPECT_FALSE(aes_decrypt(cipher.substr(0, length), key, iv)) << length;

  EXPECT_EQ(md5_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_NE(secure_random_bytes(16), secure_random_bytes(16));
}

TEST(Encoding, DecodersRefuseMalformedText) {
  EXPECT_EQ(base64_decode(" Zm9v\r\nYg== "), "foob");
  EXPECT_EQ(base64_decode(""), "");
  for (const char* text : {"Zm9", "Zm=v", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----", "Zm9\xff"}) {
    EXPECT_FALSE(base64_decode(text)) << text;
  }
  EXPECT_EQ(hex_upper(hex_decode("00fF7a").value()), "00FF7A");
  for (const char* text : {"0", "0g", "-1", " 1"}) EXPECT_FALSE(hex_decode(text)) << text;
}

// A save's backup is encoded from the one before: whatever was changed, grown or cut, where, it must come out as
// encoding it afresh does.
TEST(Encoding, Base64FromAnEarlierTextIsAsIfEncodedAfresh) {
  std::mt19937 random(11);
  const auto bytes_of = [&](size_t count) {
    std::string made(count, '\0');
    for (char& byte : made) byte = static_cast<char>(random());
    return made;
  };
  const std::string long_bytes = bytes_of(1000);
  struct Edit {
    size_t at, cut, added;
  };
  // Changes at the ends and at the edges of the runs that are compared; growth by whole and broken groups of 3.
  const Edit edits[] = {{0, 0, 0},   {0, 1, 1},    {47, 1, 1},   {48, 2, 2},   {500, 9, 9}, {999, 1, 1}, {10, 0, 1},
                        {10, 0, 3},  {10, 0, 48},  {10, 2, 0},   {10, 6, 0},   {10, 96, 0}, {10, 1, 1},  {300, 1, 4},
                        {995, 5, 0}, {1000, 0, 2}, {1000, 0, 3}, {0, 1000, 0}, {0, 0, 47},  {200, 0, 0}};
  for (const Edit& edit : edits) {
    std::string changed = long_bytes;
    changed.replace(edit.at, edit.cut, bytes_of(edit.added));
    // And a second change far from the first, as one save changes the gold near the start and a name near the end.
    if (changed.size() > 900) changed[changed.size() - 20] ^= 1;
    EXPECT_EQ(base64_encode(changed, long_bytes, base64_encode(long_bytes)), base64_encode(changed))
        << edit.at << " " << edit.cut << " " << edit.added;
    EXPECT_EQ(base64_encode(long_bytes, changed, base64_encode(changed)), base64_encode(long_bytes))
        << edit.at << " " << edit.cut << " " << edit.added;
  }
  // With nothing before it, or with a text that is not that of the earlier bytes, it encodes afresh.
  EXPECT_EQ(base64_encode(long_bytes, "", ""), base64_encode(long_bytes));
  EXPECT_EQ(base64_encode("", long_bytes, base64_encode(long_bytes)), "");
  EXPECT_EQ(base64_encode(long_bytes, long_bytes, "Zm9v"), base64_encode(long_bytes));
}

TEST(Encoding, GzipAgreesWithIndependentBytes) {
  const std::string text = "gold gold gold gold";
  std::string packed = hex_decode("1f8b080000f1536502ff4bcfcf4951484721006e414b6213000000").value();
  EXPECT_EQ(gzip_unpack(packed, 19), text);
  // The same but for the byte that tells the level of packing.
  std::string at_default_level = packed;
  at_default_level[8] = '\0';
  EXPECT_EQ(gzip_pack(text, UtcTime(std::chrono::seconds(1'700'000'000))), at_default_level);
  for (const UtcTime out_of_range : {UtcTime(std::chrono::seconds(-1)), UtcTime(std::chrono::seconds(1LL << 32))})
    EXPECT_EQ(gzip_pack(text, out_of_range).substr(4, 4), std::string(4, '\0'));
  EXPECT_EQ(crc32_of(text), 0x624b416eU);

  for (size_t length = 0; length < packed.size(); ++length) EXPECT_FALSE(gzip_unpack(packed.substr(0, length), 100));
  packed[12] ^= 1;
  EXPECT_FALSE(gzip_unpack(packed, 100));
}

TEST(Encoding, UnpackingIsBounded) {
  const std::string zeros(1'000'000, '\0');
  EXPECT_EQ(gzip_unpack(gzip_pack(zeros, UtcTime{}), 1'000'000), zeros);
  EXPECT_FALSE(gzip_unpack(gzip_pack(zeros, UtcTime{}), 999'999));
}

}  // namespace
