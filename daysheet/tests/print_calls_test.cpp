// The exports' work on the recording printer: the handles of the default
// printer and of the set-up dialog, and the printing of the report.

#include "daysheet/print_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>

#include "daysheet/report_page.h"
#include "daysheet/tests/reading_files.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_printer.h"

namespace daysheet {
namespace {

using tool::testing::FakePrinter;
using tool::testing::PlacedText;

std::string Utf8(const std::string& cp932) {
  return platform::Cp932ToUtf8(cp932).value_or("<not cp932>");
}

// The text of that content on the document's page; null when not drawn.
const PlacedText* Find(const tool::testing::PrintedDocument& document, std::string_view utf8) {
  const auto& texts = document.drawnPages.at(0).texts;
  const auto found = std::find_if(texts.begin(), texts.end(),
                                  [&](const PlacedText& text) { return Utf8(text.text) == utf8; });
  return found == texts.end() ? nullptr : &*found;
}

bool Shows(const tool::testing::PrintedDocument& document, std::string_view utf8) {
  return Find(document, utf8) != nullptr;
}

// The handles of one test, freed at its end as the caller frees them.
struct Handles {
  ~Handles() { std::unique_ptr<DaysheetDevMode> owned(devMode); }
  DaysheetDC* Keep(DaysheetDC* printerDc) {
    contexts.emplace_back(printerDc);
    return printerDc;
  }
  std::vector<std::unique_ptr<DaysheetDC>> contexts;
  DaysheetDevMode* devMode = nullptr;
};

// The paper GetNippoPaper names.
std::string HoldingPaperOf(const DaysheetDC* printerDc) {
  char paper[32] = "untouched";
  const int32_t length = CopyHoldingPaper(printerDc, paper, sizeof paper);
  EXPECT_EQ(length, static_cast<int32_t>(std::strlen(paper)));
  return paper;
}

class PrintCallsTest : public ::testing::Test {
 protected:
  // The default printer's device context; its fake keeps every document.
  DaysheetDC* OpenDefault() {
    auto fake = std::make_unique<FakePrinter>();
    fake_ = fake.get();
    return handles_.Keep(OpenDefaultPrinter(std::move(fake), &handles_.devMode, name_));
  }

