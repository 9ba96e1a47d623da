// The print-rate checks against the raster library: the refusals and their
// messages, the silent check, the rate text and the rate's rounding.
#include "crestpad/core/print_rate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/testing/register_data.h"
#include "platform/files.h"
#include "platform/testing/temp_dir.h"
#include "rasterly/tests/test_pictures.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/scripted_ui.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;
using rasterly_test::DotPicture;
using tool::FixedText;
using tool::MessageBox;

// The message shows the rate to three decimals (169.412) where PrintRateText shows two, and both
// lines of the message are joined by a bare "\r".
const std::string kOverall =
    "全体の印字率オーバー!!    [印字率 : 169.412%]\r   全体の制限印字率 [30%] を超えています\r"
    "   黒い部分を減らしてください";
const std::string kPeak = "部分的な印字率オーバー!!\r   黒が集中している部分を減らしてください";

MessageBox RateError(const std::string& utf8) {
  return {FixedText(utf8), FixedText("印字率エラー"), tool::MessageButtons::kOk,
          tool::MessageIcon::kWarning};
}

MessageBox SendError(const std::string& utf8) {
  return {FixedText(utf8), FixedText("送信エラー"), tool::MessageButtons::kOk,
          tool::MessageIcon::kWarning};
}

// Fills rows fromRow up to but not including toRow of a 288-dot-wide picture, so Picture(0, 10)
// blackens ten rows and Picture(0, 130) the whole default height.
DotPicture Picture(int fromRow, int toRow, int height = 130) {
  DotPicture picture(288, height);
  picture.FillRows(fromRow, toRow);
  return picture;
}

class PrintRateTest : public ::testing::Test {
 protected:
  // The settings as they ship, unless a test writes its own.
  PrintRateTest() {
    // Copies the shipped settings into the temporary folder, so every test reads a writable copy
    // it may overwrite.
    temp.Write("logoconv.ini", *platform::ReadWholeFile(register_data::PlainDataDir() /
                                                        "INI-data/crestpad/logoconv.INI"));
  }

  fs::path Bmp(const DotPicture& picture, const std::string& name = "logo.bmp") const {
    return temp.Write(name, rasterly_test::MonoBmp(picture));
  }

  testing_support::TempDir temp;
  tool::testing::ScriptedUi ui;
  // Declared after temp and ui because members are built in order, and checks needs both at
  // construction.
  PrintRateChecks checks{temp / "logoconv.ini", ui};
};

TEST(FormatRatePercent, CutsTheFloatsTextAndRoundsUpFromTheNextDecimal) {
  struct Case {
    float rate;
    int16_t decimals;
    std::string text;
  };
  const Case cases[] = {
      {35.12346f, 3, "35.123"}, {169.4118f, 3, "169.412"}, {29.9996f, 3, "30.000"},
      {35.5f, 3, "35.500"},     {35.0456f, 3, "35.046"},   {0.0f, 3, "0.000"},
      {99.96f, 1, "100.0"},     {12.5f, 0, "13"},          {0.0045248f, 3, "0.005"},
  };
  // 29.9996 with three decimals gives "30.000" because the fourth decimal rounds up, 12.5 with
  // none gives "13", and 99.96 with one carries over into "100.0".
  for (const Case& c : cases)
    EXPECT_EQ(FormatRatePercent(c.rate, c.decimals), c.text) << c.rate;
}

// The rate is counted against 170 dots a row: 51 / 170 is 30 percent, and a full 288-dot row is
// 288 / 170, or 169.41 percent.
TEST_F(PrintRateTest, ALogoWithinBothLimitsConvertsSilentlyIntoAWholeRaster) {
  // 51 dots a row: exactly the overall limit of 30 percent, no row near a peak.
  DotPicture picture(288, 130);
  for (int y = 0; y < 130; ++y) {
    for (int x = 0; x < 51; ++x)
      picture.Set(x, y);
  }
  const fs::path picturePath = Bmp(picture);
  EXPECT_TRUE(checks.ConvertLogo(picturePath, temp / "mlgitbl", LogoType::kStoreName));
  EXPECT_TRUE(ui.calls().empty());
  std::string raster;
  for (int y = 0; y < 130; ++y)
    raster += rasterly_test::Hex(picture.PackedRow(y, 36));
  EXPECT_EQ(temp.Read("mlgitbl.dat"), raster);
  EXPECT_TRUE(checks.CheckPrintRate(picturePath, LogoType::kStoreName));
  // No peak was reached, so the text is the overall rate alone, to two decimals.
  EXPECT_EQ(checks.PrintRateText(picturePath, LogoType::kStoreName), "30.00%");
}

