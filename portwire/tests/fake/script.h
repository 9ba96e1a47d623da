#pragma once
// The script a fake register plays: what the PC is expected to send and what
// the register answers, one step a line.
//
//   # a comment; blank lines are skipped
//   expect KIND [DATA|*]     the PC's next packet has this kind (and these data)
//   answer KIND [DATA]       the register sends a packet
//   usb-header HEX           22 bytes: the packet header of the USB packets the
//                            register sends from now on (the kind bytes 2-3 are set per packet)
//   open [-]                 the link start: USB: expect the opening request (kind 0F or 01),
//                            answer kind 01; serial: expect the PollSequence or an ENQ, answer ACK;
//                            "open -" leaves the link start unanswered
//   receive-set              the PC sends a data set: header and data packets, each
//                            file answered (USB: every packet answered with kind 01;
//                            TCP: one answer of kind 01 after each file; serial: every
//                            block answered with ACK), until the file whose header kind
//                            marks it the last (43; serial: until a unit that is no header block)
//   send-set HEADER DATA...  the register sends a data set: HEADER is the layout header
//                            as hex text, one DATA per data file (the header's byte 7
//                            numbers the files when there are several); blocks as the
//                            PC sends them; USB waits for the PC's kind 01 before
//                            each packet but the first header; serial waits for the PC's
//                            ACK before each block and after the last one sends EOT
//   expect-set HEADER DATA...
//                            receive-set, and the set must be exactly this one: HEADER
//                            the layout header as hex text (byte 7 as the PC patches
//                            it), one DATA per data file; a difference fails the script
//                            and closes the link before the PC's END is taken
//   receive-text             the PC sends a text file (kinds 05 and 45; serial: blocks,
//                            each answered with ACK, until another unit)
//   send-cut BLOCKS HEADER DATA...
//                            as send-set, but the register stops after BLOCKS data
//                            blocks (0: right after the first header), in the middle
//                            of the set, and goes on with the next step
//   send-text KIND DATA...   the register sends one packet of KIND per DATA, the
//                            last with bit 6 set; USB waits for kind 01 between them;
//                            serial: one block per DATA after each ACK of the PC, then EOT
//                            after the last ACK (KIND is not used)
//   delay MS                 pause
//   signal                   marks the point the script has reached: a test waits
//                            for it (FakeRegister::WaitForSignal) to act while the
//                            PC waits there, e.g. to cancel; the program ignores it
//   silence                  drop whatever comes until the PC closes the link
//   raw DATA                 send bytes as they are (TCP: on the stream; USB: one message,
//                            on a terminal one write, e.g. several frames at once;
//                            serial: on the line, e.g. a block with a bad checksum)
//   close                    close the connection now (serial: the pseudo-terminal)
//   accept                   close the connection and wait for the PC's next one (serial:
//                            wait for the PC to close its port and to open it again)
//   unlink                   USB: remove the device node (the register is unplugged)
//
// KIND is one hexadecimal byte. DATA is hexadecimal bytes, "-" for none,
// 'text' for the bytes of a text (blanks allowed, no quote inside), or @path
// for the bytes of a file. After the last step the register waits for the PC
// to close the link; a packet arriving then is a failure.
//
// On the serial link a packet is one unit of the block protocol, and KIND its
// first byte: 02 a block (STX, sequence digit, DATA, checksum, CR; "expect 02"
// checks the checksum and the data, "answer 02" sends DATA in a block with the
// register's next sequence digit), 04 EOT, 05 ENQ, 06 ACK, 15 NAK. "answer 05"
// (the register's request to send) starts the register's sequence at 0 again.
// A job where the PC receives a data set looks like:
//
//   open                     the poll (or ENQ) answered by ACK
//   expect 02 '/20/'         the command block
//   answer 06
//   expect 04                the PC's inviting EOT
//   answer 05                the register's ENQ
//   send-set 0100006400000001010A0E 0102...
//
// and one where it sends ends with "expect 04" (plain EOT) or "expect 04" and
// "answer 06" (EOT answered). A pseudo-terminal has no modem lines: the PC reads
// every line as on, so it must open the port in full duplex (duplex mode 1 or 2).
//
// The program fake_register (fake_register_main.cpp) serves one script:
//
//   fake_register --tcp [PORT] SCRIPT [--log FILE] [--wait SECONDS]
//   fake_register --usb NODE SCRIPT [--log FILE] [--wait SECONDS]
//   fake_register --serial [LINK] SCRIPT [--log FILE]
//
// It prints "ready PORT", "ready NODE" or "ready DEVICE" (the pseudo-terminal
// the PC opens: QRM910_COM<n>=DEVICE) once it serves; --serial LINK also makes
// LINK a symbolic link to DEVICE, removed at the end. It waits SECONDS (default
// 10) for the PC to connect. It writes each packet the PC sent to FILE (a line
// each: kind, a blank, data in hex) and exits 0 when the PC did as scripted, 1
// otherwise (the differences on standard error), 2 on bad arguments.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fake_register {

using Bytes = std::vector<std::uint8_t>;

enum class Op {
  kExpect,
  kAnswer,
  kUsbHeader,
  kOpen,
  kReceiveSet,
  kExpectSet,
  kSendSet,
  kSendCut,
  kReceiveText,
  kSendText,
  kDelay,
  kSignal,
  kSilence,
  kRaw,
  kClose,
  kAccept,
  kUnlink,
};

struct Step {
  Op op = Op::kExpect;
  int line = 0;
  std::uint8_t kind = 0;
  std::optional<Bytes> data;  // expect: nullopt matches any data
  std::string header;         // send-set, expect-set: the layout header's hex text
  std::vector<Bytes> parts;   // send-set, expect-set, send-cut, send-text
  int blocks = -1;            // send-cut: the data blocks sent before it stops
  bool answer = true;         // open: the link start is answered
  int milliseconds = 0;
};

using Script = std::vector<Step>;

// Parses a script; throws std::invalid_argument naming the line of an error.
Script ParseScript(std::string_view text);

}  // namespace fake_register
