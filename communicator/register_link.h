#pragma once
// The communicator's only caller of the communication library: it checks and
// converts the link values of the connection line, fills the library's open,
// transfer and file records for every job, and keeps the kind of the open
// link, the code of a job after which more jobs follow, and the link timings.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "communicator/portwire_library.h"

namespace communicator {

// The open link; the values are those of the command session's line mode.
enum class LinkMode { kNone = -1, kSerial = 0, kTcp = 1, kUsb = 2 };

// The link timings (milliseconds) and counts, in the order of their setting
// index, with the built-in defaults.
enum class LinkParameter {
  kRcvTimeout,           // serial: tcpReceiveTimeout
  kRetryCount,           // serial: retries
  kResendInterval,       // serial: responseTimeout
  kTextRcvTimeout,       // every link: textReceiveTimeout
  kIdEnqRetryCount,      // every link: pollRetries
  kIdEnqResendInterval,  // every link: pollTimeout
  kFdsTimeout,           // the header file's receive time-out
  kDatTimeout,           // the data file's receive time-out
  kNwkPortNo,            // the register's TCP port
  kRcvTimeoutNwk,        // TCP: tcpReceiveTimeout
  kRetryCountNwk,        // TCP: retries (send attempts)
  kResendIntervalNwk,    // TCP: responseTimeout (pause between attempts)
};
inline constexpr int kLinkParameterCount = 12;
inline constexpr std::array<int, kLinkParameterCount> kDefaultLinkParameters = {
    10000, 3, 30000, 7000, 3, 1000, 10000, 10000, 49152, 80000, 160, 250};

// The longest device name the library's open record carries.
inline constexpr std::size_t kMaxUsbDeviceNameBytes = 11;

// "192.168.0.10" becomes "192.168.000.010"; nullopt unless four numbers 0 to 255.
std::optional<std::string> NormalizeAddress(std::string_view text);

class RegisterLink {
 public:
  explicit RegisterLink(std::unique_ptr<PortwireLibrary> library);
  RegisterLink(const RegisterLink&) = delete;
  RegisterLink& operator=(const RegisterLink&) = delete;

  // Starts and ends the library; results are not used.
  void Initialize();
  void End();

  // -1 for values outside their ranges (the library is not called); else the
  // library's result. A successful open sets the mode and clears the pending code.
  int OpenRs(int terminal, int port, int baudIndex, int duplex);
  int OpenNwk(std::string_view registerAddress, std::string_view pcAddress);
  int OpenUsb(std::string_view deviceName);

  // One job on the open link; base is the path (code page 932, no extension)
  // of the files the job moves. 1 for a code the library has no form for.
  int WriteRead(int code, std::string_view jobSpec, std::string_view base);

  // The library's cancel request; safe from another thread while a job runs.
  void Cancel();
  int Close();

  // Index 0 to 11 in LinkParameter order; other indices are ignored.
  void SetParameter(int index, int value);
  int parameter(LinkParameter which) const { return parameters_[static_cast<int>(which)]; }
  LinkMode mode() const { return mode_; }

 private:
  // The result of an open; a link that opened is mode's, with no job pending.
  int Opened(int result, LinkMode mode);
  void FillTiming(PwTransferControl& control) const;
  void SetLinkFlags(int code, PwTransferControl& control);
  void SetRsFlags(int code, PwTransferControl& control);
  void SetNwkFlags(int code, PwTransferControl& control);
  void SetUsbFlags(int code, PwTransferControl& control);

  std::unique_ptr<PortwireLibrary> library_;
  LinkMode mode_ = LinkMode::kNone;
  int pendingCode_ = 0;
  std::array<int, kLinkParameterCount> parameters_ = kDefaultLinkParameters;
};

}  // namespace communicator
