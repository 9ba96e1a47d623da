// The program's windows on the staged installation, handing over from one to
// the next through the Qt navigator.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "data/testing/register_data.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/folder_mount.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/unwritable_folder.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/double_click.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/help_urls.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/testing/message_lines.h"
#include "vorlin/screens/select_file_form.h"
#include "vorlin/screens/start_form.h"
#include "vorlin/screens/template_form.h"
#include "vorlin/screens/testing/plu_records.h"
#include "vorlin/screens/testing/screen_test.h"
#include "vorlin/screens/tmp_list_form.h"

namespace vorlin {
namespace {

using tool::Answer;
using tool::FixedText;
namespace fs = std::filesystem;

// A window of another kind: it records the screen it was opened for.
class PlaceholderForm : public MainForm {
 public:
  PlaceholderForm(QtNavigator& navigator, std::vector<std::string>& opened, const char* kind)
      : MainForm(navigator) {
    opened.push_back(std::string(kind) + ":" + navigator.session().screens.currentScreen);
  }
};

class WindowsTest : public testing::WindowTest {
 protected:
  // Back from the record list the navigator shows: the home card, null when
  // the list or then the card is not what it shows.
  StartForm* BackFromTheList() {
    auto* list = dynamic_cast<TmpListForm*>(navigator.current());
    if (!list)
      return nullptr;
    list->backButton()->click();
    Settle();
    return dynamic_cast<StartForm*>(navigator.current());
  }

  // The home card's second row chosen from the keyboard: Down, then Space.
  static void ChooseSecondRowBySpace(StartForm& home) {
    home.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&home));
    home.listItem()->setFocus();
    QTest::keyClick(home.listItem(), Qt::Key_Down);
    QTest::keyClick(home.listItem(), Qt::Key_Space);
    Settle();
  }

  // A mouse click on a row of the home card's list.
  static void ClickRow(StartForm& home, int row) {
    QListWidget* list = home.listItem();
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    Settle();
  }
};

TEST_F(WindowsTest, RunsFromTheDataSourceToTheEditorAndBack) {
  navigator.Start();
  QPointer<MainForm> select = navigator.current();
  ASSERT_TRUE(dynamic_cast<SelectFileForm*>(select.data()));
  EXPECT_TRUE(select->isVisible());
  EXPECT_EQ(select->client()->size(), QSize(800, 600));
  EXPECT_EQ(select->windowTitle(), QStringLiteral("ヴォルリン"));

  StartForm* home = OpenHomeCard({1});  // PLU
  ASSERT_TRUE(home);
  EXPECT_TRUE(select.isNull()) << "the data-source window unloaded";
  EXPECT_TRUE(home->isVisible());
  EXPECT_EQ(home->client()->size(), QSize(529, 459));
  ASSERT_EQ(home->listItem()->count(), 1);
  EXPECT_EQ(home->listItem()->item(0)->text(), QStringLiteral("ＰＬＵの設定"));

  // The list screen opens the record list, a row of it the editor.
  ClickRow(*home, 0);
  auto* list = dynamic_cast<TmpListForm*>(navigator.current());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->client()->size(), QSize(800, 520));
  QTableWidget* grid = list->grid();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(0, 0)).center());
  Settle();
  auto* editor = dynamic_cast<Template*>(navigator.current());
  ASSERT_TRUE(editor);
  EXPECT_EQ(suite.session->screens.currentScreen, "PLU Item");
  EXPECT_EQ(editor->client()->size(), QSize(560, 280));
  EXPECT_EQ(editor->title()->text(), QStringLiteral("ＰＬＵの設定"));

  editor->backButton()->click();
  Settle();
  home = BackFromTheList();
  ASSERT_TRUE(home);
  suite.ui.QueueAnswer(Answer::kNo);
  home->backButton()->click();
  Settle();
  auto* again = dynamic_cast<SelectFileForm*>(navigator.current());
  ASSERT_TRUE(again);
  EXPECT_TRUE(suite.app.Exists("DispPgm.INI"));
  EXPECT_FALSE(suite.app.Exists("DATA/Plu.dat"));

  QTest::keyClick(again, Qt::Key_Escape);
  EXPECT_TRUE(navigator.ended());
  EXPECT_EQ(navigator.current(), nullptr);
  EXPECT_FALSE(suite.app.Exists("DispPgm.INI"));
  EXPECT_TRUE(suite.ui.scriptUsedUp());
}

