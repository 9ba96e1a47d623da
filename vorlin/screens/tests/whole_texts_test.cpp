// Every window of the programming tool, on every screen of the installation,
// with the installation's fonts and texts: no label, button or check box shows
// less than its whole text.
#include <gtest/gtest.h>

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

class WholeTextsTest : public testing::WindowTest {
 protected:
  WholeTextsTest() {
    suite.OpenInitialValues({"Department", "PLU", "RAMTAX", "Function", "Clerk", "MesText"});
  }

  // Shown as the user sees it, then checked.
  static void ExpectWholeTexts(QWidget& window, const std::string& name) {
    window.show();
    QCoreApplication::processEvents();
    std::string clipped;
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
  tool::testing::FakePrinter printer;
  for (const Screen& screen : kScreens) {
    suite.PrepareScreen(screen.entry, screen.screen);
    navigator.state().currentItemName = "StartForm";
    std::unique_ptr<QWidget> window;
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
  for (const char* item : {"PLU", "Clerk"}) {
    navigator.state().currentItemName = item;
    InputForm entry(navigator, tool::FixedText("新規登録"));
    ExpectWholeTexts(entry, std::string("InputForm ") + item);
  }
  AboutForm about(suite.session->catalogue());
  ExpectWholeTexts(about, "AboutForm");
  CodeInForm pad(suite.session->padCodes, suite.session->catalogue(), suite.ui);
  pad.SetTextMaxLength(24);
  ExpectWholeTexts(pad, "CodeInForm");
  suite.PrepareScreen("PLU List", "PLU List");
  SelectPrintRecForm print(*suite.session, printer, "PLU");
  ExpectWholeTexts(print, "SelectPrintRecForm");
}

}  // namespace
}  // namespace vorlin
