#pragma once
// One open register link as the transfer engine drives it. Each link kind
// (serial, TCP, USB) implements the units of a job in its own framing: the
// engine decides what a job sends and receives, the link how.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "portwire/api/cancel_request.h"
#include "portwire/api/timing.h"
#include "portwire/forms/data_set_header.h"
#include "portwire/portwire.h"

namespace portwire {

enum class LinkKind { kNone = 0, kSerial = 1, kTcp = 2, kUsb = 3 };

// What every HeaderMessage starts with, on every link.
inline constexpr std::string_view kHeaderMarker = "/HDR1/";

// What a link takes from the library when it opens.
struct LinkContext {
  Timing timing;
  CancelRequest* cancel;  // lives as long as the library
};

// Sizes of a link's units.
struct LinkLimits {
  std::size_t commandBytes;     // longest command text one unit carries
  std::size_t headerFileChars;  // characters read from a header file
  std::size_t headerTextChars;  // longest header hex text a HeaderMessage carries
  std::size_t textLineChars;    // characters of one line of a text file sent
  bool emptyTextLineEndsFile;   // an empty line ends a text file sent
};

// One block of a data file to send.
struct OutgoingBlock {
  std::uint32_t index = 0;  // record index, or byte offset for a memory area
  std::uint32_t count = 0;  // records, or bytes for a memory area
  bool last = false;
  bool recordFile = false;  // the header's WidthsFlag is non-zero
  std::string_view hex;     // the records as hexadecimal text
};

// A received HeaderMessage.
struct IncomingHeader {
  bool transferEnded = false;  // the register ended the transfer instead (serial EOT)
  bool headerInBytes = false;  // the header follows the marker as bytes, not hex text
  bool lastFile = false;       // the unit's kind marks the last data file
  std::string message;         // the unit's data: "/HDR1/" and the header
};

// A received data block: its data after the block prefix.
struct IncomingBlock {
  std::string hex;
  bool last = false;
};

// A received unit of a text file.
struct IncomingText {
  bool write = true;  // false: nothing to write (the transfer ended)
  bool last = false;
  std::string text;
};

// How a receiving job ends.
enum class ReceiveForm { kDataSet, kHeaderOnly, kTextFile, kCommandOnly };

// Where a job failed; some links owe the register a closing unit there.
enum class FailurePoint {
  kCommand,          // sending the command text
  kHeaderFile,       // reading the header file to send
  kTextFileOpen,     // opening the text file to send
  kDataFileOpen,     // opening a data file part to send
  kHeaderMessage,    // sending a HeaderMessage
  kDataSend,         // sending a data block or a text line
  kFileAnswer,       // awaiting the register's answer for a file
  kEnd,              // ending the job
  kReceive,          // receiving a unit
  kNotHeader,        // a received unit lacked "/HDR1/"
  kHeaderFileWrite,  // writing the received header file
  kDataFileCreate,   // creating a received data file
  kTextFileCreate,   // creating a received text file
  kDataWrite,        // writing received data
};

class Link {
 public:
  virtual ~Link() = default;

  virtual LinkKind kind() const = 0;
  virtual LinkLimits limits() const = 0;
  // Records (bytes for a memory area) in one data block; 0 when a record does
  // not fit a block.
  virtual std::size_t UnitsPerBlock(const dataset::DataSetHeader& header) const = 0;

  // The waits for each HeaderMessage and each data block of the job (the
  // receiveTimeout of the two file records, 0 when a record is absent).
  virtual void UseFileTimeouts(std::int32_t headerMs, std::int32_t dataMs) {}
  // The start of a job: the link's timing from the control, its link start.
  virtual PwResult BeginJob(const PwTransferControl& control, bool hasCommand) = 0;
  // The command text; answered when the PC sends.
  virtual PwResult SendCommand(std::string_view text) = 0;
  // The PC receives: invites the register to send, after the command.
  virtual PwResult InviteRegister() = 0;

  // The PC sends.
  virtual PwResult SendHeaderMessage(std::string_view headerHex, bool lastPart) = 0;
  virtual PwResult SendDataBlock(const OutgoingBlock& block) = 0;
  virtual PwResult FinishSentFile() = 0;
  virtual PwResult SendTextLine(std::string_view line, bool first, bool last) = 0;
  virtual PwResult FinishSentText() = 0;
  // The end of a sending job; its result is the job's.
  virtual PwResult EndSending() = 0;

  // The PC receives.
  virtual PwResult ReceiveHeaderMessage(bool firstOfJob, IncomingHeader& header) = 0;
  virtual PwResult ReceiveDataBlock(bool recordFile, IncomingBlock& block) = 0;
  // After a data file: whether the data set is complete.
  virtual bool SetComplete(const dataset::DataSetHeader& header,
                           const IncomingHeader& message) const = 0;
  virtual PwResult ReceiveTextUnit(bool firstOfJob, IncomingText& text) = 0;
  virtual PwResult EndReceiving(ReceiveForm form) = 0;

  // A job failed at point with code: the link's own clean-up (an abort or EOT
  // to the register); returns the job's result.
  virtual PwResult Fail(FailurePoint point, PwResult code) = 0;

  // The single-file calls.
  virtual PwResult WriteFile(const PwSendFileParams& file) = 0;
  virtual PwResult ReadFile(PwDataFileParams& file) = 0;
  virtual PwResult EchoBack(PwTransferControl& control, const PwSendFileParams& request,
                            PwDataFileParams& answer) {
    return PW_OK;
  }
  // Raises or drops the modem control lines (bit 0 DTR, bit 1 RTS).
  virtual void SignalWrite(std::int32_t lines) {}

  // Takes the link down.
  virtual void Close() = 0;
};

}  // namespace portwire
