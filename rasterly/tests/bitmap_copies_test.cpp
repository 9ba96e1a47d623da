// CopyMonoBitmap and CopyMaskedBitmap: the one-bit copy of any supported BMP
// or one-bit PCX, and the thinning with the 29 mask patterns; a compressed one-bit picture,
// which neither the copies nor the conversion can read.

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/scoped_deadline.h"
#include "rasterly/bitmap_copies.h"
#include "rasterly/tests/conversion_fixture.h"
#include "rasterly/tests/test_pictures.h"

namespace rasterly_test {
namespace {

namespace fs = std::filesystem;

// A 288-dot picture at one bit per dot has rows of 288 / 8 = 36 bytes, already a multiple of 4, so
// the rows carry no padding.
constexpr int kWidth = 288;
constexpr int kStride = 36;
// 14 bytes of file header, 40 of info header and two 4-byte palette entries: 14 + 40 + 8 = 62,
// where the rows of every one-bit copy start.
constexpr std::size_t kHeaderSize = 62;

// Reads a little-endian header field. Each char goes through uint8_t, so a byte of 0xFF adds 255
// rather than a sign-extended -1, and the top byte is shifted as uint32_t, so 0x80 << 24 does not
// overflow int.
uint32_t Le32(const std::string& bytes, std::size_t at) {
  return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
         static_cast<uint8_t>(bytes[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

// Sets dots on diagonal stripes where (5x + 3y) mod 7 is below 3, plus the line x == y. In row 0,
// dots 0 and 3 are black and dots 1 and 2 white, so the rows differ and a swapped, flipped or
// shifted row shows in a comparison.
DotPicture Sample(int width = kWidth, int height = 40) {
  DotPicture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((x * 5 + y * 3) % 7 < 3 || x == y)
        picture.Set(x, y);
    }
  }
  return picture;
}

// A file whose header claims far more rows than it holds.
std::string WithHeightClaim(std::string bmp, uint32_t height) {
  // Bytes 22 to 25 are the info header's height, after 14 bytes of file header, the header size
  // and the width; it is written least significant byte first.
  for (int i = 0; i < 4; ++i)
    bmp[22 + i] = static_cast<char>(height >> (8 * i));
  return bmp;
}

// The one-bit file CopyMonoBitmap writes for the picture: rows bottom first, bit 1 white.
std::string ExpectedMonoCopy(const DotPicture& picture) {
  std::string pixels;
  // Walks from the last picture row so that the first stored row is the bottom one; each byte is
  // inverted because the copy marks white with a set bit.
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (uint8_t byte : picture.PackedRow(y, kStride))
      pixels.push_back(static_cast<char>(~byte));
  }
  return pixels;
}

// A palette entry as BMP stores it: blue, green, red and a zero byte, so 0x102030 gives {0x30,
// 0x20, 0x10, 0}.
std::array<uint8_t, 4> Bgr(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8),
          static_cast<uint8_t>(rgb >> 16), 0};
}

class CopyMonoBitmapTest : public RasterlyTest {
 protected:
  int32_t Copy(const std::string& source, const std::string& dest) {
    return CopyMonoBitmap(source.c_str(), dest.c_str());
  }
};

TEST_F(CopyMonoBitmapTest, WritesAOneBitBmpWithBlackThenWhite) {
  // 180 rows of 36 bytes make 6480 pixel bytes. A 24-bit source has no palette, so every header
  // field and the palette checked below come from the copy.
  const DotPicture picture = Sample(kWidth, 180);
  BmpLayout colour;
  colour.bitCount = 24;
  const std::string source = File("temp$.bmp", BuildBmp(kWidth, 180, colour, [&](int x, int y) {
                                    return picture.IsBlack(x, y) ? 0x000000u : 0xFFFFFFu;
                                  }));
  ASSERT_EQ(Copy(source, PathOf("work.bmp")), 0);

  const std::string file = temp_.Read("work.bmp");
  ASSERT_EQ(file.size(), kHeaderSize + 6480);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(Le32(file, 2), kHeaderSize + 6480);
  EXPECT_EQ(Le32(file, 6), 0u);
  EXPECT_EQ(Le32(file, 10), kHeaderSize);
  EXPECT_EQ(Le32(file, 14), 40u);
  EXPECT_EQ(Le32(file, 18), 288u);
  EXPECT_EQ(Le32(file, 22), 180u);
  EXPECT_EQ(Le32(file, 26), 1u | 1u << 16);  // one plane, one bit per pixel
  EXPECT_EQ(Le32(file, 30), 0u);             // uncompressed
  // The palette at offset 54: black as 0,0,0,0, then white as FF,FF,FF,0, so a set bit is white.
  EXPECT_EQ(file.substr(54, 8), std::string("\0\0\0\0\xFF\xFF\xFF\0", 8));
  EXPECT_EQ(file.substr(kHeaderSize), ExpectedMonoCopy(picture));
}