  Handles handles_;
  FakePrinter* fake_ = nullptr;  // owned by the device mode
  char name_[DAYSHEET_DEVICE_NAME_SIZE] = "unchanged";
  testing_support::TempDir dir_;
};

TEST_F(PrintCallsTest, TheDefaultPrinterComesWithItsDeviceModeAndName) {
  DaysheetDC* printerDc = OpenDefault();
  ASSERT_NE(printerDc, nullptr);
  ASSERT_NE(handles_.devMode, nullptr);
  EXPECT_STREQ(name_, "Fake Printer");

  // No printer: nothing is touched.
  auto none = std::make_unique<FakePrinter>();
  none->deviceName = std::nullopt;
  DaysheetDevMode* devMode = nullptr;
  char name[DAYSHEET_DEVICE_NAME_SIZE] = "unchanged";
  EXPECT_EQ(OpenDefaultPrinter(std::move(none), &devMode, name), nullptr);
  EXPECT_EQ(devMode, nullptr);
  EXPECT_STREQ(name, "unchanged");
}

TEST_F(PrintCallsTest, ALongDeviceNameIsCutToTheBuffer) {
  auto fake = std::make_unique<FakePrinter>();
  // 30 ASCII bytes and a double-byte character would need 32 bytes and the NUL.
  fake->deviceName = std::string(30, 'P') + platform::Utf8ToCp932("機").value();
  char name[DAYSHEET_DEVICE_NAME_SIZE + 8];
  std::memset(name, 'x', sizeof name);
  handles_.Keep(OpenDefaultPrinter(std::move(fake), &handles_.devMode, name));
  EXPECT_EQ(std::string(name), std::string(30, 'P'));
  EXPECT_EQ(name[DAYSHEET_DEVICE_NAME_SIZE], 'x');
}

TEST_F(PrintCallsTest, TheSetUpGivesANewDeviceContextOrNothing) {
  DaysheetDC* first = OpenDefault();
  fake_->QueueSetup(std::nullopt);
  EXPECT_EQ(SetUpPrinter(handles_.devMode, name_), nullptr);
  EXPECT_STREQ(name_, "Fake Printer");

  fake_->QueueSetup("Office Laser");
  DaysheetDC* second = handles_.Keep(SetUpPrinter(handles_.devMode, name_));
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(name_, "Office Laser");
  EXPECT_EQ(second->printer->DeviceName(), "Office Laser");
  // The earlier device context keeps the printer it was made for.
  EXPECT_EQ(first->printer->DeviceName(), "Fake Printer");
  EXPECT_EQ(fake_->setupsShown(), 2);

  EXPECT_EQ(SetUpPrinter(nullptr, name_), nullptr);
}

TEST_F(PrintCallsTest, PrintsTheReportAsOneDocumentOfOnePage) {
  DaysheetDC* printerDc = OpenDefault();
  testing::ReadingFiles(dir_.path()).WriteSample();
  // The sales tool passes the folder with "\" separators.
  std::string folder = dir_.path().string();
  std::replace(folder.begin(), folder.end(), '/', '\\');
  EXPECT_EQ(PrintDailyReport(printerDc, folder.c_str()), NIPPO_OK);

  ASSERT_EQ(fake_->documents().size(), 1u);
  const auto& document = fake_->documents()[0];
  EXPECT_EQ(Utf8(document.title), "売上日報印字");
  // Portrait whatever the set-up; a file is named after the reading.
  EXPECT_TRUE(document.options.portrait);
  EXPECT_EQ(Utf8(document.options.fileName), "売上日報_20250615_1430");
  EXPECT_EQ(document.drawnPages.size(), 1u);
  EXPECT_TRUE(document.ended);
  EXPECT_TRUE(Shows(document, "2025年6月15日(日)"));
  // The average in row 8 of the amounts (H = 106 dots from 1657 down, the
  // column from 1539 to 2124), placed right; the minus total in row 24.
  const PlacedText* average = Find(document, "176.36");
  ASSERT_TRUE(average);
  EXPECT_EQ(average->rect,
            (tool::DeviceRect{1539 + 14, 1657 + 8 * 106 + 7, 2124 - 14, 1657 + 9 * 106 - 7}));
  EXPECT_EQ(average->horizontal, tool::HorizontalPlacement::kRight);
  const PlacedText* minusTotal = Find(document, "-110.00");
  ASSERT_TRUE(minusTotal);
  EXPECT_EQ(minusTotal->rect.top, 1657 + 24 * 106 + 7);
  EXPECT_TRUE(Shows(document, "部門名20"));
}

// Each report starts from the initial texts: a second reading, of other
// figures, fewer departments and without its clock and option records,
// shows none of the first one's texts (its date, figures, departments).
TEST_F(PrintCallsTest, EveryReportStartsFromTheInitialTexts) {
  DaysheetDC* printerDc = OpenDefault();
  testing::ReadingFiles(dir_.path()).WriteSample();
  ASSERT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_OK);
  const testing_support::TempDir other;
  const testing::ReadingFiles second(other.path());
  std::vector<std::pair<int, std::string>> counts;
  std::vector<std::pair<int, std::string>> amounts;
  for (int line = 1; line <= 36; ++line) {
    counts.emplace_back(line, std::to_string(5000 + line));
    amounts.emplace_back(line, std::to_string(line) + ".125");
  }
  second.WriteTrans(36, counts, amounts);
  second.WriteDepartments({{"売場A", "0.250", "1.500", true},
                           {"売場B", "-0.500", "-2.750", false},
                           {"売場C", "1.125", "3.000", true}});
  ASSERT_EQ(PrintDailyReport(printerDc, other.path().c_str()), NIPPO_OK);
  ASSERT_EQ(fake_->documents().size(), 2u);
  const auto& first = fake_->documents()[0];
  const auto& next = fake_->documents()[1];

