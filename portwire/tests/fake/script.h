#pragma once
// The script a fake register plays: what the PC is expected to send and what
// the register answers, one step a line.
//
//   # a comment; blank lines are skipped
//   expect KIND [DATA|*]     the PC's next packet has this kind (and these data)
//   answer KIND [DATA]       the register sends a packet
//   usb-header HEX           22 bytes: the packet header of the USB packets the
//                            register sends from now on (the kind bytes 2-3 are set per packet)
//   open                     USB: expect the opening request (kind 0F or 01), answer kind 01
//   receive-set              the PC sends a data set: header and data packets, each
//                            file answered (USB: every packet answered with kind 01;
//                            TCP: one answer of kind 01 after each file), until the
//                            file whose header kind marks it the last (43)
//   send-set HEADER DATA...  the register sends a data set: HEADER is the layout header
//                            as hex text, one DATA per data file (the header's byte 7
//                            numbers the files when there are several); blocks as the
//                            PC sends them; USB waits for the PC's kind 01 before
//                            each packet but the first header
//   receive-text             the PC sends a text file (kinds 05 and 45)
//   send-text KIND DATA...   the register sends one packet of KIND per DATA, the
//                            last with bit 6 set; USB waits for kind 01 between them
//   delay MS                 pause
//   silence                  drop whatever comes until the PC closes the link
//   raw DATA                 send bytes as they are (TCP: on the stream; USB: one message)
//   close                    close the connection now
//   accept                   close the connection and wait for the PC's next one
//   unlink                   USB: remove the device node (the register is unplugged)
//
// KIND is one hexadecimal byte. DATA is hexadecimal bytes, "-" for none,
// 'text' for the bytes of a text (blanks allowed, no quote inside), or @path
// for the bytes of a file. After the last step the register waits for the PC
// to close the link; a packet arriving then is a failure.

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
  kSendSet,
  kReceiveText,
  kSendText,
  kDelay,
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
  std::string header;         // send-set: the layout header's hex text
  std::vector<Bytes> parts;   // send-set, send-text
  int milliseconds = 0;
};

using Script = std::vector<Step>;

// Parses a script; throws std::invalid_argument naming the line of an error.
Script ParseScript(std::string_view text);

}  // namespace fake_register
