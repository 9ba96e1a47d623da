// The open verb on the event loop, through stand-ins of xdg-open.
#include "tool_common/qt/desktop_opener.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/process.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/open_failure_message.h"
#include "tool_common/qt/qt_process_waiter.h"
#include "tool_common/qt/qt_ui_services.h"
#include "tool_common/testing/stand_in_opener.h"

namespace tool {
namespace {

namespace fs = std::filesystem;
using platform::OpenFailure;
using testing::StandInOpener;

TEST(OpenOnDesktop, TellsWhatCouldNotBeOpenedOnceXdgOpenFailsOrIsMissing) {
  const testing_support::TempDir temp;
  const fs::path page = temp.Write("QR_M910Manual1.html", "<html>");
  const fs::path manual = temp.Write("QR_M910Manual.pdf", "%PDF");
  const fs::path folder = temp.MakeFolder("UserData");
  struct Case {
    std::optional<int> exitCode;  // nullopt: no xdg-open at all
    fs::path target;
    std::optional<OpenFailure> failure;
  };
  const Case cases[] = {
      {3, page, OpenFailure::kNoProgram},        {4, manual, OpenFailure::kFailed},
      {3, folder, OpenFailure::kNoProgram},      {std::nullopt, page, OpenFailure::kNoOpener},
      {0, temp / "gone", OpenFailure::kMissing}, {0, manual, std::nullopt},
  };
  for (const Case& c : cases) {
    const StandInOpener opener = c.exitCode ? StandInOpener(*c.exitCode) : StandInOpener::None();
    std::vector<MessageBox> reports;
    OpenOnDesktop(c.target, temp.path(),
                  [&reports](const MessageBox& box) { reports.push_back(box); });
    if (c.failure) {
      // The report comes back through the event loop, so the test waits up to 10 seconds for it.
      EXPECT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 10000)) << c.target;
    } else {
      // A success reports nothing, so the wait is instead on the opener having received a URL.
      ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.urls().empty(); }, 10000));
      QTest::qWait(500);  // the watch has seen the opener's end
    }
    const std::vector<MessageBox> expected =
        c.failure ? std::vector{OpenFailureMessage(c.target, *c.failure)}
                  : std::vector<MessageBox>{};
    // Expects exactly one report per failure, equal to OpenFailureMessage for that target and
    // kind, and none on success.
    EXPECT_EQ(reports, expected) << c.target;
    // Only a started opener was given the target, as a file URL.
    const bool started = c.exitCode && c.failure != OpenFailure::kMissing;
    EXPECT_EQ(opener.urls(),
              started ? std::vector{platform::FileUrl(c.target)} : std::vector<std::string>{});
  }
}

// The communicator's wait drops the user's input: a box opened inside it
// could not be answered, and the wait could not return before it closed.
TEST(OpenOnDesktop, AFailureDuringACommunicatorRunIsToldOnceTheRunHasEnded) {
  const testing_support::TempDir temp;
  const StandInOpener opener(4, std::chrono::milliseconds(300));
  bool runUnderWay = false;
  std::vector<bool> toldDuringTheRun;
  const fs::path manual = temp.Write("QR_M910Manual.pdf", "%PDF");
  OpenOnDesktop(manual, temp.path(),
                [&](const MessageBox&) { toldDuringTheRun.push_back(runUnderWay); });
  // Stands for the communicator's run, long past the opener's failure.
  auto run = platform::ChildProcess::Start("/bin/sleep", {"1.5"});
  ASSERT_TRUE(run);
  runUnderWay = true;
  // runUnderWay is true only for the length of this wait, so a report handed over during it would
  // record true.
  QtProcessWaiter().WaitUntilEnded(*run);
  runUnderWay = false;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !toldDuringTheRun.empty(); }, 5000));
  // A single false means the failure was told once, and only after the wait returned.
  EXPECT_EQ(toldDuringTheRun, std::vector<bool>{false});
  EXPECT_EQ(opener.urls(), std::vector{platform::FileUrl(manual)});
}

TEST(OpenOnDesktop, TheToolsServicesShowTheFailureInAMessageBox) {
  const testing_support::TempDir temp;
  const StandInOpener opener(3);
  QString shown;
  QTimer answer;
  // A 20 ms timer polls for the modal message box, records its title and text, and accepts it so
  // the test does not hang.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->windowTitle() + "|" + box->text();
      box->accept();
    }
  });
  answer.start(20);
  QtUiServices ui;
  // Exit code 3 gives the no-program failure, as in the first test's table; the checks below
  // expect the box to name the PDF viewer.
  ui.OpenDocument(temp.Write("QR_M910Manual.pdf", "%PDF"), {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 10000));
  EXPECT_TRUE(
      shown.startsWith(QStringLiteral("ファイルを開けません|次のファイルを開けませんでした。")))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("PDFビューア"))) << shown.toStdString();
}

}  // namespace
}  // namespace tool