  // The first reading's texts: those its page shows that the initial
  // tables do not.
  FakePrinter initialPrinter;
  DrawDailyReport(*initialPrinter.BeginDocument("initial"), DailyReport::Initial());
  const auto& initial = initialPrinter.documents().at(0);
  std::vector<std::string> readingTexts;
  for (const PlacedText& text : first.drawnPages.at(0).texts) {
    if (!Shows(initial, Utf8(text.text)))
      readingTexts.push_back(Utf8(text.text));
  }
  ASSERT_GT(readingTexts.size(), 60u);
  for (const char* text : {"2025年6月15日(日)", "時刻：14時30分", "176.36", "部門名20", "-110.00"})
    EXPECT_NE(std::find(readingTexts.begin(), readingTexts.end(), text), readingTexts.end())
        << text;
  for (const std::string& text : readingTexts)
    EXPECT_FALSE(Shows(next, text)) << text;
  // The second reading's own, and the page's labels.
  for (const char* text :
       {"売場C", "5035", "26.125", "1.375", "＋部門計", "平均取引単価", "売上日報"})
    EXPECT_TRUE(Shows(next, text)) << text;
  EXPECT_FALSE(next.drawnPages[0].lines.empty());
}

// A stored reading holds both report files: without one, no page of
// placeholders that would pass for a day without sales; the file is named
// and nothing is asked or printed.
TEST_F(PrintCallsTest, AReadingWithoutAReportFileIsRefusedAndTheFileNamed) {
  DaysheetDC* printerDc = OpenDefault();
  auto& printer = static_cast<FakePrinter&>(*printerDc->printer);
  printer.cancelsFileQuestion = true;
  for (const char* missing : {"TransX1.csv", "DeptX1.csv"}) {
    SCOPED_TRACE(missing);
    const testing_support::TempDir reading;
    testing::ReadingFiles(reading.path()).WriteSample();
    std::filesystem::remove(reading / missing);
    EXPECT_EQ(PrintDailyReport(printerDc, reading.path().c_str()), NIPPO_ERR_FILE);
    char file[512] = {};
    CopyReportFile(printerDc, file, sizeof file);
    EXPECT_EQ(std::string(file), (reading / missing).string());
  }
  // Both missing: the first is named.
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_FILE);
  char file[512] = {};
  CopyReportFile(printerDc, file, sizeof file);
  EXPECT_EQ(std::string(file), (dir_ / "TransX1.csv").string());
  EXPECT_TRUE(fake_->documents().empty());
}

