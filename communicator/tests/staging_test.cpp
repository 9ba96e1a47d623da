// Job staging: the temporary copies that the library works on, the hand-over
// of received files to the job lines' paths, and the temporary folders.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>

#include "communicator/result_codes.h"
#include "communicator/temp_names.h"
#include "communicator/tests/session_fixture.h"
#include "platform/files.h"

namespace communicator_testing {
namespace {
namespace fs = std::filesystem;

// The files of the job's temporary base as the library found them, by extension.
std::map<std::string, std::string> FilesBeside(const std::string& dataPath) {
  // Lists the files in dataPath's folder whose names start with dataPath's stem and a dot, keyed
  // by the rest of the name including its dot. So "SET0.fds" beside "SET0.dat" is stored under
  // ".fds", and a file that cannot be read is stored as an empty string.
  std::map<std::string, std::string> files;
  const fs::path data(dataPath);
  const std::string stem = data.stem().string();
  for (const auto& entry : fs::directory_iterator(data.parent_path())) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 only tests for the prefix at the start, so "XSET0.dat" is skipped
    // while "SET0.tmp" would be taken too.
    if (name.rfind(stem + ".", 0) == 0)
      files[name.substr(stem.size())] = platform::ReadWholeFile(entry.path()).value_or("");
  }
  return files;
}

// One sending case: the files written as DATA/SET plus an extension, and the temporary files the
// library must find beside the job's data path when it is called.
struct SendCase {
  const char* name;
  std::map<std::string, std::string> files;  // of DATA/SET
  std::map<std::string, std::string> sent;   // what the library found
};

// The header (.fds) decides which data files are staged, and the case names tell how each header
// is to be read. The third case shows a header spelled ".FDS" reaching the library as ".fds", and
// a .dat left out when the header names no data files.
TEST(Staging, CopiesTheDataFilesTheHeaderNames) {
  const SendCase cases[] = {
      {"memory area: only the .dat",
       {{".fds", "000500000000000101"}, {".dat", "AA"}, {".002", "BB"}},
       {{".fds", "000500000000000101"}, {".dat", "AA"}}},
      {"three parts, the second missing",
       {{".fds", "010000640000000103"}, {".dat", "AA"}, {".003", "CC"}, {".004", "DD"}},
       {{".fds", "010000640000000103"}, {".dat", "AA"}, {".003", "CC"}}},
      {"no data files",
       {{".FDS", "010000640000000100"}, {".dat", "AA"}},
       {{".fds", "010000640000000100"}}},
  };
  for (const SendCase& c : cases) {
    SessionFixture fixture;
    for (const auto& [extension, content] : c.files)
      fixture.dir().Write("DATA/SET" + extension, content);
    std::map<std::string, std::string> sent;
    // The callback runs inside Run at the moment of the job call, so it sees the staged copies as
    // the library gets them.
    fixture.library().job = [&sent](const JobCall& call) {
      sent = FilesBeside(call.dataPath);
      return 0;
    };
    // The script is the link line followed by one job line, in which the command and the path
    // without an extension are joined by a semicolon. Load returns 0 when the script is accepted.
    ASSERT_EQ(
        fixture.Load("USB,N920J001\r\n/10-00/;" + (fixture.dir() / "DATA/SET").string() + "\r\n"),
        0);
    EXPECT_EQ(fixture.Run(), communicator::kResultSuccess) << c.name;
    sent.erase("");
    EXPECT_EQ(sent, c.sent) << c.name;
    // One temporary base was taken, named from the path's base name and a counter starting at 0.
    EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"SET0"})) << c.name;
    for (const auto& [extension, content] : c.files)  // the job line's files stay as they were
      EXPECT_EQ(fixture.dir().Read("DATA/SET" + extension), content) << c.name;
  }
}

// A set that cannot be staged ends the run after Initialize and before any job call. No header
// gives 12, a header one character short of the 18 in the other cases gives 3, and a memory-area
// header without its .dat gives 12.
TEST(Staging, FailsBeforeTheLinkOpensWhenASetCannotBeStaged) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    int expected;
  };
  const Case cases[] = {
      {"no header", {{".dat", "AA"}}, 12},
      {"short header", {{".fds", "01000064000000010"}, {".dat", "AA"}}, 3},
      {"memory area without .dat", {{".fds", "000500000000000101"}}, 12},
  };
  for (const Case& c : cases) {
    SessionFixture fixture;
    for (const auto& [extension, content] : c.files)
      fixture.dir().Write("SET" + extension, content);
    ASSERT_EQ(fixture.Load("USB,N920J001\r\n/10-00/;" + (fixture.dir() / "SET").string() + "\r\n"),
              0);
    EXPECT_EQ(fixture.Run(), c.expected) << c.name;
    // Calls lists the library entry points in the order they were made, so a list of only
    // "Initialize" means no job reached the library.
    EXPECT_EQ(fixture.library().Calls(), (std::vector<std::string>{"Initialize"})) << c.name;
    EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"SET0"})) << c.name;
  }
}