TEST_F(CopyMonoBitmapTest, EveryDepthAndRowOrderGivesTheSameCopy) {
  const DotPicture picture = Sample();
  const auto blackOr = [&](uint32_t black, uint32_t white) {
    return [&picture, black, white](int x, int y) { return picture.IsBlack(x, y) ? black : white; };
  };
  BmpLayout sixteen;
  sixteen.bitCount = 4;
  // Index 0 is white, 1 dark grey, 2 light grey and 3 black.
  for (uint32_t rgb : {0xFFFFFFu, 0x202020u, 0xE0E0E0u, 0x000000u})
    sixteen.palette.push_back(Bgr(rgb));
  BmpLayout indexed = sixteen;
  indexed.bitCount = 8;
  BmpLayout longHeader = indexed;
  longHeader.infoSize = 124;
  BmpLayout colour;
  colour.bitCount = 24;
  BmpLayout colourTopDown = colour;
  // A negative height marks rows stored top row first.
  colourTopDown.height = -picture.height();
  BmpLayout withAlpha;
  withAlpha.bitCount = 32;
  BmpLayout monoTopDown;
  monoTopDown.palette = {Bgr(0x000000), Bgr(0xFFFFFF)};
  monoTopDown.height = -picture.height();
  PcxLayout pcxPlanes;
  pcxPlanes.planes = 3;
  // Lines of 40 bytes against the picture's 36, so on each row the reader must drop four bytes and
  // both other planes.
  pcxPlanes.bytesPerLine = 40;
  pcxPlanes.runsAcrossRows = true;
  const int height = picture.height();
  struct Form {
    const char* name;
    std::string content;
  };
  // In the four-bit form, a black dot is index 1 (dark grey) on even columns and 3 (black) on odd
  // ones, and a white dot is 0 or 2 (light grey), so both greys must round the right way. The
  // eight-bit forms reuse that palette: 3 and 2 give black and light grey, 1 and 0 dark grey and
  // white.
  const std::vector<Form> forms = {
      {"one bit, white first", MonoBmp(picture, Palette::kWhiteFirst)},
      {"one bit, black first", MonoBmp(picture, Palette::kBlackFirst)},
      {"one bit, top row first", BuildBmp(kWidth, height, monoTopDown, blackOr(0, 1))},
      // Dark grey and light grey fall to the nearer of black and white.
      {"four bits",
       BuildBmp(kWidth, height, sixteen,
                [&](int x, int y) { return (picture.IsBlack(x, y) ? 1u : 0u) + (x % 2) * 2; })},
      {"eight bits", BuildBmp(kWidth, height, indexed, blackOr(3, 2))},
      {"eight bits, long info header", BuildBmp(kWidth, height, longHeader, blackOr(1, 0))},
      {"24 bits", BuildBmp(kWidth, height, colour, blackOr(0x102030, 0xF0E0D0))},
      {"24 bits, top row first", BuildBmp(kWidth, height, colourTopDown, blackOr(0, 0xFFFFFF))},
      {"32 bits", BuildBmp(kWidth, height, withAlpha, blackOr(0, 0xFFFFFF))},
      // A PCX of one bit per pixel, as the conversion reads it: its first plane.
      {"PCX", Pcx(picture)},
      {"PCX, three planes, long lines, runs across rows", Pcx(picture, pcxPlanes)},
  };
  const std::string expected = ExpectedMonoCopy(picture);
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    // Every form is written under the same source name, replacing the previous one, and copied
    // onto the same destination.
    ASSERT_EQ(Copy(File("source.bmp", form.content), PathOf("copy.bmp")), 0);
    const std::string copy = temp_.Read("copy.bmp");
    // The copy's height field stays positive, so top-down sources come out bottom row first like
    // the rest.
    EXPECT_EQ(Le32(copy, 22), static_cast<uint32_t>(picture.height()));
    EXPECT_EQ(copy.substr(kHeaderSize), expected);
  }
}

