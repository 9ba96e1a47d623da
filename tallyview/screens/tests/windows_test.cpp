// The sales tool's windows on the staged installation: the first window and
// the option dialog as the user sees them, and the hand-over between main
// windows through the Qt navigator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "data/testing/sales_day_sets.h"
#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/screens/sales_form.h"
#include "tallyview/screens/sel_data_dir_form.h"
#include "tallyview/screens/testing/screen_test.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/testing/help_urls.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/testing/fake_communicator.h"

namespace tallyview {
namespace {

using tool::testing::ClippedTexts;

// A window of another kind that records its opening.
class PlaceholderForm : public SalesMainForm {
 public:
  // Each construction adds one to the caller's counter, so a test that registers this form for a
  // window kind sees how many times the navigator built that window. The counter is held by
  // reference and must outlive the form.
  PlaceholderForm(QtNavigator& navigator, int& opened) : SalesMainForm(navigator) { ++opened; }
};

// The fixture builds on testing::WindowTest, which supplies the navigator, the staged suite and
// Settle used throughout.
class WindowsTest : public testing::WindowTest {
 protected:
  // The dynamic_cast yields null when the navigator's current window is not a SalesForm, which is
  // why every caller asserts on the result.
  SalesForm* StartFirstWindow() {
    navigator.Start();
    return dynamic_cast<SalesForm*>(navigator.current());
  }
  // The WindowText role is the colour the tests compare to tell a source label drawn red, (0xFF,
  // 0, 0), from its own colour.
  static QColor TextColour(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
  }
};

TEST_F(WindowsTest, TheFirstWindowShowsItsWholeTexts) {
  SalesForm* form = StartFirstWindow();
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->client()->size(), QSize(800, 600));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("タリービュー"));
  EXPECT_EQ(form->heading()->text(), QStringLiteral("売上データの取込"));
  EXPECT_EQ(form->sourceLabel(0)->text(), QStringLiteral("◆レジスタから"));
  EXPECT_EQ(form->sourceLabel(2)->text(), QStringLiteral("◆パソコンから"));
  EXPECT_EQ(form->backButton()->text(), QStringLiteral("戻る"));
  EXPECT_EQ(form->optionButton()->text(), QStringLiteral("オプション"));
  // An empty list means no text of the first window is cut short by its control.
  EXPECT_EQ(ClippedTexts(*form), std::vector<std::string>{});
}

TEST_F(WindowsTest, ASourceLabelTurnsRedUnderThePointer) {
  SalesForm* form = StartFirstWindow();
  ASSERT_TRUE(form);
  // The label's own colour is taken before the pointer has entered any label.
  const QColor own = TextColour(*form->sourceLabel(1));
  QTest::mouseMove(form->sourceLabel(0));
  QTest::mouseMove(form->sourceLabel(1));
  EXPECT_EQ(TextColour(*form->sourceLabel(0)), own);
  EXPECT_EQ(TextColour(*form->sourceLabel(1)), QColor(0xFF, 0, 0));
  // Moving the pointer to a point of the client area away from the labels must give label 1 its
  // own colour back.
  QTest::mouseMove(form->client(), QPoint(700, 20));
  EXPECT_EQ(TextColour(*form->sourceLabel(1)), own);
}

TEST_F(WindowsTest, AClickOnTheRegisterHandsOverToTheReportMenu) {
  tool::testing::FakeCommunicator fake(suite.app);
  const testing_support::TempDir folder;
  register_data::WriteHexSets(register_data::SalesDataSets(register_data::InitialSalesDay()),
                              folder.path());
  // Each file the data sets wrote is offered to the fake under its own file name, so a fetch finds
  // the sets by name.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    fake.Supply(entry.path().filename().string(), folder.Read(entry.path().filename().string()));
  int menus = 0;
  // The report menu is replaced by a placeholder, so the hand-over shows up as a count in menus.
  navigator.Register(SalesWindow::kReportMenu, [&menus](QtNavigator& n) {
    return std::make_unique<PlaceholderForm>(n, menus);
  });
  // A reading folder already stored under the suite's data folder makes the click ask whether to
  // overwrite it; the queued answers below reply to that question.
  std::filesystem::create_directories(suite.path() / "DATA/Sales-Report/2024/03/15/21_30");
  // QPointer turns null when the form is deleted, so the test can check that the first window was
  // unloaded without holding a dangling pointer.
  QPointer<SalesMainForm> first = StartFirstWindow();
  ASSERT_TRUE(first);

  // Not overwriting the stored reading leaves the first window, ready for
  // another try.
  suite.ui.QueueAnswer(tool::Answer::kNo);
  QTest::mouseClick(dynamic_cast<SalesForm*>(first.data())->sourceLabel(0), Qt::LeftButton);
  Settle();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(navigator.current(), first.data());
  EXPECT_TRUE(first->client()->isEnabled());
  EXPECT_EQ(menus, 0);

  suite.ui.QueueAnswer(tool::Answer::kYes);  // the reading is stored already
  QTest::mouseClick(dynamic_cast<SalesForm*>(first.data())->sourceLabel(0), Qt::LeftButton);
  Settle();
  EXPECT_EQ(menus, 1);
  EXPECT_TRUE(first.isNull()) << "the first window unloaded";
  EXPECT_FALSE(navigator.ended());
  EXPECT_TRUE(suite.app.Exists("Mes_Text.INI")) << "a hand-over removes nothing";
  // Two communicator runs are counted over the two clicks together.
  EXPECT_EQ(fake.Runs().size(), 2u);
}

