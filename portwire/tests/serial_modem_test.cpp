// The serial link's modem lines and port faults, in process: a pseudo-terminal
// has no modem lines, so a scripted port stands behind the same interface and
// the tests set DSR, CD and CTS and make writes fail.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/serial_port.h"
#include "portwire/api/transfer_engine.h"
#include "portwire/serial/serial_block.h"
#include "portwire/serial/serial_link.h"

namespace portwire::serial {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the register's end of the port does, set by the test.
struct PortScript {
  std::atomic<bool> dsr{true};
  std::atomic<bool> cd{true};
  std::atomic<bool> cts{true};
  std::atomic<bool> dtr{false};
  std::atomic<bool> rts{false};
  std::atomic<int> linesRead{0};
  std::atomic<bool> ackEveryUnit{false};  // ACK after each block and ENQ of the PC
  std::atomic<bool> failWrites{false};
  std::atomic<int> refuseEvery{0};         // every n-th write takes nothing
  std::atomic<bool> dsrOffWithRts{false};  // DSR drops the moment the PC raises RTS
  Clock::time_point openedAt;
  Clock::time_point dtrRaisedAt;

  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<std::uint8_t> input;
  std::string written;
  int writeAttempts = 0;

  std::string Written() {
    std::lock_guard lock(mutex);
    return written;
  }
  int WriteAttempts() {
    std::lock_guard lock(mutex);
    return writeAttempts;
  }
};

class ScriptedPort final : public platform::SerialPort {
 public:
  explicit ScriptedPort(std::shared_ptr<PortScript> script) : script_(std::move(script)) {
    script_->openedAt = Clock::now();
  }

  platform::PortRead ReadByte(std::uint8_t& byte) override {
    std::lock_guard lock(script_->mutex);
    if (script_->input.empty())
      return platform::PortRead::kNone;
    byte = script_->input.front();
    script_->input.pop_front();
    return platform::PortRead::kByte;
  }

  void WaitForInput(milliseconds timeout) override {
    std::unique_lock lock(script_->mutex);
    script_->arrived.wait_for(lock, timeout, [&] { return !script_->input.empty(); });
  }

  platform::PortWrite WriteByte(std::uint8_t byte) override {
    std::lock_guard lock(script_->mutex);
    ++script_->writeAttempts;
    if (script_->failWrites)
      return platform::PortWrite::kFailed;
    if (script_->refuseEvery && script_->writeAttempts % script_->refuseEvery == 0)
      return platform::PortWrite::kNotYet;
    script_->written += static_cast<char>(byte);
    if (script_->ackEveryUnit && (byte == kCr || byte == kEnq)) {
      script_->input.push_back(kAck);
      script_->arrived.notify_all();
    }
    return platform::PortWrite::kWritten;
  }

  platform::ModemLines Lines() override {
    ++script_->linesRead;
    return {script_->dsr, script_->cd, script_->cts};
  }

  void SetDtr(bool on) override {
    if (on && !script_->dtr && script_->dtrRaisedAt == Clock::time_point())
      script_->dtrRaisedAt = Clock::now();
    script_->dtr = on;
  }

  void SetRts(bool on) override {
    script_->rts = on;
    if (on && script_->dsrOffWithRts)
      script_->dsr = false;
  }

 private:
  std::shared_ptr<PortScript> script_;
};

constexpr int kHalfDuplex = 0;
constexpr int kFullDuplex = 1;
constexpr int kLinesIgnored = 2;

class SerialModemLines : public testing::Test {
 protected:
  // 1 ms ticks: the 30 s watchdogs run out in about a third of a second.
  void SetUp() override { ASSERT_TRUE(layer_.Start(Timing(0.01))); }

  std::unique_ptr<Link> Open(int duplexMode, int baudIndex = 4) {
    const PwOpenRsParams params{"000001", 1, baudIndex, duplexMode};
    auto opened = OpenSerialLink(params, layer_, [this](int, int, int&) {
      ++opens_;
      return std::make_unique<ScriptedPort>(script_);
    });
    portOpened_ = opened.portOpened;
    return std::move(opened.link);
  }

  // A command-only job that sends, without a link start, ending with a plain EOT.
  static PwResult SendCommand(Link& link, int responseMs = 5000) {
    std::string command = "/30/";
    PwTransferControl control{};
    control.direction = 1;
    control.linkStart = 2;
    control.commandText = command.data();
    control.responseTimeout = responseMs;
    control.endWithPlainEot = 1;
    return RunTransferJob(link, control, nullptr, nullptr);
  }

