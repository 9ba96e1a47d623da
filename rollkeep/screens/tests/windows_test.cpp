// The two main windows as the program shows them: every text whole with the
// installation's fonts, the hand-over between them, and the controls that
// show the logic's state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "rollkeep/core/testing/journal_files.h"
#include "rollkeep/screens/open_form.h"
#include "rollkeep/screens/rollkeep_form.h"
#include "rollkeep/screens/testing/screen_test.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/form_artwork.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/help_urls.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace rollkeep {
namespace {

using testing::Entry;

class WindowsTest : public testing::WindowTest {
 protected:
  WindowsTest() {
    navigator.SetOnEnd([this] { ended_ = true; });
  }

  OpenForm* Start() const { return dynamic_cast<OpenForm*>(navigator.current()); }
  RollkeepForm* Viewer() const { return dynamic_cast<RollkeepForm*>(navigator.current()); }
  // A click of a start window's source label.
  static void ClickSource(OpenForm& form, int source) {
    QTest::mouseClick(form.sourceLabel(source), Qt::LeftButton, {}, QPoint(5, 5));
  }

  bool ended_ = false;
};

TEST_F(WindowsTest, TheStartWindowShowsItsTextsWholeAndTurnsTheSourceUnderThePointerRed) {
  navigator.Start();
  OpenForm* form = Start();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("ロールキープ"));
  EXPECT_EQ(form->sourceLabel(1)->text(), QStringLiteral("◆ＳＤカードから取り込む"));
  EXPECT_EQ(form->backButton()->text(), QStringLiteral("戻る"));
  EXPECT_EQ(form->size(), QSize(800, 600));
  EXPECT_EQ(tool::testing::ClippedTexts(*form), std::vector<std::string>{});

  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(form->sourceLabel(1), &move);
  EXPECT_EQ(form->logic().redSource(), 1);
  EXPECT_EQ(form->sourceLabel(1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(form->sourceLabel(0)->palette().color(QPalette::WindowText), QColor(64, 64, 64));
}

TEST_F(WindowsTest, ThePcSourceOpensTheViewerAndItsBackButtonTheStartWindowAgain) {
  navigator.Start();
  ClickSource(*Start(), 2);
  RollkeepForm* viewer = Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->dateBox(0)->text(), QStringLiteral("2024/04/02"));
  EXPECT_EQ(viewer->pageLabel()->text(), QStringLiteral("0/0"));
  EXPECT_FALSE(viewer->printButton()->isEnabled());
  EXPECT_EQ(tool::testing::ClippedTexts(*viewer), std::vector<std::string>{});

  suite.app.WriteRaw("TEMP/EJFILE.FDS", "x");
  QTest::mouseClick(viewer->backButton(), Qt::LeftButton);
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(Start()->isVisible());
  EXPECT_FALSE(suite.Has("TEMP/EJFILE.FDS"));
  EXPECT_FALSE(ended_);

  // The start window's close box ends the program.
  Start()->HandleClose(true);
  EXPECT_TRUE(ended_);
  EXPECT_FALSE(suite.Has("mes_text.ini"));
}

// Back from the viewer, the start window has the focus on the source that
// opened it, drawn.
TEST_F(WindowsTest, TabReachesTheSourcesInTurnShownRedSpaceFetchesAndBackFocusesTheSource) {
  tool::ShowTheFocusAlways();
  navigator.Start();
  OpenForm* form = Start();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(tool::testing::TabToChoice(
      *form, {form->sourceLabel(0), form->sourceLabel(1), form->sourceLabel(2)}, 2));
  EXPECT_EQ(form->logic().redSource(), 2);
  EXPECT_EQ(form->sourceLabel(2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  tool::testing::TypeKey(Qt::Key_Space);
  ASSERT_NE(Viewer(), nullptr);
  EXPECT_TRUE(Viewer()->isVisible());

  ASSERT_TRUE(tool::testing::MakeActive(*Viewer()));
  ASSERT_TRUE(tool::testing::TabTo(*Viewer()->backButton()));
  tool::testing::TypeKey(Qt::Key_Space);
  form = Start();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(tool::testing::MakeActive(*form));
  EXPECT_EQ(QApplication::focusWidget(), form->sourceLabel(2));
  EXPECT_TRUE(tool::testing::FocusDrawn(*form->sourceLabel(2)));
}

// The banner runs unbroken over the viewer's width, with one rule below it;
// nothing but the two titles sits on it or on its rule.
TEST_F(WindowsTest, TheViewersControlsSitClearOfTheBanner) {
  navigator.Start();
  ClickSource(*Start(), 2);
  RollkeepForm* viewer = Viewer();
  ASSERT_NE(viewer, nullptr);
  QWidget* client = viewer->centralWidget();
  QWidget* background = nullptr;
  for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto* label = qobject_cast<QLabel*>(control);
    if (label && control->geometry() == client->rect()) {
      background = control;
      continue;
    }
    if (label && (label->text() == QStringLiteral("ロールキープ") ||
                  label->text() == QStringLiteral("QR-M910"))) {
      continue;
    }
    EXPECT_GE(control->y(), tool::kBannerHeight)
        << control->metaObject()->className() << " " << control->objectName().toStdString()
        << (label ? label->text().toStdString() : std::string());
  }
  ASSERT_NE(background, nullptr);
  // The background paints itself: read what it draws.
  const QImage picture = background->grab().toImage();
  ASSERT_EQ(picture.size(), client->size());
  for (const int y : {2, 40, tool::kBannerHeight - 6}) {
    for (int x = 0; x < picture.width(); x += 8)
      ASSERT_LT(qGray(picture.pixel(x, y)), 128) << "the banner at " << x << "," << y;
  }
}

// The viewer goes (here with the fixture's navigator) while a date box has
// the focus: the box's end of editing must not reach the window that is
// being destroyed (the sanitizer build's checks see such a call).
TEST_F(WindowsTest, AViewerDestroyedWhileADateBoxHasTheFocusTakesNothingFromIt) {
  navigator.Start();
  ClickSource(*Start(), 2);
  RollkeepForm* viewer = Viewer();
  ASSERT_NE(viewer, nullptr);
  viewer->activateWindow();
  viewer->dateBox(0)->setFocus();
  QTest::keyClicks(viewer->dateBox(0), QStringLiteral("2024/03/01"));
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  ASSERT_TRUE(viewer->dateBox(0)->hasFocus());
}

TEST_F(WindowsTest, TheViewerShowsTheViewedPageAndTakesTypedDates) {
  suite.app.WriteRaw("DATA/Rollkeep/2403.LNK", testing::Records({Entry(2024, 3, 30, 10, 0, 1, 3),
                                                                 Entry(2024, 3, 31, 9, 0, 2)}));
  navigator.Start();
  ClickSource(*Start(), 2);
  RollkeepForm* viewer = Viewer();
  ASSERT_NE(viewer, nullptr);

  viewer->dateBox(0)->setText(QStringLiteral("2024/3/30 10:00"));
  viewer->dateBox(1)->setText(QStringLiteral("2024/3/30"));
  QTest::mouseClick(viewer->viewButton(), Qt::LeftButton);
  // A date with a time is no date: today's date goes in its place.
  EXPECT_EQ(viewer->dateBox(0)->text(), QStringLiteral("2024/04/02"));
  EXPECT_EQ(viewer->dateBox(1)->text(), QStringLiteral("2024/03/30"));
  EXPECT_EQ(viewer->pageLabel()->text(), QStringLiteral("1/1"));
  EXPECT_EQ(viewer->rowLabel()->text(), QStringLiteral("7"));
  EXPECT_EQ(viewer->pageText()->toPlainText(),
            QStringLiteral("1-1                     \n1-2                     \n"
                           "1-3                     \n2-1                     \n"
                           "2-2                     "));
  EXPECT_TRUE(viewer->printButton()->isEnabled());
  EXPECT_TRUE(viewer->cardButton()->isEnabled());
  EXPECT_FALSE(viewer->nextButton()->isEnabled());
  EXPECT_TRUE(viewer->pageText()->isReadOnly());
  EXPECT_EQ(tool::testing::ClippedTexts(*viewer), std::vector<std::string>{});
}

// The page of the journal is only read and shows no cursor: as Tab reaches
// it, the focus shows all the same.
TEST_F(WindowsTest, ThePageShowsTheFocusAsTabReachesIt) {
  tool::ShowTheFocusAlways();
  suite.app.WriteRaw("DATA/Rollkeep/2403.LNK", testing::Records({Entry(2024, 3, 30, 10, 0, 1, 3)}));
  navigator.Start();
  ClickSource(*Start(), 2);
  RollkeepForm* viewer = Viewer();
  ASSERT_NE(viewer, nullptr);
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  viewer->dateBox(0)->setText(QStringLiteral("2024/03/30"));
  viewer->dateBox(1)->setText(QStringLiteral("2024/03/30"));
  QTest::mouseClick(viewer->viewButton(), Qt::LeftButton);
  ASSERT_FALSE(viewer->pageText()->toPlainText().isEmpty());

  ASSERT_TRUE(tool::testing::TabTo(*viewer->pageText()));
  EXPECT_TRUE(tool::testing::FocusDrawn(*viewer->pageText()));
}

// レジで印字 and ＳＤカードへ disable the viewer while they run: afterwards the
// button that started the run has the focus again, whether Return or the
// mouse pressed it, so that Return presses it once more.
TEST_F(WindowsTest, AfterARunTheFocusIsBackOnTheButtonThatStartedIt) {
  tool::PressFocusedButtonsOnReturn();
  const testing_support::TempDir card;
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.path().string());
  card.MakeFolder("TALVO/QRM910/JOURNAL");
  suite.app.WriteRaw("DATA/Rollkeep/2403.LNK", testing::Records({Entry(2024, 3, 30, 10, 0, 1)}));
  const auto cardWrites = [this] {
    std::size_t writes = 0;
    for (const tool::MessageBox& box : suite.ui.messages())
      writes += box.text == tool::FixedText("ＳＤカードへの書き込みが終了しました。");
    return writes;
  };
  struct Case {
    const char* action;
    QPushButton* (RollkeepForm::*button)() const;
    std::function<std::size_t()> done;  // how often it has run
    bool byReturn;
  };
  const auto runs = [this] { return communicator.Runs().size(); };
  const Case cases[] = {
      {"レジで印字 by Return", &RollkeepForm::printButton, runs, true},
      {"レジで印字 by a click", &RollkeepForm::printButton, runs, false},
      {"ＳＤカードへ by Return", &RollkeepForm::cardButton, cardWrites, true},
      {"ＳＤカードへ by a click", &RollkeepForm::cardButton, cardWrites, false},
  };
  navigator.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    ASSERT_NE(Start(), nullptr);
    ClickSource(*Start(), 2);
    RollkeepForm* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    viewer->dateBox(0)->setText(QStringLiteral("2024/03/30"));
    viewer->dateBox(1)->setText(QStringLiteral("2024/03/30"));
    QTest::mouseClick(viewer->viewButton(), Qt::LeftButton);
    QPushButton* button = (viewer->*c.button)();
    ASSERT_TRUE(button->isEnabled());
    const std::size_t before = c.done();
    if (c.byReturn) {
      ASSERT_TRUE(tool::testing::TabTo(*button));
      tool::testing::TypeKey(Qt::Key_Return);
    } else {
      QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_EQ(c.done(), before + 1);
    EXPECT_EQ(QApplication::focusWidget(), button);
    tool::testing::TypeKey(Qt::Key_Return);
    EXPECT_EQ(c.done(), before + 2) << "Return presses the button again";
    QTest::mouseClick(viewer->backButton(), Qt::LeftButton);
    Settle();
  }
}

// The pixels of a button's picture tinted yellow, as ＳＤカードへ's face is.
int YellowPixels(QWidget& button) {
  const QImage picture = button.grab().toImage();
  int yellow = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      yellow += std::min(qRed(pixel), qGreen(pixel)) - qBlue(pixel) > 64 ? 1 : 0;
    }
  }
  return yellow;
}

