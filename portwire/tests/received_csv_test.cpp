// Data sets received in the CSV form on every link, from headers that a
// noisy line or a careless register can send.

#include <gtest/gtest.h>

#include "portwire/tests/link_test_support.h"

namespace portwire_testing {
namespace {

class ReceivedCsv : public testing::TestWithParam<Transport> {
 protected:
  std::string Path(std::string_view name) const { return (session_.dir() / name).string(); }

  // The register's side of a receive job that sends one data set.
  std::string SendSetScript(const std::string& header, const std::string& data) const {
    const std::string set = "send-set " + header + " " + data + "\n";
    switch (GetParam()) {
      case Transport::kTcp:
        return "expect 00 '/20/'\n" + set + "expect 81\n";
      case Transport::kUsb:
        return "open\nexpect 00 '/20/'\n" + set + "expect 81\n";
      case Transport::kSerial:
        return "open\nexpect 02 '/20/'\nanswer 06\nexpect 04\nanswer 05\n" + set;
    }
    return "";
  }

  Job ReceiveJob() const {
    Job job = GetParam() == Transport::kSerial ? SerialJob(0, "/20/") : Job(0, "/20/");
    job.WithHeader(Path("in.fds"), 1).WithData(Path("in.dat"), 1);
    return job;
  }

  LinkSession session_{GetParam()};
};

TEST_P(ReceivedCsv, AMemoryAreaThatListsWidthsIsWrittenOneByteALine) {
  // WidthsFlag 0 (a memory area, records of one byte) with the widths 2 and 3
  // still listed: the widths describe no record of it.
  const std::string area = Records(10, 1, 5);
  session_.Serve(SendSetScript("0000006400000001010203", Hex(area)));
  ASSERT_EQ(session_.Open(), PW_OK);

  Job job = ReceiveJob();
  EXPECT_EQ(job.Run(), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
  std::string lines;
  for (const char byte : area)
    lines += Hex(std::string_view(&byte, 1)) + "\r\n";
  EXPECT_EQ(session_.dir().Read("in.dat"), lines);
  EXPECT_EQ(job.byteTotal(), 20);
  EXPECT_EQ(session_.dir().Read("in.fds"), "00,00,0064,00,0000,01,01,02,03");
}

INSTANTIATE_TEST_SUITE_P(EveryLink, ReceivedCsv,
                         testing::Values(Transport::kTcp, Transport::kUsb, Transport::kSerial),
                         [](const auto& info) { return TransportName(info.param); });

}  // namespace
}  // namespace portwire_testing
