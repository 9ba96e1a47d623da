/*
 * Plays a scripted register on its own thread. The constructor starts Play, which accepts one PC
 * connection (or takes the pseudo-terminal master at once), runs each Step through Run, and after
 * the last step requires the PC to close the link. ReadPacket frames incoming bytes into Packet
 * values per transport, and NextPacket lets a step hand one unused packet on through pushedBack_.
 * Fail records the script line, sets failed_ and drops the connection so later reads end quickly.
 * What the test reads is guarded by mutex_, and the eventfd stop_ wakes the waits in PollFor when
 * the register is destroyed.
 */
#include "portwire/tests/fake/fake_register.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "portwire/tests/fake/expected_set.h"
#include "portwire/tests/fake/hex.h"
#include "portwire/tests/fake/link_endpoints.h"
#include "portwire/tests/fake/outgoing_set.h"

namespace fake_register {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Each USB frame is exactly this long; its first 2 bytes give the length of header plus data, and
// the rest is zero padding.
constexpr std::size_t kUsbFrame = 1024;
constexpr std::size_t kUsbHeader = 22;
constexpr std::uint8_t kAck = 0x01;
// Every file header message starts with this marker text.
constexpr std::string_view kMarker = "/HDR1/";

std::string KindText(std::uint8_t kind) {
  return Hex(Bytes{kind});
}

// Waits for events on fd or for the stop eventfd, and retries poll after EINTR. A negative timeout
// is clamped to 0, so a deadline already passed polls once without blocking. The result is -1 when
// stop fired (even if fd is also ready), 0 on timeout, a negative value on a poll error, and
// otherwise poll's count.
int PollFor(int fd, int stop, short events, milliseconds timeout, short& revents) {
  pollfd entries[2] = {{fd, events, 0}, {stop, POLLIN, 0}};
  int ready;
  do {
    ready = ::poll(entries, 2, static_cast<int>(std::max<long long>(0, timeout.count())));
  } while (ready < 0 && errno == EINTR);
  revents = entries[0].revents;
  if (ready > 0 && entries[1].revents)
    return -1;  // stopped
  return ready;
}

}  // namespace

std::unique_ptr<FakeRegister> FakeRegister::ServeTcp(Script script, std::uint16_t port,
                                                     Options options) {
  LoopbackListener listener = ListenOnLoopback(port, 1);
  return std::make_unique<FakeRegister>(Transport::kTcp, std::move(script), options,
                                        std::move(listener.socket), listener.port,
                                        std::filesystem::path());
}

std::unique_ptr<FakeRegister> FakeRegister::ServeUsb(Script script, std::filesystem::path node,
                                                     Options options) {
  platform::UniqueFd listener = ListenAtNode(node, 1);
  return std::make_unique<FakeRegister>(Transport::kUsb, std::move(script), options,
                                        std::move(listener), 0, std::move(node));
}

std::unique_ptr<FakeRegister> FakeRegister::ServeUsbOnTerminal(Script script,
                                                               std::filesystem::path node,
                                                               Options options) {
  PseudoTerminal terminal = OpenPseudoTerminal();
  ::unlink(node.c_str());
  if (::symlink(terminal.device.c_str(), node.c_str()) != 0)
    throw std::runtime_error("fake register: cannot link " + node.string());
  return std::make_unique<FakeRegister>(Transport::kUsb, std::move(script), options,
                                        std::move(terminal.master), 0, std::move(node),
                                        std::move(terminal.device));
}

FakeRegister::FakeRegister(Transport transport, Script script, Options options,
                           platform::UniqueFd listener, std::uint16_t port,
                           std::filesystem::path node, std::string device)
    : transport_(transport),
      script_(std::move(script)),
      options_(options),
      listener_(std::move(listener)),
      stop_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      port_(port),
      node_(std::move(node)),
      device_(std::move(device)) {
  // The thread starts last, after every member Play uses has been set up.
  thread_ = std::thread(&FakeRegister::Play, this);
}

FakeRegister::~FakeRegister() {
  const std::uint64_t one = 1;
  // Once written, the eventfd stays readable because nothing reads it back. Every later PollFor
  // wait therefore returns -1 at once, which lets the script thread finish before the join.
  [[maybe_unused]] const auto wrote = ::write(stop_.get(), &one, sizeof one);
  if (thread_.joinable())
    thread_.join();
  if (!node_.empty())
    ::unlink(node_.c_str());
}

