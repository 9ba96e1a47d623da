// PictConvert: the readers' result codes, the raster and its file, the pad
// shifts and the print rates and peaks, worked out by hand.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/scoped_deadline.h"
#include "platform/testing/scoped_env.h"
#include "rasterly/tests/conversion_fixture.h"
#include "rasterly/tests/test_pictures.h"

namespace rasterly_test {
namespace {

namespace fs = std::filesystem;

// The picture size the default settings accept: 288 dots (36 bytes or 72 hex characters a row) by
// 130 rows.
constexpr int kWidth = 288;
constexpr int kHeight = 130;

// Settings text for logo type 1 with CRLF line ends; the PerLimit1 section is always present, and
// empty unless perLimit1 is given.
std::string Ini(const std::string& imageLogo1, const std::string& perLimit1 = "") {
  return "[IMAGE LOGO1]\r\n" + imageLogo1 + "[PerLimit1]\r\n" + perLimit1;
}

// A picture with something in every byte column: a diagonal and a frame.
DotPicture Sample(int width = kWidth, int height = kHeight) {
  DotPicture picture(width, height);
  for (int y = 0; y < height; ++y) {
    picture.Set((y * 7) % width, y);
    picture.Set(0, y);
    picture.Set(width - 1, y);
  }
  for (int x = 0; x < width; x += 3)
    picture.Set(x, 0);
  return picture;
}

// Each row is packed to rowBytes bytes, leftmost dot in the top bit, and written as two upper-case
// hex digits a byte with nothing between rows: 130 x 36 x 2 = 9360 characters for the sample.
std::string ExpectedRaster(const DotPicture& picture, int rowBytes = 36) {
  std::string text;
  for (int y = 0; y < picture.height(); ++y)
    text += Hex(picture.PackedRow(y, rowBytes));
  return text;
}

// Keeps the first size bytes; the cases use it for files that end inside a header, the palette or
// the pixels.
std::string Truncated(std::string bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

class PictConvertTest : public RasterlyTest {};

TEST_F(PictConvertTest, ResultCodesOfTheReaders) {
  const DotPicture sample = Sample();
  const std::string bmp = MonoBmp(sample);
  // Black is index 1 here, which matches the white-first palettes that topDown and OtherMagicBmp
  // carry.
  const auto dotOf = [&](int x, int y) -> uint32_t { return sample.IsBlack(x, y) ? 1 : 0; };
  BmpLayout topDown;
  topDown.palette = {{255, 255, 255, 0}, {0, 0, 0, 0}};
  // A negative height stores the top row first; the reader refuses it with PICT_ERR_SIZE.
  topDown.height = -kHeight;
  BmpLayout colour;
  colour.bitCount = 24;
  BmpLayout sixteenColours;
  sixteenColours.bitCount = 4;
  sixteenColours.palette.assign(16, {0, 0, 0, 0});
  PcxLayout otherMaker;
  otherMaker.manufacturer = 5;
  const std::string pcx = Pcx(sample);
  std::string jpeg = "\xFF\xD8\xFF\xE0";
  jpeg.append(300, 'j');

  struct Case {
    const char* name;
    std::string content;  // empty: the file is missing
    int32_t result;
  };
  // The extension, in any letter case, picks the reader, and a name with none is read as PCX, so
  // content of the other kind is PICT_ERR_FORMAT. A BMP cut inside its headers is PICT_ERR_READ,
  // but one cut at 58 bytes, inside the palette that follows the 54 header bytes, is
  // PICT_ERR_SIZE. Widths of 289 and 295 dots both fill 37 bytes and are refused alike.
  const std::vector<Case> cases = {
      {"plain.bmp", bmp, PICT_OK},
      {"upper.BMP", bmp, PICT_OK},
      {"mixed.Bmp", bmp, PICT_OK},
      {"kb-magic.bmp", BuildBmp(kWidth, kHeight, OtherMagicBmp(), dotOf), PICT_OK},
      {"picture.pcx", pcx, PICT_OK},
      {"no-extension", pcx, PICT_OK},
      {"bitmap-named.pcx", bmp, PICT_ERR_FORMAT},
      {"bitmap-without-extension", bmp, PICT_ERR_FORMAT},
      {"photo.jpg", jpeg, PICT_ERR_FORMAT},
      {"photo-named.bmp", jpeg, PICT_ERR_FORMAT},
      {"other-maker.pcx", Pcx(sample, otherMaker), PICT_ERR_FORMAT},
      {"missing.bmp", "", PICT_ERR_READ},
      {"short-file-header.bmp", Truncated(bmp, 10), PICT_ERR_READ},
      {"short-info-header.bmp", Truncated(bmp, 30), PICT_ERR_READ},
      {"short-pixels.bmp", Truncated(bmp, bmp.size() - 100), PICT_ERR_READ},
      {"short-header.pcx", Truncated(pcx, 100), PICT_ERR_READ},
      {"short-pixels.pcx", Truncated(pcx, pcx.size() / 2), PICT_ERR_READ},
      {"count-without-value.pcx", pcx.substr(0, 128) + "\xC5", PICT_ERR_READ},
      {"narrow-lines.pcx", Pcx(sample, NarrowLinePcx(kWidth)), PICT_ERR_READ},
      {"no-planes.pcx", Pcx(sample, PlanelessPcx()), PICT_ERR_READ},
      {"colour.bmp", BuildBmp(kWidth, kHeight, colour, [](int, int) { return 0xFFFFFFu; }),
       PICT_ERR_NOT_MONO},
      {"sixteen.bmp", BuildBmp(kWidth, kHeight, sixteenColours, [](int, int) { return 0u; }),
       PICT_ERR_NOT_MONO},
      {"eight-bits.pcx", Pcx(sample, EightBitPcx()), PICT_ERR_NOT_MONO},
      {"narrow.bmp", MonoBmp(Sample(287, kHeight)), PICT_ERR_SIZE},
      {"wide289.bmp", MonoBmp(Sample(289, kHeight)), PICT_ERR_SIZE},
      {"wide295.bmp", MonoBmp(Sample(295, kHeight)), PICT_ERR_SIZE},
      {"tall.bmp", MonoBmp(Sample(kWidth, 131)), PICT_ERR_SIZE},
      {"top-down.bmp", BuildBmp(kWidth, kHeight, topDown, dotOf), PICT_ERR_SIZE},
      {"ends-in-palette.bmp", Truncated(bmp, 58), PICT_ERR_SIZE},
      {"wide289.pcx", Pcx(Sample(289, kHeight)), PICT_ERR_SIZE},
      {"short.pcx", Pcx(Sample(kWidth, 129)), PICT_ERR_SIZE},
  };
  // Each case writes to its own raster base, so a .dat found after a failing case cannot be one
  // that an earlier case made.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empty content leaves the name unused, so the export meets a missing file.
    const std::string picture = c.content.empty() ? PathOf(c.name) : File(c.name, c.content);
    const std::string base = PathOf(std::string(c.name) + "-raster");
    const Measurement m = Convert(picture, base.c_str());
    EXPECT_EQ(m.result, c.result);
    if (c.result != PICT_OK) {
      ExpectZeroOutputs(m);
      EXPECT_FALSE(fs::exists(base + ".dat"));
    }
  }
}

TEST_F(PictConvertTest, RasterFileHoldsThePictureRowsAsUpperCaseHex) {
  DotPicture picture = Sample();
  for (int x : {0, 2, 5, 7})
    picture.Set(x, 0);  // first byte 0xA5 (plus the frame)
  const std::string base = PathOf("mlgitbl");
  ASSERT_EQ(Convert(File("logo.bmp", MonoBmp(picture)), base.c_str()).result, PICT_OK);

  const std::string text = temp_.Read("mlgitbl.dat");
  // 130 rows x 36 bytes x 2 hex digits.
  EXPECT_EQ(text.size(), 9360u);
  EXPECT_EQ(text, ExpectedRaster(picture));
  EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST_F(PictConvertTest, EveryFormOfOnePictureGivesTheSameRaster) {
  DotPicture picture = Sample();
  picture.FillRows(60, 64);  // long runs of black that cross rows in the PCX data
  PcxLayout acrossRows;
  // The bytes are the same, but runs go on past each row's end; the ASSERT_NE below proves the two
  // encodings differ.
  acrossRows.runsAcrossRows = true;
  PcxLayout twoPlanes;
  // The second plane holds only filler, yet the raster must match the other forms.
  twoPlanes.planes = 2;
  twoPlanes.runsAcrossRows = true;
  PcxLayout wideLines;
  // Four bytes more than the 36 a row needs; they must not shift the later rows.
  wideLines.bytesPerLine = 40;
  struct Form {
    const char* name;
    std::string content;
  };
  const std::vector<Form> forms = {
      {"white-first.bmp", MonoBmp(picture, Palette::kWhiteFirst)},
      {"black-first.bmp", MonoBmp(picture, Palette::kBlackFirst)},
      {"runs-per-row.pcx", Pcx(picture)},
      {"runs-across-rows.pcx", Pcx(picture, acrossRows)},
      {"two-planes.pcx", Pcx(picture, twoPlanes)},
      {"wide-lines.pcx", Pcx(picture, wideLines)},
  };
  ASSERT_NE(Pcx(picture, acrossRows), Pcx(picture));
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    const std::string base = PathOf(std::string(form.name) + "-raster");
    ASSERT_EQ(Convert(File(form.name, form.content), base.c_str()).result, PICT_OK);
    EXPECT_EQ(temp_.Read(std::string(form.name) + "-raster.dat"), ExpectedRaster(picture));
  }
}

TEST_F(PictConvertTest, PadsShiftThePictureRightAndDown) {
  DotPicture picture(kWidth, kHeight);
  picture.FillRows(0, 1);
  for (int x : {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15})
    picture.Set(x, 1);  // FF 0F
  const std::string file = File("logo.bmp", MonoBmp(picture));
  const std::string zeros36(72, '0');
  struct Case {
    const char* name;
    std::string imageLogo;
    std::string row0;
    std::string row1;
    std::size_t rows;
  };
  // Worked for three dots right: row 0 becomes 1F followed by 35 FF bytes; row 1's FF 0F becomes
  // 1F, E1 (FF << 5 | 0F >> 3) and E0 (0F << 5). The wider case puts one zero byte first and keeps
  // 37 bytes, or 74 characters, a row.
  const std::vector<Case> cases = {
      // The last three dots of a full row are lost: no further byte carries them.
      {"three dots right", "LEFTDMYLEN=3\r\n", "1F" + std::string(70, 'F'),
       "1FE1E0" + std::string(66, '0'), 130},
      {"one byte and three dots right in a wider raster", "LEFTDMYLEN=11\r\nTOTALWIDTH=296\r\n",
       "001F" + std::string(70, 'F'), "001FE1E0" + std::string(66, '0'), 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteIni(Ini(c.imageLogo));
    ASSERT_EQ(Convert(file, PathOf("shifted").c_str()).result, PICT_OK);
    const std::string text = temp_.Read("shifted.dat");
    const std::size_t rowChars = c.row0.size();
    // rowChars comes from row0, whose length is the raster's row width: 72 characters at 288 dots,
    // 74 at 296.
    ASSERT_EQ(text.size(), c.rows * rowChars);
    EXPECT_EQ(text.substr(0, rowChars), c.row0);
    EXPECT_EQ(text.substr(rowChars, rowChars), c.row1);
    EXPECT_EQ(text.substr(2 * rowChars), std::string((c.rows - 2) * rowChars, '0'));
  }

  // Ten empty rows above the picture in a raster of 140 rows, each still 72 characters.
  WriteIni(Ini("TOPDMYLEN=10\r\nTOTALHEIGHT=140\r\n"));
  ASSERT_EQ(Convert(file, PathOf("lowered").c_str()).result, PICT_OK);
  const std::string text = temp_.Read("lowered.dat");
  ASSERT_EQ(text.size(), 140u * 72);
  EXPECT_EQ(text.substr(0, 10 * 72), std::string(10 * 72, '0'));
  EXPECT_EQ(text.substr(10 * 72, 72), std::string(72, 'F'));
  // Picture row 1 lands on raster row 11.
  EXPECT_EQ(text.substr(11 * 72, 72), "FF0F" + std::string(68, '0'));
}

TEST_F(PictConvertTest, RatesAndPeaksWorkedOutByHand) {
  struct Case {
    const char* name;
    std::string imageLogo;
    std::string perLimit;
    std::function<void(DotPicture&)> draw;
    int32_t overLimit;
    double rate;
    int32_t peakRow;
    double peakRate;
  };
  // Returns a drawer that blackens the first dots of one row.
  const auto rowOfDots = [](int row, int dots) {
    return [row, dots](DotPicture& p) {
      for (int x = 0; x < dots; ++x)
        p.Set(x, row);
    };
  };
  // A row's window is the rows from 6 above it to 6 below it, clipped to the picture, and its rate
  // is the window's dots x 100 over 13 x 170 = 2210, however much is clipped. Only rows of more
  // than 170 dots are checked, and peakRow is the first checked row, counted from one, whose rate
  // exceeds the peak limit. overLimit comes from the total rate alone, taken over 130 x 170 =
  // 22100.
  const std::vector<Case> cases = {
      {"no dots", "", "", [](DotPicture&) {}, 0, 0.0, 0, 0.0},
      // 288 dots a row: row 0's window is rows 0-6 (2016 dots, 92 %), row 1's rows 0-7 (2304,
      // 104.25 %).
      {"all black", "", "", [](DotPicture& p) { p.FillAll(); }, 1, 37440.0 * 100 / 22100, 2,
       230400.0 / 2210},
      // 51 dots in every row: 6630 dots are exactly 30 % of 130 x 170.
      {"rate equal to the limit", "", "",
       [](DotPicture& p) {
         for (int y = 0; y < kHeight; ++y)
           for (int x = 0; x < 51; ++x)
             p.Set(x, y);
       },
       0, 30.0, 0, 0.0},
      {"one dot above the limit", "", "",
       [](DotPicture& p) {
         for (int y = 0; y < kHeight; ++y)
           for (int x = 0; x < 51; ++x)
             p.Set(x, y);
         // 6631 dots: 663100 / 22100 is about 30.005, just above the total limit that 6630 dots
         // meet exactly.
         p.Set(200, 0);
       },
       1, 663100.0 / 22100, 0, 0.0},
      // A row of 170 dots has the rate 100 and is not tested; 171 dots make ceil(100.6) = 101.
      {"row at the line limit", "", "peaklimit=5\r\n", rowOfDots(40, 170), 0, 17000.0 / 22100, 0,
       0.0},
      {"row above the line limit", "", "peaklimit=5\r\n", rowOfDots(40, 171), 0, 17100.0 / 22100,
       41, 17100.0 / 2210},
      {"eight black rows in the middle", "", "", [](DotPicture& p) { p.FillRows(50, 58); }, 0,
       230400.0 / 22100, 52, 230400.0 / 2210},
      // The window of row 126 holds rows 120-129 only, but the divisor stays 13 rows.
      {"window cut by the bottom", "", "peaklimit=50\r\n",
       [](DotPicture& p) { p.FillRows(126, 130); }, 0, 115200.0 / 22100, 127, 115200.0 / 2210},
      {"peak at picture row 0 below a top pad", "TOPDMYLEN=10\r\nTOTALHEIGHT=140\r\n",
       "peaklimit=50\r\n", [](DotPicture& p) { p.FillAll(); }, 1, 37440.0 * 100 / 22100, 11,
       201600.0 / 2210},
  };
  // Each case rewrites logoconv.ini and draws on a fresh white picture.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteIni(Ini(c.imageLogo, c.perLimit));
    DotPicture picture(kWidth, kHeight);
    c.draw(picture);
    const Measurement m = Convert(File("rate.bmp", MonoBmp(picture)));
    ASSERT_EQ(m.result, PICT_OK);
    EXPECT_EQ(m.overLimit, c.overLimit);
    EXPECT_FLOAT_EQ(m.printRate, static_cast<float>(c.rate));
    EXPECT_EQ(m.peakRow, c.peakRow);
    EXPECT_FLOAT_EQ(m.peakRate, static_cast<float>(c.peakRate));
  }
}

TEST_F(PictConvertTest, WithoutABaseNothingIsWritten) {
  // Only the picture is in the folder afterwards: there is no raster file, and no logoconv.ini,
  // which no step of this test wrote.
  const Measurement m = Convert(File("logo.bmp", MonoBmp(Sample())), nullptr);
  EXPECT_EQ(m.result, PICT_OK);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(temp_.path()))
    files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(PictConvertTest, SettingsOutsideTheRasterAreRefused) {
  const std::string picture = File("logo.bmp", MonoBmp(Sample()));
  // One full default raster of 130 rows x 36 bytes, which Per_Print_Duty measures successfully
  // under the default settings.
  const std::string raster = File("raster.bin", std::string(130 * 36, '\xFF'));
  // The upper bounds follow from these cases: 300 rows and 800 dots are accepted (see
  // TheLargestRasterIsUsable) while 301 and 801 are not. 65536 is refused because only its low 16
  // bits, which are 0, are kept.
  const std::vector<std::string> badSettings = {
      Ini("TOTALHEIGHT=301\r\n"),       Ini("TOTALHEIGHT=0\r\n"),
      Ini("TOTALHEIGHT=65536\r\n"),  // 0 in 16 bits
      Ini("TOTALWIDTH=0\r\n"),
      Ini("TOTALWIDTH=801\r\n"),  // 101 bytes a row
      Ini("DATAWIDTH=0\r\n"),
      Ini("DATAWIDTH=801\r\n"),  // rows of 104 bytes
      Ini("DATAHEIGHT=0\r\n"),
      Ini("TOPDMYLEN=1\r\n"),  // the picture would reach below the raster
      Ini("", "PrinterDotLimit=0\r\n"),
  };
  // Each bad setting must make both exports fail with PICT_ERR_READ and zeroed outputs, and must
  // leave no raster file.
  for (const std::string& ini : badSettings) {
    SCOPED_TRACE(ini);
    WriteIni(ini);
    const Measurement converted = Convert(picture, PathOf("refused").c_str());
    EXPECT_EQ(converted.result, PICT_ERR_READ);
    ExpectZeroOutputs(converted);
    EXPECT_FALSE(temp_.Exists("refused.dat"));
    const Measurement measured = MeasureRaster(raster);
    EXPECT_EQ(measured.result, PICT_ERR_READ);
    ExpectZeroOutputs(measured);
  }
}

TEST_F(PictConvertTest, TheLargestRasterIsUsable) {
  // The largest accepted raster: 300 rows and 800 dots, which is 100 bytes or 200 characters a
  // row; DATAHEIGHT=300 lets a 300-row picture through.
  WriteIni(Ini("TOTALHEIGHT=300\r\nDATAHEIGHT=300\r\nTOTALWIDTH=800\r\n"));
  DotPicture picture(kWidth, 300);
  picture.FillRows(299, 300);
  ASSERT_EQ(Convert(File("tall.bmp", MonoBmp(picture)), PathOf("tall").c_str()).result, PICT_OK);
  const std::string text = temp_.Read("tall.dat");
  ASSERT_EQ(text.size(), 300u * 200);
  // The last row: 36 black bytes of picture, then 64 zero bytes of raster beyond it.
  EXPECT_EQ(text.substr(299 * 200), std::string(72, 'F') + std::string(128, '0'));
}

TEST_F(PictConvertTest, SettingsKeepSixteenBits) {
  WriteIni(Ini("DATAHEIGHT=65666\r\n"));  // 65536 + 130
  // Kept to 16 bits the height is 130, the sample's, so the picture passes.
  EXPECT_EQ(Convert(File("logo.bmp", MonoBmp(Sample()))).result, PICT_OK);
}

TEST_F(PictConvertTest, ARasterFileThatCannotBeWrittenIsAFailure) {
  const std::string picture = File("logo.bmp", MonoBmp(Sample()));
  // A base in a folder that does not exist cannot be written, and that counts as PICT_ERR_READ.
  const Measurement noFolder = Convert(picture, PathOf("missing-folder/mlgitbl").c_str());
  EXPECT_EQ(noFolder.result, PICT_ERR_READ);
  ExpectZeroOutputs(noFolder);

  // A link to a device that takes no byte: refused, and the link goes.
  const std::string base = PathOf("full");
  ASSERT_EQ(::symlink("/dev/full", (base + ".dat").c_str()), 0);
  const Measurement full = Convert(picture, base.c_str());
  EXPECT_EQ(full.result, PICT_ERR_READ);
  ExpectZeroOutputs(full);
  // symlink_status looks at the link itself, not at /dev/full, so this shows that the link was
  // removed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(base + ".dat")));
}

// What stands at the raster file's name and is no file (a named pipe
// without a reader, a socket, a device file, a folder) is refused at once and
// left as it was; a named pipe in the picture's place is not waited on.
TEST_F(PictConvertTest, WhatIsNoFileAtTheRastersOrThePicturesNameIsRefusedAtOnce) {
  const std::string picture = File("logo.bmp", MonoBmp(Sample()));
  const std::string base = PathOf("mlgitbl");
  ASSERT_EQ(Convert(picture, base.c_str()).result, PICT_OK);
  // Clears the name that the first conversion filled, so each kind below is made on an empty name.
  fs::remove(base + ".dat");
  for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
    SCOPED_TRACE(kind.name);
    if (!kind.make(base + ".dat"))
      continue;  // a device file, where only root makes one
    {
      const testing_support::ScopedDeadline deadline("a raster onto " + std::string(kind.name));
      const Measurement m = Convert(picture, base.c_str());
      EXPECT_EQ(m.result, PICT_ERR_READ);
      ExpectZeroOutputs(m);
    }
    // The entry must keep its kind; remove_all also takes a folder away before the next kind is
    // made.
    EXPECT_TRUE(testing_support::IsStillInTheWay(base + ".dat", kind));
    fs::remove_all(base + ".dat");
  }
  const std::string pipe = PathOf("pipe.bmp");
  // A named pipe with no writer takes the picture's name; the conversion fails and creates no
  // raster file.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const testing_support::ScopedDeadline deadline("a named pipe converted");
  EXPECT_EQ(Convert(pipe, base.c_str()).result, PICT_ERR_READ);
  EXPECT_FALSE(fs::exists(base + ".dat"));
}

TEST_F(PictConvertTest, BackslashPathsAndASettingsFileInTheProgramFolder) {
  // The settings file exists only under a capitalised name, in the folder that QRM910_APPDIR
  // points to; the plain name logoconv.ini passed below must find it there.
  temp_.Write("app/LOGOCONV.INI", Ini("", "peaklimit=50\r\n"));
  testing_support::ScopedEnv appDir("QRM910_APPDIR", (temp_ / "app").string());
  DotPicture picture(kWidth, kHeight);
  picture.FillRows(126, 130);
  File("sub/logo.bmp", MonoBmp(picture));
  // Backslash separators and the name LOGO.bmp, for a file written as logo.bmp: the path must
  // resolve across both.
  const std::string windowsStyle = PathOf("sub") + "\\LOGO.bmp";
  const std::string base = PathOf("sub") + "\\mlgitbl";
  Measurement m;
  ASSERT_EQ(PictConvert(windowsStyle.c_str(), base.c_str(), "logoconv.ini", 1, &m.overLimit,
                        &m.printRate, &m.peakRow, &m.peakRate),
            PICT_OK);
  EXPECT_EQ(m.peakRow, 127);  // the settings' peak limit was used
  EXPECT_TRUE(temp_.Exists("sub/mlgitbl.dat"));
}

}  // namespace
}  // namespace rasterly_test
