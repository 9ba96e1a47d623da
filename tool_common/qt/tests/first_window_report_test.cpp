/*
 * Tests the first-window report, which writes "shown\n" once to a descriptor after the first
 * window is shown and then closes it. The descriptor comes either straight from a call or from the
 * variable named by kFirstWindowFdVariable, and the variable is removed. A value that is not a
 * usable descriptor is ignored. Pipe's non-blocking read end tells "nothing yet" apart from
 * "closed".
 */
#include "tool_common/qt/first_window_report.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLabel>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/testing/scoped_env.h"

namespace tool {
namespace {

// A pipe whose read end never blocks.
struct Pipe {
  Pipe() {
    int ends[2];
    EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    read = ends[0];
    write = ends[1];
    ::fcntl(read, F_SETFL, O_NONBLOCK);
  }
  ~Pipe() {
    ::close(read);
    if (write >= 0)
      ::close(write);
  }
  // What the pipe holds now; "<open>" when nothing is there yet and a writer
  // is still open, "<eof>" after the last writer closed it without writing.
  std::string Take() const {
    char bytes[64];
    // A read of 0 means no writer is left open; -1 with EAGAIN means a writer is open but has
    // written nothing.
    const ssize_t n = ::read(read, bytes, sizeof bytes);
    if (n > 0)
      return std::string(bytes, static_cast<std::size_t>(n));
    if (n < 0 && errno == EAGAIN)
      return "<open>";
    return "<eof>";
  }
  int read = -1;
  int write = -1;
};

void ShowAndPaint(QWidget& window) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A short wait so that the window is painted before the pipe is read.
  QTest::qWait(20);
}

TEST(FirstWindowReport, WritesOneLineAfterTheFirstWindowIsShownAndClosesTheDescriptor) {
  Pipe pipe;
  ReportFirstWindowTo(pipe.write);
  // Set to -1 so the destructor leaves alone the descriptor the code now owns.
  const int handedOver = std::exchange(pipe.write, -1);
  EXPECT_EQ(::fcntl(handedOver, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC)
      << "a program started from this one would inherit it";
  QCoreApplication::processEvents();
  EXPECT_EQ(pipe.Take(), "<open>") << "reported before any window was shown";

  QLabel first(QStringLiteral("最初"));
  ShowAndPaint(first);
  EXPECT_EQ(pipe.Take(), "shown\n");
  QLabel second(QStringLiteral("次"));
  ShowAndPaint(second);
  EXPECT_EQ(pipe.Take(), "<eof>") << "a second report, or the descriptor left open";
}

TEST(FirstWindowReport, TakesTheDescriptorFromTheEnvironmentAndRemovesTheVariable) {
  Pipe pipe;
  ::fcntl(pipe.write, F_SETFD, 0);
  testing_support::ScopedEnv variable(kFirstWindowFdVariable, std::to_string(pipe.write));
  ReportFirstWindowWhenAsked();
  pipe.write = -1;  // the program's now
  EXPECT_EQ(std::getenv(kFirstWindowFdVariable), nullptr);

  QLabel window(QStringLiteral("窓"));
  ShowAndPaint(window);
  EXPECT_EQ(pipe.Take(), "shown\n");
  EXPECT_EQ(pipe.Take(), "<eof>");
}

TEST(FirstWindowReport, IgnoresAValueThatIsNoOpenDescriptorOfItsOwn) {
  Pipe pipe;
  const std::string fd = std::to_string(pipe.write);
  // The values are trailing junk, a leading space, empty, standard error, a negative number and a
  // large number; every one must be ignored, closing neither descriptor.
  for (const std::string& value : {fd + "x", " " + fd, std::string(), std::string("2"),
                                   std::string("-1"), std::string("99999")}) {
    SCOPED_TRACE(value);
    testing_support::ScopedEnv variable(kFirstWindowFdVariable, value);
    ReportFirstWindowWhenAsked();
    EXPECT_EQ(std::getenv(kFirstWindowFdVariable), nullptr);
    QLabel window(QStringLiteral("窓"));
    ShowAndPaint(window);
    EXPECT_EQ(pipe.Take(), "<open>");
    EXPECT_NE(::fcntl(pipe.write, F_GETFD), -1) << "the test's own descriptor was closed";
    EXPECT_NE(::fcntl(STDERR_FILENO, F_GETFD), -1) << "standard error was taken";
  }
}

}  // namespace
}  // namespace tool