TEST_F(CopyMonoBitmapTest, EachColourBecomesTheNearerOfBlackAndWhite) {
  struct Shade {
    uint32_t rgb;
    bool white;
  };
  // The sum R + G + B decides: pure red sums 255 and turns black, cyan at 510 and 0xFFC6C6 at 651
  // turn white, and 0x404040 at 192 turns black.
  const std::vector<Shade> shades = {
      {0x7F8080, true},   // 383 in sum: nearer to white
      {0x7F7F80, false},  // 382: nearer to black
      {0x808080, true},  {0x7F7F7F, false}, {0xFF0000, false}, {0x00FFFF, true},
      {0xFFC6C6, true},  {0x404040, false}, {0xFFFFFF, true},  {0x000000, false},
  };
  BmpLayout colour;
  colour.bitCount = 24;
  BmpLayout indexed;
  indexed.bitCount = 8;
  for (const Shade& shade : shades)
    indexed.palette.push_back(Bgr(shade.rgb));
  const int count = static_cast<int>(shades.size());
  for (const BmpLayout& layout : {colour, indexed}) {
    SCOPED_TRACE(layout.bitCount);
    // One row whose dots cycle through the ten shades; the eight-bit source stores the palette
    // index i, the 24-bit one the colour itself.
    const std::string source = File("shades.bmp", BuildBmp(kWidth, 1, layout, [&](int x, int) {
                                      const uint32_t i = static_cast<uint32_t>(x % count);
                                      return layout.bitCount == 8 ? i : shades[i].rgb;
                                    }));
    ASSERT_EQ(Copy(source, PathOf("shades-copy.bmp")), 0);
    const std::string copy = temp_.Read("shades-copy.bmp");
    for (int x = 0; x < kWidth; ++x) {
      // Dot x sits in bit 7 - x % 8 of byte x / 8, leftmost dot in the most significant bit; for
      // example, dot 10 is bit 5 of byte 1.
      const bool white = (static_cast<uint8_t>(copy[kHeaderSize + x / 8]) >> (7 - x % 8)) & 1;
      ASSERT_EQ(white, shades[x % count].white) << "pixel " << x;
    }
  }
}