TEST_F(WindowsTest, TheSourceLabelUnderThePointerIsRed) {
  navigator.Start();
  auto* select = dynamic_cast<SelectFileForm*>(navigator.current());
  ASSERT_TRUE(select);
  auto moveOver = [](QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  };
  auto colours = [&] {
    std::vector<QColor> shown;
    for (int s = 0; s < kSourceCount; ++s)
      shown.push_back(select->sourceLabel(s)->palette().color(QPalette::WindowText));
    return shown;
  };
  const QColor grey(0x40, 0x40, 0x40);
  const QColor red(0xFF, 0, 0);
  EXPECT_EQ(colours(), std::vector<QColor>(4, grey));
  moveOver(select->sourceLabel(0));
  moveOver(select->sourceLabel(2));
  EXPECT_EQ(colours(), (std::vector<QColor>{grey, grey, red, grey}));
  moveOver(select->client());
  EXPECT_EQ(colours(), std::vector<QColor>(4, grey));
}

// A double-click on a row: its first click opens the record list in the home
// card's place, and the second, which falls on the list's grid as Qt hands it
// over (a double-click, then the release), opens no record.
TEST_F(WindowsTest, ADoubleClickOnAHomeCardRowOpensItsListOnly) {
  tool::DropDoubleClicksBegunElsewhere();  // as the program's application does
  StartForm* home = OpenHomeCard({1});     // PLU
  ASSERT_TRUE(home);
  QListWidget* rows = home->listItem();
  const QPoint row = rows->visualItemRect(rows->item(0)).center();
  QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, row);
  QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, row);
  Settle();
  auto* list = dynamic_cast<TmpListForm*>(navigator.current());
  ASSERT_TRUE(list);
  QTableWidget* grid = list->grid();
  const QPoint record = grid->visualItemRect(grid->item(0, 0)).center();
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, record);
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, record);
  Settle();
  EXPECT_EQ(navigator.current(), list) << "no record opened";
  EXPECT_EQ(suite.session->screens.currentScreen, "PLU List");
}

