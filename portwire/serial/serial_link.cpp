/*
 * Adapts the Link interface to the serial line: each Link call becomes one or a few SerialLine
 * exchanges, and MapSerialResult turns each line status into a PwResult. BeginJob must come first
 * in a job, since it copies the transfer control whose timeouts and retries the later sends use,
 * sets the carrier wait and, for a job with a command, starts the link. Receiving calls
 * ReceiveBlock once per header, data block or text line, and the register's EOT marks the end of
 * the files. OpenSerialLink builds the link and opens the line, handing the link out only when the
 * open succeeded.
 */
#include "portwire/serial/serial_link.h"

#include <cstring>
#include <string>
#include <thread>

#include "portwire/forms/data_writer.h"
#include "portwire/forms/file_io.h"
#include "portwire/forms/text_lines.h"
#include "portwire/serial/serial_block.h"

namespace portwire {
namespace {

using namespace serial;

constexpr std::size_t kHeaderFileChars = 1000;
// Used by UnitsPerBlock: each record byte takes two hex characters, so a record size of 8 gives
// 992 / 8 / 2 = 62 records per block.
constexpr std::size_t kRecordBlockChars = 992;  // a record block's hex text, prefix aside
// The unit count per block of a file that is not a record file.
constexpr std::size_t kAreaBlockBytes = 495;
constexpr std::size_t kWriteLineChars = 999;  // a line of a file sent on its own
constexpr std::size_t kEchoRequestChars = 250;
constexpr int kKeepOpenPauseMs = 500;
constexpr int kAfterEotPauseMs = 1000;  // the register ended a data send with EOT

class SerialLink final : public Link {
 public:
  SerialLink(SerialLayer& layer, std::string terminalId)
      : layer_(layer), line_(layer), terminalId_(std::move(terminalId)) {}
  ~SerialLink() override { Close(); }

  SerialLine& line() { return line_; }

  LinkKind kind() const override { return LinkKind::kSerial; }

  // The header text limit leaves room for kHeaderMarker, which SendHeaderMessage puts in front of
  // the hex in the same block.
  LinkLimits limits() const override {
    return {.commandBytes = kMaxBlockData,
            .headerFileChars = kHeaderFileChars,
            .headerTextChars = kMaxBlockData - kHeaderMarker.size(),
            .textLineChars = kMaxBlockData,
            .emptyTextLineEndsFile = true};
  }

  std::size_t UnitsPerBlock(const dataset::DataSetHeader& header) const override {
    if (!header.IsRecordFile())
      return kAreaBlockBytes;
    const std::size_t recordSize = header.RecordSize();
    // A record size of 0 gives 0 units instead of dividing by zero.
    return recordSize == 0 ? 0 : kRecordBlockChars / recordSize / 2;
  }

  void UseFileTimeouts(std::int32_t headerMs, std::int32_t dataMs) override {
    headerTimeoutMs_ = headerMs;
    dataTimeoutMs_ = dataMs;
  }

  PwResult BeginJob(const PwTransferControl& control, bool hasCommand) override {
    control_ = control;
    control_.commandText = nullptr;  // nothing of the caller's is kept
    // A full-duplex send that waits for the carrier gives up with kNoAnswer after the response
    // time-out.
    line_.SetCarrierWait(control.responseTimeout);
    // Without a command the link is not started here.
    return hasCommand ? StartLink(control) : PW_OK;
  }

  PwResult SendCommand(std::string_view text) override { return SendBlock(text); }

  PwResult InviteRegister() override {
    return MapSerialResult(line_.Invite(control_.responseTimeout, control_.retries));
  }

  // lastPart is not used: every header part goes as a block of its own, prefixed with the marker.
  PwResult SendHeaderMessage(std::string_view headerHex, bool lastPart) override {
    std::string message(kHeaderMarker);
    message += headerHex;
    return SendBlock(message);
  }

  PwResult SendDataBlock(const OutgoingBlock& block) override {
    // The prefix carries the record-file form, the block's index and count and whether it is the
    // last; the hex follows in the same block.
    std::string data = DataBlockPrefix(block.recordFile, block.index, block.count, block.last);
    data += block.hex;
    return SendBlock(data);
  }

  PwResult FinishSentFile() override { return PW_OK; }
  PwResult SendTextLine(std::string_view line, bool first, bool last) override {
    return SendBlock(line);
  }
  PwResult FinishSentText() override { return PW_OK; }

