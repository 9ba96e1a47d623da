/*
 * Wraps the communication library for one register link. The three open calls check and convert
 * their values, call the library, and on success record the link kind and clear the pending job
 * code through Opened. WriteRead then builds a transfer record for each job: FillTiming takes the
 * serial or TCP timings from the parameter table, SetLinkFlags sets the link-start and keep-open
 * flags from the job code and the pending code, and the job's form decides which file records are
 * passed. The pending code carries state from one job to the next on the same link, so jobs must
 * go through WriteRead in run order after an open.
 */
#include "communicator/register_link.h"

#include <cstdio>
#include <vector>

#include "communicator/int_scan.h"
#include "communicator/job_codes.h"

namespace communicator {
namespace {

// The codes after which more jobs follow on the same link.
bool MoreJobsFollow(int code) {
  // These are the codes that the serial and USB flag setters keep as pendingCode_, so the next
  // job's linkStart is set from it.
  return code == 11 || code == 21 || code == 34 || code == 35 || code == 36;
}

}  // namespace

std::optional<std::string> NormalizeAddress(std::string_view text) {
  const auto parts = ScanInts(text, '.', 4);
  if (!parts)
    return std::nullopt;
  for (const int part : *parts) {
    if (part < 0 || part > 255)
      return std::nullopt;
  }
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%03d.%03d.%03d.%03d", (*parts)[0], (*parts)[1], (*parts)[2],
                (*parts)[3]);
  return std::string(buffer);
}

RegisterLink::RegisterLink(std::unique_ptr<PortwireLibrary> library)
    : library_(std::move(library)) {}

void RegisterLink::Initialize() {
  library_->Initialize();
}

void RegisterLink::End() {
  library_->End();
}

int RegisterLink::OpenRs(int terminal, int port, int baudIndex, int duplex) {
  // The ranges are checked before the library is called: terminal 1 to 999999, port 1 to 9, baud
  // index 0 to 4, duplex 0 or 1; any other value gives -1.
  if (terminal < 1 || terminal > 999999 || port < 1 || port > 9 || baudIndex < 0 || baudIndex > 4 ||
      duplex < 0 || duplex > 1)
    return -1;
  char terminalId[8];
  // The terminal becomes six zero-padded digits, so 12 gives "000012"; the range check above keeps
  // it within the 8-byte buffer.
  std::snprintf(terminalId, sizeof terminalId, "%06d", terminal);
  const PwOpenRsParams params{terminalId, port, baudIndex, duplex};
  return Opened(library_->OpenRs(params), LinkMode::kSerial);
}

int RegisterLink::OpenNwk(std::string_view registerAddress, std::string_view pcAddress) {
  const auto target = NormalizeAddress(registerAddress);
  const auto own = NormalizeAddress(pcAddress);
  if (!target || !own)
    return -1;
  // Both addresses go to the library in the padded form, with the port taken from the parameter
  // table. The c_str pointers stay valid because target and own live until the call returns.
  const PwOpenNwkParams params{target->c_str(), own->c_str(), parameter(LinkParameter::kNwkPortNo)};
  return Opened(library_->OpenNwk(params), LinkMode::kTcp);
}

int RegisterLink::OpenUsb(std::string_view deviceName) {
  // The view is copied into a std::string so that the library gets a NUL-terminated name.
  const std::string name(deviceName);
  const PwOpenUsbParams params{name.c_str()};
  return Opened(library_->OpenUsb(params), LinkMode::kUsb);
}

int RegisterLink::Opened(int result, LinkMode mode) {
  // Only a zero result changes state; a failed open leaves the previous mode and pending code as
  // they were.
  if (result == 0) {
    pendingCode_ = 0;
    mode_ = mode;
  }
  return result;
}

void RegisterLink::FillTiming(PwTransferControl& control) const {
  // Direction starts at 0 here; WriteRead sets it once the job's form is known.
  control.direction = 0;
  switch (mode_) {
    case LinkMode::kSerial:
      control.tcpReceiveTimeout = parameter(LinkParameter::kRcvTimeout);
      control.retries = parameter(LinkParameter::kRetryCount);
      control.responseTimeout = parameter(LinkParameter::kResendInterval);
      break;
    case LinkMode::kTcp:
      control.tcpReceiveTimeout = parameter(LinkParameter::kRcvTimeoutNwk);
      control.retries = parameter(LinkParameter::kRetryCountNwk);
      control.responseTimeout = parameter(LinkParameter::kResendIntervalNwk);
      break;
    // For USB and for no open link, the three link timings keep the zeros of WriteRead's
    // value-initialised record.
    default:
      break;
  }
  // These three timings apply to every kind of link.
  control.textReceiveTimeout = parameter(LinkParameter::kTextRcvTimeout);
  control.pollRetries = parameter(LinkParameter::kIdEnqRetryCount);
  control.pollTimeout = parameter(LinkParameter::kIdEnqResendInterval);
}

