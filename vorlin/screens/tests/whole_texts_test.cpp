// Every window of the programming tool, on every screen of the installation,
// with the installation's fonts and texts: no label, button or check box shows
// less than its whole text.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tool_common/fixed_text.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/testing/fake_printer.h"
#include "vorlin/screens/about_form.h"
#include "vorlin/screens/input_form.h"
#include "vorlin/screens/msg_edit_form.h"
#include "vorlin/screens/pad/code_in_form.h"
#include "vorlin/screens/printing/select_print_rec_form.h"
#include "vorlin/screens/select_file_form.h"
#include "vorlin/screens/start_form.h"
#include "vorlin/screens/template_form.h"
#include "vorlin/screens/testing/screen_test.h"
#include "vorlin/screens/tmp_list_form.h"

namespace vorlin {
namespace {

// Fixture whose constructor loads the initial values of six record kinds, so each entry of
// kScreens has records to show.
class WholeTextsTest : public testing::WindowTest {
 protected:
  WholeTextsTest() {
    suite.OpenInitialValues({"Department", "PLU", "RAMTAX", "Function", "Clerk", "MesText"});
  }

  // Shown as the user sees it, then checked.
  static void ExpectWholeTexts(QWidget& window, const std::string& name) {
    // The window is shown and pending events are processed before measuring, so layout and fonts
    // are applied to what ClippedTexts reads.
    window.show();
    QCoreApplication::processEvents();
    std::string clipped;
    // Each clipped text becomes its own indented line, so one failure names the window and lists
    // every cut-off control at once.
    for (const std::string& line : tool::testing::ClippedTexts(window))
      clipped += "\n  " + line;
    EXPECT_TRUE(clipped.empty()) << name << ":" << clipped;
    window.hide();
  }

  // The home card's entry for a screen, and the screen itself.
  struct Screen {
    const char* entry;
    const char* screen;
  };
  // Each pair gives the home card's entry to prepare and the screen to open under it, so a list
  // and its item screen share one entry.
  static constexpr Screen kScreens[] = {
      {"Department List", "Department List"},
      {"Department List", "Department Item"},
      {"PLU List", "PLU List"},
      {"PLU List", "PLU Item"},
      {"RAMTAX List", "RAMTAX List"},
      {"RAMTAX List", "RAMTAX Rate"},
      {"Function List", "Function List"},
      {"Function List", "Function Item"},
      {"Clerk List", "Clerk List"},
      {"Clerk List", "Clerk Item"},
      {"MesText Header", "MesText Header"},
      {"MesText Footer", "MesText Footer"},
  };
};

TEST_F(WholeTextsTest, EveryWindowShowsItsWholeTexts) {
  {
    SelectFileForm select(navigator);
    ExpectWholeTexts(select, "SelectFileForm");
  }
  {
    StartForm home(navigator);
    ExpectWholeTexts(home, "StartForm");
  }
  // One fake printer serves every record list and the print dialog, so no real printer is touched.
  tool::testing::FakePrinter printer;
  for (const Screen& screen : kScreens) {
    suite.PrepareScreen(screen.entry, screen.screen);
    // Each window is built as if opened from the home card.
    navigator.state().currentItemName = "StartForm";
    std::unique_ptr<QWidget> window;
    // Screens that are neither a record list nor the message editor fall to the default and are
    // checked as a Template.
    switch (EditorForScreen(screen.screen)) {
      case MainWindow::kRecordList:
        window = std::make_unique<TmpListForm>(navigator, printer);
        break;
      case MainWindow::kMessageEditor:
        window = std::make_unique<MsgEditForm>(navigator);
        break;
      default:
        window = std::make_unique<Template>(navigator);
        break;
    }
    ExpectWholeTexts(*window, screen.screen);
  }
  // The entry box is checked once for each item name set on the navigator state.
  for (const char* item : {"PLU", "Clerk"}) {
    navigator.state().currentItemName = item;
    InputForm entry(navigator, tool::FixedText("新規登録"));
    ExpectWholeTexts(entry, std::string("InputForm ") + item);
  }
  AboutForm about(suite.session->catalogue());
  ExpectWholeTexts(about, "AboutForm");
  CodeInForm pad(suite.session->padCodes, suite.session->catalogue(), suite.ui);
  // The pad is measured with a maximum length of 24 set.
  pad.SetTextMaxLength(24);
  ExpectWholeTexts(pad, "CodeInForm");
  // The PLU list is prepared again before the print dialog is built for "PLU".
  suite.PrepareScreen("PLU List", "PLU List");
  SelectPrintRecForm print(*suite.session, printer, "PLU");
  ExpectWholeTexts(print, "SelectPrintRecForm");
}

// A control and its text, for a message.
std::string Describe(const QWidget& control) {
  // Controls without a "text" property give an invalid variant and are described by their class
  // name alone.
  const QVariant text = control.property("text");
  return std::string(control.metaObject()->className()) +
         (text.isValid() ? " \"" + text.toString().toStdString() + "\"" : std::string());
}

// The editors' row labels take the width their captions need, ink included,
// and no control of the window lies over any of them: the inputs begin right
// of the widest label.
TEST_F(WholeTextsTest, NoControlCoversAnEditorsLabel) {
  for (const Screen& screen : kScreens) {
    const MainWindow kind = EditorForScreen(screen.screen);
    // Record lists are skipped; only editors and the message editor are checked for row labels.
    if (kind == MainWindow::kRecordList)
      continue;
    SCOPED_TRACE(screen.screen);
    suite.PrepareScreen(screen.entry, screen.screen);
    navigator.state().currentItemName = "StartForm";
    std::unique_ptr<MainForm> window;
    if (kind == MainWindow::kMessageEditor)
      window = std::make_unique<MsgEditForm>(navigator);
    else
      window = std::make_unique<Template>(navigator);
    window->show();
    QCoreApplication::processEvents();
    int rows = 0;
    // Only direct children of the client whose Tag begins with "LB" count as row labels; rows must
    // come out above zero, so a screen without such labels fails.
    for (QLabel* label : window->client()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (!label->property("Tag").toString().startsWith(QStringLiteral("LB")))
        continue;
      ++rows;
      const std::string caption = label->text().toStdString();
      EXPECT_GE(label->width(), label->sizeHint().width()) << caption;
      // The bounding rectangle's right edge covers ink that reaches past the text's advance width,
      // so a glyph that overhangs still needs room inside the label.
      EXPECT_GT(label->width(), QFontMetrics(label->font()).boundingRect(label->text()).right())
          << caption;
      // Hidden controls are ignored; every visible sibling, inputs included, must stay clear of
      // the label's rectangle.
      for (QWidget* other : window->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != label && other->isVisible()) {
          EXPECT_FALSE(label->geometry().intersects(other->geometry()))
              << caption << " lies under " << Describe(*other);
        }
      }
    }
    EXPECT_GT(rows, 0);
  }
}

}  // namespace
}  // namespace vorlin