// While a run disables the viewer, its coloured buttons look disabled: no
// face of their colour, as no other disabled button has one.
TEST_F(WindowsTest, WhileARunDisablesTheViewerItsColouredButtonsLookDisabled) {
  suite.app.WriteRaw("DATA/Rollkeep/2403.LNK", testing::Records({Entry(2024, 3, 30, 10, 0, 1)}));
  navigator.Start();
  ClickSource(*Start(), 2);
  RollkeepForm* viewer = Viewer();
  ASSERT_NE(viewer, nullptr);
  viewer->dateBox(0)->setText(QStringLiteral("2024/03/30"));
  viewer->dateBox(1)->setText(QStringLiteral("2024/03/30"));
  QTest::mouseClick(viewer->viewButton(), Qt::LeftButton);
  QPushButton* card = viewer->cardButton();
  ASSERT_TRUE(card->isEnabled());
  const int face = card->width() * card->height() / 2;
  ASSERT_GT(YellowPixels(*card), face) << "enabled, its face is yellow";

  navigator.SetWindowEnabled(false);
  ASSERT_FALSE(card->isEnabled());
  EXPECT_EQ(YellowPixels(*card), 0);
  navigator.SetWindowEnabled(true);
  EXPECT_GT(YellowPixels(*card), face);
}

TEST_F(WindowsTest, F1AndTheHelpPictureOpenTheHelpPageInTheBrowser) {
  navigator.Start();
  auto* form = dynamic_cast<OpenForm*>(navigator.current());
  ASSERT_TRUE(form);
  const std::string page = platform::FileUrl(suite.path() / "QR_M910Manual1.html");
  EXPECT_EQ(tool::testing::HelpUrls(*form, *form->helpPicture(), suite.ui),
            (std::vector{page, page}));
}

}  // namespace
}  // namespace rollkeep