// A report file that is there but damaged (it lacks the lines or columns the
// page reads, or its figures are no numbers) is refused as a missing one,
// the file named: no page that passes for a day without sales or with
// wrong totals. A day without sales, and a register of few departments,
// still print.
TEST_F(PrintCallsTest, ADamagedReportFileIsRefusedAndADayWithoutSalesPrints) {
  DaysheetDC* printerDc = OpenDefault();
  namespace fs = std::filesystem;
  using Change = std::function<void(const testing::ReadingFiles&)>;
  // The file's bytes as written, then changed.
  const auto edit = [](const char* file, std::function<std::string(std::string)> change) {
    return [file, change](const testing::ReadingFiles& files) {
      const fs::path path = files.folder() / file;
      ASSERT_TRUE(platform::WriteWholeFile(path, change(platform::ReadWholeFile(path).value())));
    };
  };
  const auto replace = [](std::string from, std::string to) {
    return [from = platform::Utf8ToCp932(from).value(),
            to = platform::Utf8ToCp932(to).value()](std::string text) {
      const std::size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
  };
  const auto empty = [](std::string) { return std::string(); };
  const auto third = [](std::string text) { return text.substr(0, text.size() / 3); };
  const auto randomBytes = [](std::string) {
    std::mt19937 bytes(910);
    std::string text(4096, '\0');
    for (char& c : text)
      c = static_cast<char>(bytes() & 0xFF);
    return text;
  };
  // Every line and figure there, every figure 0.
  const Change dayWithoutSales = [](const testing::ReadingFiles& files) {
    files.WriteDayWithoutSales();
  };
  struct Form {
    const char* file;  // the damaged one; null for a reading that prints
    const char* what;
    Change change;
  };
  const Form forms[] = {
      {"TransX1.csv", "empty", edit("TransX1.csv", empty)},
      {"TransX1.csv", "cut to its first third", edit("TransX1.csv", third)},
      {"TransX1.csv", "without its last line",
       [](const testing::ReadingFiles& files) { files.WriteTrans(35); }},
      {"TransX1.csv", "a line without its amount column",
       edit("TransX1.csv", replace("26,\"取引26\",26,1234.50", "26,\"取引26\",26"))},
      {"TransX1.csv", "lines without columns",
       [](const testing::ReadingFiles& files) {
         files.WriteLines("TransX1.csv", std::vector<std::string>(36, "取引"));
       }},
      {"TransX1.csv", "a count that is no number",
       edit("TransX1.csv", replace("35,\"取引35\",7,", "35,\"取引35\",7件,"))},
      {"TransX1.csv", "an amount that is no number",
       edit("TransX1.csv", replace("1234.50", "1234.50円"))},
      {"TransX1.csv", "random bytes", edit("TransX1.csv", randomBytes)},
      {"DeptX1.csv", "empty", edit("DeptX1.csv", empty)},
      {"DeptX1.csv", "cut within a line", edit("DeptX1.csv", third)},
      {"DeptX1.csv", "a line without its kind column",
       edit("DeptX1.csv", replace("-4.00,0, －部門", "-4.00"))},
      {"DeptX1.csv", "a line without its figures",
       edit("DeptX1.csv", replace("部門名5,5,50.00,0, ＋部門", "部門名5"))},
      {"DeptX1.csv", "a quantity that is no number",
       edit("DeptX1.csv", replace("部門名3,3,", "部門名3,3個,"))},
      {"DeptX1.csv", "an empty amount", edit("DeptX1.csv", replace(",7,70.00,", ",7,,"))},
      {"DeptX1.csv", "random bytes", edit("DeptX1.csv", randomBytes)},
      {nullptr, "a day without sales", dayWithoutSales},
      {nullptr, "five departments",
       [](const testing::ReadingFiles& files) {
         std::vector<testing::Department> departments = testing::MixedDepartments();
         departments.resize(5);
         files.WriteDepartments(departments);
       }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(std::string(form.file ? form.file : "") + " " + form.what);
    const testing_support::TempDir dir;
    const testing::ReadingFiles files(dir.path());
    files.WriteSample();
    form.change(files);
    const std::size_t printed = fake_->documents().size();
    const int32_t result = PrintDailyReport(printerDc, dir.path().c_str());
    char file[512] = {};
    CopyReportFile(printerDc, file, sizeof file);
    if (form.file) {
      EXPECT_EQ(result, NIPPO_ERR_FILE);
      EXPECT_EQ(std::string(file), (dir / form.file).string());
      EXPECT_EQ(fake_->documents().size(), printed) << "nothing asked or printed";
      continue;
    }
    ASSERT_EQ(result, NIPPO_OK);
    ASSERT_EQ(fake_->documents().size(), printed + 1);
    const auto& document = fake_->documents().back();
    EXPECT_TRUE(Shows(document, "部門名1"));
    EXPECT_TRUE(Shows(document, "＋部門計"));
    EXPECT_TRUE(Shows(document, "－部門計"));
  }
}

// The file a report is proposed under is named after the reading's date and
// time: its clock record's, else its folder's.
TEST_F(PrintCallsTest, AFileIsNamedAfterTheReadingsDateAndTime) {
  DaysheetDC* printerDc = OpenDefault();
  const std::filesystem::path reading = dir_.MakeFolder("2024/03/15/09_30");
  testing::ReadingFiles(reading).WriteSample();
  std::filesystem::remove(reading / "mtimtbl.dat");
  ASSERT_EQ(PrintDailyReport(printerDc, reading.c_str()), NIPPO_OK);
  // A folder of another shape leaves the name to the printer.
  const std::filesystem::path other = dir_.MakeFolder("elsewhere");
  testing::ReadingFiles(other).WriteSample();
  std::filesystem::remove(other / "mtimtbl.dat");
  ASSERT_EQ(PrintDailyReport(printerDc, other.c_str()), NIPPO_OK);
  ASSERT_EQ(fake_->documents().size(), 2u);
  EXPECT_EQ(Utf8(fake_->documents()[0].options.fileName), "売上日報_20240315_0930");
  EXPECT_EQ(fake_->documents()[1].options.fileName, "");
}

TEST_F(PrintCallsTest, APageThatCouldNotBeDrawnIsReported) {
  DaysheetDC* printerDc = OpenDefault();
  testing::ReadingFiles(dir_.path()).WriteSample();
  // The device context prints on its own copy of the printer.
  auto& printer = static_cast<FakePrinter&>(*printerDc->printer);
  printer.device.offsetX = 480;  // 0.8 inch
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_MARGIN);
  printer.device.offsetX = 100;
  printer.missingFonts.insert(platform::Utf8ToCp932("ＭＳ ゴシック").value());
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_FONT);
  // The page and the document were still ended, empty.
  ASSERT_EQ(fake_->documents().size(), 2u);
  for (const auto& document : fake_->documents()) {
    EXPECT_TRUE(document.ended);
    EXPECT_EQ(document.drawnPages.size(), 1u);
    EXPECT_TRUE(document.drawnPages[0].texts.empty());
  }

  printer.cancelsFileQuestion = true;
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_CANCELLED);
  printer.cancelsFileQuestion = false;
  printer.refusesDocuments = true;
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_PRINTER);
  EXPECT_EQ(PrintDailyReport(printerDc, nullptr), NIPPO_ERR_ARGUMENT);
  EXPECT_EQ(PrintDailyReport(nullptr, dir_.path().c_str()), NIPPO_ERR_ARGUMENT);
  EXPECT_EQ(fake_->documents().size(), 2u);
}