// Receiving replaces DATA/SET as a whole: old files that the received set lacks are deleted, and a
// memory-area header keeps only its .dat. When the received header is too short or missing, or a
// memory-area set lacks its .dat, the run returns 3 or 12 and the old files stay untouched. The
// successful cases here expect 151.
TEST(Staging, HandsAReceivedSetOverWhole) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> received;  // written by the library
    std::map<std::string, std::string> expected;  // of DATA/SET afterwards
    int result;
  };
  const std::map<std::string, std::string> old = {
      {".fds", "010000640000000103"}, {".dat", "o1"}, {".002", "o2"}, {".003", "o3"}};
  const Case cases[] = {
      {"fewer parts: the old third goes",
       {{".fds", "010000640000000102"}, {".dat", "n1"}, {".002", "n2"}},
       {{".fds", "010000640000000102"}, {".dat", "n1"}, {".002", "n2"}},
       151},
      {"a part the register did not send goes too",
       {{".fds", "010000640000000102"}, {".dat", "n1"}},
       {{".fds", "010000640000000102"}, {".dat", "n1"}},
       151},
      {"memory area: only its .dat",
       {{".fds", "000500000000000101"}, {".dat", "n1"}, {".002", "n2"}},
       {{".fds", "000500000000000101"}, {".dat", "n1"}},
       151},
      {"unreadable header: the old set stays", {{".fds", "0100"}, {".dat", "n1"}}, old, 3},
      {"no header received: the old set stays", {{".dat", "n1"}}, old, 12},
      {"memory area without .dat: the old set stays", {{".fds", "000500000000000101"}}, old, 12},
  };
  for (const Case& c : cases) {
    SessionFixture fixture;
    for (const auto& [extension, content] : old)
      fixture.dir().Write("DATA/SET" + extension, content);
    fixture.library().job = [&c](const JobCall& call) {
      // headerPath ends in a four-character extension, so dropping 4 characters gives the
      // temporary base: ".../SET0.fds" becomes ".../SET0". Each received file is written as that
      // base plus its extension.
      const std::string base = call.headerPath.substr(0, call.headerPath.size() - 4);
      for (const auto& [extension, content] : c.received)
        platform::WriteWholeFile(base + extension, content);
      return 0;
    };
    ASSERT_EQ(fixture.Load("USB,N920J001\r\n/20-00/C1/;" + (fixture.dir() / "DATA/SET").string() +
                           "\r\n"),
              0);
    EXPECT_EQ(fixture.Run(), c.result) << c.name;
    std::map<std::string, std::string> now;
    // Keyed by extension alone, which is unique because DATA holds only SET's files: "SET.002" is
    // stored under ".002".
    for (const auto& entry : fs::directory_iterator(fixture.dir() / "DATA"))
      now[entry.path().extension().string()] =
          fixture.dir().Read("DATA/" + entry.path().filename().string());
    EXPECT_EQ(now, c.expected) << c.name;
    EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"SET0"})) << c.name;
  }
}

// The job line spells the folder "data" and the name "SET". Yet the received header goes into the
// existing DATA/Set.FDS under that file's own spelling, while the .dat, which has no file before
// it, takes its name from the job line.
TEST(Staging, KeepsTheNameOfAnExistingFileOfAnotherCase) {
  SessionFixture fixture;
  fixture.dir().Write("DATA/Set.FDS", "old");
  fixture.library().job = [](const JobCall& call) {
    platform::WriteWholeFile(call.headerPath, "000500000000000101");
    platform::WriteWholeFile(call.dataPath, "n1");
    return 0;
  };
  ASSERT_EQ(
      fixture.Load("USB,N920J001\r\n/20-00/C1/;" + (fixture.dir() / "data/SET").string() + "\r\n"),
      0);
  EXPECT_EQ(fixture.Run(), communicator::kResultSuccess);
  EXPECT_EQ(fixture.dir().Read("DATA/Set.FDS"), "000500000000000101");
  EXPECT_EQ(fixture.dir().Read("DATA/SET.dat"), "n1");
}