TEST_F(WindowsTest, TabReachesTheSourcesInTurnShownRedAndReturnStartsOne) {
  int choosers = 0;
  navigator.Register(SalesWindow::kReadingChooser, [&choosers](QtNavigator& n) {
    return std::make_unique<PlaceholderForm>(n, choosers);
  });
  SalesForm* form = StartFirstWindow();
  ASSERT_TRUE(form);
  // TabToChoice tabs through the three source labels to index 2, "◆パソコンから"; the focused label is
  // the one drawn red.
  ASSERT_TRUE(tool::testing::TabToChoice(
      *form, {form->sourceLabel(0), form->sourceLabel(1), form->sourceLabel(2)}, 2));
  EXPECT_EQ(TextColour(*form->sourceLabel(2)), QColor(0xFF, 0, 0));
  EXPECT_NE(TextColour(*form->sourceLabel(0)), QColor(0xFF, 0, 0));
  tool::testing::TypeKey(Qt::Key_Return);
  Settle();
  EXPECT_EQ(choosers, 1) << "the reading chooser";
}

// A fetch disables the first window while it runs: one that fails leaves
// the window with the focus back on the source that started it, whether
// Return or the mouse chose it, so that Return starts it once more.
TEST_F(WindowsTest, AfterAFetchTheFocusIsBackOnTheSourceThatStartedIt) {
  tool::testing::FakeCommunicator fake(suite.app);
  fake.SetResults({113, 113, 113, 113});
  const testing_support::TempDir drives;
  register_data::WriteCardSets(register_data::SalesDataSets(register_data::InitialSalesDay()),
                               drives.MakeFolder("card"));
  drives.Write("card/TALVO/QRM910/URIAGE/Plu.fds", "FFFF\r\n");  // a damaged set
  const testing_support::ScopedEnv card("QRM910_DRIVES", (drives / "card").string());
  // Runs and messages are counted together, so a fetch counts once whether it ran the communicator
  // or ended in a message.
  const auto fetches = [this, &fake] { return fake.Runs().size() + suite.ui.messages().size(); };
  struct Case {
    const char* action;
    int source;
    bool byReturn;
  };
  const Case cases[] = {
      {"レジスタから by Return", 0, true},
      {"レジスタから by a click", 0, false},
      {"ＳＤカードから by Return", 1, true},
      {"ＳＤカードから by a click", 1, false},
  };
  // One form serves all four cases; each case starts from the window the last one left, which
  // stays the first window because every fetch fails.
  SalesForm* form = StartFirstWindow();
  ASSERT_TRUE(form);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    QLabel* source = form->sourceLabel(c.source);
    // Tabbing to the source before either Return or a click makes both ways start from the same
    // focus.
    ASSERT_TRUE(tool::testing::TabToChoice(
        *form, {form->sourceLabel(0), form->sourceLabel(1), form->sourceLabel(2)}, c.source));
    const std::size_t before = fetches();
    if (c.byReturn)
      tool::testing::TypeKey(Qt::Key_Return);
    else
      QTest::mouseClick(source, Qt::LeftButton);
    Settle();
    ASSERT_EQ(navigator.current(), form) << "the fetch failed";
    ASSERT_EQ(fetches(), before + 1);
    EXPECT_EQ(QApplication::focusWidget(), source);
    // Return without tabbing again proves the focus came back in working order, not only as
    // focusWidget.
    tool::testing::TypeKey(Qt::Key_Return);
    Settle();
    EXPECT_EQ(fetches(), before + 2) << "Return starts it again";
  }
}