void RegisterLink::SetLinkFlags(int code, PwTransferControl& control) {
  switch (mode_) {
    case LinkMode::kSerial:
      SetRsFlags(code, control);
      break;
    case LinkMode::kTcp:
      SetNwkFlags(code, control);
      break;
    case LinkMode::kUsb:
      SetUsbFlags(code, control);
      break;
    case LinkMode::kNone:
      break;
  }
}

void RegisterLink::SetRsFlags(int code, PwTransferControl& control) {
  control.linkStart = 0;
  // linkStart stays 0 for the first job after an open. After a job with more to follow, jobs 20
  // and 21 get 1; jobs 10, 11, 30, 31, 32, 34, 35 and 36 get 2; any other code stays 0.
  if (pendingCode_ != 0) {
    if (code == 20 || code == 21)
      control.linkStart = 1;
    else if (code == 10 || code == 11 || code == 30 || code == 31 || code == 32 ||
             MoreJobsFollow(code))
      control.linkStart = 2;
  }
  // Only job 11 clears endWithPlainEot.
  control.endWithPlainEot = code == 11 ? 0 : 1;
  control.keepOpen = (code == 34 || code == 35 || code == 36) ? 1 : 0;
  // For example, job 11 then job 10 gives linkStart 0 for job 11 and 2 for job 10, and job 10
  // clears the pending code again.
  pendingCode_ = MoreJobsFollow(code) ? code : 0;
}

void RegisterLink::SetNwkFlags(int code, PwTransferControl& control) {
  // The TCP link keeps no pending code. Keep-open depends only on the job's own code, and the
  // other flags keep their zeros.
  switch (code) {
    case 11:
    case 21:
    case 30:
    case 31:
    case 32:
    case 34:
    case 35:
    case 36:
    case 40:
    case 99:
      control.keepOpen = 1;
      break;
    default:
      control.keepOpen = 0;
  }
}

void RegisterLink::SetUsbFlags(int code, PwTransferControl& control) {
  // On USB, any pending job makes linkStart 1, whatever the new code is.
  control.linkStart = pendingCode_ != 0 ? 1 : 0;
  control.keepOpen = MoreJobsFollow(code) ? 1 : 0;
  pendingCode_ = MoreJobsFollow(code) ? code : 0;
}

int RegisterLink::WriteRead(int code, std::string_view jobSpec, std::string_view base) {
  PwTransferControl control{};
  FillTiming(control);
  // The flags are set before the form check, so a code with an unknown form still updates the
  // pending code even though the library is not called.
  SetLinkFlags(code, control);
  // The library cuts the command text in place at its first CR: hand it a copy.
  std::vector<char> command(jobSpec.begin(), jobSpec.end());
  // The vector lives until the library returns, so commandText points at writable, terminated
  // memory for the whole call.
  command.push_back('\0');
  control.commandText = command.data();

  const JobForm form = FormOfJob(code);
  if (form == JobForm::kUnknown)
    return 1;
  // PcSends decides the direction: 1 when the PC sends, else 0.
  control.direction = PcSends(code) ? 1 : 0;

  // A base of "/tmp/N9200" gives "/tmp/N9200.fds" and "/tmp/N9200.dat".
  const std::string headerPath = std::string(base) + ".fds";
  const std::string dataPath = std::string(base) + ".dat";
  PwHeaderFileParams header{0, headerPath.c_str(), parameter(LinkParameter::kFdsTimeout)};
  PwDataFileParams data{0, 0, dataPath.c_str(), parameter(LinkParameter::kDatTimeout)};
  // A data set passes both file records, a lone data file passes only the data record, and any
  // other form passes no file record.
  switch (form) {
    case JobForm::kDataSet:
      return library_->WriteRead(control, &header, &data);
    case JobForm::kLoneData:
      return library_->WriteRead(control, nullptr, &data);
    default:
      return library_->WriteRead(control, nullptr, nullptr);
  }
}

void RegisterLink::Cancel() {
  library_->Cancel(1);
}

int RegisterLink::Close() {
  // The mode is cleared before the library closes, whatever Close returns.
  mode_ = LinkMode::kNone;
  return library_->Close();
}

void RegisterLink::SetParameter(int index, int value) {
  // Out-of-range indices are dropped silently, so the table always keeps its 12 entries.
  if (index >= 0 && index < kLinkParameterCount)
    parameters_[index] = value;
}

}  // namespace communicator