// On the network link, the two lines of TEXT.dat reach the library rewritten into the one line
// expected, and the received line is rewritten on its way to BACK.dat. On the serial link, both
// directions copy the bytes unchanged.
TEST(Staging, ConvertsALoneDatOnTheTcpLinkAndCopiesItOnSerial) {
  SessionFixture tcp;
  tcp.dir().Write("TEXT.dat", "00100000AABB\r\n00100200CCDD\r\n");
  std::map<std::string, std::string> sent;
  tcp.library().job = [&sent](const JobCall& call) {
    // A "/40" job is a send, so its staged files are captured; the "/50" receive writes the .dat
    // that the run then hands over.
    if (call.command.starts_with("/40"))
      sent = FilesBeside(call.dataPath);
    else
      platform::WriteWholeFile(call.dataPath, "0020000002EEFF\r\n");
    return 0;
  };
  ASSERT_EQ(tcp.Load("NWK,127.0.0.1,127.0.0.1\r\n/40-00/;" + (tcp.dir() / "TEXT").string() +
                     "\r\n/50-00/;" + (tcp.dir() / "BACK").string() + "\r\n"),
            0);
  EXPECT_EQ(tcp.Run(), communicator::kResultSuccess);
  EXPECT_EQ(sent[".dat"], "0010000004AABBCCDD\r\n");
  EXPECT_EQ(tcp.dir().Read("BACK.dat"), "00200001EEFF\r\n");

  SessionFixture serial;
  serial.dir().Write("TEXT.dat", "00100000AABB\r\n");
  serial.library().job = [&sent](const JobCall& call) {
    if (call.command.starts_with("/40"))
      sent = FilesBeside(call.dataPath);
    else
      platform::WriteWholeFile(call.dataPath, "raw\r\n");
    return 0;
  };
  ASSERT_EQ(serial.Load("RS,1,1,0,1\r\n/40-00/;" + (serial.dir() / "TEXT").string() +
                        "\r\n/50-00/;" + (serial.dir() / "BACK").string() + "\r\n"),
            0);
  EXPECT_EQ(serial.Run(), communicator::kResultSuccess);
  EXPECT_EQ(sent[".dat"], "00100000AABB\r\n");
  EXPECT_EQ(serial.dir().Read("BACK.dat"), "raw\r\n");
}

// With no MISSING.dat on disk, USB refuses both jobs with 12, the serial copy fails with 5 and the
// network conversion fails with 12. Each run still took the temporary base MISSING0.
TEST(Staging, RefusesALoneDatOnUsbAndUnusableFiles) {
  struct Case {
    const char* line;
    const char* job;
    int expected;
  };
  const Case cases[] = {
      {"USB,N920J001", "/40-00/", 12},
      {"USB,N920J001", "/50-00/", 12},
      {"RS,1,1,0,1", "/40-00/", 5},  // serial copy of a missing file
      {"NWK,1.2.3.4,5.6.7.8", "/40-00/", 12},
  };
  for (const Case& c : cases) {
    SessionFixture fixture;
    ASSERT_EQ(fixture.Load(std::string(c.line) + "\r\n" + c.job + ";" +
                           (fixture.dir() / "MISSING").string() + "\r\n"),
              0);
    EXPECT_EQ(fixture.Run(), c.expected) << c.line << " " << c.job;
    EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"MISSING0"}));
  }
  // A received file that the serial link cannot hand over: 4.
  SessionFixture serial;
  // The folder "gone" is never made, so the received BACK.dat has nowhere to go and the serial
  // hand-over returns 4.
  ASSERT_EQ(serial.Load("RS,1,1,0,1\r\n/50-00/;" + (serial.dir() / "gone/BACK").string() + "\r\n"),
            0);
  // The callback is set after Load; it only has to be in place before Run calls the job.
  serial.library().job = [](const JobCall& call) {
    platform::WriteWholeFile(call.dataPath, "raw");
    return 0;
  };
  EXPECT_EQ(serial.Run(), 4);
}

// A job 90 receives its lines through a .tmp file beside the temporary files. EJ.dat ends up with
// the lines the library wrote, and the .tmp is gone after the run.
TEST(Staging, JoinsTheLinesOfJobs90And99BesideTheTemporaryFiles) {
  SessionFixture fixture;
  std::string tempBase;
  fixture.library().job = [&tempBase](const JobCall& call) {
    // Dropping the four characters of ".dat" leaves the temporary base, so tempBase + ".tmp" names
    // the join file.
    tempBase = call.dataPath.substr(0, call.dataPath.size() - 4);
    platform::WriteWholeFile(call.dataPath, "AB\r\nCD\r\n");
    return 0;
  };
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/90-00/;" + (fixture.dir() / "EJ").string() + "\r\n"), 0);
  EXPECT_EQ(fixture.Run(), communicator::kResultSuccess);
  EXPECT_EQ(fixture.dir().Read("EJ.dat"), "AB\r\nCD\r\n");
  EXPECT_FALSE(fs::exists(tempBase + ".tmp"));  // made, then removed with the others
  EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"EJ0"}));
}

