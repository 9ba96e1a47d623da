// The link wrapper: the checks of the link values and the records it fills
// for the library on each link kind.
#include <gtest/gtest.h>

#include "communicator/register_link.h"
#include "communicator/tests/scripted_library.h"

namespace communicator_testing {
namespace {

using communicator::LinkParameter;
using communicator::NormalizeAddress;
using communicator::RegisterLink;

// state_ is shared with the ScriptedLibrary that link_ owns, so tests read back exactly what the
// link passed to the library.
class LinkTest : public testing::Test {
 protected:
  std::shared_ptr<LibraryState> state_ = std::make_shared<LibraryState>();
  RegisterLink link_{std::make_unique<ScriptedLibrary>(state_)};

  // Runs the codes as jobs and returns the records the library saw.
  std::vector<JobCall> RunJobs(std::initializer_list<int> codes) {
    // Each code becomes the command "/<code>-00/" with base "/tmp/base"; the results are ignored
    // and only the recorded jobs are returned.
    for (const int code : codes)
      link_.WriteRead(code, "/" + std::to_string(code) + "-00/", "/tmp/base");
    return state_->Jobs();
  }
};

TEST_F(LinkTest, RefusesSerialValuesOutOfRangeWithoutCallingTheLibrary) {
  // Each row pushes one value just past an edge while keeping the other three valid, so every
  // bound is pinned. The empty call list afterwards shows the values are refused before the
  // library is touched.
  const int bad[][4] = {{0, 1, 0, 0},  {1000000, 1, 0, 0}, {1, 0, 0, 0}, {1, 10, 0, 0},
                        {1, 1, -1, 0}, {1, 1, 5, 0},       {1, 1, 0, 2}, {1, 1, 0, -1}};
  for (const auto& values : bad)
    EXPECT_EQ(link_.OpenRs(values[0], values[1], values[2], values[3]), -1);
  EXPECT_TRUE(state_->Calls().empty());

  ASSERT_EQ(link_.OpenRs(42, 3, 4, 1), 0);
  // Terminal 42 reaches the library as six-digit, zero-padded text.
  EXPECT_EQ(state_->rsTerminal, "000042");
  EXPECT_EQ(state_->rs.comPort, 3);
  EXPECT_EQ(state_->rs.baudIndex, 4);
  EXPECT_EQ(state_->rs.duplexMode, 1);
  EXPECT_EQ(link_.mode(), communicator::LinkMode::kSerial);
}

TEST_F(LinkTest, NormalisesAddresses) {
  EXPECT_EQ(NormalizeAddress("192.168.0.10"), "192.168.000.010");
  // Spaces inside an octet are skipped and anything after the fourth octet is dropped; each octet
  // is padded to three digits, so 10 becomes 010.
  EXPECT_EQ(NormalizeAddress(" 10. 0.0.1xyz"), "010.000.000.001");
  EXPECT_FALSE(NormalizeAddress("192.168.0.256"));
  EXPECT_FALSE(NormalizeAddress("192.168.0"));
  EXPECT_FALSE(NormalizeAddress("-1.0.0.0"));
  EXPECT_FALSE(NormalizeAddress(""));

  // A bad address on either side refuses the open before the library is called, as the empty call
  // list shows.
  EXPECT_EQ(link_.OpenNwk("192.168.0.256", "10.0.0.1"), -1);
  EXPECT_EQ(link_.OpenNwk("192.168.0.1", "10.0.0"), -1);
  EXPECT_TRUE(state_->Calls().empty());
  // Parameter 8 is the network port; the FillsTimings test sets it to 108 and sees nwkPort 108. A
  // value of 0 is passed through as it is.
  link_.SetParameter(8, 0);  // a port of 0 from the settings applies too
  ASSERT_EQ(link_.OpenNwk("192.168.0.1", "10.0.0.7"), 0);
  EXPECT_EQ(state_->nwkRegister, "192.168.000.001");
  EXPECT_EQ(state_->nwkPc, "010.000.000.007");
  EXPECT_EQ(state_->nwkPort, 0);
}

// A failed open returns the library's own code and leaves the link in kNone.
TEST_F(LinkTest, LeavesTheStateAloneWhenAnOpenFails) {
  state_->openResult = PW_ERR_USB_OPEN;
  EXPECT_EQ(link_.OpenUsb("N920J001"), PW_ERR_USB_OPEN);
  EXPECT_EQ(link_.mode(), communicator::LinkMode::kNone);
}

// Each vector has one expected value per job in codes, matched by index.
struct FlagRun {
  const char* name;
  bool usb;  // else serial, or TCP when tcp
  bool tcp;
  std::vector<int> codes;
  std::vector<int> linkStart;
  std::vector<int> endWithPlainEot;  // serial only
  std::vector<int> keepOpen;
};

TEST_F(LinkTest, SetsTheLinkFlagsFromTheJobSequence) {
  // Serial send (11, 11, 10) sets linkStart 0 on the first job and 2 after it, with a plain end
  // only on the last job. Serial receive uses 1 after the first job and a plain end on every job.
  // Over USB and TCP, every job but the last keeps the link open. On serial, 34 keeps it open
  // before 40.
  const FlagRun runs[] = {
      {"serial send", false, false, {11, 11, 10}, {0, 2, 2}, {0, 0, 1}, {0, 0, 0}},
      {"serial receive", false, false, {21, 21, 20}, {0, 1, 1}, {1, 1, 1}, {0, 0, 0}},
      {"serial 34 then 40", false, false, {34, 40}, {0, 0}, {1, 1}, {1, 0}},
      {"usb receive", true, false, {21, 21, 20}, {0, 1, 1}, {}, {1, 1, 0}},
      {"usb send", true, false, {11, 10}, {0, 1}, {}, {1, 0}},
      {"tcp send", false, true, {11, 11, 10}, {0, 0, 0}, {}, {1, 1, 0}},
      {"tcp command", false, true, {32}, {0}, {}, {1}},
  };
  for (const FlagRun& run : runs) {
    // Each run gets a fresh state and link, so Jobs() holds only this run's jobs. The fixture's
    // link_ is not used here.
    state_ = std::make_shared<LibraryState>();
    RegisterLink link(std::make_unique<ScriptedLibrary>(state_));
    if (run.usb)
      ASSERT_EQ(link.OpenUsb("dev"), 0);
    else if (run.tcp)
      ASSERT_EQ(link.OpenNwk("127.0.0.1", "127.0.0.1"), 0);
    else
      ASSERT_EQ(link.OpenRs(1, 1, 0, 0), 0);
    for (const int code : run.codes)
      link.WriteRead(code, "/x-0/", "base");
    const auto jobs = state_->Jobs();
    ASSERT_EQ(jobs.size(), run.codes.size()) << run.name;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      EXPECT_EQ(jobs[i].control.linkStart, run.linkStart[i]) << run.name << " job " << i;
      EXPECT_EQ(jobs[i].control.keepOpen, run.keepOpen[i]) << run.name << " job " << i;
      // An empty endWithPlainEot marks a USB or TCP run, where that flag is not checked.
      if (!run.endWithPlainEot.empty()) {
        EXPECT_EQ(jobs[i].control.endWithPlainEot, run.endWithPlainEot[i])
            << run.name << " job " << i;
      }
    }
  }
}

TEST_F(LinkTest, FillsTimingsPerLinkAndFileRecordsPerJobForm) {
  // Index i gets the value 100 + i, so each field shows which index fed it. For example, serial
  // tcpReceiveTimeout is 100 (index 0), while the network one is 109 (index 9).
  for (int index = 0; index < communicator::kLinkParameterCount; ++index)
    link_.SetParameter(index, 100 + index);
  link_.SetParameter(12, 1);  // ignored
  ASSERT_EQ(link_.OpenRs(1, 1, 0, 0), 0);
  // Code 20 gets direction 0 and both files, named base + ".fds" and base + ".dat".
  link_.WriteRead(20, "/20-00/C1/", "/tmp/in");
  ASSERT_EQ(link_.Close(), 0);
  ASSERT_EQ(link_.OpenNwk("1.2.3.4", "5.6.7.8"), 0);
  // Code 40 gets direction 1 and only a data file.
  link_.WriteRead(40, "/40-00/", "/tmp/lone");
  // Code 32 has no files, so the empty base is never used.
  link_.WriteRead(32, "/32-01/0700/", "");
  // Code 12 returns 1 without reaching the library, which is why only three jobs are recorded.
  EXPECT_EQ(link_.WriteRead(12, "/12-00/", "/tmp/x"), 1);  // no form: the library is not called

  const auto jobs = state_->Jobs();
  ASSERT_EQ(jobs.size(), 3u);
  // The serial job takes its timings from indices 0 to 7; the network job takes 9 to 11, plus 8 as
  // the port.
  const JobCall& serial = jobs[0];
  EXPECT_EQ(serial.command, "/20-00/C1/");
  EXPECT_EQ(serial.control.direction, 0);
  EXPECT_EQ(serial.control.tcpReceiveTimeout, 100);
  EXPECT_EQ(serial.control.retries, 101);
  EXPECT_EQ(serial.control.responseTimeout, 102);
  EXPECT_EQ(serial.control.textReceiveTimeout, 103);
  EXPECT_EQ(serial.control.pollRetries, 104);
  EXPECT_EQ(serial.control.pollTimeout, 105);
  ASSERT_TRUE(serial.hasHeader && serial.hasData);
  EXPECT_EQ(serial.headerPath, "/tmp/in.fds");
  EXPECT_EQ(serial.header.csvFormat, 0);
  EXPECT_EQ(serial.header.receiveTimeout, 106);
  EXPECT_EQ(serial.dataPath, "/tmp/in.dat");
  EXPECT_EQ(serial.data.csvFormat, 0);
  EXPECT_EQ(serial.data.byteTotal, 0);
  EXPECT_EQ(serial.data.receiveTimeout, 107);

  const JobCall& lone = jobs[1];
  EXPECT_EQ(lone.control.direction, 1);
  EXPECT_EQ(lone.control.tcpReceiveTimeout, 109);
  EXPECT_EQ(lone.control.retries, 110);
  EXPECT_EQ(lone.control.responseTimeout, 111);
  EXPECT_FALSE(lone.hasHeader);
  ASSERT_TRUE(lone.hasData);
  EXPECT_EQ(lone.dataPath, "/tmp/lone.dat");
  EXPECT_EQ(state_->nwkPort, 108);

  const JobCall& command = jobs[2];
  EXPECT_EQ(command.control.direction, 1);
  EXPECT_FALSE(command.hasHeader || command.hasData);
}

// On USB, the three link-only timings stay 0. The others carry 7000, 3, 1000 and 10000 even though
// no parameter was set.
TEST_F(LinkTest, LeavesTheLinkOnlyTimingsEmptyOnUsb) {
  ASSERT_EQ(link_.OpenUsb("dev"), 0);
  const auto jobs = RunJobs({50});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].control.tcpReceiveTimeout, 0);
  EXPECT_EQ(jobs[0].control.retries, 0);
  EXPECT_EQ(jobs[0].control.responseTimeout, 0);
  EXPECT_EQ(jobs[0].control.textReceiveTimeout, 7000);
  EXPECT_EQ(jobs[0].control.pollRetries, 3);
  EXPECT_EQ(jobs[0].control.pollTimeout, 1000);
  EXPECT_EQ(jobs[0].data.receiveTimeout, 10000);
}

}  // namespace
}  // namespace communicator_testing