TEST_F(WindowsTest, BackAndTheCloseBoxEndTheTool) {
  for (const bool closeBox : {false, true}) {
    // Pending events from the fixture or the previous pass are run before a fresh suite is staged.
    WindowsTest::Settle();
    // Each pass stages its own suite and navigator, so the first pass's ended navigator and
    // removed files do not carry into the second.
    testing::StagedSuite staged;
    QtNavigator program(*staged.session, *staged.acquisition, staged.folders);
    RegisterSalesWindows(program);
    bool quit = false;
    program.SetOnEnd([&quit] { quit = true; });
    program.Start();
    auto* form = dynamic_cast<SalesForm*>(program.current());
    ASSERT_TRUE(form);
    if (closeBox)
      form->HandleClose(true);
    else
      QTest::mouseClick(form->backButton(), Qt::LeftButton);
    EXPECT_TRUE(quit);
    EXPECT_TRUE(program.ended());
    // Unlike the hand-over, ending the tool removes these files.
    EXPECT_FALSE(staged.app.Exists("Mes_Text.INI"));
    EXPECT_FALSE(staged.app.Exists("Communicator/cnvramtb.ini"));
  }
}

TEST_F(WindowsTest, TheOptionDialogShowsItsWholeTextsAndStoresTheFolder) {
  suite.session->state.csvOutDir = "/home/shop/csv";
  SelDataDirForm dialog(*suite.session, suite.folders);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
  EXPECT_TRUE(dialog.explanation()->text().startsWith(QStringLiteral("　本ツールでは")));
  EXPECT_EQ(dialog.folderBox()->text(), QStringLiteral("/home/shop/csv"));
  EXPECT_EQ(ClippedTexts(dialog), std::vector<std::string>{});

  const testing_support::TempDir media;
  // The folder "売上/x" is created so that the folder box, after "/x" is typed onto "売上", names a
  // folder that exists; OK then accepts it, unlike the missing folder in the next test.
  const std::filesystem::path sales = media.MakeFolder("売上/x");
  const QString picked = QString::fromStdString((media / "売上").string());
  // The queued folder is the answer the browse button's folder chooser receives.
  suite.folders.QueueFolder(tool::NarrowPath(media / "売上"));
  QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.folderBox()->text(), picked);
  // A character code page 932 cannot carry is refused where it is typed,
  // with a beep.
  QTest::keyClicks(dialog.folderBox(), QStringLiteral("/x"));
  EXPECT_EQ(suite.ui.beeps(), 0);
  // The character is sent as a raw KeyPress whose text alone carries it, since QTest::keyClicks
  // would not exercise the refusal.
  QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00E9"));
  QApplication::sendEvent(dialog.folderBox(), &accented);
  EXPECT_EQ(dialog.folderBox()->text(), picked + "/x");
  EXPECT_EQ(suite.ui.beeps(), 1);
  QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The stored folder is the narrow form of the subfolder: the picked folder plus the typed "/x".
  EXPECT_EQ(suite.session->state.csvOutDir, tool::NarrowPath(sales));
}

TEST_F(WindowsTest, OkOnAFolderThatDoesNotExistKeepsTheDialogOpen) {
  const std::string folder = suite.session->state.csvOutDir;
  SelDataDirForm dialog(*suite.session, suite.folders);
  dialog.show();
  // Selecting all first makes the typed path replace the stored folder rather than extend it.
  dialog.folderBox()->selectAll();
  QTest::keyClicks(dialog.folderBox(), QStringLiteral("/no/such/folder"));
  QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.folderBox()->text(), QStringLiteral("/no/such/folder"));
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text,
            tool::FixedText("保存先のフォルダがありません。\n/no/such/folder"));
  EXPECT_EQ(suite.session->state.csvOutDir, folder);
}

TEST_F(WindowsTest, CancelLeavesTheExportFolder) {
  suite.session->state.csvOutDir = "/home/shop/csv";
  SelDataDirForm dialog(*suite.session, suite.folders);
  // The typed text is appended to the stored folder; Cancel must discard it even though the box
  // was changed.
  QTest::keyClicks(dialog.folderBox(), QStringLiteral("/other"));
  QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(suite.session->state.csvOutDir, "/home/shop/csv");
}

TEST_F(WindowsTest, F1AndTheHelpPictureOpenTheHelpPageInTheBrowser) {
  navigator.Start();
  auto* form = dynamic_cast<SalesForm*>(navigator.current());
  ASSERT_TRUE(form);
  const std::string page = platform::FileUrl(suite.path() / "QR_M910Manual1.html");
  // HelpUrls collects one URL from F1 and one from a click on the help picture; both must be the
  // file URL of the manual page in the suite folder.
  EXPECT_EQ(tool::testing::HelpUrls(*form, *form->helpPicture(), suite.ui),
            (std::vector{page, page}));
}

}  // namespace
}  // namespace tallyview
