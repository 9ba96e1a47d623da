#include "vorlin/screens/printing/listing_printer.h"

#include <gtest/gtest.h>

#include <map>

#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_printer.h"

namespace vorlin {
namespace {

using tool::testing::FakePrinter;
using tool::testing::PrintedDocument;
using tool::testing::PrintedText;

// Prints a listing of records "r1" ... with one more column "x".
const PrintedDocument& PrintListing(FakePrinter& printer, int records) {
  auto document = printer.BeginDocument("listing");
  ListingPrinter listing(*document);
  listing.Begin("Title", {"Code", "Name"});
  for (int n = 1; n <= records; ++n)
    listing.AddRecord({"r" + std::to_string(n), "x"});
  EXPECT_TRUE(listing.End());
  return printer.documents().back();
}

TEST(ListingPrinter, TheFirstPageHoldsTitleCaptionsAndRecordsFromLineFour) {
  FakePrinter printer;
  printer.lineHeight = 200;
  printer.pageHeight = 2000;  // lines 0 to 9
  const PrintedDocument& document = PrintListing(printer, 20);
  EXPECT_EQ(document.fontFamily, tool::FixedText("ＭＳ Ｐゴシック"));
  EXPECT_EQ(document.fontPoints, 9);
  EXPECT_TRUE(document.ended);
  ASSERT_EQ(document.pages.size(), 3u);
  const auto& first = document.pages[0];
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first[0], (PrintedText{0, 0, "Title"}));
  EXPECT_EQ(first[1], (PrintedText{0, 400, "Code"}));
  EXPECT_EQ(first[2], (PrintedText{900, 400, "Name"}));
  EXPECT_EQ(first[3], (PrintedText{0, 800, "r1"}));
  EXPECT_EQ(first[4], (PrintedText{900, 800, "x"}));
  EXPECT_EQ(first.back(), (PrintedText{900, 1800, "x"}));  // record 6 on line 9
  // Later pages: records only, from line 0, and no line past the page's end.
  EXPECT_EQ(document.pages[1][0], (PrintedText{0, 0, "r7"}));
  EXPECT_EQ(document.pages[1].size(), 20u);  // ten records
  EXPECT_EQ(document.pages[2][0], (PrintedText{0, 0, "r17"}));
  std::map<std::string, int> printed;
  for (const auto& page : document.pages) {
    for (const PrintedText& text : page) {
      EXPECT_LE(text.y + printer.lineHeight, printer.pageHeight) << text.text;
      ++printed[text.text];
    }
  }
  EXPECT_EQ(printed["Title"], 1);
  EXPECT_EQ(printed["Code"], 1);
  for (int n = 1; n <= 20; ++n)
    EXPECT_EQ(printed["r" + std::to_string(n)], 1) << n;
}

TEST(ListingPrinter, AFullPageBreaksExactlyAtItsEnd) {
  struct Case {
    int records;
    std::size_t pages;
  };
  // 2000 twips of 200-twip lines hold 6 records on the first page, 10 later.
  for (const Case c : {Case{0, 1}, Case{6, 1}, Case{7, 2}, Case{16, 2}, Case{17, 3}}) {
    FakePrinter printer;
    printer.lineHeight = 200;
    printer.pageHeight = 2000;
    EXPECT_EQ(PrintListing(printer, c.records).pages.size(), c.pages) << c.records;
  }
}

TEST(ListingPrinter, ColumnsWithoutAPositionFollowTheTextBefore) {
  FakePrinter printer;
  auto document = printer.BeginDocument("wide");
  ListingPrinter listing(*document);
  const std::vector<std::string> eleven = {"0", "1", "2",   "3",  "4", "5",
                                           "6", "7", "abc", "de", "f"};
  listing.Begin("T", eleven);
  const auto& captions = printer.documents()[0].pages[0];
  ASSERT_EQ(captions.size(), 12u);
  for (std::size_t c = 0; c < kPrintColumnX.size(); ++c)
    EXPECT_EQ(captions[c + 1].x, kPrintColumnX[c]) << c;
  EXPECT_EQ(captions[10], (PrintedText{10200 + 3 * 90, 2 * 180, "de"}));
  EXPECT_EQ(captions[11], (PrintedText{10200 + 5 * 90, 2 * 180, "f"}));
}

TEST(ListingPrinter, ALineTallerThanThePageStandsAloneAndNoPageIsEmpty) {
  FakePrinter printer;
  printer.lineHeight = 500;
  printer.pageHeight = 400;
  const PrintedDocument& document = PrintListing(printer, 3);
  ASSERT_EQ(document.pages.size(), 4u);
  for (std::size_t p = 1; p < document.pages.size(); ++p) {
    ASSERT_EQ(document.pages[p].size(), 2u);
    EXPECT_EQ(document.pages[p][0].y, 0);
  }

  FakePrinter flat;
  flat.lineHeight = 0;  // a line is never less than a twip
  const PrintedDocument& piled = PrintListing(flat, 2);
  EXPECT_EQ(piled.pages[0][3].y, 4);
  EXPECT_EQ(piled.pages[0][5].y, 5);
}

}  // namespace
}  // namespace vorlin