  PwResult EndSending() override {
    // keepOpen 1 is checked before endWithPlainEot, so it wins: no EOT is sent, only a pause.
    if (control_.keepOpen == 1) {
      Pause(kKeepOpenPauseMs);
      return PW_OK;
    }
    if (control_.endWithPlainEot != 0)
      return MapSerialResult(line_.PlainEot());
    return MapSerialResult(line_.EotWithAnswer(control_.responseTimeout, control_.retries));
  }

  PwResult ReceiveHeaderMessage(bool firstOfJob, IncomingHeader& header) override {
    header = IncomingHeader{};
    const int status = line_.ReceiveBlock(header.message, headerTimeoutMs_);
    // Here the register's EOT is a normal end mapped to PW_OK, not PW_ERR_UNEXPECTED_EOT.
    if (status == kEotReceived) {
      header.transferEnded = true;  // no further file
      return PW_OK;
    }
    return MapSerialResult(status);
  }

  PwResult ReceiveDataBlock(bool recordFile, IncomingBlock& block) override {
    std::string data;
    // Any nonzero status, EOT included, ends the block; an EOT in the middle of data therefore
    // becomes PW_ERR_UNEXPECTED_EOT.
    if (const int status = line_.ReceiveBlock(data, dataTimeoutMs_))
      return MapSerialResult(status);
    const std::size_t prefix = DataBlockPrefixLength(recordFile);
    block.last = DataBlockIsLast(data, recordFile);
    // A block no longer than its prefix yields empty hex.
    block.hex = data.size() > prefix ? data.substr(prefix) : std::string();
    return PW_OK;
  }

  bool SetComplete(const dataset::DataSetHeader&, const IncomingHeader&) const override {
    return false;  // files follow until the register's EOT
  }

  PwResult ReceiveTextUnit(bool firstOfJob, IncomingText& text) override {
    text = IncomingText{};
    const int status = line_.ReceiveBlock(text.text, dataTimeoutMs_);
    // An EOT ends the text: nothing is written and the text counts as finished.
    if (status == kEotReceived) {
      text.write = false;
      text.last = true;
      return PW_OK;
    }
    return MapSerialResult(status);
  }

  PwResult EndReceiving(ReceiveForm form) override { return PW_OK; }

  // Failures on the file side tell the register with a plain EOT; other points send nothing. The
  // code is returned unchanged.
  PwResult Fail(FailurePoint point, PwResult code) override {
    switch (point) {
      case FailurePoint::kHeaderFile:
      case FailurePoint::kTextFileOpen:
      case FailurePoint::kDataFileOpen:
      case FailurePoint::kDataFileCreate:
        line_.PlainEot();
        break;
      case FailurePoint::kDataSend:
        // The register has already ended the data send with EOT, so only a pause follows instead
        // of another EOT.
        if (code == PW_ERR_UNEXPECTED_EOT)
          Pause(kAfterEotPauseMs);
        else
          line_.PlainEot();
        break;
      default:
        break;
    }
    return code;
  }

  PwResult WriteFile(const PwSendFileParams& file) override {
    line_.SetCarrierWait(file.responseTimeout);
    const auto path = CallerPath(file.path);
    auto lines = path ? TextLineReader::Open(*path) : std::nullopt;
    if (!lines) {
      line_.PlainEot();
      return PW_ERR_DATA_FILE;
    }
    while (const auto text = lines->Next(kWriteLineChars)) {
      // Zero resends: a NAK or silence is not retried and ends the file with EOT and kNoAnswer.
      if (const int status = line_.SendBlock(*text, file.responseTimeout, 0))
        return MapSerialResult(status);
    }
    line_.PlainEot();  // the file went: how the EOT fares does not matter
    // A read error found after the last line still fails the call, although the EOT has gone.
    return lines->failed() ? PW_ERR_DATA_FILE : PW_OK;
  }

  PwResult ReadFile(PwDataFileParams& file) override {
    auto output = CreateReadFile(file);
    if (!output)
      return PW_ERR_DATA_FILE;
    line_.SetCarrierWait(file.receiveTimeout);
    std::string data;
    while (true) {
      // Each block is written as soon as it arrives; only the register's EOT ends the loop, and
      // the result of Close decides success.
      const int status = line_.ReceiveBlock(data, file.receiveTimeout);
      if (status == kEotReceived)
        break;
      if (status)
        return MapSerialResult(status);
      if (!output->Write(data, file.byteTotal))
        return PW_ERR_DATA_FILE;
    }
    return output->Close() ? PW_OK : PW_ERR_DATA_FILE;
  }

