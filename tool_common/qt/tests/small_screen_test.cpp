// Main windows on a screen too small for them: 1024 x 768 pixels shown at
// 1.5 times the size (this program's environment), where a client area of
// 800 x 600 pixels takes 1200 x 900.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tool_common/fixed_text.h"
#include "tool_common/qt/main_form.h"
#include "tool_common/qt/printer_setup_dialog.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/qt/sel_sd_drv_form.h"
#include "tool_common/qt/testing/idle_host.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/shown_in_window.h"
#include "tool_common/qt/window_placement.h"

namespace tool {
namespace {

// A tool's window as designed: a menu bar, a button at the top left of the
// client area and one at its bottom right.
class DesignedForm : public MainForm {
 public:
  DesignedForm(MainFormHost& host, QSize clientSize)
      : MainForm(host),
        first(new QPushButton(QStringLiteral("先頭"), client())),
        back(new QPushButton(QStringLiteral("戻る"), client())) {
    menuBar()->addMenu(QStringLiteral("ヘルプ"));
    first->setGeometry(16, 16, 89, 41);
    back->setGeometry(clientSize.width() - 105, clientSize.height() - 57, 89, 41);
    FitClient(clientSize);
  }

  QPushButton* first;
  QPushButton* back;
};

class SmallScreenTest : public ::testing::Test {
 protected:
  void Open(DesignedForm& form) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // The control's place in the window, and what of the window shows it.
  static bool Shown(const QWidget& control) {
    const QWidget& window = *control.window();
    const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    const QWidget* central = static_cast<const QMainWindow&>(window).centralWidget();
    return window.rect().contains(place) && central->geometry().contains(place);
  }