  LibraryGuards guards_;
  CancelRequest cancel_{guards_.PorvntManageMutex};
  SerialLayer layer_{guards_, cancel_};
  std::shared_ptr<PortScript> script_ = std::make_shared<PortScript>();
  int opens_ = 0;
  bool portOpened_ = false;
};

TEST_F(SerialModemLines, DsrGoingOffEndsTheJobAndANewOpenBringsTheLineUp) {
  auto link = Open(kFullDuplex);
  ASSERT_TRUE(link);
  EXPECT_TRUE(script_->dtr);
  EXPECT_TRUE(script_->rts) << "full duplex holds RTS raised";
  auto job = std::async(std::launch::async, [&] { return SendCommand(*link); });
  std::this_thread::sleep_for(milliseconds(30));
  const auto dropped = Clock::now();
  script_->dsr = false;
  EXPECT_EQ(job.get(), PW_ERR_DSR_LOST);
  EXPECT_LT(Clock::now() - dropped, milliseconds(1000)) << "not the response time-out";
  EXPECT_FALSE(script_->dtr) << "the timer drops DTR";
  EXPECT_EQ(SendCommand(*link), PW_ERR_DSR_LOST) << "the line stays down";

  link->Close();
  EXPECT_EQ(layer_.LineState(), kLineDown);
  script_->dsr = true;
  script_->ackEveryUnit = true;
  link = Open(kFullDuplex);
  ASSERT_TRUE(link);
  EXPECT_EQ(SendCommand(*link), PW_OK);
}

TEST_F(SerialModemLines, DsrLostBeforeTheTimersFirstLookIsNoticedToo) {
  // Full duplex raises RTS as the line comes up; DSR goes with it, before
  // the timer has seen it on even once.
  script_->dsrOffWithRts = true;
  auto link = Open(kFullDuplex);
  ASSERT_TRUE(link);
  EXPECT_EQ(SendCommand(*link, 2000), PW_ERR_DSR_LOST);
}

TEST_F(SerialModemLines, TheCarrierAbsentWhileThePcIsNotSendingIsLost) {
  // Half duplex drops RTS after each send; the register never raises its carrier.
  script_->cd = false;
  auto link = Open(kHalfDuplex);
  ASSERT_TRUE(link);
  EXPECT_FALSE(script_->rts) << "half duplex raises RTS only to send";
  EXPECT_EQ(SendCommand(*link), PW_ERR_CD_LOST);
  EXPECT_EQ(script_->Written(), BuildBlock(0, "/30/")) << "the block went out first";
}

TEST_F(SerialModemLines, FullDuplexHoldsRtsSoTheCarrierWatchdogNeverFires) {
  // No carrier in full duplex: nothing can be sent, and the wait for the
  // carrier ends with the response time-out instead of lasting for ever.
  script_->cd = false;
  auto link = Open(kFullDuplex);
  ASSERT_TRUE(link);
  EXPECT_EQ(SendCommand(*link, 500), PW_ERR_TIMEOUT);
  EXPECT_EQ(script_->Written(), "");
  EXPECT_EQ(layer_.LineState(), kOk);
}

TEST_F(SerialModemLines, HalfDuplexWaitsForTheRegistersCarrierToDrop) {
  script_->cd = true;
  auto link = Open(kHalfDuplex);
  ASSERT_TRUE(link);
  EXPECT_EQ(SendCommand(*link), PW_ERR_CD_BUSY);
  EXPECT_EQ(script_->Written(), "");
  EXPECT_FALSE(script_->rts);
}

TEST_F(SerialModemLines, CtsThatDoesNotComeOnEndsTheSendAndDropsRts) {
  script_->cd = false;
  script_->cts = false;
  auto link = Open(kHalfDuplex);
  ASSERT_TRUE(link);
  EXPECT_EQ(SendCommand(*link), PW_ERR_CTS_TIMEOUT);
  EXPECT_EQ(script_->Written(), "");
  EXPECT_FALSE(script_->rts);
  EXPECT_FALSE(layer_.RtsState());
}

TEST_F(SerialModemLines, IgnoredModemLinesAreNeverRead) {
  script_->dsr = false;
  script_->cd = false;
  script_->cts = false;
  script_->ackEveryUnit = true;
  auto link = Open(kLinesIgnored);
  ASSERT_TRUE(link);
  EXPECT_EQ(SendCommand(*link), PW_OK);
  std::this_thread::sleep_for(milliseconds(20));  // the timer ticks on
  EXPECT_EQ(script_->linesRead, 0);
  EXPECT_EQ(layer_.LineState(), kOk);
  EXPECT_EQ(script_->Written(), BuildBlock(0, "/30/") + kEot);
}

TEST_F(SerialModemLines, AWriteThatTakesNothingIsTriedAgainAndAFailedOneTakesTheLineDown) {
  script_->ackEveryUnit = true;
  script_->refuseEvery = 2;
  auto link = Open(kFullDuplex);
  ASSERT_TRUE(link);
  EXPECT_EQ(SendCommand(*link), PW_OK);
  EXPECT_EQ(script_->Written(), BuildBlock(0, "/30/") + kEot) << "every byte once, in order";

  script_->failWrites = true;
  EXPECT_EQ(SendCommand(*link), PW_ERR_LINE_DOWN) << "not the system's error number";
  const int attempts = script_->WriteAttempts();
  EXPECT_EQ(SendCommand(*link), PW_ERR_LINE_DOWN);
  EXPECT_EQ(script_->WriteAttempts(), attempts) << "a line that is down writes nothing";
}

TEST_F(SerialModemLines, OpenWaitsForDsrAfterRaisingDtrLate) {
  EXPECT_FALSE(Open(kFullDuplex, 5)) << "baud index 5";
  EXPECT_EQ(opens_, 0) << "no port was touched";
  EXPECT_FALSE(portOpened_);

  script_->dsr = false;
  EXPECT_FALSE(Open(kFullDuplex));
  EXPECT_TRUE(portOpened_);
  EXPECT_FALSE(script_->dtr) << "DTR is dropped again";
  EXPECT_GE(script_->dtrRaisedAt - script_->openedAt, milliseconds(10)) << "the pause (1000 ms)";
  EXPECT_EQ(layer_.LineState(), kLineDown);
}

TEST_F(SerialModemLines, SignalWriteDrivesDtrAndRts) {
  auto link = Open(kHalfDuplex);
  ASSERT_TRUE(link);
  const struct {
    int lines;
    bool dtr;
    bool rts;
  } cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
  for (const auto& c : cases) {
    link->SignalWrite(c.lines);
    EXPECT_EQ(script_->dtr, c.dtr) << c.lines;
    EXPECT_EQ(script_->rts, c.rts) << c.lines;
    EXPECT_EQ(layer_.RtsState(), c.rts) << c.lines;
  }
}

// A cancel ends every wait on the modem lines at once, with the library's
// real times (30 s for DSR, 5 s for the carrier to drop, 7 s for CTS) and a
// response time-out of a minute: a wait that ignored it would run far past
// the bound.
class SerialModemCancel : public SerialModemLines {
 protected:
  void SetUp() override { ASSERT_TRUE(layer_.Start(Timing(1.0))); }