// The keyboard alone: Tab to each source in turn, shown red; Return without
// a tick tells so and leaves the focus on the source; the item ticked with
// Space in the list, Return fetches.
TEST_F(WindowsTest, TabReachesTheSourcesInTurnShownRedAndReturnFetches) {
  using tool::testing::TypeKey;
  navigator.Start();
  auto* select = dynamic_cast<SelectFileForm*>(navigator.current());
  ASSERT_TRUE(select);
  std::vector<QWidget*> sources;
  for (int s = 0; s < kSourceCount; ++s)
    sources.push_back(select->sourceLabel(s));
  ASSERT_TRUE(tool::testing::TabToChoice(*select, sources, 3));

  QLabel* initial = select->sourceLabel(3);
  EXPECT_EQ(initial->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
  EXPECT_EQ(select->logic().redSource(), 3);
  TypeKey(Qt::Key_Return);
  EXPECT_EQ(suite.ui.messages().size(), 1u) << "no item ticked";
  EXPECT_EQ(navigator.current(), select);
  EXPECT_TRUE(initial->hasFocus());

  ASSERT_TRUE(tool::testing::TabTo(*select->fileList()));
  for (int down = 0; down < 3 && select->fileList()->currentRow() != 1; ++down)
    TypeKey(Qt::Key_Down);
  ASSERT_EQ(select->fileList()->currentRow(), 1);
  TypeKey(Qt::Key_Space);
  ASSERT_EQ(select->fileList()->item(1)->checkState(), Qt::Checked);  // PLU
  ASSERT_TRUE(tool::testing::TabTo(*initial));
  TypeKey(Qt::Key_Return);
  Settle();
  EXPECT_TRUE(dynamic_cast<StartForm*>(navigator.current()));
}

// The focus shows wherever it is, from the moment a window shows: on the
// control that has it as the first window shows, at start and after 戻る
// (全項目, which Space would press), and on the home card's list and the
// record list's grid.
TEST_F(WindowsTest, TheFocusIsDrawnOnTheListsTheGridAndTheWindowsAsTheyShow) {
  tool::ShowTheFocusAlways();
  // The control with the focus once the window the navigator shows is active.
  const auto focusedAsShown = [this] {
    return tool::testing::FocusOnceActive(navigator.current());
  };
  StartForm* home = nullptr;
  struct Case {
    const char* what;
    std::function<QWidget*()> reach;
  };
  const Case cases[] = {
      {"the first window at start",
       [&] {
         navigator.Start();
         return focusedAsShown();
       }},
      {"the home card's list",
       [&]() -> QWidget* {
         home = FetchFromSource(3, {1, 2});
         if (!home || !focusedAsShown() || !tool::testing::TabTo(*home->listItem()))
           return nullptr;
         return home->listItem();
       }},
      {"the record list's grid",
       [&]() -> QWidget* {
         ClickRow(*home, 0);
         auto* list = dynamic_cast<TmpListForm*>(navigator.current());
         if (!list || !focusedAsShown() || !tool::testing::TabTo(*list->grid()))
           return nullptr;
         return list->grid();
       }},
      {"the first window after 戻る",
       [&]() -> QWidget* {
         home = BackFromTheList();
         if (!home)
           return nullptr;
         suite.ui.QueueAnswer(Answer::kNo);
         QTest::mouseClick(home->backButton(), Qt::LeftButton);
         Settle();
         return focusedAsShown();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* control = c.reach();
    ASSERT_TRUE(control);
    EXPECT_TRUE(tool::testing::FocusDrawn(*control));
  }
  auto* select = dynamic_cast<SelectFileForm*>(navigator.current());
  ASSERT_TRUE(select);
  EXPECT_EQ(QApplication::focusWidget(), select->allItemButton());
}

TEST_F(WindowsTest, ListAndMessageScreensOpenTheirOwnWindowsOnceRegistered) {
  std::vector<std::string> opened;
  navigator.Register(MainWindow::kRecordList, [&](QtNavigator& n) {
    return std::make_unique<PlaceholderForm>(n, opened, "list");
  });
  navigator.Register(MainWindow::kMessageEditor, [&](QtNavigator& n) {
    return std::make_unique<PlaceholderForm>(n, opened, "message");
  });
  StartForm* home = OpenHomeCard({1, 5});  // PLU and the receipt messages
  ASSERT_TRUE(home);
  ASSERT_EQ(home->listItem()->count(), 3);
  ClickRow(*home, 0);
  navigator.HandOver(MainWindow::kHomeCard);
  Settle();
  home = dynamic_cast<StartForm*>(navigator.current());
  ASSERT_TRUE(home);
  home->listItem()->setCurrentRow(2);  // by key: opens nothing
  home->nextButton()->click();
  EXPECT_EQ(opened, (std::vector<std::string>{"list:PLU List", "message:MesText Footer"}));
  EXPECT_FALSE(navigator.ended());
}

// The close box of the first window takes the end road of its Back button:
// the program's end is asked for at once and once, with nothing left shown
// and the decoded INI files gone.
TEST_F(WindowsTest, TheFirstWindowsCloseBoxEndsTheProgramAsBackDoes) {
  for (const bool closeBox : {false, true}) {
    testing::StagedSuite run;
    QtNavigator ending(*run.session, *run.flows);
    RegisterVorlinWindows(ending);
    int ends = 0;
    ending.SetOnEnd([&] { ++ends; });
    ending.Start();
    QPointer<MainForm> first = ending.current();
    ASSERT_TRUE(dynamic_cast<SelectFileForm*>(first.data()));
    first->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first.data()));
    if (closeBox)
      EXPECT_TRUE(first->HandleClose(true));
    else
      QTest::keyClick(first.data(), Qt::Key_Escape);
    EXPECT_EQ(ends, 1) << closeBox;
    EXPECT_TRUE(ending.ended());
    EXPECT_EQ(ending.current(), nullptr);
    EXPECT_FALSE(first && first->isVisible());
    EXPECT_FALSE(run.app.Exists("DispPgm.INI"));
    Settle();
  }
}

TEST_F(WindowsTest, SpaceInTheHomeCardsListChoosesARowWithoutOpeningIt) {
  StartForm* home = OpenHomeCard({1, 5});  // PLU and the receipt messages
  ASSERT_TRUE(home);
  QListWidget* list = home->listItem();
  ChooseSecondRowBySpace(*home);
  EXPECT_EQ(navigator.current(), home) << "nothing opened";
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_EQ(list->currentRow(), 1);
  home->nextButton()->click();
  Settle();
  EXPECT_NE(navigator.current(), home);
  EXPECT_EQ(suite.session->screens.currentScreen, "MesText Header");
}

// A row chosen by Space whose screen cannot be read: the card stays, its
// list shown.
TEST_F(WindowsTest, AHomeCardRowThatCannotOpenLeavesTheListShown) {
  StartForm* home = OpenHomeCard({1, 5});  // PLU and the receipt messages
  ASSERT_TRUE(home);
  ASSERT_TRUE(suite.SetDefinition("MesText Header", "size", "560,0"));
  QListWidget* list = home->listItem();
  ChooseSecondRowBySpace(*home);
  home->nextButton()->click();
  Settle();
  EXPECT_EQ(navigator.current(), home);
  EXPECT_TRUE(list->isVisible());
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_NE(suite.ui.messages()[0].text.find("DispPgm [MesText Header] size"), std::string::npos);
}

TEST_F(WindowsTest, TheCloseBoxOfTheHomeCardReturnsToTheDataSourceWindow) {
  StartForm* home = OpenHomeCard({1});
  ASSERT_TRUE(home);
  suite.ui.QueueAnswer(Answer::kNo);
  EXPECT_TRUE(home->HandleClose(true));  // the close box
  Settle();
  EXPECT_TRUE(dynamic_cast<SelectFileForm*>(navigator.current()));
  EXPECT_FALSE(navigator.ended());
  EXPECT_EQ(suite.ui.messages().size(), 1u) << "the save question";
  EXPECT_FALSE(suite.app.Exists("DATA/Plu.dat"));

  navigator.current()->HandleClose(true);
  EXPECT_TRUE(navigator.ended());
  EXPECT_FALSE(suite.app.Exists("Mes_Text.INI"));
}

// A damaged screen definition as the program meets it in the decoded
// DispPgm.INI: "次へ" in the record list opens no editor, the message names
// the definition, and the list stays shown and usable.
TEST_F(WindowsTest, ADamagedScreenDefinitionKeepsTheRecordListShownAndSaysWhich) {
  StartForm* home = OpenHomeCard({0});  // Department
  ASSERT_TRUE(home);
  ClickRow(*home, 0);
  QPointer<TmpListForm> list = dynamic_cast<TmpListForm*>(navigator.current());
  ASSERT_TRUE(list);
  list->grid()->setCurrentCell(0, 0);
  using Key = std::optional<std::string_view>;
  const std::pair<Key, Key> damages[] = {{"size", "99999,-5"}, {std::nullopt, std::nullopt}};
  for (const auto& [key, value] : damages) {
    ASSERT_TRUE(suite.SetDefinition("Department Item", key, value));
    suite.ui.ClearCalls();
    list->nextButton()->click();
    Settle();
    ASSERT_EQ(navigator.current(), list.data()) << "no editor opened";
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->client()->size(), QSize(800, 520));
    const auto shown = suite.ui.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, tool::MessageIcon::kError);
    EXPECT_NE(shown[0].text.find("DispPgm [Department Item]"), std::string::npos) << shown[0].text;
    EXPECT_EQ(suite.session->screens.currentScreen, "Department List");
  }
  list->backButton()->click();
  Settle();
  EXPECT_TRUE(dynamic_cast<StartForm*>(navigator.current()));
  EXPECT_FALSE(navigator.ended());
}

