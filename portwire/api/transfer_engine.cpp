/*
 * Runs one transfer job over a Link. RunTransferJob cuts and length-checks the command, hands the
 * file waits to the link, starts the job and sends the command; then a Job sends or receives
 * according to control.direction. Job picks its form from which of header and data are non-null
 * and calls the link's units in order. Each failure after BeginJob goes through Link::Fail with
 * the point where it happened, so the link can close the exchange with the register.
 */
#include "portwire/api/transfer_engine.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "portwire/forms/data_writer.h"
#include "portwire/forms/file_io.h"
#include "portwire/forms/header_file.h"
#include "portwire/forms/record_reader.h"
#include "portwire/forms/text_lines.h"

namespace portwire {
namespace {

constexpr std::size_t kPartNumberChar = 14;  // the hex digits of header byte 7

// Holds the link, the caller's two records and the link's limits for one job; either record may be
// null.
class Job {
 public:
  Job(Link& link, const PwHeaderFileParams* header, PwDataFileParams* data)
      : link_(link), header_(header), data_(data), limits_(link.limits()) {}

  PwResult Send();
  PwResult Receive();

 private:
  PwResult SendDataSet();
  PwResult SendPart(const std::string& headerHex, const dataset::DataSetHeader& header,
                    std::size_t unitsPerBlock, int part);
  PwResult SendTextFile();
  PwResult ReceiveDataSet();
  PwResult ReceiveDataFile(const dataset::DataSetHeader& header);
  PwResult ReceiveTextFile();
  PwResult Fail(FailurePoint point, PwResult code) { return link_.Fail(point, code); }