TEST_F(CopyMonoBitmapTest, RefusedSourcesLeaveNoCopy) {
  // A valid picture whose truncated and altered forms below must each be refused.
  const std::string good = MonoBmp(Sample());
  BmpLayout sixteenBits;
  sixteenBits.bitCount = 16;
  BmpLayout runLength;
  runLength.bitCount = 8;
  runLength.compression = 1;
  runLength.palette = {Bgr(0), Bgr(0xFFFFFF)};
  BmpLayout noPalette;
  noPalette.bitCount = 8;  // 256 entries expected, none stored
  const std::string pcx = Pcx(Sample());
  struct Case {
    const char* name;
    std::string content;  // empty: missing
  };
  const auto zero = [](int, int) { return 0u; };
  // Widths either side of 288 are refused. The truncated and over-claiming files hold fewer rows
  // than their headers say. Each PCX case breaks one condition that ReadPcxMonoBits checks.
  const std::vector<Case> cases = {
      {"missing", ""},
      {"one byte", std::string("\0", 1)},
      {"287 wide", MonoBmp(Sample(287))},
      {"289 wide", MonoBmp(Sample(289))},
      {"295 wide", MonoBmp(Sample(295))},
      {"300 wide", MonoBmp(Sample(300))},
      {"16 bits", BuildBmp(kWidth, 4, sixteenBits, zero)},
      {"run-length", BuildBmp(kWidth, 4, runLength, zero)},
      {"other magic", BuildBmp(kWidth, 4, OtherMagicBmp(), zero)},
      {"palette missing", BuildBmp(kWidth, 1, noPalette, zero)},
      {"rows missing", good.substr(0, good.size() - 1)},
      {"height beyond the file", WithHeightClaim(good, 0x7FFFFFF0)},
      {"PCX of eight bits", Pcx(Sample(), EightBitPcx())},
      {"PCX 287 wide", Pcx(Sample(287))},
      {"PCX 289 wide", Pcx(Sample(289))},
      {"PCX taller than any logo raster", Pcx(Sample(kWidth, 301))},
      {"PCX lines narrower than the picture", Pcx(Sample(), NarrowLinePcx(kWidth))},
      {"PCX without a plane", Pcx(Sample(), PlanelessPcx())},
      {"PCX header only", pcx.substr(0, 128)},
      {"PCX rows missing", pcx.substr(0, pcx.size() - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With empty content the source path is never created, so the copy meets a missing file.
    const std::string source =
        c.content.empty() ? PathOf("absent.bmp") : File("bad.bmp", c.content);
    EXPECT_EQ(Copy(source, PathOf("copy.bmp")), PICT_FAILED);
    // A refused source must not leave even an empty copy behind.
    EXPECT_FALSE(temp_.Exists("copy.bmp"));
  }
}

TEST_F(CopyMonoBitmapTest, AFailedWriteLeavesNoFile) {
  const std::string source = File("source.bmp", MonoBmp(Sample()));
  // The destination folder does not exist, so the file cannot be opened.
  EXPECT_EQ(Copy(source, PathOf("missing-folder/work.bmp")), PICT_FAILED);
  const std::string full = PathOf("work.bmp");
  // Writes through a link to /dev/full fail with no space left, so this failure comes after the
  // file was opened, not at opening.
  ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
  EXPECT_EQ(Copy(source, full), PICT_FAILED);
  // symlink_status looks at the link itself, so this holds only when the failed copy removed the
  // entry at that name.
  EXPECT_FALSE(fs::exists(fs::symlink_status(full)));
}

// What stands at a copy's name and is no file (a named pipe without a
// reader, a socket, a device file, a folder) is refused at once and left as
// it was; the C++ form names it and says what it is. A named pipe in the
// source's place is no picture either, and is not waited on.
TEST_F(CopyMonoBitmapTest, EachCopyRefusesAtOnceWhatIsNoFileAtItsNames) {
  const std::string source = File("source.bmp", MonoBmp(Sample()));
  const struct {
    const char* name;
    // Whether the copy tells its failure (the C++ forms).
    bool tells;
    // Runs one copy onto the path and reports success; the C forms ignore the failure record.
    std::function<bool(const fs::path& at, platform::FileFailure&)> copy;
  } copies[] = {
      {"CopyMonoBitmap", false,
       [&](const fs::path& at, platform::FileFailure&) {
         return CopyMonoBitmap(source.c_str(), at.c_str()) == 0;
       }},
      {"CopyMaskedBitmap", false,
       [&](const fs::path& at, platform::FileFailure&) {
         return CopyMaskedBitmap(source.c_str(), at.c_str(), 3) == 0;
       }},
      {"CopyMonoBitmapFile", true,
       [&](const fs::path& at, platform::FileFailure& failure) {
         return rasterly::CopyMonoBitmapFile(source, at, failure);
       }},
      {"CopyMaskedBitmapFile", true,
       [&](const fs::path& at, platform::FileFailure& failure) {
         return rasterly::CopyMaskedBitmapFile(source, at, 3, failure);
       }},
  };
  // Each kind of entry is tried under each of the four copies, the C forms and the C++ forms.
  for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
    for (const auto& copy : copies) {
      const std::string what = std::string(copy.name) + " onto " + std::string(kind.name);
      SCOPED_TRACE(what);
      const fs::path at = PathOf("work.bmp");
      if (!kind.make(at))
        continue;  // a device file, where only root makes one
      platform::FileFailure failure;
      {
        // The call is held inside a ScopedDeadline because opening a named pipe with no reader for
        // writing would block.
        const testing_support::ScopedDeadline deadline(what);
        EXPECT_FALSE(copy.copy(at, failure));
      }
      if (copy.tells) {
        // The C++ forms report the path they were given and the error that belongs to this kind of
        // entry.
        EXPECT_EQ(failure.path, at);
        EXPECT_EQ(failure.error, kind.error);
      }
      // The entry must be unchanged, not replaced by a regular file.
      EXPECT_TRUE(testing_support::IsStillInTheWay(at, kind));
      // Clears the name so that the next copy or kind starts free; remove_all also takes a folder.
      fs::remove_all(at);
    }
  }
  const std::string pipe = PathOf("pipe.bmp");
  // A named pipe with no writer: reading it as a picture would wait for one, so the copy must fail
  // within the deadline and write nothing.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const testing_support::ScopedDeadline deadline("a copy of a named pipe");
  EXPECT_EQ(Copy(pipe, PathOf("copy.bmp")), PICT_FAILED);
  EXPECT_FALSE(temp_.Exists("copy.bmp"));
}

// Rows 0 to 3 of each pattern (bottom rows first) and the dots each clears of 256.
struct PatternFacts {
  // The hex of the first two bytes of rows 0 to 3 of the thinned all-black copy. cleared counts
  // the zero bits in the 16-by-16 tile. For example, pattern 0 clears columns 0 and 8 of rows 7
  // and 15, four dots, none of them in rows 0 to 3.
  const char* firstRows;
  int cleared;
};
// Pattern 20 clears every other dot of rows 1 and 3 of each group of four, 8 dots in each of 8
// rows, 64 in all; pattern 25 clears half of the dots, 128.
const PatternFacts kPatternFacts[29] = {
    {"FFFF FFFF FFFF FFFF", 4},   {"FFFF FFFF FFFF F7FF", 6},   {"FFFF FFFF FFFF F7F7", 8},
    {"FFFF FFFF FFFF F7F7", 10},  {"FFFF FFFF FFFF F777", 14},  {"FFFF FFFF FFFF 7777", 16},
    {"FFFF DFFF FFFF 7777", 18},  {"FFFF DFDF FFFF 7777", 20},  {"FFFF DFDF FFFF 7777", 24},
    {"FFFF DFDF FFFF 7777", 26},  {"FFFF DFDF FFFF 7777", 28},  {"FFFF DDDD FFFF 7777", 32},
    {"FFFF DDDD FFFF 7777", 34},  {"FFFF DDDD FFFF 7777", 36},  {"FFFF DDDD FFFF 7577", 38},
    {"FFFF DDDD FFFF 7575", 42},  {"FFFF DDDD FFFF 7575", 44},  {"FFFF DDDD FFFF 7555", 46},
    {"FFFF DDDD FFFF 5555", 48},  {"FFFF D5D5 FFFF 5555", 52},  {"FFFF 5555 FFFF 5555", 64},
    {"BBBB 5555 FFFF 5555", 78},  {"BBBB 5555 EFEF 5555", 90},  {"BBBB 5555 EAEE 5555", 102},
    {"ABAB 5555 AAAA 5555", 116}, {"AAAA 5555 AAAA 5555", 128}, {"AAAA 1515 AAAA 4444", 154},
    {"AAAA 0000 AAAA 0000", 192}, {"2222 0000 8A8A 0000", 218},
};

class CopyMaskedBitmapTest : public RasterlyTest {
 protected:
  int32_t Thin(const std::string& source, const std::string& dest, int32_t pattern) {
    return CopyMaskedBitmap(source.c_str(), dest.c_str(), pattern);
  }
  // The stored rows of a written copy.
  std::string Pixels(const std::string& name) { return temp_.Read(name).substr(kHeaderSize); }
};

TEST_F(CopyMaskedBitmapTest, EachPatternTiledOverABlackPicture) {
  // Thirty-two rows give two tiles of 16 rows each, so the lower tile can be compared with the
  // upper one.
  DotPicture black(kWidth, 32);
  black.FillAll();
  const std::string source = File("work.bmp", MonoBmp(black, Palette::kWhiteFirst));
  for (int pattern = 0; pattern < 29; ++pattern) {
    SCOPED_TRACE(pattern);
    ASSERT_EQ(Thin(source, PathOf("tmp.bmp"), pattern), 0);
    const std::string pixels = Pixels("tmp.bmp");
    ASSERT_EQ(pixels.size(), 32u * kStride);
    // White first: a kept dot stays 1, so the stored rows show the pattern itself.
    std::string firstRows;
    int cleared = 0;
    for (int row = 0; row < 16; ++row) {
      // The first two bytes, dots 0 to 15, form this row of the 16-dot-wide tile.
      const std::string tile = pixels.substr(row * kStride, 2);
      if (row < 4)
        firstRows +=
            (row ? " " : "") + Hex({static_cast<uint8_t>(tile[0]), static_cast<uint8_t>(tile[1])});
      // Of the tile row's 16 dots, those that are no longer 1 were cleared.
      cleared += 16 - std::popcount(static_cast<uint8_t>(tile[0])) -
                 std::popcount(static_cast<uint8_t>(tile[1]));
      // Every later two-byte pair in the row repeats the tile, across all 18 tiles of the 288-dot
      // width.
      for (int j = 2; j < kStride; j += 2)
        ASSERT_EQ(pixels.substr(row * kStride + j, 2), tile);
      // Rows 16 to 31 repeat rows 0 to 15, so the tile is 16 rows high.
      ASSERT_EQ(pixels.substr((row + 16) * kStride, kStride),
                pixels.substr(row * kStride, kStride));
    }
    EXPECT_EQ(firstRows, kPatternFacts[pattern].firstRows);
    EXPECT_EQ(cleared, kPatternFacts[pattern].cleared);
  }
}

TEST_F(CopyMaskedBitmapTest, PatternZeroWhitensTwoDotsInEveryEighthRow) {
  // 130 rows make 36 × 130 = 4680 pixel bytes after the 62-byte header.
  DotPicture black(kWidth, 130);
  black.FillAll();
  const std::string sourceBytes = MonoBmp(black, Palette::kBlackFirst);
  ASSERT_EQ(Thin(File("work.bmp", sourceBytes), PathOf("tmp.bmp"), 0), 0);
  const std::string copy = temp_.Read("tmp.bmp");
  ASSERT_EQ(copy.size(), sourceBytes.size());
  // The thinned copy keeps the source header, black-first palette included, unlike CopyMonoBitmap,
  // which writes black then white.
  EXPECT_EQ(copy.substr(0, kHeaderSize), sourceBytes.substr(0, kHeaderSize));
  // Rows 7, 15 and so on up to 127, counted from the bottom, carry the two whitened dots of each
  // 16.
  for (int row = 0; row < 130; ++row) {
    // Black first: a removed dot is set; columns 0 and 8 of each 16 are the top bits.
    const std::string expected(kStride, row % 8 == 7 ? '\x80' : '\0');
    ASSERT_EQ(copy.substr(kHeaderSize + row * kStride, kStride), expected) << "row " << row;
  }
}

TEST_F(CopyMaskedBitmapTest, PaletteOrderDoesNotChangeWhichDotsGo) {
  // Both palette orders must lose the same dots, with only the bit that means white flipped, so
  // the black-first copy, inverted, equals the white-first copy.
  const DotPicture picture = Sample(kWidth, 50);
  const std::string whiteFirst = File("white.bmp", MonoBmp(picture, Palette::kWhiteFirst));
  const std::string blackFirst = File("black.bmp", MonoBmp(picture, Palette::kBlackFirst));
  for (int pattern = 0; pattern < 29; ++pattern) {
    SCOPED_TRACE(pattern);
    ASSERT_EQ(Thin(whiteFirst, PathOf("a.bmp"), pattern), 0);
    ASSERT_EQ(Thin(blackFirst, PathOf("b.bmp"), pattern), 0);
    std::string inverted = Pixels("b.bmp");
    for (char& c : inverted)
      c = static_cast<char>(~c);
    EXPECT_EQ(Pixels("a.bmp"), inverted);
  }
}

TEST_F(CopyMaskedBitmapTest, ATopDownPictureIsTiledFromItsBottomRow) {
  DotPicture black(kWidth, 20);
  black.FillAll();
  BmpLayout topDown;
  topDown.height = -20;
  // White comes first, so the value 1 makes every dot black.
  topDown.palette = {Bgr(0xFFFFFF), Bgr(0)};
  const std::string source =
      File("work.bmp", BuildBmp(kWidth, 20, topDown, [](int, int) { return 1u; }));
  ASSERT_EQ(Thin(source, PathOf("tmp.bmp"), 0), 0);
  const std::string pixels = Pixels("tmp.bmp");
  ASSERT_EQ(pixels.size(), 20u * kStride);
  // The copy keeps the top-down order, so stored row 0 is the top row. With 20 rows, pattern 0
  // hits stored rows 12 and 4 (rows 7 and 15 from the bottom), not rows 7 and 15 as counting from
  // the top would.
  for (int stored = 0; stored < 20; ++stored) {
    const int fromBottom = 19 - stored;
    // Black is 1 in this palette, so clearing column 0 of every byte leaves 0x7F.
    const char expected = fromBottom % 8 == 7 ? '\x7F' : '\xFF';
    EXPECT_EQ(pixels.substr(stored * kStride, kStride), std::string(kStride, expected)) << stored;
  }
}

TEST_F(CopyMaskedBitmapTest, APatternOutOfRangeTouchesNoFile) {
  const std::string source = File("work.bmp", MonoBmp(Sample()));
  // The destination already holds text, so any write, even a truncation, would show.
  const std::string dest = File("tmp.bmp", "untouched");
  // The patterns run from 0 to 28; these are the nearest values outside that range.
  for (int32_t pattern : {-1, 29}) {
    EXPECT_EQ(Thin(source, dest, pattern), PICT_FAILED);
    EXPECT_EQ(temp_.Read("tmp.bmp"), "untouched");
  }
}

TEST_F(CopyMaskedBitmapTest, RefusedSourcesLeaveNoCopy) {
  const std::string good = MonoBmp(Sample(kWidth, 130));
  BmpLayout sixteen;
  sixteen.bitCount = 4;
  sixteen.palette.assign(16, Bgr(0));
  struct Case {
    const char* name;
    std::string content;  // empty: missing
  };
  // A four-bit source is refused here, though CopyMonoBitmap accepts one. 40 bytes end inside the
  // info header, 58 end inside the second palette entry, and 100 of the 130 rows are 3600 bytes
  // after the header.
  const std::vector<Case> cases = {
      {"missing", ""},
      {"300 wide", MonoBmp(Sample(300))},
      {"289 wide", MonoBmp(Sample(289))},
      {"295 wide", MonoBmp(Sample(295))},
      {"four bits", BuildBmp(kWidth, 4, sixteen, [](int, int) { return 0u; })},
      {"short info header", good.substr(0, 40)},
      {"short palette", good.substr(0, 58)},
      {"30 of 130 rows missing", good.substr(0, kHeaderSize + 100 * kStride)},
      {"height beyond the file", WithHeightClaim(good, 0x7FFFFFF0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string source =
        c.content.empty() ? PathOf("absent.bmp") : File("bad.bmp", c.content);
    EXPECT_EQ(Thin(source, PathOf("tmp.bmp"), 3), PICT_FAILED);
    EXPECT_FALSE(temp_.Exists("tmp.bmp"));
  }
}

TEST_F(CopyMaskedBitmapTest, AFailedWriteLeavesNoFile) {
  const std::string source = File("work.bmp", MonoBmp(Sample()));
  // As for CopyMonoBitmap: first a missing folder, then a link to /dev/full that the failed copy
  // must remove.
  EXPECT_EQ(Thin(source, PathOf("missing-folder/tmp.bmp"), 0), PICT_FAILED);
  const std::string full = PathOf("tmp.bmp");
  ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
  EXPECT_EQ(Thin(source, full, 0), PICT_FAILED);
  EXPECT_FALSE(fs::exists(fs::symlink_status(full)));
}

// A one-bit picture of the logo's size whose header claims a compression: its
// rows cannot be read as plain rows, so the copies and the conversion all
// refuse it as a picture they cannot read.
TEST_F(RasterlyTest, ACompressedOneBitPictureIsRefusedAlikeEverywhere) {
  DotPicture picture = Sample(kWidth, 130);
  // Each non-zero compression value is tried in turn, with a white-first palette.
  for (const uint32_t compression : {1u, 2u, 3u}) {
    SCOPED_TRACE(compression);
    BmpLayout layout;
    layout.compression = compression;
    layout.palette = {Bgr(0xFFFFFF), Bgr(0)};
    const std::string source = File("logo.bmp", BuildBmp(kWidth, 130, layout, [&](int x, int y) {
                                      return picture.IsBlack(x, y) ? 1u : 0u;
                                    }));
    EXPECT_EQ(CopyMonoBitmap(source.c_str(), PathOf("mono.bmp").c_str()), PICT_FAILED);
    EXPECT_EQ(CopyMaskedBitmap(source.c_str(), PathOf("thin.bmp").c_str(), 0), PICT_FAILED);
    EXPECT_FALSE(temp_.Exists("mono.bmp"));
    EXPECT_FALSE(temp_.Exists("thin.bmp"));
    // With datBase "raster" the conversion would write raster.dat; the refusal must leave that
    // file unwritten and all four outputs at zero.
    const Measurement m = Convert(source, PathOf("raster").c_str());
    EXPECT_EQ(m.result, PICT_ERR_READ);
    ExpectZeroOutputs(m);
    EXPECT_FALSE(temp_.Exists("raster.dat"));
  }
}

}  // namespace
}  // namespace rasterly_test
