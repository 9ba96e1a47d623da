// Loading command files: the connection line, job lines, their codes and file
// bases, and the fixed widths that are refused rather than cut.
#include <gtest/gtest.h>

#include <string>

#include "communicator/command_session.h"
#include "communicator/tests/session_fixture.h"

namespace communicator_testing {
namespace {

using communicator::kLoadBadContent;
using communicator::kLoadOk;
using communicator::kLoadUnreadable;

struct LoadCase {
  const char* name;
  std::string text;
  int expected;
};

TEST(CommandFile, LoadsOrRefusesByTheGrammar) {
  const std::string longSpec = "/30-00/" + std::string(92, 'A');  // 99 bytes
  const std::string longBase = "/10-00/;" + std::string(255, 'b');
  const LoadCase cases[] = {
      {"connection and one job", "USB,N920J001\r\n/32-01/0700/\r\n", kLoadOk},
      {"blank lines anywhere", "\r\n  \t\r\nUSB,N920J001\n\n \n/32-01/0700/\n\n", kLoadOk},
      {"only a connection line", "USB,N920J001\r\n", kLoadBadContent},
      {"only blank lines", "\r\n \r\n\t\r\n", kLoadBadContent},
      {"empty file", "", kLoadBadContent},
      {"connection line without comma", "USB N920J001\r\n/32-01/0700/\r\n", kLoadBadContent},
      {"send job without semicolon", "USB,N920J001\r\n/10-00/\r\n", kLoadBadContent},
      {"send job with an empty base", "USB,N920J001\r\n/10-00/;\r\n", kLoadBadContent},
      {"receive job with a base", "USB,N920J001\r\n/20-00/C1/;DATA\\PLU\r\n", kLoadOk},
      {"command job with a base", "USB,N920J001\r\n/30-00/;ignored\r\n", kLoadOk},
      {"unknown code loads", "USB,N920J001\r\n/12-00/\r\n", kLoadOk},
      {"code 0 loads", "USB,N920J001\r\n/0-00/\r\n", kLoadOk},
      {"text before the first slash", "USB,N920J001\r\nX/30-00/\r\n", kLoadOk},
      {"signs and blanks in the code", "USB,N920J001\r\n/ +3-1/\r\n", kLoadOk},
      {"code field of six characters", "USB,N920J001\r\n/030-00/\r\n", kLoadBadContent},
      {"one number without hyphen", "USB,N920J001\r\n/30/\r\n", kLoadBadContent},
      {"empty code field", "USB,N920J001\r\n//30-00/\r\n", kLoadBadContent},
      {"no second slash", "USB,N920J001\r\n/30-00\r\n", kLoadBadContent},
      {"a bad line after good ones", "USB,N920J001\r\n/30-00/\r\n/xx/\r\n/31-00/\r\n",
       kLoadBadContent},
      // The fixed fields: text that does not fit is refused, never cut.
      {"connection line of 99", "USB,N920J001," + std::string(86, 'x') + "\r\n/30-00/\r\n",
       kLoadOk},
      {"connection line of 100", "USB,N920J001," + std::string(87, 'x') + "\r\n/30-00/\r\n",
       kLoadBadContent},
      {"device of 11", "USB,N920J001abc\r\n/30-00/\r\n", kLoadOk},
      {"device of 12", "USB,N920J001abcd,log\r\n/30-00/\r\n", kLoadBadContent},
      {"job jobSpec text of 99", "USB,N920J001\r\n" + longSpec + "\r\n", kLoadOk},
      {"job jobSpec text of 100", "USB,N920J001\r\n" + longSpec + "B\r\n", kLoadBadContent},
      {"file base of 255", "USB,N920J001\r\n" + longBase + "\r\n", kLoadOk},
      {"file base of 256", "USB,N920J001\r\n" + longBase + "b\r\n", kLoadBadContent},
      {"file base not code page 932", "USB,N920J001\r\n/10-00/;\x81\r\n", kLoadBadContent},
  };
  for (const LoadCase& c : cases) {
    SessionFixture fixture;
    EXPECT_EQ(fixture.Load(c.text), c.expected) << c.name;
  }
}

TEST(CommandFile, KeepsTheJobsTextCodeAndBase) {
  SessionFixture fixture;
  ASSERT_EQ(fixture.Load("  USB,N920J001,/tmp/PORVENT.LOG  \r\n"
                         "/21-00/C1/;DATA\\PLU\r\n"
                         "/30-00/;dropped\n"
                         "X/12-07/more/\r\n"),
            kLoadOk);
  auto& session = fixture.session();
  EXPECT_EQ(session.connectionLine(), "USB,N920J001,/tmp/PORVENT.LOG");
  ASSERT_EQ(session.jobCount(), 3u);
  EXPECT_EQ(session.job(0).GetSpec(), "/21-00/C1/");
  EXPECT_EQ(session.job(0).code(), 21);
  EXPECT_EQ(session.job(0).fileBase(), "DATA/PLU");
  ASSERT_TRUE(session.job(0).tempBase());
  EXPECT_EQ(session.job(1).code(), 30);
  EXPECT_FALSE(session.job(1).hasFileBase());
  EXPECT_FALSE(session.job(1).tempBase());
  EXPECT_EQ(session.job(2).GetSpec(), "X/12-07/more/");
  EXPECT_EQ(session.job(2).code(), 12);
}

TEST(CommandFile, ReadsLongLinesInPiecesOf1023Bytes) {
  SessionFixture fixture;
  // A 1500-byte job line is read as a line of 1023 bytes and one of 477: the
  // first is a command job whose text is too long, so the file is refused...
  std::string line = "/30-00/" + std::string(1493, 'A');
  EXPECT_EQ(fixture.Load("USB,N920J001\r\n" + line + "\r\n"), kLoadBadContent);
  // ...while a file base that runs past the piece leaves its rest as a line.
  line = "/30-00/;" + std::string(1015, 'b') + "/31-00/";
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n" + line + "\r\n"), kLoadOk);
  ASSERT_EQ(fixture.session().jobCount(), 2u);
  EXPECT_EQ(fixture.session().job(1).code(), 31);
}

TEST(CommandFile, ReportsFilesThatCannotBeRead) {
  SessionFixture fixture;
  auto& session = fixture.session();
  EXPECT_EQ(session.LoadCommandFile(""), kLoadUnreadable);
  EXPECT_EQ(session.LoadCommandFile(fixture.dir() / "missing.cmd"), kLoadUnreadable);
  EXPECT_EQ(session.LoadCommandFile(fixture.dir().path()), kLoadUnreadable);
  // Found without regard to case, as the tools' paths expect.
  fixture.dir().Write("command1.cmd", "USB,N920J001\r\n/30-00/\r\n");
  EXPECT_EQ(session.LoadCommandFile(fixture.dir() / "COMMAND1.CMD"), kLoadOk);
}

TEST(CommandFile, TemporaryBasesGoWithTheJobs) {
  SessionFixture fixture;
  // A failing line stops the load; the jobs before it keep their reserved
  // bases until the session is cleared.
  EXPECT_EQ(
      fixture.Load("USB,N920J001\r\n/20-00/C1/;DATA\\PLU\r\n/21-00/C2/;DATA\\PLU\r\n/bad\r\n"),
      kLoadBadContent);
  EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"PLU0", "PLU1"}));
  fixture.session().Clear();
  EXPECT_TRUE(fixture.TempEntries().empty());

  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/20-00/C1/;PLU\r\n"), kLoadOk);
  EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"PLU0"}));
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/30-00/\r\n"), kLoadOk);  // a new load clears first
  EXPECT_TRUE(fixture.TempEntries().empty());
}

}  // namespace
}  // namespace communicator_testing
