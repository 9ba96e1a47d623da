#include "vorlin/screens/printing/listing_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_printer.h"

namespace vorlin {
namespace {

using tool::FixedText;
using tool::testing::FakePrinter;
using tool::testing::PrintedDocument;
using tool::testing::PrintedText;

// Prints a listing of records "r1" ... with one more column "x".
const PrintedDocument& PrintListing(FakePrinter& printer, int records) {
  auto document = printer.BeginDocument("listing");
  ListingPrinter listing(*document);
  std::vector<std::vector<std::string>> lines;
  for (int n = 1; n <= records; ++n)
    lines.push_back({"r" + std::to_string(n), "x"});
  listing.Print("Title", {"Code", "Name"}, lines);
  EXPECT_TRUE(listing.End());
  return printer.documents().back();
}

// The right end of the fake printer's printable width (4761 dots at 600 dots
// an inch), in twips.
constexpr int32_t kPrintableRight = 4761 * 1440 / 600;

TEST(ListingPrinter, EveryPageHoldsTheTitleItsNumberTheCaptionsAndRecordsFromLineFour) {
  FakePrinter printer;
  printer.lineHeight = 200;   // a quarter free above and below: a line every 300 twips
  printer.pageHeight = 3000;  // lines 0 to 9
  const PrintedDocument& document = PrintListing(printer, 20);
  EXPECT_EQ(document.fontFamily, tool::FixedText("ＭＳ Ｐゴシック"));
  EXPECT_EQ(document.fontPoints, 9);
  EXPECT_TRUE(document.ended);
  ASSERT_EQ(document.pages.size(), 4u);  // six records a page
  const auto& first = document.pages[0];
  ASSERT_GE(first.size(), 6u);
  EXPECT_EQ(first[0], (PrintedText{0, 50, "Title"}));
  EXPECT_EQ(first[1], (PrintedText{kPrintableRight - 5 * 90, 50, "1 / 4"}));
  EXPECT_EQ(first[2], (PrintedText{0, 650, "Code"}));
  EXPECT_EQ(first[3], (PrintedText{900, 650, "Name"}));
  EXPECT_EQ(first[4], (PrintedText{0, 1250, "r1"}));
  EXPECT_EQ(first[5], (PrintedText{900, 1250, "x"}));
  EXPECT_EQ(first.back(), (PrintedText{900, 2750, "x"}));  // record 6 on line 9
  std::map<std::string, int> printed;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    const auto& page = document.pages[p];
    ASSERT_GE(page.size(), 6u) << p;
    EXPECT_EQ(page[0], (PrintedText{0, 50, "Title"})) << p;
    EXPECT_EQ(page[1].text, std::to_string(p + 1) + " / 4") << p;
    EXPECT_EQ(page[2], (PrintedText{0, 650, "Code"})) << p;
    EXPECT_EQ(page[4], (PrintedText{0, 1250, "r" + std::to_string(6 * p + 1)})) << p;
    for (const PrintedText& text : page) {
      // No line past the page's end, its room below included.
      EXPECT_LE(text.y + printer.lineHeight + 50, printer.pageHeight) << text.text;
      ++printed[text.text];
    }
  }
  EXPECT_EQ(printed["Title"], 4);
  EXPECT_EQ(printed["Code"], 4);
  for (int n = 1; n <= 20; ++n)
    EXPECT_EQ(printed["r" + std::to_string(n)], 1) << n;
}

TEST(ListingPrinter, AFullPageBreaksExactlyAtItsEnd) {
  struct Case {
    int records;
    std::size_t pages;
  };
  // 3000 twips of 300-twip lines hold 6 records on a page.
  for (const Case c : {Case{0, 1}, Case{6, 1}, Case{7, 2}, Case{12, 2}, Case{13, 3}}) {
    FakePrinter printer;
    printer.lineHeight = 200;
    printer.pageHeight = 3000;
    const PrintedDocument& document = PrintListing(printer, c.records);
    ASSERT_EQ(document.pages.size(), c.pages) << c.records;
    EXPECT_EQ(document.pages.back()[1].text,
              std::to_string(c.pages) + " / " + std::to_string(c.pages))
        << c.records;
  }
}

TEST(ListingPrinter, ColumnsWithoutAPositionFollowTheTextBefore) {
  FakePrinter printer;
  auto document = printer.BeginDocument("wide");
  ListingPrinter listing(*document);
  const std::vector<std::string> eleven = {"0", "1", "2",   "3",  "4", "5",
                                           "6", "7", "abc", "de", "f"};
  listing.Print("T", eleven, {});
  const auto& page = printer.documents()[0].pages[0];
  ASSERT_EQ(page.size(), 13u);
  const int32_t y = 2 * listing.linePitch() + 45;
  for (std::size_t c = 0; c < kPrintColumnX.size(); ++c)
    EXPECT_EQ(page[c + 2], (PrintedText{kPrintColumnX[c], y, eleven[c]})) << c;
  EXPECT_EQ(page[11], (PrintedText{10200 + 3 * 90, y, "de"}));
  EXPECT_EQ(page[12], (PrintedText{10200 + 5 * 90, y, "f"}));
}

TEST(ListingPrinter, ACaptionKeepsAFullWidthCharacterBeforeTheNextColumn) {
  // The fake printer's full-width character is 180 twips wide. Column 4
  // (5000) holds a caption of 900 twips, 100 before column 5 (6000); the
  // caption of column 2 (3300) is exactly 180 short of column 3 (4200).
  FakePrinter printer;
  auto document = printer.BeginDocument("department");
  ListingPrinter listing(*document);
  const std::vector<std::string> captions = {
      "Code", "Name", std::string(8, 'g'), "Price", std::string(10, 'h'), "Sign", "Kind"};
  listing.Print("T", captions, {{"1", "A", "2", "300", "4000", "+", "open"}});
  const auto& page = printer.documents()[0].pages[0];
  const std::vector<int32_t> expected = {0, 900, 3300, 4200, 5000, 6080, 6900};
  for (const int32_t y : {2 * listing.linePitch() + 45, 4 * listing.linePitch() + 45}) {
    std::vector<int32_t> columns;
    for (const PrintedText& text : page) {
      if (text.y == y)
        columns.push_back(text.x);
    }
    EXPECT_EQ(columns, expected) << y;
  }
  for (std::size_t c = 0; c + 1 < captions.size(); ++c) {
    const PrintedText& caption = page[c + 2];
    EXPECT_LE(caption.x + 90 * static_cast<int32_t>(caption.text.size()) + 180, page[c + 3].x)
        << caption.text;
  }
}

TEST(ListingPrinter, ALineTallerThanThePageStandsAloneAndNoPageIsEmpty) {
  FakePrinter printer;
  printer.lineHeight = 500;
  printer.pageHeight = 400;
  const PrintedDocument& document = PrintListing(printer, 3);
  ASSERT_EQ(document.pages.size(), 3u);
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    ASSERT_EQ(document.pages[p].size(), 6u);  // title, number, captions, one record
    EXPECT_EQ(document.pages[p][4], (PrintedText{0, 4 * 750 + 125, "r" + std::to_string(p + 1)}));
  }

