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
  WriteFile(dir / "send.fds", "0100006400000001020A0E");
  WriteFile(dir / "send.dat", record.substr(0, 48) + record.substr(2, 48) + "\r\n");
  WriteFile(dir / "send.002", record.substr(4, 48));
  WriteFile(dir / "sendcsv.fds", "01,00,0064,00,0000,01,01,0A,0E");
  WriteFile(dir / "sendcsv.dat", record.substr(0, 20) + "," + record.substr(20, 28) + "\r\n");
  WriteFile(dir / "send.txt", "0010000003AABBCC\r\n0010030002DDEE\r\n");
}

FuzzJob::FuzzJob(std::uint8_t choice, const std::filesystem::path& dir) {
  const bool send = choice & 1;
  const int form = (choice >> 1) & 3;  // 0 data set, 1 text file, 2 header only, 3 command only
  const bool csv = (choice >> 3) & 1;
  control_.direction = send ? 1 : 0;
  control_.keepOpen = (choice >> 4) & 1;
  control_.linkStart = (choice >> 5) & 3;
  command_ = send ? "/10-00/" : "/20-00/01/";
  if (!((choice >> 7) & 1))
    control_.commandText = command_.data();
  control_.tcpReceiveTimeout = 50;
  control_.retries = 1;
  control_.responseTimeout = 100;
  control_.pollRetries = 1;
  control_.pollTimeout = 100;
  control_.endWithPlainEot = (choice >> 6) & 1;

  const std::string base = send ? (csv ? "sendcsv" : "send") : "received";
  headerPath_ = (dir / (base + ".fds")).string();
  dataPath_ = (dir / (form == 1 ? (send ? "send.txt" : "received.txt") : base + ".dat")).string();
  withHeader_ = form == 0 || form == 2;
  withData_ = form == 0 || form == 1;
  header_ = {csv ? 1 : 0, headerPath_.c_str(), 100};
  data_ = {csv ? 1 : 0, 0, dataPath_.c_str(), 100};
}

}  // namespace portwire_fuzz
