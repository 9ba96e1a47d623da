/*
 * Tests the DES-based file scrambler: the cipher against a standard known answer, the key block
 * built from key text, the layout Scramble produces (a four-byte little-endian length, then
 * zero-padded ECB blocks), Unscramble's tolerance of cut or padded input, and the
 * ScrambleEnc/ScrambleDec exports over wildcard file sets. Hex, Bytes and Pattern build and show
 * byte strings for the checks. Each export test runs in its own temporary folder with
 * QRM910_SCRAMBLE_KEY unset unless the test sets it.
 */
#include "fieldkit/scrambler.h"

#include <gtest/gtest.h>
#include <nettle/des.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "fieldkit/fieldkit.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace fieldkit {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;

// Writes each byte as two upper-case hex digits, high nibble first; the byte 0xA5 gives "A5".
std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    out.push_back(digits[(static_cast<unsigned char>(c) >> 4) & 0xF]);
    out.push_back(digits[static_cast<unsigned char>(c) & 0xF]);
  }
  return out;
}

// Reads hex digit pairs into bytes; the loop needs i + 1 < size, so an odd last digit is dropped
// and "ABC" gives the single byte 0xAB.
std::string Bytes(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Byte i is (i * 131 + 7) mod 256, so bytes 0, 1, 2 are 7, 138, 13; since 131 is odd the sequence
// only repeats every 256 bytes, so a lost or misplaced block changes the content.
std::string Pattern(std::size_t size) {
  std::string content(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    content[i] = static_cast<char>((i * 131 + 7) & 0xFF);
  return content;
}

// Checks the DES primitive alone against the standard vector, so a failure in the later tests
// points at the scrambler rather than the cipher.
TEST(Des, MatchesTheStandardKnownAnswer) {
  des_ctx context;
  const std::string key = Bytes("133457799BBCDFF1");
  ASSERT_EQ(des_set_key(&context, reinterpret_cast<const uint8_t*>(key.data())), 1);
  const std::string plain = Bytes("0123456789ABCDEF");
  std::string cipher(8, '\0');
  des_encrypt(&context, 8, reinterpret_cast<uint8_t*>(cipher.data()),
              reinterpret_cast<const uint8_t*>(plain.data()));
  EXPECT_EQ(Hex(cipher), "85E813540F0AB405");
}

// Pins the eight-byte key block for the default text and for a one-character text; any change to
// DeriveKey changes the cipher of every scrambled file.
TEST(DeriveKey, BuildsTheKeyBlockFromTheKeyText) {
  const DesKey key = DeriveKey("+=(q3?Z");
  EXPECT_EQ(Hex(std::string(key.begin(), key.end())), "8000808080808080");
  // A shorter text: its NUL, then the blanks (0x20 has an odd bit count).
  const DesKey shortKey = DeriveKey("+");
  EXPECT_EQ(Hex(std::string(shortKey.begin(), shortKey.end())), "8080000000000000");
}

// The first four bytes are the plain length, little-endian: "08000000" is 8 and "01000000" is 1,
// each followed by one cipher block.
TEST(Scramble, ProducesTheLayoutAndKnownCipherBlocks) {
  const DesKey key = DeriveKey("+=(q3?Z");
  // Cipher blocks checked against an independent DES implementation.
  EXPECT_EQ(Hex(Scramble(std::string(8, '\0'), key)),
            "08000000"
            "05C8B9B5AEEB7501");
  EXPECT_EQ(Hex(Scramble("QRM-M910", key)),
            "08000000"
            "5760084927CF9C9F");
  // A short last block is filled with zeros before it is enciphered.
  EXPECT_EQ(Hex(Scramble(std::string(1, '\0'), key)),
            "01000000"
            "05C8B9B5AEEB7501");
  // Empty input gives a zero length and no blocks.
  EXPECT_EQ(Scramble("", key), std::string("\0\0\0\0", 4));
  // No salt, no chaining: equal blocks give equal cipher blocks.
  const std::string twice = Scramble("QRM-M910QRM-M910", key);
  // Blocks 4..11 and 12..19 are the two cipher blocks of equal plain blocks.
  EXPECT_EQ(twice.substr(4, 8), twice.substr(12, 8));
}

TEST(Unscramble, ToleratesMalformedBodies) {
  const DesKey key = DeriveKey("+=(q3?Z");
  // Ten bytes need two blocks, so the result is 4 + 16 bytes.
  const std::string good = Scramble("ABCDEFGHIJ", key);  // 4 + 16 bytes
  EXPECT_EQ(Unscramble(good, key), "ABCDEFGHIJ");
  // Output is cut to the stated length of 10, so bytes after the stated blocks are ignored.
  EXPECT_EQ(Unscramble(good + "trailing blocks", key), "ABCDEFGHIJ");
  // Header plus one block leaves only 8 decrypted bytes, which are returned although the header
  // states 10.
  EXPECT_EQ(Unscramble(good.substr(0, 12), key), "ABCDEFGH");  // fewer blocks than stated
  // Four bytes or fewer leave no body at all (an empty file's encoding, or a cut one).
  EXPECT_EQ(Unscramble(good.substr(0, 4), key), "");
  EXPECT_EQ(Unscramble(good.substr(0, 2), key), "");
  EXPECT_EQ(Unscramble("", key), "");
  EXPECT_EQ(Unscramble(Scramble("", key), key), "");
  // An empty key text still gives a usable key.
  EXPECT_EQ(Unscramble(Scramble("", DeriveKey("")), DeriveKey("")), "");
}

class ScrambleExports : public ::testing::Test {
 protected:
  TempDir dir_;
  ScopedEnv key_{"QRM910_SCRAMBLE_KEY", std::nullopt};  // the key file beside the library
};

// The sizes cover empty, under one block, exactly one, one over, and either side of 65536.
TEST_F(ScrambleExports, RoundTripsFilesOfEverySize) {
  dir_.MakeFolder("plain");
  dir_.MakeFolder("scrambled");
  dir_.MakeFolder("back");
  const std::size_t sizes[] = {0, 1, 7, 8, 9, 65535, 65537, 100000};
  for (const std::size_t size : sizes)
    dir_.Write("plain/f" + std::to_string(size) + ".INI", Pattern(size));
  ASSERT_EQ(ScrambleEnc((dir_ / "plain/*.INI").c_str(), (dir_ / "scrambled").c_str()), 0);
  // The backslash and lower-case "*.ini" still match the .INI files written above, as the round
  // trip below requires.
  ASSERT_EQ(ScrambleDec((dir_ / "scrambled\\*.ini").c_str(), (dir_ / "back").c_str()), 0);
  for (const std::size_t size : sizes) {
    const std::string name = "f" + std::to_string(size) + ".INI";
    // Size 9 gives 4 + 16 = 20: the length field plus the size rounded up to whole blocks.
    EXPECT_EQ(dir_.Read("scrambled/" + name).size(), 4 + (size + 7) / 8 * 8) << name;
    EXPECT_EQ(dir_.Read("back/" + name), Pattern(size)) << name;
  }
}

TEST_F(ScrambleExports, AnOutputThatIsTheSourceKeepsItsContent) {
  const auto file = dir_.Write("Data.INI", "[S]\r\nk=v\r\n");
  ASSERT_EQ(ScrambleEnc(file.c_str(), file.c_str()), 0);
  EXPECT_EQ(dir_.Read("Data.INI").size(), 4u + 16u);
  // Naming the output "data.ini" still rewrites the existing Data.INI, as the read below shows.
  ASSERT_EQ(ScrambleDec(file.c_str(), (dir_ / "data.ini").c_str()), 0);
  EXPECT_EQ(dir_.Read("Data.INI"), "[S]\r\nk=v\r\n");
}

TEST_F(ScrambleExports, TheLengthFieldCountsTheBytesReadNotTheSizeTheFileClaimed) {
  // The system's status files claim a size of 0 and hold text.
  ASSERT_EQ(std::filesystem::file_size("/proc/self/status"), 0u);
  ASSERT_EQ(ScrambleEnc("/proc/self/status", (dir_ / "status.bin").c_str()), 0);
  const std::string scrambled = dir_.Read("status.bin");
  ASSERT_GE(scrambled.size(), 4u);
  // The top byte is widened to uint32_t before the shift by 24 so it cannot reach the sign bit of
  // int.
  const uint32_t length = static_cast<unsigned char>(scrambled[0]) |
                          static_cast<unsigned char>(scrambled[1]) << 8 |
                          static_cast<unsigned char>(scrambled[2]) << 16 |
                          static_cast<uint32_t>(static_cast<unsigned char>(scrambled[3])) << 24;
  EXPECT_GT(length, 0u);
  EXPECT_EQ(scrambled.size(), 4 + (length + 7) / 8 * 8);
  ASSERT_EQ(ScrambleDec((dir_ / "status.bin").c_str(), (dir_ / "status.txt").c_str()), 0);
  const std::string back = dir_.Read("status.txt");
  EXPECT_EQ(back.size(), length);
  EXPECT_EQ(back.substr(0, 5), "Name:");
}

TEST_F(ScrambleExports, AFileLongerThanTheLengthFieldCanStateIsSkipped) {
  // Sparse: no data is stored, and none is read.
  const auto big = dir_.Write("big.bin", "");
  // UINT32_MAX + 9 bytes cannot be stated in the four-byte length field; the export still returns
  // 0 but leaves out.bin as it was.
  std::filesystem::resize_file(big, std::uintmax_t{UINT32_MAX} + 9);
  dir_.Write("out.bin", "kept");
  EXPECT_EQ(ScrambleEnc(big.c_str(), (dir_ / "out.bin").c_str()), 0);
  EXPECT_EQ(dir_.Read("out.bin"), "kept");
}

TEST_F(ScrambleExports, SkipsFoldersAndUnreadableMatchesAndRefusesEmptyArguments) {
  dir_.Write("in/a.ini", "a");
  dir_.MakeFolder("in/sub.ini");
  dir_.MakeFolder("out");
  // An empty output or source argument returns -1 and writes nothing.
  EXPECT_EQ(ScrambleEnc((dir_ / "in/*.ini").c_str(), ""), -1);
  EXPECT_EQ(ScrambleEnc("", (dir_ / "out").c_str()), -1);
  EXPECT_FALSE(dir_.Exists("out/a.ini"));
  ASSERT_EQ(ScrambleEnc((dir_ / "in/*.ini").c_str(), (dir_ / "out").c_str()), 0);
  EXPECT_TRUE(dir_.Exists("out/a.ini"));
  EXPECT_FALSE(dir_.Exists("out/sub.ini"));
  // A pattern that matches nothing, and an output in a missing folder, both still return 0.
  EXPECT_EQ(ScrambleDec((dir_ / "in/none*.ini").c_str(), (dir_ / "out").c_str()), 0);
  EXPECT_EQ(ScrambleDec((dir_ / "in/a.ini").c_str(), (dir_ / "no/such/file").c_str()), 0);
}

TEST_F(ScrambleExports, SeveralMatchesIntoOneFileLeaveTheLast) {
  dir_.Write("in/a.txt", "first");
  dir_.Write("in/b.txt", "second");
  ASSERT_EQ(ScrambleEnc((dir_ / "in/*.txt").c_str(), (dir_ / "one.bin").c_str()), 0);
  ASSERT_EQ(ScrambleDec((dir_ / "one.bin").c_str(), (dir_ / "one.txt").c_str()), 0);
  // Each match rewrites the one output, and b.txt is handled after a.txt.
  EXPECT_EQ(dir_.Read("one.txt"), "second");
}

TEST_F(ScrambleExports, TheKeyComesFromTheSettings) {
  dir_.Write("p.txt", "content");
  ASSERT_EQ(ScrambleEnc((dir_ / "p.txt").c_str(), (dir_ / "default.bin").c_str()), 0);
  {
    ScopedEnv same("QRM910_SCRAMBLE_KEY", "+=(q3?Z");
    ASSERT_EQ(ScrambleEnc((dir_ / "p.txt").c_str(), (dir_ / "same.bin").c_str()), 0);
  }
  // With no key in the environment, the key text used matches "+=(q3?Z".
  EXPECT_EQ(dir_.Read("same.bin"), dir_.Read("default.bin"));
  {
    ScopedEnv other("QRM910_SCRAMBLE_KEY", "other");
    ASSERT_EQ(ScrambleEnc((dir_ / "p.txt").c_str(), (dir_ / "other.bin").c_str()), 0);
  }
  EXPECT_NE(dir_.Read("other.bin"), dir_.Read("default.bin"));
  // An eight-character key text is refused with -1 and no output file.
  ScopedEnv tooLong("QRM910_SCRAMBLE_KEY", "eight888");
  EXPECT_EQ(ScrambleEnc((dir_ / "p.txt").c_str(), (dir_ / "none.bin").c_str()), -1);
  EXPECT_FALSE(dir_.Exists("none.bin"));
}

}  // namespace
}  // namespace fieldkit
