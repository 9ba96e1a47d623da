// The progress dialog: it starts the run when it opens, shows the register,
// cancels once, closes only on the result, and reports a worker that could
// not start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "communicator/qt/progress_dialog.h"
#include "communicator/tests/session_fixture.h"

namespace communicator_testing {
namespace {

using communicator::LinkMode;
using communicator::ProgressDialog;
using communicator::ProgressLogic;
using communicator::ResultMessage;

// Each test gets a fresh fixture. It writes a three-line message table and ties the logic to the
// fixture's session. shown_ records every message the dialog passes to its show callback. The
// members are built in declaration order, so fixture_ exists before logic_ reads its folder, and
// logic_ exists before dialog_ uses it.
class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    // The first test ends with result 3 and expects "warn", so result 3 picks the third line,
    // "3warn", and its leading digit is not part of the shown text.
    fixture_.dir().Write("Communicator/msgdat/message.dat", "1bad\r\n2ask\r\n3warn\r\n");
    logic_.SetSession(&fixture_.session());
  }

  // Shows the dialog modally; step runs inside its event loop.
  void Exec(std::function<void()> step) {
    // A zero-delay timer fires only once exec() below has started its event loop, so step always
    // runs while the dialog is open.
    QTimer::singleShot(0, &dialog_, std::move(step));
    // This is a watchdog for a dialog that never closes. The qualified QDialog::done call skips
    // any override in ProgressDialog, so it closes even a dialog that refuses close requests.
    QTimer::singleShot(5000, &dialog_, [this] {
      ADD_FAILURE() << "the dialog did not close";
      dialog_.QDialog::done(QDialog::Rejected);
    });
    dialog_.exec();
  }

  SessionFixture fixture_;
  // These flags are true, true; the quiet test passes false, false, and there the cancel button is
  // hidden and no message is shown.
  ProgressLogic logic_{fixture_.dir() / "Communicator/msgdat/message.dat", true, true};
  std::vector<std::string> shown_;
  // The callback checks two things: the dialog is the owner, and the message arrives while the
  // dialog is still visible, not after it has closed.
  ProgressDialog dialog_{logic_, [this](QWidget* owner, const ResultMessage& message) {
                           EXPECT_EQ(owner, &dialog_);
                           EXPECT_TRUE(dialog_.isVisible());  // shown before the dialog closes
                           shown_.push_back(message.text);
                         }};
};

TEST_F(DialogTest, HasNoCloseBoxAndIgnoresEnterEscAndClose) {
  EXPECT_EQ(dialog_.windowTitle(), QString::fromUtf8("通信状況"));
  EXPECT_FALSE(dialog_.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog_.windowFlags() & Qt::WindowSystemMenuHint);
  // release is atomic because the job spins on the worker thread while the step sets it on the GUI
  // thread. Until it is set, the run stays busy, so every close attempt below meets an open
  // dialog.
  std::atomic<bool> release{false};
  fixture_.library().job = [&release](const JobCall&) -> int32_t {
    while (!release)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The session turns this code into result 3, which the checks at the end confirm through
    // GetLastResult and the "warn" message.
    return PW_ERR_HEADER_FILE;
  };
  ASSERT_EQ(fixture_.Load("USB,N920J001\r\n/30-00/\r\n"), 0);
  Exec([&] {
    EXPECT_TRUE(dialog_.isVisible());
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
      QTest::keyClick(&dialog_, static_cast<Qt::Key>(key));
    dialog_.close();
    dialog_.reject();
    dialog_.accept();
    // processEvents lets any queued close handling run, so the visibility check would catch a
    // close that was only posted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_TRUE(dialog_.cancelButton()->isEnabled());
    release = true;
  });
  // exec() returned without the watchdog, so the dialog closed by itself once the job finished.
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(fixture_.session().GetLastResult(), 3);
  EXPECT_EQ(shown_, (std::vector<std::string>{"warn"}));
}

TEST_F(DialogTest, ShowsThePeerAndCancelsOnce) {
  fixture_.library().openResult = 0;
  std::atomic<bool> release{false};
  fixture_.library().job = [&release](const JobCall&) -> int32_t {
    while (!release)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return PW_ERR_CANCELLED;
  };
  // Terminal 12 from the RS line reaches the peer label as the six-digit "000012".
  ASSERT_EQ(fixture_.Load("RS,12,1,0,1\r\n/30-00/\r\n"), 0);
  Exec([&] {
    // Qt Test's own checks do not reach GoogleTest: wait, then expect.
    EXPECT_TRUE(QTest::qWaitFor([this] {
      return dialog_.peerLabel()->text().contains(QString::fromUtf8("ターミナル番号 = 000012"));
    }));
    QTest::mouseClick(dialog_.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog_.cancelButton()->isEnabled());
    // The second click goes to a disabled button. The count below checks that only one "Cancel 1"
    // reached the library.
    QTest::mouseClick(dialog_.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog_.isVisible());  // open until the result comes
    release = true;
  });
  // Waiting for the worker makes sure the library's call list is complete before it is counted.
  fixture_.session().Wait();
  EXPECT_EQ(fixture_.session().GetLastResult(), 113);
  int cancels = 0;
  for (const auto& call : fixture_.library().Calls())
    cancels += call == "Cancel 1";
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(shown_.empty());  // the table has no line 113
}

// Even with text in the table after 151 empty lines and a run that ends with 151, the false, false
// flags keep the callback from ever being called, and they hide the cancel button from the start.
TEST(ProgressDialog, HidesCancelAndShowsNothingInAQuietRun) {
  SessionFixture fixture;
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/30-00/\r\n"), 0);
  fixture.dir().Write("Communicator/msgdat/message.dat", std::string(151, '\n') + "4done\r\n");
  ProgressLogic logic(fixture.dir() / "Communicator/msgdat/message.dat", false, false);
  logic.SetSession(&fixture.session());
  bool shown = false;
  ProgressDialog dialog(logic, [&shown](QWidget*, const ResultMessage&) { shown = true; });
  EXPECT_TRUE(dialog.cancelButton()->isHidden());
  // This timer is only a guard and records no failure; the run should close the dialog long before
  // it fires.
  QTimer::singleShot(5000, &dialog, [&dialog] { dialog.QDialog::done(QDialog::Rejected); });
  dialog.exec();
  fixture.session().Wait();
  EXPECT_EQ(fixture.session().GetLastResult(), 151);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(dialog.peerLabel()->text().isEmpty());  // a USB link shows no identity
}

// LaunchWorker returning false acts like a thread that could not be created, which sends Start
// down its failure path.
class SessionWithoutThreads : public communicator::CommandSession {
 public:
  using CommandSession::CommandSession;

 protected:
  bool LaunchWorker(std::function<void()>) override { return false; }
};

TEST(ProgressDialog, ClosesWith55WhenTheWorkerCannotStart) {
  testing_support::TempDir dir;
  SessionWithoutThreads session(
      dir / "", std::make_unique<ScriptedLibrary>(std::make_shared<LibraryState>()), nullptr);
  // The message table path is empty and the session has no named mutex. The dialog must still
  // close by itself with result 55.
  ProgressLogic logic("", false, true);
  logic.SetSession(&session);
  ProgressDialog dialog(logic, [](QWidget*, const ResultMessage&) {});
  QTimer::singleShot(5000, &dialog, [&dialog] {
    ADD_FAILURE() << "the dialog stayed open";
    dialog.QDialog::done(QDialog::Rejected);
  });
  dialog.exec();
  EXPECT_EQ(session.GetLastResult(), 55);
}

}  // namespace
}  // namespace communicator_testing