TEST_F(PrintRateTest, ADensityRefusalShowsOneMessageOfItsExcesses) {
  struct Case {
    DotPicture picture;
    std::string message;
    std::string rateText;
  };
  const Case cases[] = {
      // Every dot black: 169.41 percent overall and a peak at row 2 (104.25 percent).
      {Picture(0, 130), kOverall + "\r" + kPeak, "169.41%(104.25%)"},
      // Ten black rows: 13.03 percent overall, the same peak.
      {Picture(0, 10), kPeak, "13.03%(104.25%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ui.ClearCalls();
    const fs::path picture = Bmp(c.picture);
    EXPECT_FALSE(checks.ConvertLogo(picture, temp / "mlgitbl", LogoType::kStoreName));
    EXPECT_EQ(ui.messages(), std::vector<MessageBox>{RateError(c.message)});
    EXPECT_TRUE(temp.Exists("mlgitbl.dat")) << "the caller deletes the raster";
    EXPECT_FALSE(checks.CheckPrintRate(picture, LogoType::kStoreName));
    EXPECT_EQ(checks.PrintRateText(picture, LogoType::kStoreName), c.rateText);
    EXPECT_EQ(ui.messages().size(), 1u) << "the silent checks show nothing";
  }
}

TEST_F(PrintRateTest, TheOverallLimitInTheMessageComesFromTheSettingsFile) {
  // The library's default of 30 when the file lacks the key; else the key.
  for (const auto& [settings, limit] :
       {std::pair<std::string, std::string>{"[PerLimit1]\npeaklimit=100\n", "30"},
        {"[PerLimit1]\nlimit=20\n", "20"}}) {
    temp.Write("logoconv.ini", settings);
    ui.ClearCalls();
    // A whole-black picture always exceeds the overall limit, so each settings file yields exactly
    // one message naming its limit.
    EXPECT_FALSE(checks.ConvertLogo(Bmp(Picture(0, 130)), temp / "mlgitbl", LogoType::kStoreName));
    ASSERT_EQ(ui.messages().size(), 1u);
    // The message text is held as FixedText, so the searched fragment is converted the same way
    // before the find.
    EXPECT_NE(ui.messages()[0].text.find(FixedText("全体の制限印字率 [" + limit + "%]")),
              std::string::npos)
        << limit;
  }
  // Only the overall rate: 13.03 percent against a limit of 10, no peak.
  temp.Write("logoconv.ini", "[PerLimit1]\nlimit=10\npeaklimit=200\n");
  ui.ClearCalls();
  // A peak limit of 200 lets the peak of 104.25 percent pass, leaving only the overall excess of
  // 13.032 percent against the limit of 10.
  EXPECT_FALSE(checks.ConvertLogo(Bmp(Picture(0, 10)), temp / "mlgitbl", LogoType::kStoreName));
  EXPECT_EQ(ui.messages(),
            std::vector<MessageBox>{RateError(
                "全体の印字率オーバー!!    [印字率 : 13.032%]\r   全体の制限印字率 [10%] を超えて"
                "います\r   黒い部分を減らしてください")});
}

TEST_F(PrintRateTest, APictureTheLibraryRefusesIsExplainedAndNeverCountsAsWithinTheLimits) {
  rasterly_test::BmpLayout trueColour;
  trueColour.bitCount = 24;
  struct Case {
    std::string name;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"colour.bmp", rasterly_test::BuildBmp(288, 130, trueColour, [](int, int) { return 0u; }),
       "画像データがモノクロではありません。"},
      {"text.bmp", "This is a text, not a picture.", "データが画像データではありません。"},
      {"short.bmp", rasterly_test::MonoBmp(Picture(0, 1, 100)), "画像サイズが正しくありません。"},
      {"cut.bmp", rasterly_test::MonoBmp(Picture(0, 1)).substr(0, 2000),
       "画像データの読込みに失敗しました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.ClearCalls();
    const fs::path picture = temp.Write(c.name, c.bytes);
    EXPECT_FALSE(checks.ConvertLogo(picture, temp / "mlgitbl", LogoType::kStoreName));
    EXPECT_EQ(ui.messages(), std::vector<MessageBox>{SendError(c.message)});
    EXPECT_FALSE(checks.CheckPrintRate(picture, LogoType::kStoreName));
    // A refused picture has no rate, so the text is empty rather than zero.
    EXPECT_EQ(checks.PrintRateText(picture, LogoType::kStoreName), "");
    // Unlike a density refusal, a refused picture leaves no raster behind.
    EXPECT_FALSE(temp.Exists("mlgitbl.dat"));
  }
}

TEST_F(PrintRateTest, ARasterThatCannotBeWrittenWholeIsNeverPassedOn) {
  const MessageBox notWritten = SendError(
      "送信するロゴデータを作成できませんでした。\r\nTempフォルダに書き込めるか確認してください。");
  const fs::path picture = Bmp(Picture(0, 1));
  // The folder "missing" is never created, so writing the raster fails.
  EXPECT_FALSE(checks.ConvertLogo(picture, temp / "missing/mlgitbl", LogoType::kStoreName));
  EXPECT_EQ(ui.messages(), std::vector<MessageBox>{notWritten});

  // A whole raster of each logo type, and one that came out short.
  EXPECT_TRUE(checks.ConvertLogo(picture, temp / "mlgitbl", LogoType::kStoreName));
  EXPECT_TRUE(checks.RasterIsWhole(temp / "mlgitbl", LogoType::kStoreName));
  EXPECT_EQ(checks.RasterTextLength(LogoType::kStoreName), 9360u);
  // 12960 is 180 rows of 72 hex digits.
  EXPECT_EQ(checks.RasterTextLength(LogoType::kReceipt), 12960u);
  // Cutting two characters off the 9360 makes the raster short, which RasterIsWhole must notice.
  temp.Write("mlgitbl.dat", temp.Read("mlgitbl.dat").substr(0, 9358));
  EXPECT_FALSE(checks.RasterIsWhole(temp / "mlgitbl", LogoType::kStoreName));
  EXPECT_FALSE(checks.RasterIsWhole(temp / "absent", LogoType::kStoreName));
}

TEST_F(PrintRateTest, ThePeakRateShowsFrom18Percent) {
  // Every row is tested and peaks at once; its window is it and the nine rows
  // below, 10 x 1000 dots: the window's dots give the rate in hundredths.
  temp.Write("logoconv.ini",
             "[PerLimit1]\nPrinterDotLimit=1000\nlinelimit=0\ntoppeakrange=0\n"
             "btmpeakrange=9\npeaklimit=0\n");
  for (const auto& [dots, text] :
       {std::pair<int, std::string>{1799, "1.38%"}, {1800, "1.38%(18.00%)"}}) {
    DotPicture picture(288, 130);
    // Dots fill whole rows first: 1800 dots are six full rows plus 72 dots, all inside the window
    // of rows 0 to 9, so that window holds 1800 / 10000 = 18.00 percent, while 1799 gives 17.99
    // and shows no peak; both are 1.38 percent overall, over 130 x 1000 dots.
    for (int dot = 0; dot < dots; ++dot)
      picture.Set(dot % 288, dot / 288);
    EXPECT_EQ(checks.PrintRateText(Bmp(picture), LogoType::kStoreName), text) << dots;
  }
}

}  // namespace
}  // namespace crestpad