// TempNamePrefix takes the text after the last '\' or '/', so "DATA/" gives "", and keeps at most
// 20 bytes of it.
TEST(TempNames, TakeTheFirst20BytesOfTheBaseName) {
  EXPECT_EQ(communicator::TempNamePrefix("C:\\DATA\\PLU"), "PLU");
  EXPECT_EQ(communicator::TempNamePrefix("/home/x/ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
            "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(communicator::TempNamePrefix("DATA/"), "");
  // A double-byte character whose first byte would stand 20th is dropped; one
  // whose second byte does stays. "\x95\x5C" ends with a backslash byte.
  EXPECT_EQ(communicator::TempNamePrefix(std::string(19, 'A') + "\x95\x5C"
                                                                "B"),
            std::string(19, 'A'));
  // The leading backslash is a separator, leaving 18 'A'. The lead byte \x95 then stands 19th and
  // its trail byte 20th, so the pair stays whole and its \x5C is not taken for a separator.
  EXPECT_EQ(communicator::TempNamePrefix("\\" + std::string(18, 'A') +
                                         "\x95\x5C"
                                         "B"),
            std::string(18, 'A') + "\x95\x5C");
}

// Names are given at Load. ABCDEFGHIJKLMNOPQRST0 is passed over because a file of that base
// already lies in Communicator/TMP, and the second job, with the same 20-byte prefix, gets the
// next counter rather than the first job's name.
TEST(TempNames, GiveJobsWithTheSamePrefixDifferentNames) {
  SessionFixture fixture;
  fixture.dir().Write("Communicator/TMP/ABCDEFGHIJKLMNOPQRST0.dat", "someone else's");
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/20-00/;/a/ABCDEFGHIJKLMNOPQRSTUVW\r\n"
                         "/20-00/;/b/ABCDEFGHIJKLMNOPQRSTXYZ\r\n"),
            0);
  EXPECT_EQ(fixture.session().job(0).tempBase()->path.filename(), "ABCDEFGHIJKLMNOPQRST1");
  EXPECT_EQ(fixture.session().job(1).tempBase()->path.filename(), "ABCDEFGHIJKLMNOPQRST2");
}

// TMP is used when it names an existing folder. When it names a path that does not exist, the base
// goes into Communicator/TMP under the fixture's folder.
TEST(TempNames, PreferTmpThenTheCommunicatorsFolder) {
  SessionFixture fixture;
  const fs::path own = fixture.dir().MakeFolder("own-tmp");
  {
    testing_support::ScopedEnv tmp("TMP", own.string());
    ASSERT_EQ(fixture.Load("USB,N920J001\r\n/20-00/;PLU\r\n"), 0);
    EXPECT_EQ(fixture.session().job(0).tempBase()->path, own / "PLU0");
  }
  {
    testing_support::ScopedEnv tmp("TMP", (fixture.dir() / "not-there").string());
    ASSERT_EQ(fixture.Load("USB,N920J001\r\n/20-00/;PLU\r\n"), 0);
    EXPECT_EQ(fixture.session().job(0).tempBase()->path, fixture.dir() / "Communicator/TMP/PLU0");
  }
}

TEST(TempNames, WithoutATemporaryFolderTheRunFailsWith12) {
  // TMP names a file and the communicator's TMP folder is gone: the job is
  // loaded, and the run fails with the staging code before the link opens.
  SessionFixture fixture;
  fs::remove(fixture.dir() / "Communicator/TMP");
  testing_support::ScopedEnv tmp("TMP", fixture.dir().Write("a-file", "").string());
  // Job 0 is the /30-00/ line, which has no path. Job 1 is the /20-00/ line, which gets no
  // temporary base yet still loads.
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/30-00/\r\n/20-00/;PLU\r\n"), 0);
  EXPECT_FALSE(fixture.session().job(1).tempBase());
  EXPECT_EQ(fixture.Run(), communicator::kStagingFailed);
  EXPECT_EQ(fixture.library().Calls(), (std::vector<std::string>{"Initialize"}));
}

// Folders with mode 0500 can be read and entered but cannot take new files, so neither TMP nor
// Communicator/TMP can hold the base; root ignores such modes, hence the skip. Write permission is
// given back at the end, since files inside a folder without it cannot be deleted.
TEST(TempNames, WithoutAWritableFolderTheRunFailsWith12) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "permissions do not bind root";
  SessionFixture fixture;
  const fs::path locked = fixture.dir().MakeFolder("locked");
  ::chmod(locked.c_str(), 0500);
  ::chmod((fixture.dir() / "Communicator/TMP").c_str(), 0500);
  testing_support::ScopedEnv tmp("TMP", locked.string());
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/20-00/;PLU\r\n"), 0);
  EXPECT_FALSE(fixture.session().job(0).tempBase());
  EXPECT_EQ(fixture.Run(), communicator::kStagingFailed);
  EXPECT_EQ(fixture.library().Calls(), (std::vector<std::string>{"Initialize"}));
  ::chmod(locked.c_str(), 0700);
  ::chmod((fixture.dir() / "Communicator/TMP").c_str(), 0700);
}

}  // namespace
}  // namespace communicator_testing