  FakePrinter flat;
  flat.lineHeight = 0;  // a line is never less than a twip, with a twip free around it
  const PrintedDocument& piled = PrintListing(flat, 2);
  EXPECT_EQ(piled.pages[0][4].y, 13);
  EXPECT_EQ(piled.pages[0][6].y, 16);
}

TEST(ListingPrinter, ARecordsTextWiderThanItsColumnMovesTheNextOneRight) {
  // Column 1 (900) holds a name of 8 full-width characters (16 bytes, 1440
  // twips) on one record only; column 2 (3300) a text of 12 bytes (1080)
  // where column 3 stands at 4200. The columns after them move right by as
  // much, on every record's line and on the captions'.
  FakePrinter printer;
  auto document = printer.BeginDocument("list");
  ListingPrinter listing(*document);
  const std::string name = FixedText("ＷＷＷＷＷＷＷＷ");
  const std::string tax = FixedText("消費税８％軽減");  // 14 bytes: 1260 twips
  listing.Print("T", {"Code", "Name", "Tax", "Rate"},
                {{"1", "A", "B", "8"}, {"2", name, tax, "10"}, {"3", "", "", ""}});
  const auto& page = printer.documents()[0].pages[0];
  const std::vector<int32_t> expected = {0, 900, 3300, 3300 + 1260 + 180};
  for (const int line : {2, 4, 5, 6}) {
    std::vector<int32_t> columns;
    for (const PrintedText& text : page) {
      if (text.y == line * listing.linePitch() + 45)
        columns.push_back(text.x);
    }
    EXPECT_EQ(columns, expected) << line;
  }
  // No text runs over the next: each ends a full-width character before it.
  for (const PrintedText& text : page) {
    const auto next = std::upper_bound(expected.begin(), expected.end(), text.x);
    if (next != expected.end() && text.y > 0) {
      EXPECT_LE(text.x + 90 * static_cast<int32_t>(text.text.size()) + 180, *next) << text.text;
    }
  }
}

TEST(ListingPrinter, ATextThatWouldPassThePrintableWidthIsCutThere) {
  // 11426 twips printable; column 8 stands at 10200: 1226 twips are left,
  // 13 bytes with the mark "…".
  FakePrinter printer;
  auto document = printer.BeginDocument("wide");
  ListingPrinter listing(*document);
  std::vector<std::string> record(9, "x");
  record[8] = std::string(20, 'z');
  listing.Print("T", std::vector<std::string>(9, "c"), {record});
  const auto& page = printer.documents()[0].pages[0];
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.back(), (PrintedText{10200, 4 * listing.linePitch() + 45,
                                      std::string(11, 'z') + FixedText("…")}));
}

}  // namespace
}  // namespace vorlin