  const QRect free_ = QGuiApplication::primaryScreen()->availableGeometry();
  testing::IdleHost host_;
};

TEST_F(SmallScreenTest, TheScreenIsThe1024By768OneAtOneAndAHalf) {
  EXPECT_EQ(free_.size(), QSize(683, 512));
}

TEST_F(SmallScreenTest, AWindowTooLargeIsCutToTheScreenAndTabBringsEachControlIntoView) {
  DesignedForm form(host_, QSize(800, 600));
  Open(form);
  // The window and its title bar on the screen; only the frame's side and
  // bottom edges may stand over.
  EXPECT_TRUE(free_.contains(form.geometry()));
  EXPECT_GE(form.frameGeometry().top(), free_.top());
  EXPECT_EQ(form.client()->size(), QSize(800, 600)) << "the designed places stay";
  form.first->setFocus();
  EXPECT_TRUE(Shown(*form.first));
  EXPECT_FALSE(Shown(*form.back));
  ASSERT_TRUE(testing::TabTo(*form.back));
  EXPECT_TRUE(Shown(*form.back));
  ASSERT_TRUE(testing::TabTo(*form.first));
  EXPECT_TRUE(Shown(*form.first));
}

TEST_F(SmallScreenTest, AWindowThatFitsOpensWholeAndCentred) {
  DesignedForm form(host_, QSize(400, 300));
  const QSize designed = form.size();
  Open(form);
  EXPECT_EQ(form.size(), designed);
  EXPECT_EQ(form.centralWidget(), form.client());
  const QRect frame = form.frameGeometry();
  EXPECT_TRUE(free_.contains(frame));
  EXPECT_LE(std::abs(frame.center().x() - free_.center().x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - free_.center().y()), 1);
}

// A dialog as the tools design them: controls at fixed places, a fixed size.
std::unique_ptr<QDialog> DesignedDialog(QWidget* owner, QSize size) {
  auto dialog = std::make_unique<QDialog>(owner);
  auto* ok = new QPushButton(QStringLiteral("OK"), dialog.get());
  ok->setGeometry(size.width() - 80, 8, 72, 26);
  auto* box = new QComboBox(dialog.get());
  box->setGeometry(8, size.height() - 34, 120, 26);
  dialog->setFixedSize(size);
  return dialog;
}

// Every dialog opens wholly on the free area of the screen where it fits,
// wherever Qt or the dialog itself would put it; one that does not fit is cut
// to that area, its title bar on it, and Tab brings each of its controls
// into view.
TEST_F(SmallScreenTest, EveryDialogOpensWhollyOnTheScreenOrCutToItWithItsControlsInReach) {
  FitDialogsToScreen();
  struct Case {
    const char* name;
    std::function<std::unique_ptr<QWidget>(QWidget* owner)> open;
    bool cut;
  };
  const Case cases[] = {
      {"a message box",
       [](QWidget* owner) {
         auto box = std::make_unique<QMessageBox>(owner);
         PrepareMessageBox(
             *box, {FixedText("ＳＤカードへの書き込みが終了しました。"), FixedText("ロールキープ"),
                    MessageButtons::kYesNoCancel, MessageIcon::kQuestion});
         return box;
       },
       false},
      {"the drive choice",
       [](QWidget* owner) {
         return std::make_unique<SelSDDrvForm>(DriveChoice({platform::Drive{"/media/card", true}}),
                                               owner);
       },
       false},
      {"the printer set-up",
       [](QWidget* owner) {
         return std::make_unique<PrinterSetupDialog>(
             PrinterSetupLogic({{"Office", "Laser", "2F", {{"A4", "A4"}}, "A4"}},
                               {"Office", "A4", PageOrientation::kPortrait}),
             owner);
       },
       false},
      {"a dialog that put itself past the screen's corner",
       [](QWidget* owner) {
         auto dialog = DesignedDialog(owner, QSize(360, 120));
         dialog->move(600, 450);
         return dialog;
       },
       false},
      {"a file dialog larger than the screen",
       [](QWidget* owner) {
         auto dialog = std::make_unique<QFileDialog>(owner);
         dialog->setOption(QFileDialog::DontUseNativeDialog);
         dialog->resize(900, 700);
         return std::unique_ptr<QDialog>(std::move(dialog));
       },
       false},
      {"a designed dialog wider and taller than the screen",
       [](QWidget* owner) { return DesignedDialog(owner, QSize(760, 560)); }, true},
      {"a plain window laid out wider than the screen (the installer's)",
       [](QWidget*) {
         auto window = std::make_unique<QWidget>();
         auto* row = new QHBoxLayout(window.get());
         row->addWidget(new QComboBox(window.get()));
         row->addWidget(new QPushButton(QStringLiteral("閉じる"), window.get()));
         window->setMinimumWidth(760);
         return window;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignedForm owner(host_, QSize(800, 600));
    Open(owner);
    const std::unique_ptr<QWidget> dialog = c.open(&owner);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    if (!c.cut) {
      EXPECT_TRUE(free_.contains(dialog->frameGeometry()));
      continue;
    }
    EXPECT_TRUE(free_.contains(dialog->geometry()));
    EXPECT_GE(dialog->frameGeometry().top(), free_.top()) << "its title bar on the screen";
    const auto shown = [&dialog](const QWidget& control) {
      const QRect place(control.mapTo(dialog.get(), QPoint(0, 0)), control.size());
      return dialog->rect().contains(place);
    };
    auto* ok = dialog->findChild<QPushButton*>();
    auto* box = dialog->findChild<QComboBox*>();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    ASSERT_TRUE(testing::TabTo(*ok));
    EXPECT_TRUE(shown(*ok));
    ASSERT_TRUE(testing::TabTo(*box));
    EXPECT_TRUE(shown(*box));
  }
}

// A window cut to the screen keeps the control it gave the focus before it
// showed (not its first one), scrolled into view: its controls move into
// the scroll area with the focus.
TEST_F(SmallScreenTest, AWindowCutToTheScreenKeepsTheFocusWhereItWasGiven) {
  FitDialogsToScreen();
  DesignedForm form(host_, QSize(800, 600));
  form.back->setFocus();
  Open(form);
  ASSERT_NE(form.centralWidget(), form.client()) << "cut to the screen";
  EXPECT_EQ(QApplication::focusWidget(), form.back);
  EXPECT_TRUE(Shown(*form.back));

  const std::unique_ptr<QDialog> dialog = DesignedDialog(&form, QSize(760, 560));
  auto* box = dialog->findChild<QComboBox*>();
  box->setFocus();
  dialog->show();
  ASSERT_TRUE(testing::MakeActive(*dialog));
  ASSERT_NE(dialog->layout(), nullptr) << "cut to the screen";
  EXPECT_EQ(QApplication::focusWidget(), box);
}

// A list or a grid in a window cut to the screen, taller than the room the
// window has, scrolls its current entry to its own edge, past the window's:
// the client area follows the entry, whatever moves it.
TEST_F(SmallScreenTest, AListsCurrentEntryStaysInViewWhateverMovesIt) {
  struct Case {
    const char* what;
    std::function<QAbstractItemView*(QWidget* parent)> make;
  };
  const Case cases[] = {
      {"a grid",
       [](QWidget* parent) {
         auto* grid = new QTableWidget(200, 8, parent);
         for (int row = 0; row < grid->rowCount(); ++row) {
           for (int column = 0; column < grid->columnCount(); ++column)
             grid->setItem(row, column,
                           new QTableWidgetItem(QStringLiteral("%1-%2").arg(row).arg(column)));
         }
         return grid;
       }},
      {"a list",
       [](QWidget* parent) {
         auto* list = new QListWidget(parent);
         for (int row = 0; row < 200; ++row)
           list->addItem(QStringLiteral("%1-0").arg(row));
         return list;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignedForm form(host_, QSize(800, 600));
    QAbstractItemView* list = c.make(form.client());
    list->setGeometry(120, 16, 560, 568);
    list->setFocus();
    Open(form);
    auto* area = qobject_cast<QScrollArea*>(form.centralWidget());
    ASSERT_TRUE(area) << "cut to the screen";
    ASSERT_EQ(QApplication::focusWidget(), list);
    // The current entry's place, whole in the list and in the client area
    // as it shows.
    const auto shown = [list] {
      return testing::ShownWholeIn(*list, list->visualRect(list->currentIndex()));
    };
    const std::vector<std::pair<std::string, std::function<void()>>> moves = {
        {"Ctrl+End", [] { testing::TypeKey(Qt::Key_End, Qt::ControlModifier); }},
        {"Ctrl+Home", [] { testing::TypeKey(Qt::Key_Home, Qt::ControlModifier); }},
        {"Down", [] { testing::TypeKey(Qt::Key_Down); }},
        {"Down", [] { testing::TypeKey(Qt::Key_Down); }},
        {"PageDown", [] { testing::TypeKey(Qt::Key_PageDown); }},
        {"PageDown", [] { testing::TypeKey(Qt::Key_PageDown); }},
        {"Up", [] { testing::TypeKey(Qt::Key_Up); }},
        {"End", [] { testing::TypeKey(Qt::Key_End); }},
        {"a search", [] { QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15-")); }},
        {"a move by the program", [list] { list->setCurrentIndex(list->model()->index(120, 0)); }},
    };
    for (const auto& [what, move] : moves) {
      SCOPED_TRACE(what);
      move();
      EXPECT_TRUE(shown()) << list->currentIndex().row() << ", " << list->currentIndex().column();
    }
    // Down through every row, the entry in view at each.
    testing::TypeKey(Qt::Key_Home, Qt::ControlModifier);
    for (int row = 1; row < 40; ++row) {
      testing::TypeKey(Qt::Key_Down);
      ASSERT_TRUE(shown()) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace tool
