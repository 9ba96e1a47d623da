// The routing between the main windows by screen string.
#include <gtest/gtest.h>

#include "vorlin/screens/navigator.h"

namespace vorlin {
namespace {

// Only "MesText " followed by more text leads to the message editor, and only the exact "PLU List"
// among these leads to the record list. Any other string goes to the record editor, including one
// that differs by letter case or by a trailing blank.
TEST(Navigator, TheHomeCardChoosesTheEditorByTheScreenString) {
  const std::pair<const char*, MainWindow> cases[] = {
      {"MesText Header", MainWindow::kMessageEditor},
      {"MesText Footer Lines", MainWindow::kMessageEditor},
      {"PLU List", MainWindow::kRecordList},
      {"PLU Item", MainWindow::kRecordEditor},
      {"PLU list", MainWindow::kRecordEditor},  // case-sensitive
      {"Department Item List", MainWindow::kRecordEditor},
      {"PLU List ", MainWindow::kRecordEditor},
      {"mesText Header", MainWindow::kRecordEditor},
      {"MesText", MainWindow::kRecordEditor},  // no blank
      {"StartForm", MainWindow::kRecordEditor},
  };
  for (const auto& [screen, window] : cases)
    EXPECT_EQ(EditorForScreen(screen), window) << screen;
}

// "Department Item List" returns to the list here, although EditorForScreen above sends it to the
// record editor, so the two functions judge list screens separately.
TEST(Navigator, AnEditorReturnsToTheListOfAListScreenElseToTheHomeCard) {
  EXPECT_EQ(WindowToReturnTo("PLU List"), MainWindow::kRecordList);
  EXPECT_EQ(WindowToReturnTo("Department Item List"), MainWindow::kRecordList);
  EXPECT_EQ(WindowToReturnTo("StartForm"), MainWindow::kHomeCard);
  EXPECT_EQ(WindowToReturnTo("PLU Item"), MainWindow::kHomeCard);
  EXPECT_EQ(WindowToReturnTo("PLU list"), MainWindow::kHomeCard);
}

// A string without a blank has no item name, and a leading blank makes the first word empty, so
// both give "".
TEST(Navigator, TheItemNameIsTheFirstWordOfAScreenStringWithABlank) {
  EXPECT_EQ(ItemNameOf("PLU Item"), "PLU");
  EXPECT_EQ(ItemNameOf("MesText Header Lines"), "MesText");
  EXPECT_EQ(ItemNameOf("StartForm"), "");
  EXPECT_EQ(ItemNameOf(" PLU Item"), "");
}

}  // namespace
}  // namespace vorlin