// Unlike the destructor, this lets the script run to its own end instead of stopping it.
std::string FakeRegister::Finish() {
  if (thread_.joinable())
    thread_.join();
  std::lock_guard lock(mutex_);
  return failures_;
}

bool FakeRegister::WaitForSignal(milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // played_ also ends the wait, so a script that ends without a signal step does not hold the
  // caller for the full timeout; the result is true only when a signal came.
  return signalled_.wait_for(lock, timeout, [this] { return signals_ > 0 || played_; }) &&
         signals_ > 0;
}

std::vector<Packet> FakeRegister::packets() const {
  std::lock_guard lock(mutex_);
  return packets_;
}

std::vector<ReceivedFile> FakeRegister::files() const {
  std::lock_guard lock(mutex_);
  return files_;
}

std::vector<Bytes> FakeRegister::textLines() const {
  std::lock_guard lock(mutex_);
  return textLines_;
}

void FakeRegister::Fail(const std::string& what) {
  {
    std::lock_guard lock(mutex_);
    failures_ += "script line " + std::to_string(currentLine_) + ": " + what + "\n";
  }
  // failed_ is left outside the lock because only the script thread reads it.
  failed_ = true;
  connection_.Reset();  // the PC sees the link go rather than wait for nothing
}

void FakeRegister::Play() {
  PlayScript();
  std::lock_guard lock(mutex_);
  played_ = true;
  signalled_.notify_all();
}

void FakeRegister::PlayScript() {
  if (onTerminal()) {
    // listener_ is left empty, and the master serves as the connection for the whole script.
    connection_ = std::move(listener_);  // the master is there before the PC opens its side
  } else if (!AcceptConnection()) {
    return;
  }
  for (const Step& step : script_) {
    currentLine_ = step.line;
    try {
      Run(step);
    } catch (const std::exception& error) {
      Fail(error.what());
    }
    // A failed step ends the script, and the remaining steps are not run.
    if (failed_)
      return;
  }
  currentLine_ = 0;  // after the script
  WaitForClose(false);
  connection_.Reset();
}