  Link& link_;
  const PwHeaderFileParams* header_;
  PwDataFileParams* data_;
  LinkLimits limits_;
};

PwResult Job::Send() {
  // Without a header record a data record means a text file; with neither, only EndSending follows
  // the command.
  if (header_) {
    if (const PwResult result = SendDataSet())
      return result;
  } else if (data_) {
    if (const PwResult result = SendTextFile())
      return result;
  }
  const PwResult result = link_.EndSending();
  return result ? Fail(FailurePoint::kEnd, result) : PW_OK;
}

PwResult Job::SendDataSet() {
  std::string headerHex;
  if (const PwResult result = ReadHeaderFile(*header_, limits_.headerFileChars, headerHex))
    return Fail(FailurePoint::kHeaderFile, result);
  // A header that its link's unit cannot carry, or whose records no block can
  // hold, is refused rather than cut.
  if (headerHex.size() > limits_.headerTextChars)
    return Fail(FailurePoint::kHeaderFile, PW_ERR_HEADER_FILE);
  const auto header = dataset::DataSetHeader::FromHex(headerHex);
  const std::size_t unitsPerBlock = link_.UnitsPerBlock(header);
  if (unitsPerBlock == 0)
    return Fail(FailurePoint::kHeaderFile, PW_ERR_HEADER_FILE);
  if (!data_)
    return PW_OK;  // the header alone: no data file to announce

  // A multi-part set always sends parts 1 to PartCount. Otherwise the loop runs from PartNumber to
  // PartCount: PartCount 1 with PartNumber 1 sends part 1, and PartCount 0 with PartNumber 0 sends
  // part 0.
  const int first = header.PartCount >= 2 ? 1 : header.PartNumber;
  const int count = header.PartCount;
  // Every part must be there before the first one goes: a set with a part
  // missing is not sent as if it were complete.
  for (int part = first; part <= count; ++part) {
    const auto path = CallerPath(dataset::PartPath(data_->path ? data_->path : "", part));
    if (!path || !InputFile::Open(*path))
      return Fail(FailurePoint::kDataFileOpen, PW_ERR_DATA_FILE);
  }
  // SendPart opens each part again; the first loop only proved that each one opens.
  for (int part = first; part <= count; ++part) {
    if (const PwResult result = SendPart(headerHex, header, unitsPerBlock, part))
      return result;
  }
  return PW_OK;
}

PwResult Job::SendPart(const std::string& headerHex, const dataset::DataSetHeader& header,
                       std::size_t unitsPerBlock, int part) {
  const auto path = CallerPath(dataset::PartPath(data_->path ? data_->path : "", part));
  auto reader =
      path ? RecordReader::Open(*path, data_->csvFormat != 0, header.RecordSize()) : std::nullopt;
  if (!reader)
    return Fail(FailurePoint::kDataFileOpen, PW_ERR_DATA_FILE);

  std::string message = headerHex;
  // Characters 14 and 15 take this part's number; a header shorter than 16 characters keeps its
  // own. Part 10 becomes "0A".
  if (header.PartCount != 0 && message.size() >= kPartNumberChar + 2) {
    const std::string number = dataset::ToHexText(std::vector{static_cast<std::uint8_t>(part)});
    message.replace(kPartNumberChar, 2, number);
  }
  // lastPart is true when the part equals PartCount, for example part 3 of 3, or part 0 when
  // PartCount is 0.
  if (const PwResult result = link_.SendHeaderMessage(message, part == header.PartCount))
    return Fail(FailurePoint::kHeaderMessage, result);

  OutgoingBlock block;
  block.recordFile = header.IsRecordFile();
  // A record file whose first width is 0, or that has no widths, counts its index in records from
  // 1. A memory area starts at 0 and counts bytes: with 512-byte blocks the indexes are 0, 512,
  // 1024. Any other record file sends index 0 in every block.
  block.index = header.IndexCountsRecords() ? 1 : 0;
  const bool indexAdvances = !header.IsRecordFile() || header.IndexCountsRecords();
  RecordBlock records;
  do {
    if (!reader->ReadBlock(unitsPerBlock, records))
      return Fail(FailurePoint::kDataFileOpen, PW_ERR_DATA_FILE);
    block.count = static_cast<std::uint32_t>(records.records);
    block.last = records.last;
    block.hex = records.hex;
    if (const PwResult result = link_.SendDataBlock(block))
      return Fail(FailurePoint::kDataSend, result);
    if (indexAdvances)
      block.index += block.count;
  } while (!records.last);

  // A failure while waiting for the register's answer for this part is reported at kFileAnswer.
  const PwResult result = link_.FinishSentFile();
  return result ? Fail(FailurePoint::kFileAnswer, result) : PW_OK;
}

PwResult Job::SendTextFile() {
  const auto path = CallerPath(data_->path);
  auto lines = path ? TextLineReader::Open(*path) : std::nullopt;
  if (!lines)
    return Fail(FailurePoint::kTextFileOpen, PW_ERR_DATA_FILE);
  bool first = true;
  while (const auto line = lines->Next(limits_.textLineChars)) {
    // On links whose limits say so, the first empty line stops the file: neither it nor any later
    // line is sent.
    if (line->empty() && limits_.emptyTextLineEndsFile)
      break;
    if (const PwResult result = link_.SendTextLine(*line, first, lines->AtEnd()))
      return Fail(FailurePoint::kDataSend, result);
    first = false;
  }
  // This is checked after the loop because Next returning nothing covers both the end of the file
  // and a read failure.
  if (lines->failed())
    return Fail(FailurePoint::kTextFileOpen, PW_ERR_DATA_FILE);
  const PwResult result = link_.FinishSentText();
  return result ? Fail(FailurePoint::kFileAnswer, result) : PW_OK;
}

PwResult Job::Receive() {
  if (const PwResult result = link_.InviteRegister())
    return Fail(FailurePoint::kReceive, result);
  if (header_)
    return ReceiveDataSet();
  if (data_)
    return ReceiveTextFile();
  return link_.EndReceiving(ReceiveForm::kCommandOnly);
}

PwResult Job::ReceiveDataSet() {
  // The total is reset once per data set, not once per part, so it runs across every part
  // received.
  if (data_)
    data_->byteTotal = 0;
  for (bool first = true;; first = false) {
    IncomingHeader message;
    if (const PwResult result = link_.ReceiveHeaderMessage(first, message))
      return Fail(FailurePoint::kReceive, result);
    // When the register ends the transfer, the loop stops and the job still ends as a data set.
    if (message.transferEnded)
      break;
    if (!std::string_view(message.message).starts_with(kHeaderMarker))
      return Fail(FailurePoint::kNotHeader, PW_ERR_NOT_HEADER);
    const std::string_view rest = std::string_view(message.message).substr(kHeaderMarker.size());
    // A header sent as bytes is turned into hex so that the header file and FromHex always see
    // hex: the bytes 01 28 become "0128".
    const std::string headerHex =
        message.headerInBytes
            ? dataset::ToHexText(
                  std::span(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size()))
            : std::string(rest);
    const auto header = dataset::DataSetHeader::FromHex(headerHex);
    // Only the first header is written to the header file; the headers of later parts only steer
    // their own data files.
    if (first && WriteHeaderFile(*header_, headerHex) != PW_OK)
      return Fail(FailurePoint::kHeaderFileWrite, PW_ERR_HEADER_FILE);
    if (!data_)
      return link_.EndReceiving(ReceiveForm::kHeaderOnly);
    if (const PwResult result = ReceiveDataFile(header))
      return result;
    // The link decides from this header and message whether another part follows; if one does, the
    // loop receives the next HeaderMessage.
    if (link_.SetComplete(header, message))
      break;
  }
  return link_.EndReceiving(ReceiveForm::kDataSet);
}

PwResult Job::ReceiveDataFile(const dataset::DataSetHeader& header) {
  // Each part goes to the path PartPath derives from its received PartNumber: part 2 of "set.dat"
  // is written to "set.002".
  const auto path =
      CallerPath(dataset::PartPath(data_->path ? data_->path : "", header.PartNumber));
  auto writer =
      path ? ReceivedDataWriter::Create(*path, data_->csvFormat != 0, header) : std::nullopt;
  if (!writer)
    return Fail(FailurePoint::kDataFileCreate, PW_ERR_DATA_FILE);
  IncomingBlock block;
  do {
    if (const PwResult result = link_.ReceiveDataBlock(header.IsRecordFile(), block))
      return Fail(FailurePoint::kReceive, result);
    if (!writer->Write(block.hex, data_->byteTotal))
      return Fail(FailurePoint::kDataWrite, PW_ERR_DATA_FILE);
  } while (!block.last);
  return writer->Close() ? PW_OK : Fail(FailurePoint::kDataWrite, PW_ERR_DATA_FILE);
}

PwResult Job::ReceiveTextFile() {
  const auto path = CallerPath(data_->path);
  auto writer = path ? TextFileWriter::Create(*path) : std::nullopt;
  if (!writer)
    return Fail(FailurePoint::kTextFileCreate, PW_ERR_DATA_FILE);
  IncomingText unit;
  for (bool first = true;; first = false) {
    if (const PwResult result = link_.ReceiveTextUnit(first, unit))
      return Fail(FailurePoint::kReceive, result);
    // A unit with nothing to write can still end the file through its last flag.
    if (unit.write && !writer->WriteLine(unit.text, data_->byteTotal))
      return Fail(FailurePoint::kDataWrite, PW_ERR_DATA_FILE);
    if (unit.last)
      break;
  }
  if (!writer->Close())
    return Fail(FailurePoint::kDataWrite, PW_ERR_DATA_FILE);
  return link_.EndReceiving(ReceiveForm::kTextFile);
}

}  // namespace

PwResult RunTransferJob(Link& link, PwTransferControl& control, const PwHeaderFileParams* header,
                        PwDataFileParams* data) {
  std::string_view command;
  if (control.commandText) {
    // The command is cut at its first carriage return inside the caller's own buffer, so the
    // caller's text changes.
    if (char* cr = std::strchr(control.commandText, '\r'))
      *cr = '\0';
    command = control.commandText;
    // A command longer than one unit holds is refused before anything is sent.
    if (command.size() > link.limits().commandBytes)
      return PW_ERR_STATE;
  }
  link.UseFileTimeouts(header ? header->receiveTimeout : 0, data ? data->receiveTimeout : 0);
  // A failure of BeginJob is returned as it is, without Link::Fail.
  if (const PwResult result = link.BeginJob(control, control.commandText != nullptr))
    return result;
  if (control.commandText) {
    if (const PwResult result = link.SendCommand(command))
      return link.Fail(FailurePoint::kCommand, result);
  }
  Job job(link, header, data);
  // Direction 1 sends; every other value receives.
  return control.direction == 1 ? job.Send() : job.Receive();
}

}  // namespace portwire