  // Sets the cancel request after delay, on a thread of its own.
  std::future<void> CancelAfter(milliseconds delay) {
    return std::async(std::launch::async, [this, delay] {
      std::this_thread::sleep_for(delay);
      cancel_.Set();
    });
  }

  static constexpr milliseconds kBound{5000};
};

TEST_F(SerialModemCancel, EndsTheOpenInItsPauseAndInTheWaitForDsr) {
  script_->dsr = false;
  for (const milliseconds at : {milliseconds(200), milliseconds(1300)}) {
    auto cancel = CancelAfter(at);
    const auto start = Clock::now();
    EXPECT_FALSE(Open(kFullDuplex)) << at.count();
    EXPECT_LT(Clock::now() - start, at + kBound) << at.count();
    EXPECT_EQ(layer_.LineState(), kLineDown);
    cancel.get();
  }
}

TEST_F(SerialModemCancel, EndsEveryWaitOfASend) {
  const struct {
    const char* wait;
    int duplex;
    bool cd;
    bool cts;
  } waits[] = {
      {"the carrier to drop", kHalfDuplex, true, true},
      {"CTS", kHalfDuplex, false, false},
      {"the carrier in full duplex", kFullDuplex, false, true},
      {"the answer to the block", kFullDuplex, true, true},
  };
  for (const auto& wait : waits) {
    script_->cd = true;
    script_->cts = true;
    auto link = Open(wait.duplex);
    ASSERT_TRUE(link) << wait.wait;
    script_->cd = wait.cd;
    script_->cts = wait.cts;
    auto cancel = CancelAfter(milliseconds(200));
    const auto start = Clock::now();
    EXPECT_EQ(SendCommand(*link, 60000), PW_ERR_CANCELLED) << wait.wait;
    EXPECT_LT(Clock::now() - start, kBound) << wait.wait;
    cancel.get();
    link->Close();
  }
}

}  // namespace
}  // namespace portwire::serial