bool FakeRegister::AcceptConnection() {
  short revents = 0;
  // A timeout, a poll error and the stop signal all count as the PC not connecting.
  if (PollFor(listener_.get(), stop_.get(), POLLIN, options_.connectTimeout, revents) <= 0) {
    Fail("the PC did not connect");
    return false;
  }
  connection_ = platform::UniqueFd(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
  if (!connection_) {
    Fail("accept failed");
    return false;
  }
  if (transport_ == Transport::kTcp) {
    // Nagle's algorithm is turned off so each small reply leaves at once instead of being held
    // back to join later data.
    const int yes = 1;
    ::setsockopt(connection_.get(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  }
  return true;
}

bool FakeRegister::WaitReadable(milliseconds timeout) {
  if (!connection_)
    return false;
  short revents = 0;
  return PollFor(connection_.get(), stop_.get(), POLLIN, timeout, revents) > 0;
}

bool FakeRegister::ReadExactly(std::uint8_t* out, std::size_t count, milliseconds timeout) {
  // One deadline covers the whole count, so a PC that trickles bytes must still finish within
  // timeout. ceil turns a sub-millisecond remainder into a 1 ms wait rather than a zero-length
  // poll.
  const auto deadline = Clock::now() + timeout;
  std::size_t got = 0;
  while (got < count) {
    if (!WaitReadable(std::chrono::ceil<milliseconds>(deadline - Clock::now())))
      return false;
    const ssize_t read = ::read(connection_.get(), out + got, count - got);
    if (read <= 0) {
      // An interrupted or not-yet-ready read is retried within the same deadline.
      if (read < 0 && (errno == EINTR || errno == EAGAIN))
        continue;
      return false;  // closed (a pseudo-terminal whose PC side closed reads EIO)
    }
    got += static_cast<std::size_t>(read);
  }
  return true;
}

bool FakeRegister::ReadPacket(Packet& packet, milliseconds timeout) {
  packet = Packet{};
  if (serial()) {
    if (!ReadSerialUnit(packet, timeout))
      return false;
  } else if (transport_ == Transport::kTcp) {
    std::uint8_t length[2];
    if (!ReadExactly(length, 2, timeout)) {
      Fail("no packet from the PC");
      return false;
    }
    // TCP packet: a 2-byte big-endian length n, n body bytes, and a checksum byte equal to the low
    // 8 bits of the sum of the length bytes and the body. Example: 00 05 then 00 00 07 00 AA gives
    // 0x05+0x07+0xAA = 0xB6, so the next byte must be B6.
    const std::size_t bodyLength = length[0] << 8 | length[1];
    Bytes body(bodyLength + 1);
    if (!ReadExactly(body.data(), body.size(), timeout)) {
      Fail("a packet cut short by the PC");
      return false;
    }
    packet.raw = {length[0], length[1]};
    packet.raw.insert(packet.raw.end(), body.begin(), body.end());
    unsigned sum = length[0] + length[1];
    for (std::size_t i = 0; i < bodyLength; ++i)
      sum += body[i];
    // The body must hold at least the 4-byte header, whose third byte is the kind.
    if (bodyLength < 4 || static_cast<std::uint8_t>(sum) != body.back()) {
      Fail("a broken packet from the PC: " + Hex(packet.raw));
      return false;
    }
    packet.header.assign(body.begin(), body.begin() + 4);
    packet.kind = body[2];
    packet.data.assign(body.begin() + 4, body.end() - 1);
  } else if (onTerminal()) {
    // A pseudo-terminal is a byte stream without message boundaries, so exactly one 1024-byte
    // frame is gathered.
    Bytes frame(kUsbFrame);
    if (!ReadExactly(frame.data(), frame.size(), timeout)) {
      Fail("no frame from the PC");
      return false;
    }
    if (!UsbFrameToPacket(std::move(frame), packet))
      return false;
  } else {
    if (!WaitReadable(timeout)) {
      Fail("no packet from the PC");
      return false;
    }
    // On a SOCK_SEQPACKET socket one recv returns one frame. The doubled buffer lets a frame
    // longer than 1024 bytes arrive with a size that UsbFrameToPacket then refuses.
    Bytes frame(2 * kUsbFrame);
    const ssize_t got = ::recv(connection_.get(), frame.data(), frame.size(), 0);
    if (got <= 0) {
      Fail("the PC closed the link");
      return false;
    }
    frame.resize(static_cast<std::size_t>(got));
    if (!UsbFrameToPacket(std::move(frame), packet))
      return false;
  }
  // Only packets that framed correctly are kept for the test.
  std::lock_guard lock(mutex_);
  packets_.push_back(packet);
  return true;
}

bool FakeRegister::UsbFrameToPacket(Bytes frame, Packet& packet) {
  // The length counts header plus data, so it must cover the 22-byte header and fit the 1022 bytes
  // after the length field. Example: length 0x0020 = 32 puts 10 data bytes at frame offsets 24 to
  // 33.
  const std::size_t length = frame.size() >= 2 ? (frame[0] << 8 | frame[1]) : 0;
  if (frame.size() != kUsbFrame || length < kUsbHeader || length > kUsbFrame - 2) {
    Fail("a broken frame from the PC: " + Hex(frame));
    return false;
  }
  packet.header.assign(frame.begin() + 2, frame.begin() + 2 + kUsbHeader);
  packet.kind = packet.header[2];
  packet.data.assign(frame.begin() + 2 + kUsbHeader, frame.begin() + 2 + length);
  packet.raw = std::move(frame);
  return true;
}

bool FakeRegister::NextPacket(Packet& packet, milliseconds timeout) {
  // A packet handed back by an earlier step is returned before anything new is read.
  if (pushedBack_) {
    packet = std::move(*pushedBack_);
    pushedBack_.reset();
    return true;
  }
  return ReadPacket(packet, timeout);
}

void FakeRegister::SendRaw(const Bytes& bytes, bool inPieces) {
  if (!connection_) {
    Fail("cannot send to the PC");
    return;
  }
  if (!onTerminal()) {
    // A socket takes the whole packet in one send; MSG_NOSIGNAL turns a closed peer into an error
    // rather than SIGPIPE.
    if (::send(connection_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0)
      Fail("cannot send to the PC");
    return;
  }
  // The pseudo-terminal takes what the PC's side has room for.
  const std::size_t pieces = inPieces ? options_.pieceBytes : 0;
  std::size_t sent = 0;
  std::size_t piece = 0;
  // A full master buffer is waited out in 10 ms polls, but only until expectTimeout counted from
  // the start of this send.
  const auto deadline = Clock::now() + options_.expectTimeout;
  while (sent < bytes.size()) {
    // Pieces of 1, 2, ... pieceBytes bytes in turn.
    piece = pieces == 0 ? bytes.size() : piece % pieces + 1;
    const ssize_t wrote =
        ::write(connection_.get(), bytes.data() + sent, std::min(piece, bytes.size() - sent));
    if (wrote > 0) {
      sent += static_cast<std::size_t>(wrote);
      if (pieces != 0)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    short revents = 0;
    // A real write error, the deadline or the stop signal ends the send as a failure; EAGAIN and
    // EINTR wait for room and try again.
    if ((wrote < 0 && errno != EAGAIN && errno != EINTR) || Clock::now() >= deadline ||
        PollFor(connection_.get(), stop_.get(), POLLOUT, milliseconds(10), revents) < 0) {
      Fail("cannot send to the PC");
      return;
    }
  }
}

void FakeRegister::SendPacket(std::uint8_t kind, const Bytes& data) {
  Bytes wire;
  if (serial()) {
    // On serial, kind 02 is a data block framed separately; every other kind goes out as its
    // single control byte.
    if (kind == 0x02) {
      SendSerialBlock(data);
      return;
    }
    if (kind == 0x05)
      serialSequence_ = 0;  // the register's request starts its blocks at 0
    wire = {kind};
  } else if (transport_ == Transport::kTcp) {
    // TCP: the length counts the 4 header bytes (00 00 kind 00) plus data. The checksum is the low
    // 8 bits of the sum of every byte before it, as ReadPacket checks. Example: kind 01 with no
    // data gives 00 04 00 00 01 00 05.
    const std::size_t length = 4 + data.size();
    wire = {
        static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length), 0, 0, kind, 0};
    wire.insert(wire.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (const std::uint8_t byte : wire)
      sum += byte;
    wire.push_back(static_cast<std::uint8_t>(sum));
  } else {
    // USB: the script's 22-byte header with the kind in byte 2 and byte 3 cleared, then the data,
    // copied into a zero-padded 1024-byte frame.
    Bytes payload = usbHeader_;
    payload[2] = kind;
    payload[3] = 0;
    payload.insert(payload.end(), data.begin(), data.end());
    wire.assign(kUsbFrame, 0);
    wire[0] = static_cast<std::uint8_t>(payload.size() >> 8);
    wire[1] = static_cast<std::uint8_t>(payload.size());
    std::copy_n(payload.begin(), std::min(payload.size(), kUsbFrame - 2), wire.begin() + 2);
  }
  SendRaw(wire, true);
}

bool FakeRegister::ExpectKind(std::uint8_t kind) {
  Packet packet;
  if (!NextPacket(packet, options_.expectTimeout))
    return false;
  if (packet.kind != kind) {
    Fail("expected kind " + KindText(kind) + ", got kind " + KindText(packet.kind) + " data " +
         Hex(packet.data));
    return false;
  }
  return true;
}

void FakeRegister::WaitForClose(bool dropQuietly) {
  const auto deadline = Clock::now() + options_.closeTimeout;
  // The loop also ends when a failure has reset connection_.
  while (connection_) {
    if (!WaitReadable(std::chrono::ceil<milliseconds>(deadline - Clock::now()))) {
      Fail("the PC did not close the link");
      return;
    }
    Bytes bytes(4096);
    const ssize_t got = ::read(connection_.get(), bytes.data(), bytes.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
      continue;
    if (got <= 0)
      return;  // closed
    bytes.resize(static_cast<std::size_t>(got));
    // The silence step drops whatever the PC sends; after the script, any byte is a failure.
    if (!dropQuietly) {
      Fail("unexpected data after the script: " + Hex(bytes));
      return;
    }
  }
}

void FakeRegister::Run(const Step& step) {
  switch (step.op) {
    case Op::kExpect: {
      Packet packet;
      if (!NextPacket(packet, options_.expectTimeout))
        return;
      // A step without data checks only the kind.
      if (packet.kind != step.kind || (step.data && packet.data != *step.data))
        Fail("expected kind " + KindText(step.kind) +
             (step.data ? " data " + Hex(*step.data) : "") + ", got kind " + KindText(packet.kind) +
             " data " + Hex(packet.data));
      return;
    }
    case Op::kAnswer:
      SendPacket(step.kind, *step.data);
      return;
    case Op::kUsbHeader:
      usbHeader_ = *step.data;
      return;
    case Op::kOpen: {
      if (serial()) {
        SerialOpen(step.answer);
        return;
      }
      Packet packet;
      if (!NextPacket(packet, options_.expectTimeout))
        return;
      // The opening request may come as kind 0F or 01.
      if (packet.kind != 0x0F && packet.kind != 0x01) {
        Fail("expected an opening request, got kind " + KindText(packet.kind));
        return;
      }
      if (step.answer)
        SendPacket(kAck, {});
      return;
    }
    case Op::kReceiveSet:
      serial() ? ReceiveSerialSet() : ReceiveSet();
      return;
    case Op::kExpectSet: {
      // Files received by earlier steps are skipped, so only this step's set is compared.
      const std::size_t before = files().size();
      serial() ? ReceiveSerialSet() : ReceiveSet();
      if (failed_)
        return;
      const std::vector<ReceivedFile> received = files();
      const std::string differences =
          CompareReceivedSet(std::span(received).subspan(before), step.header, step.parts);
      if (!differences.empty())
        Fail("not the expected data set:\n" + differences);
      return;
    }
    case Op::kSendSet:
    case Op::kSendCut:
      serial() ? SendSerialSet(step) : SendSet(step);
      return;
    case Op::kReceiveText:
      serial() ? ReceiveSerialText() : ReceiveText();
      return;
    case Op::kSendText:
      serial() ? SendSerialText(step) : SendText(step);
      return;
    case Op::kDelay: {
      short revents = 0;
      // Both poll entries are stop_, so the step sleeps for its time and wakes early only when the
      // register is being destroyed.
      PollFor(stop_.get(), stop_.get(), POLLIN, milliseconds(step.milliseconds), revents);
      return;
    }
    case Op::kSignal: {
      std::lock_guard lock(mutex_);
      ++signals_;
      signalled_.notify_all();
      return;
    }
    case Op::kSilence:
      WaitForClose(true);
      return;
    case Op::kRaw:
      SendRaw(*step.data);
      return;
    case Op::kClose:
      connection_.Reset();
      return;
    case Op::kAccept:
      if (onTerminal()) {
        SerialAccept();
        return;
      }
      // The current link is dropped before a fresh accept on the same listener.
      connection_.Reset();
      AcceptConnection();
      return;
    case Op::kUnlink:
      ::unlink(node_.c_str());
      return;
  }
}

bool FakeRegister::AcknowledgeFilePacket(std::uint8_t kind) {
  if (transport_ == Transport::kUsb)
    SendPacket(kAck, {});
  // Either of the top two kind bits marks a file's last packet; for example, 0x44 ends a file and
  // 0x04 does not.
  return (kind & 0xC0) != 0;
}

void FakeRegister::AcknowledgeWholeFile() {
  if (transport_ == Transport::kTcp)
    SendPacket(kAck, {});
}

void FakeRegister::ReceiveSet() {
  while (true) {
    Packet header;
    if (!NextPacket(header, options_.expectTimeout))
      return;
    // Only the low 6 bits name the packet; the top bits are flags, so 0x43, the last file's
    // header, also passes.
    if ((header.kind & 0x3F) != 0x03) {
      pushedBack_ = std::move(header);  // no (further) file: the next step sees it
      return;
    }
    ReceivedFile file;
    file.headerKind = header.kind;
    const std::string message(header.data.begin(), header.data.end());
    if (!message.starts_with(kMarker)) {
      Fail("a header without /HDR1/: " + Hex(header.data));
      return;
    }
    const Bytes rest(header.data.begin() + kMarker.size(), header.data.end());
    // A TCP header arrives as bytes and is stored as hex text, while a USB header is already text
    // after the marker.
    file.header =
        transport_ == Transport::kTcp ? Hex(rest, rest.size()) : message.substr(kMarker.size());
    if (transport_ == Transport::kUsb)
      SendPacket(kAck, {});
    while (true) {
      Packet packet;
      if (!NextPacket(packet, options_.expectTimeout))
        return;
      if ((packet.kind & 0x3F) != 0x04 || packet.data.size() < 4) {
        Fail("expected a data block, got kind " + KindText(packet.kind) + " data " +
             Hex(packet.data));
        return;
      }
      ReceivedBlock block;
      block.kind = packet.kind;
      // The block prefix holds a big-endian index and count, each 2 bytes.
      block.index = static_cast<std::uint16_t>(packet.data[0] << 8 | packet.data[1]);
      block.count = static_cast<std::uint16_t>(packet.data[2] << 8 | packet.data[3]);
      block.data.assign(packet.data.begin() + 4, packet.data.end());
      file.data.insert(file.data.end(), block.data.begin(), block.data.end());
      file.blocks.push_back(std::move(block));
      if (AcknowledgeFilePacket(packet.kind))
        break;
    }
    AcknowledgeWholeFile();
    {
      std::lock_guard lock(mutex_);
      files_.push_back(std::move(file));
    }
    // A header kind with a top bit set marked the set's last file.
    if (header.kind & 0xC0)
      return;
  }
}

void FakeRegister::SendSet(const Step& step) {
  const bool usb = transport_ == Transport::kUsb;
  // A block's data: the packet's data less the 4 bytes of the block prefix.
  const std::size_t capacity = usb ? 996 : 1449;
  const std::optional<OutgoingSet> set = CutSet(step.header, step.parts, {capacity, capacity});
  if (!set) {
    Fail("send-set: no record fits a block");
    return;
  }
  SendFiles(
      *set, step.blocks,
      [&](const OutgoingFile& file, std::size_t at) {
        // On USB, the register waits for the PC's acknowledgement of its previous packet before
        // each header after the first and before every block.
        if (usb && at > 0 && !ExpectKind(kAck))
          return false;
        Bytes message(kMarker.begin(), kMarker.end());
        if (usb) {
          // On USB the header travels as hex text after the marker, and on TCP as raw bytes,
          // matching what ReceiveSet expects.
          const std::string text = Hex(file.header, file.header.size());
          message.insert(message.end(), text.begin(), text.end());
        } else {
          message.insert(message.end(), file.header.begin(), file.header.end());
        }
        // Kind 0x43 marks the header of the set's final file.
        SendPacket(at + 1 == set->files.size() ? 0x43 : 0x03, message);
        return !failed_;
      },
      [&](const OutgoingBlock& block) {
        if (usb && !ExpectKind(kAck))
          return false;
        Bytes packet = {
            static_cast<std::uint8_t>(block.index >> 8), static_cast<std::uint8_t>(block.index),
            static_cast<std::uint8_t>(block.count >> 8), static_cast<std::uint8_t>(block.count)};
        packet.insert(packet.end(), block.data.begin(), block.data.end());
        SendPacket(block.last ? 0x44 : 0x04, packet);
        return !failed_;
      });
}

void FakeRegister::ReceiveText() {
  while (true) {
    Packet packet;
    if (!NextPacket(packet, options_.expectTimeout))
      return;
    // Only the low 4 bits name a text packet, so 0x45, the last line, also matches.
    if ((packet.kind & 0x0F) != 0x05) {
      pushedBack_ = std::move(packet);
      break;
    }
    {
      std::lock_guard lock(mutex_);
      textLines_.push_back(packet.data);
    }
    if (AcknowledgeFilePacket(packet.kind))
      break;
  }
  // The whole text is acknowledged also when the loop stops on a packet of another kind that it
  // hands back.
  AcknowledgeWholeFile();
}

void FakeRegister::SendText(const Step& step) {
  for (std::size_t i = 0; i < step.parts.size(); ++i) {
    if (transport_ == Transport::kUsb && i > 0 && !ExpectKind(kAck))
      return;
    const bool last = i + 1 == step.parts.size();
    // Bit 0x40 on the kind marks the last part.
    SendPacket(static_cast<std::uint8_t>(step.kind | (last ? 0x40 : 0)), step.parts[i]);
    if (failed_)
      return;
  }
}

}  // namespace fake_register