TEST_F(PrintCallsTest, PaperTooSmallToReadIsToldBeforeAnythingIsAskedOrPrinted) {
  DaysheetDC* printerDc = OpenDefault();
  auto& printer = static_cast<FakePrinter&>(*printerDc->printer);
  testing::ReadingFiles(dir_.path()).WriteSample();
  // A6 at 600 dots per inch: the page would need a font of 5.7 points. The
  // question for the file is not asked either.
  printer.device = {600, 600, 100, 100, 2480, 3496, 2280, 3296};
  printer.cancelsFileQuestion = true;
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_PAPER);
  EXPECT_TRUE(fake_->documents().empty());
  EXPECT_EQ(HoldingPaperOf(printerDc), "A5") << "the smallest paper that holds the page";

  // JIS B6 takes the page at 7 points.
  printer.cancelsFileQuestion = false;
  printer.device = {600, 600, 100, 100, 3024, 4299, 2824, 4099};
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_OK);
  EXPECT_EQ(HoldingPaperOf(printerDc), "") << "none named after a print";
  ASSERT_EQ(fake_->documents().size(), 1u);
  const PlacedText* average = Find(fake_->documents()[0], "176.36");
  ASSERT_TRUE(average);
  EXPECT_NEAR(average->fontPoints, 7, 0.1);

  // A5 takes the page, but not a figure that would need less than 6 points
  // to stand whole in its cell: told alike, before the file is asked for.
  printer.cancelsFileQuestion = true;
  printer.device = {600, 600, 100, 100, 3496, 4961, 3296, 4761};
  testing::ReadingFiles(dir_.path()).WriteDepartments({{"D", "-98999999.999", "-1.00", false}});
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_PAPER);
  EXPECT_EQ(fake_->documents().size(), 1u);
  EXPECT_EQ(HoldingPaperOf(printerDc), "JIS B5") << "never the paper refused";
  // A4 takes it, shrunk to stand whole.
  printer.cancelsFileQuestion = false;
  printer.device = {600, 600, 100, 100, 4961, 7016, 4761, 6816};
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_OK);
  ASSERT_EQ(fake_->documents().size(), 2u);
  const PlacedText* figure = Find(fake_->documents()[1], "-98999999.999");
  ASSERT_TRUE(figure);
  EXPECT_LT(figure->fontPoints, 11);
}