// The folder of the saved sets without write permission (for root too): Back
// and the close box of the home card answered Yes show that the set could not
// be saved and keep the card and the work files holding the edit; once the
// folder takes the set, Back saves and leaves.
TEST_F(WindowsTest, AFailedSaveOnTheWayOutKeepsTheHomeCardAndTheEdit) {
  StartForm* home = OpenHomeCard({1});  // PLU
  ASSERT_TRUE(home);
  ClickRow(*home, 0);
  auto* list = dynamic_cast<TmpListForm*>(navigator.current());
  ASSERT_TRUE(list);
  list->grid()->setCurrentCell(0, 0);
  list->nextButton()->click();
  Settle();
  auto* editor = dynamic_cast<Template*>(navigator.current());
  ASSERT_TRUE(editor);
  auto* price = qobject_cast<QLineEdit*>(editor->inputOf(3));
  ASSERT_TRUE(price);
  price->setText(QStringLiteral("777"));
  editor->applyButton()->click();
  Settle();
  home = BackFromTheList();
  ASSERT_TRUE(home);
  auto storedPrice = [&] {
    const auto set = register_data::ReadHexSet(register_data::Layout("Plu"), suite.path() / "DATA");
    return set ? set->Records().at(0).Number("unit_price") : -1;
  };
  ASSERT_EQ(storedPrice(), 777);

  const fs::path savedSet = suite.path() / "DATA/Vorlin/CUR-data";
  {
    const testing_support::ScopedUnwritableFolder unwritable(savedSet.parent_path());
    if (!unwritable.unwritable())
      GTEST_SKIP() << "no folder could be made unwritable here";
    for (const bool closeBox : {false, true}) {
      suite.ui.ClearCalls();
      suite.ui.QueueAnswer(Answer::kYes);
      if (closeBox)
        EXPECT_FALSE(home->HandleClose(true));
      else
        home->backButton()->click();
      Settle();
      ASSERT_EQ(navigator.current(), home) << closeBox;
      EXPECT_TRUE(home->isVisible());
      const auto shown = suite.ui.messages();
      ASSERT_EQ(shown.size(), 2u) << closeBox;  // the question, then the error
      EXPECT_EQ(shown[1].icon, tool::MessageIcon::kError);
      // The folder refuses new names: by its permission bits, or as a
      // read-only mount.
      const std::string saidAs = FixedText(
                                     "パソコンに保存できませんでした。前に保存した設定データは"
                                     "元のままです。\n") +
                                 savedSet.string() + "\n";
      EXPECT_TRUE(shown[1].text == saidAs + FixedText("アクセスが拒否されました") ||
                  shown[1].text == saidAs + FixedText("読み取り専用のファイルシステムです"))
          << shown[1].text;
      EXPECT_EQ(storedPrice(), 777) << closeBox;
      EXPECT_FALSE(platform::IsFile(savedSet / "Plu.dat"));
    }
  }
  suite.ui.ClearCalls();
  suite.ui.QueueAnswer(Answer::kYes);
  home->backButton()->click();
  Settle();
  EXPECT_TRUE(dynamic_cast<SelectFileForm*>(navigator.current()));
  EXPECT_TRUE(platform::IsFile(savedSet / "Plu.dat"));
  EXPECT_FALSE(suite.app.Exists("DATA/Plu.dat"));
  EXPECT_EQ(suite.ui.messages().size(), 1u) << "the question alone";
}

