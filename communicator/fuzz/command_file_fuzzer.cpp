// libFuzzer target: a command file as the communicator loads it: the lines in
// pieces, the connection line with its link fields and log path, the job
// lines with their codes and file bases. Loading only: no job runs and no
// file base is touched (the temporary names go to a folder of the fuzzer's).
// Besides the sanitizers: a loaded file has a connection line and jobs.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "communicator/command_job.h"
#include "communicator/command_session.h"
#include "communicator/connection_line.h"
#include "communicator/portwire_library.h"
#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"

namespace {

// A link library that is never reached: loading opens no link.
class UnusedLibrary final : public communicator::PortwireLibrary {
 public:
  int32_t Initialize() override { return 1; }
  int32_t OpenRs(const PwOpenRsParams&) override { return PW_ERR_NO_LINK; }
  int32_t OpenNwk(const PwOpenNwkParams&) override { return PW_ERR_NO_LINK; }
  int32_t OpenUsb(const PwOpenUsbParams&) override { return PW_ERR_USB_OPEN; }
  int32_t WriteRead(PwTransferControl&, const PwHeaderFileParams*, PwDataFileParams*) override {
    return PW_ERR_NO_LINK;
  }
  int32_t Cancel(int32_t) override { return PW_OK; }
  int32_t Close() override { return PW_OK; }
  void End() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir dir;
  static const bool tmpSet = ::setenv("TMP", dir.path().c_str(), 1) == 0;
  static communicator::CommandSession session(dir.path() / "", std::make_unique<UnusedLibrary>(),
                                              nullptr);
  (void)tmpSet;
  const std::string text(reinterpret_cast<const char*>(data), size);

  const auto file = dir.Write("COMMAND1.CMD", text);
  testing_support::FuzzCheck(
      session.LoadCommandFile(file) != communicator::kLoadOk ||
      (session.CheckWork() == 0 && !session.connectionLine().empty() && session.jobCount() != 0));
  session.Clear();

  // The first line as a connection line, and as a job line.
  const std::string line = text.substr(0, text.find('\n'));
  communicator::LineModeOf(line);
  if (const auto fields = communicator::SplitConnectionLine(line))
    communicator::GetField(fields->linkText, 1);
  int code = 0;
  communicator::ReadJobCode(line, code);
  return 0;
}