// The paper named for a report refused as too small is the smallest that
// holds it, whichever paper was refused and at whatever resolution: none
// smaller, since none of them holds it either, and never the one refused.
TEST_F(PrintCallsTest, ThePaperNamedIsTheSmallestThatHoldsTheReport) {
  DaysheetDC* printerDc = OpenDefault();
  auto& printer = static_cast<FakePrinter&>(*printerDc->printer);
  const testing::ReadingFiles files(dir_.path());
  files.WriteSample();
  const tool::DeviceCaps a6{600, 600, 100, 100, 2480, 3496, 2280, 3296};
  const tool::DeviceCaps a5{600, 600, 100, 100, 3496, 4961, 3296, 4761};
  const tool::DeviceCaps a5At300{300, 300, 50, 50, 1748, 2480, 1648, 2380};
  const tool::DeviceCaps b5{600, 600, 100, 100, 4299, 6071, 4099, 5871};
  struct Case {
    const char* what;
    const char* quantity;  // of the minus total
    tool::DeviceCaps refused;
    const char* named;
  };
  const Case cases[] = {
      {"A6, 13 characters", "-98999999.999", a6, "JIS B5"},
      {"A5, 13 characters", "-98999999.999", a5, "JIS B5"},
      {"A5 at 300 dots per inch, 13 characters", "-98999999.999", a5At300, "JIS B5"},
      {"A5, 16 characters", "-98999999999.999", a5, "A4"},
      {"JIS B5, 16 characters", "-98999999999.999", b5, "A4"},
      // Not even at the page's full size: none.
      {"A5, 18 characters", "-9899999999999.999", a5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    files.WriteDepartments({{"D", c.quantity, "-1.00", false}});
    printer.device = c.refused;
    ASSERT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_PAPER);
    EXPECT_EQ(HoldingPaperOf(printerDc), c.named);
  }
}

TEST_F(PrintCallsTest, AFileThatCannotBeWrittenIsNamed) {
  DaysheetDC* printerDc = OpenDefault();
  auto& printer = static_cast<FakePrinter&>(*printerDc->printer);
  testing::ReadingFiles(dir_.path()).WriteSample();
  char file[64] = "untouched";
  EXPECT_EQ(CopyReportFile(printerDc, file, sizeof file), 0);  // nothing printed yet
  EXPECT_STREQ(file, "");

  printer.file = "/saved/日報.pdf";
  ASSERT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_OK);
  const std::string written = platform::Utf8ToCp932("/saved/日報.pdf").value();
  EXPECT_EQ(CopyReportFile(printerDc, file, sizeof file), static_cast<int32_t>(written.size()));
  EXPECT_EQ(std::string(file), written);

  printer.file = "/locked/report.pdf";
  printer.refusesDocuments = true;
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_FILE);
  EXPECT_EQ(CopyReportFile(printerDc, file, sizeof file), 18);
  EXPECT_STREQ(file, "/locked/report.pdf");
  // Cut within the buffer, never inside a double-byte character.
  printer.file = "/saved/日報.pdf";
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_FILE);
  char small[9];
  EXPECT_EQ(CopyReportFile(printerDc, small, sizeof small), static_cast<int32_t>(written.size()));
  EXPECT_EQ(std::string(small), written.substr(0, 7));  // "/saved/" and not half of 日

  // Why is told where it is known: a full disk met at the file's start or
  // at its end (written short), in the words of the suite's messages; a
  // print that succeeds tells none.
  const std::string full =
      tool::FixedText(tool::FailureReason(std::make_error_code(std::errc::no_space_on_device)));
  char reason[64] = "untouched";
  EXPECT_EQ(CopyFailureReason(printerDc, reason, sizeof reason), 0);
  printer.fileError = std::make_error_code(std::errc::no_space_on_device);
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "at the start" : "at the end");
    printer.refusesDocuments = refused;
    EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_FILE);
    EXPECT_EQ(CopyFailureReason(printerDc, reason, sizeof reason),
              static_cast<int32_t>(full.size()));
    EXPECT_EQ(std::string(reason), full);
    EXPECT_EQ(CopyReportFile(printerDc, file, sizeof file), static_cast<int32_t>(written.size()));
  }
  printer.fileError.clear();
  ASSERT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_OK);
  EXPECT_EQ(CopyFailureReason(printerDc, reason, sizeof reason), 0);
  EXPECT_STREQ(reason, "");

  // A printer names no file.
  printer.file.clear();
  printer.refusesDocuments = true;
  EXPECT_EQ(PrintDailyReport(printerDc, dir_.path().c_str()), NIPPO_ERR_PRINTER);
  EXPECT_EQ(CopyReportFile(printerDc, file, sizeof file), 0);
}

}  // namespace
}  // namespace daysheet
