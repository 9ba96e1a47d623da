/*
 * Builds the transfer jobs of a link fuzzer and the files that send jobs read. WriteSendFiles
 * writes a header, data and text file for each PC form, and FuzzJob decodes one input byte into a
 * portwire_testing::Job that names those files.
 */
#include "portwire/fuzz/fuzz_job.h"

#include <fstream>

namespace portwire_fuzz {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace

void WriteSendFiles(const std::filesystem::path& dir) {
  // Two parts of records of 10 and 14 bytes; the CSV set in its own form.
  const std::string record = "000102030405060708090A0B0C0D0E0F101112131415161718";
  // Widths 0A and 0E make a 24-byte record, 48 hex characters; the header's byte 8 gives 2 parts.
  WriteFile(dir / "send.fds", "0100006400000001020A0E");
  // Two 48-character records back to back, then a line end, which RecordReader reads as no record.
  WriteFile(dir / "send.dat", record.substr(0, 48) + record.substr(2, 48) + "\r\n");
  WriteFile(dir / "send.002", record.substr(4, 48));
  WriteFile(dir / "sendcsv.fds", "01,00,0064,00,0000,01,01,0A,0E");
  // One CSV record of 20 and 28 characters, the two fields of 10 and 14 bytes.
  WriteFile(dir / "sendcsv.dat", record.substr(0, 20) + "," + record.substr(20, 28) + "\r\n");
  WriteFile(dir / "send.txt", "0010000003AABBCC\r\n0010030002DDEE\r\n");
}

portwire_testing::Job FuzzJob(std::uint8_t choice, const std::filesystem::path& dir) {
  const bool send = choice & 1;
  // Bits of choice: 0 direction, 1-2 form, 3 csv, 4 KeepOpen, 5-6 LinkStart, 6 PlainEot, and 7 set
  // to leave out the command.
  const int form = (choice >> 1) & 3;  // 0 data set, 1 text file, 2 header only, 3 command only
  const int32_t csv = (choice >> 3) & 1;
  const bool withCommand = !((choice >> 7) & 1);
  portwire_testing::Job job(send ? 1 : 0,
                            withCommand ? (send ? "/10-00/" : "/20-00/01/") : std::string());
  job.KeepOpen((choice >> 4) & 1)
      .LinkStart((choice >> 5) & 3)
      .ReceiveTimeout(50)
      .Retries(1)
      .SerialTimes(100, 100)
      .PollRetries(1)
      .PlainEot((choice >> 6) & 1);

  // Send jobs pick the set in the chosen form; receive jobs write received.fds and received.dat in
  // either form.
  const std::string base = send ? (csv ? "sendcsv" : "send") : "received";
  if (form == 0 || form == 2)
    job.WithHeader((dir / (base + ".fds")).string(), csv);
  if (form == 0 || form == 1)
    job.WithData(
        (dir / (form == 1 ? (send ? "send.txt" : "received.txt") : base + ".dat")).string(), csv);
  return job;
}

}  // namespace portwire_fuzz