  PwResult EchoBack(PwTransferControl& control, const PwSendFileParams& request,
                    PwDataFileParams& answer) override {
    if (control.commandText) {
      // The command is cut at its first CR in the caller's own buffer before its length is
      // checked.
      if (char* cr = std::strchr(control.commandText, '\r'))
        *cr = '\0';
      const std::string_view command = control.commandText;
      if (command.size() > kMaxBlockData)
        return PW_ERR_STATE;
      if (const PwResult result = BeginJob(control, true))
        return result;
      if (const PwResult result = SendCommand(command))
        return result;
    }
    std::string text;
    const auto requestPath = CallerPath(request.path);
    auto input = requestPath ? InputFile::Open(*requestPath) : std::nullopt;
    // At most kEchoRequestChars of the request file are read; a missing, failing or empty request
    // ends the link with a plain EOT.
    if (input)
      input->Read(text, kEchoRequestChars);
    if (!input || input->failed() || text.empty()) {
      line_.PlainEot();
      return PW_ERR_DATA_FILE;
    }
    const auto answerPath = CallerPath(answer.path);
    // The answer file is created before the exchange, and byteTotal is reset so Write counts only
    // the reply.
    auto output = answerPath ? TextFileWriter::Create(*answerPath) : std::nullopt;
    if (!output)
      return PW_ERR_DATA_FILE;
    answer.byteTotal = 0;
    line_.SetCarrierWait(request.responseTimeout);
    std::string reply;
    if (const int status = line_.Echo(text, request.responseTimeout, reply))
      return MapSerialResult(status);
    if (!output->Write(reply, answer.byteTotal) || !output->Close())
      return PW_ERR_DATA_FILE;
    return PW_OK;
  }

  void SignalWrite(std::int32_t lines) override { line_.SignalWrite(lines); }

  void Close() override {
    // closed_ makes an explicit Close and the destructor close the line only once.
    if (!closed_) {
      closed_ = true;
      line_.Close();
    }
  }

 private:
  void Pause(int fixedMs) const { std::this_thread::sleep_for(layer_.timing().Fixed(fixedMs)); }

  PwResult StartLink(const PwTransferControl& control) {
    // 0 polls with the terminal id and the poll time-out and retries, 1 sends a single ENQ with
    // the response values, 2 starts nothing, and any other value is refused.
    switch (control.linkStart) {
      case 0:
        return MapSerialResult(line_.Poll(terminalId_, control.pollTimeout, control.pollRetries));
      case 1:
        return MapSerialResult(line_.EnqStart(control.responseTimeout, control.retries));
      case 2:
        return PW_OK;
      default:
        return PW_ERR_STATE;
    }
  }

  PwResult SendBlock(std::string_view data) {
    return MapSerialResult(line_.SendBlock(data, control_.responseTimeout, control_.retries));
  }

  SerialLayer& layer_;
  SerialLine line_;
  std::string terminalId_;
  PwTransferControl control_{};
  std::int32_t headerTimeoutMs_ = 0;
  std::int32_t dataTimeoutMs_ = 0;
  bool closed_ = false;
};

}  // namespace

// Statuses without a case, such as the PW_ERR_STATE that SendBlock and Echo return for overlong
// data, are passed through as they are.
PwResult MapSerialResult(int status) {
  switch (status) {
    case kOk:
      return PW_OK;
    case kEotReceived:
      return PW_ERR_UNEXPECTED_EOT;
    case kNoAnswer:
      return PW_ERR_TIMEOUT;
    case kLineDown:
      return PW_ERR_LINE_DOWN;
    case kDsrLost:
      return PW_ERR_DSR_LOST;
    case kCdLost:
      return PW_ERR_CD_LOST;
    case kCdBusy:
      return PW_ERR_CD_BUSY;
    case kCtsOff:
      return PW_ERR_CTS_TIMEOUT;
    case kCancelled:
      return PW_ERR_CANCELLED;
    default:
      return static_cast<PwResult>(status);
  }
}

OpenedSerialLink OpenSerialLink(const PwOpenRsParams& params, SerialLayer& layer,
                                const PortOpener& opener) {
  // The terminal number: a copy of the first six characters of the id.
  std::string terminalId;
  // A null id leaves the terminal number empty.
  if (params.terminalId)
    terminalId.assign(params.terminalId, strnlen(params.terminalId, kTerminalIdChars));
  auto link = std::make_unique<SerialLink>(layer, std::move(terminalId));
  const auto opened = link->line().Open(params, opener);
  OpenedSerialLink result;
  // portOpened is kept even when the open fails, so the caller knows the port still has to be
  // closed.
  result.portOpened = opened.portOpened;
  if (opened.status != kOk)
    return result;  // the link's end closes the port again
  result.link = std::move(link);
  return result;
}

}  // namespace portwire
