/*
 * Checks the two codecs of the save: the cipher for single values and the packer for larger texts.
 * Both are compared with what other tools produce, and both must answer damaged input with an
 * empty result instead of a wrong text.
 */
#include "core/save_codecs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/clock.h"

namespace {

// From `openssl enc -aes-256-cbc -a`, with the key and IV of Python's hashlib.pbkdf2_hmac.
TEST(Cipher, AgreesWithTheOpensslCommand) {
  // Key and IV are fixed, so a text has one cipher that can be listed here. Sixteen characters
  // fill a block exactly, and the padding then adds a whole second block, hence the longer result.
  const std::pair<const char*, const char*> cases[] = {
      {"", "D4WdLkgDd845uZxtIrCMCQ=="},
      {"-1000000120", "65v5BrSbMPQYIfjRgWmM/Q=="},
      {"0123456789abcdef", "3XKTumxkMe8QFDBDVwwT2prIMK/dC4WlXgvgF/FLcEk="},
      {"勇者", "Roz4YpIJBGwC5l13GdPjPw=="},
  };
  for (const auto& [text, cipher] : cases) {
    EXPECT_EQ(EncryptScript::EncStr(text), cipher);
    EXPECT_EQ(EncryptScript::DecStr(cipher), text);
  }
}

TEST(Cipher, RefusesWhatItCannotRead) {
  // Not Base64, not whole blocks, and a block whose padding is wrong.
  for (const char* text : {"not Base64!", "AAAA", "3XKTumxkMe8QFDBDVwwT2g=="}) {
    EXPECT_EQ(EncryptScript::DecStr(text), std::nullopt) << text;
    // This reader has a name to fall back on, so its caller gets a text in any case.
    EXPECT_EQ(EncryptScript::DecStrRank(text), "player") << text;
  }
  EXPECT_EQ(EncryptScript::DecStrRank(EncryptScript::EncStr("a\xFF")), "a\uFFFD");
}

TEST(Packer, WritesHexWithATailAndReadsWhatPythonPacks) {
  const std::string packed = GSD::STR_ENC("勇者");
  EXPECT_THAT(packed, testing::MatchesRegex("1F8B([0-9A-F][0-9A-F])+B[0-8]"));
  EXPECT_EQ(GSD::STR_DEC(packed), "勇者");

  // The reader takes lower-case hex too, and a tail of two or of three characters.
  const std::string body = "1f8b08000100000002ffab567254b232ac0500ab83da9707000000";
  EXPECT_EQ(GSD::STR_DEC(body + "??"), R"({"A":1})");
  EXPECT_EQ(GSD::STR_DEC(body + "???"), R"({"A":1})");
}

TEST(Packer, StampsTheGamesClockSoThatARunRepeatsItsBytes) {
  use_virtual_clock(*parse_utc("2026-03-10T12:00:00Z"));
  Random first(7), second(7);
  const std::string packed = GSD::STR_ENC("{}", first);
  EXPECT_EQ(GSD::STR_ENC("{}", second), packed);
  use_device_clock();
  // Gzip keeps its time in bytes 4 to 7, which are the hex digits from 8 on.
  EXPECT_EQ(packed.substr(8, 8), "C007B069");  // 1,773,144,000 s, low byte first
}

TEST(Packer, RefusesDamageAndMoreThanAMebibyte) {
  for (const char* text : {"", "B", "B1", "ZZZZB1", "1F8B0800B1"}) EXPECT_EQ(GSD::STR_DEC(text), std::nullopt) << text;
  // The limit applies to the unpacked text, since equal letters pack to far less than a mebibyte.
  EXPECT_TRUE(GSD::STR_DEC(GSD::STR_ENC(std::string(1 << 20, 'a'))));
  EXPECT_FALSE(GSD::STR_DEC(GSD::STR_ENC(std::string((1 << 20) + 1, 'a'))));
}

}  // namespace