// The saved sets on a small file system with room for a part of a save only,
// as on a nearly full disk: "To PC" says that the saved set was left as it
// was, naming the file that did not fit and that the disk is full, every
// file of it stays the old one byte for byte with nothing of the save left
// beside it (also the file that a link in the set names, which lies
// elsewhere), and ◆パソコンから then brings back the old set.
TEST_F(WindowsTest, ToPcOnAFullDiskLeavesTheSavedSetAsItWas) {
  const fs::path sets = suite.path() / "DATA/Vorlin";
  const fs::path staged = suite.path() / "DATA/Vorlin.staged";
  fs::rename(sets, staged);
  std::string whyNot;
  const auto disk = testing_support::SmallFileSystem::Mount(sets, 1024 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  fs::copy(staged, sets, fs::copy_options::recursive);
  fs::remove_all(staged);
  const fs::path savedSet = sets / "CUR-data";
  const auto savedFiles = [&] { return testing_support::FolderContents(savedSet); };
  const auto workEntries = [&] { return testing_support::ReplacementWorkNames(sets); };
  // The departments and PLUs from a source of the data-source window.
  const auto open = [&](int source) { return FetchFromSource(source, {0, 1}); };

  // An earlier visit saved the initial values.
  navigator.Start();
  StartForm* home = open(3);
  ASSERT_TRUE(home);
  const std::string oldDepartments = suite.app.Read("DATA/Dept.dat");
  const std::string oldPlus = suite.app.Read("DATA/Plu.dat");
  const std::uint64_t freeBefore = disk->FreeBytes();
  suite.ui.QueueAnswer(Answer::kYes);
  home->toPcButton()->click();
  Settle();
  ASSERT_EQ(suite.ui.messages().size(), 1u) << "the question alone";
  const std::uint64_t setSize = freeBefore - disk->FreeBytes();
  // The user keeps the saved departments elsewhere, linked into the set.
  const fs::path linked = suite.app.root().MakeFolder("elsewhere") / "Dept.dat";
  fs::copy_file(savedSet / "Dept.dat", linked);
  fs::remove(savedSet / "Dept.dat");
  fs::create_symlink(linked, savedSet / "Dept.dat");
  const std::string linkedDepartments = *platform::ReadWholeFile(linked);
  const auto saved = savedFiles();
  ASSERT_TRUE(saved.contains("Plu.dat"));
  home->backButton()->click();
  Settle();

  // Now the register holds many more PLUs and a department's price changed.
  home = open(3);
  ASSERT_TRUE(home);
  testing::PluSet(testing::CodeRange(1, 400)).WriteHex(suite.path() / "DATA");
  const auto departmentSet =
      register_data::ReadHexSet(register_data::Layout("Dept"), suite.path() / "DATA");
  ASSERT_TRUE(departmentSet);
  auto departments = departmentSet->Records();
  ASSERT_EQ(departments.at(0).SetNumber("unit_price", 777), std::nullopt);
  register_data::MakeDataSet("Dept", departments).WriteHex(suite.path() / "DATA");

  constexpr std::uint64_t kPage = 4096;
  struct Case {
    const char* what;
    std::uint64_t room;
    fs::path named;  // empty: any file of the saved set, the one whose copy did not fit
  };
  const Case cases[] = {
      {"no room for a copy of the saved set", kPage, {}},
      {"room for the copy and the departments, not the PLUs", setSize + 2 * kPage,
       savedSet / "Plu.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(disk->FillLeaving(c.room));
    suite.ui.ClearCalls();
    suite.ui.QueueAnswer(Answer::kYes);
    home->toPcButton()->click();
    Settle();
    EXPECT_EQ(navigator.current(), home);
    const auto shown = suite.ui.messages();
    ASSERT_EQ(shown.size(), 2u);  // the question, then the error
    const std::vector<std::string> lines = tool::testing::MessageLines(shown[1].text);
    ASSERT_EQ(lines.size(), 3u) << shown[1].text;
    EXPECT_EQ(lines[0], FixedText("パソコンに保存できませんでした。前に保存した設定データは"
                                  "元のままです。"));
    if (c.named.empty()) {
      EXPECT_TRUE(saved.contains(fs::path(lines[1]).lexically_relative(savedSet))) << lines[1];
    } else {
      EXPECT_EQ(lines[1], c.named.string());
    }
    EXPECT_EQ(lines[2],
              FixedText(tool::FailureReason(std::make_error_code(std::errc::no_space_on_device))));
    EXPECT_EQ(shown[1].icon, tool::MessageIcon::kError);
    EXPECT_EQ(savedFiles(), saved);
    EXPECT_EQ(workEntries(), std::vector<std::string>{});
    EXPECT_EQ(fs::read_symlink(savedSet / "Dept.dat"), linked);
    EXPECT_EQ(platform::ReadWholeFile(linked), linkedDepartments);
    disk->Unfill();
  }

  suite.ui.ClearCalls();
  suite.ui.QueueAnswer(Answer::kNo);
  home->backButton()->click();
  Settle();
  ASSERT_TRUE(open(1));
  EXPECT_EQ(suite.app.Read("DATA/Dept.dat"), oldDepartments);
  EXPECT_EQ(suite.app.Read("DATA/Plu.dat"), oldPlus);
  EXPECT_EQ(suite.ui.messages().size(), 1u) << "the question alone";
}

// The user's photos mounted inside the saved set, a file system of their own
// or the user's folder mounted there a second time: "To PC" refuses, naming
// the mount point and why, save after save, and the photos stay as they
// were. A work folder that an earlier save left holding such a mount is
// cleared where the next save and ◆パソコンから recover the set, the mount
// and all on it left alone.
TEST_F(WindowsTest, ToPcLeavesAFolderMountedInTheSavedSetAlone) {
  const fs::path sets = suite.path() / "DATA/Vorlin";
  const fs::path savedSet = sets / "CUR-data";
  // The departments and PLUs from a source of the data-source window.
  const auto open = [&](int source) { return FetchFromSource(source, {0, 1}); };
  const auto toPc = [&](StartForm& home) {
    suite.ui.ClearCalls();
    suite.ui.QueueAnswer(Answer::kYes);
    home.toPcButton()->click();
    Settle();
    return suite.ui.messages();
  };
  // Back to the data-source window, not saving the set (a card just saved
  // asks nothing).
  const auto back = [&](StartForm& home, bool asks) {
    suite.ui.ClearCalls();
    if (asks)
      suite.ui.QueueAnswer(Answer::kNo);
    home.backButton()->click();
    Settle();
  };
  navigator.Start();
  for (const auto& [kind, kindName] : testing_support::kMountKinds) {
    SCOPED_TRACE(kindName);
    StartForm* home = open(3);
    ASSERT_TRUE(home);
    ASSERT_EQ(toPc(*home).size(), 1u) << "the question alone";
    const auto saved = testing_support::FolderContents(savedSet);
    const fs::path photos = savedSet / "photos";
    {
      std::string whyNot;
      const auto mount = testing_support::ScopedFolderMount::Mount(
          kind, suite.app.root() / "user/photos", photos, whyNot);
      if (!mount)
        GTEST_SKIP() << whyNot;
      ASSERT_TRUE(platform::WriteWholeFile(photos / "photo1.jpg", "a photo"));
      for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        const auto shown = toPc(*home);
        ASSERT_EQ(shown.size(), 2u);  // the question, then the refusal
        EXPECT_EQ(
            shown[1].text,
            FixedText("パソコンに保存できませんでした。前に保存した設定データは元のままです。\n") +
                photos.string() + "\n" +
                FixedText(tool::FailureReason(platform::EntryError::kMountPoint)));
        EXPECT_EQ(testing_support::FolderContents(photos),
                  (testing_support::FolderTree{{"photo1.jpg", "a photo"}}));
        EXPECT_EQ(testing_support::ReplacementWorkNames(sets), std::vector<std::string>{});
      }
    }
    ASSERT_TRUE(fs::remove(photos));  // the mount point, empty once unmounted
    EXPECT_EQ(testing_support::FolderContents(savedSet), saved);

    // A work folder of an earlier save that took such a mount along.
    const fs::path leftover = sets / ".~CUR-data.qrm910-5";
    ASSERT_TRUE(testing_support::WriteFolderContents(leftover, saved));
    std::string whyNot;
    const auto mount = testing_support::ScopedFolderMount::Mount(
        kind, suite.app.root() / "user/photos2", leftover / "photos", whyNot);
    ASSERT_TRUE(mount) << whyNot;
    ASSERT_TRUE(platform::WriteWholeFile(leftover / "photos/photo2.jpg", "another photo"));
    const testing_support::FolderTree mounted = {{"photos", "/"},
                                                 {"photos/photo2.jpg", "another photo"}};
    EXPECT_EQ(toPc(*home).size(), 1u) << "the question alone";
    EXPECT_EQ(testing_support::FolderContents(savedSet), saved);
    EXPECT_EQ(testing_support::FolderContents(leftover), mounted);
    back(*home, false);
    home = open(1);  // ◆パソコンから
    ASSERT_TRUE(home);
    EXPECT_EQ(testing_support::ReplacementWorkNames(sets),
              std::vector<std::string>{leftover.filename().string()});
    EXPECT_EQ(testing_support::FolderContents(leftover), mounted);
    back(*home, true);
  }
}

TEST_F(WindowsTest, F1AndTheHelpPictureOpenTheHelpPageInTheBrowser) {
  navigator.Start();
  auto* select = dynamic_cast<SelectFileForm*>(navigator.current());
  ASSERT_TRUE(select);
  const std::string page = platform::FileUrl(suite.path() / "QR_M910Manual1.html");
  EXPECT_EQ(tool::testing::HelpUrls(*select, *select->helpPicture(), suite.ui),
            (std::vector{page, page}));
}

}  // namespace
}  // namespace vorlin
