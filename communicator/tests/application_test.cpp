// The start-up: command line, loading failures, the result file and the
// dialog's part, with a headless stand-in for the windows.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>

#include "communicator/application.h"
#include "communicator/command_line.h"
#include "communicator/progress_logic.h"
#include "communicator/tests/scripted_library.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace communicator_testing {
namespace {

using communicator::LinkMode;
using communicator::ProgressLogic;
using communicator::ResultMessage;
using testing_support::TempDir;

// Runs the progress dialog's logic without a window: the worker's reports
// come through a queue and are handled in order on this thread.
class HeadlessUi : public communicator::CommunicatorUi, public communicator::SessionObserver {
 public:
  // Messages shown outside a dialog are recorded by their text, so tests compare them against the
  // table lines "message N".
  void ShowMessage(const ResultMessage& message) override { shown.push_back(message.text); }

  // Stands in for the dialog's event loop. It records whether cancel is visible, starts the logic,
  // then handles queued reports one at a time until the logic reports that it has finished.
  void RunProgressDialog(ProgressLogic& logic) override {
    dialogs++;
    cancelVisible = logic.cancelVisible();
    logic.Opened(*this);
    while (!logic.finished()) {
      std::unique_lock<std::mutex> held(mutex_);
      // The wait releases the mutex, so the worker can post while this thread sleeps; the
      // predicate guards against spurious wake-ups.
      ready_.wait(held, [this] { return !queue_.empty(); });
      auto report = std::move(queue_.front());
      queue_.pop_front();
      // The lock is released before the report runs, so the worker is never blocked while a report
      // is handled.
      held.unlock();
      report(logic);
    }
  }

  void ShowPeer(LinkMode mode, std::string peer) override {
    // The peer string is captured by value, so each report carries its own copy.
    Post([this, mode, peer](ProgressLogic& logic) {
      logic.PeerShown(mode, peer);
      // The label is recorded after PeerShown, so tests see what the dialog would display.
      peers.push_back(logic.peerLabel());
    });
  }
  void SessionDone(int result) override {
    Post([this, result](ProgressLogic& logic) {
      // Done returns a message only when one is to be shown, so a quiet run or a missing table
      // adds nothing.
      if (const auto message = logic.Done(result))
        shown.push_back(message->text);
    });
  }

  int dialogs = 0;
  bool cancelVisible = true;
  std::vector<std::string> shown;
  std::vector<std::string> peers;

 private:
  // Reports may come from the worker thread; the lock and the notify hand them over to
  // RunProgressDialog.
  void Post(std::function<void(ProgressLogic&)> report) {
    std::lock_guard<std::mutex> held(mutex_);
    queue_.push_back(std::move(report));
    ready_.notify_one();
  }
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void(ProgressLogic&)>> queue_;
};

class ApplicationTest : public testing::Test {
 protected:
  // Each test gets a table of 180 lines "1message N", so every result code up to 180 has an
  // error-icon message. It also gets a USB command file with a single job 30.
  ApplicationTest() {
    dir_.MakeFolder("Communicator/Log");
    dir_.MakeFolder("Communicator/TMP");
    std::string table;
    for (int code = 1; code <= 180; ++code)
      table += "1message " + std::to_string(code) + "\r\n";
    dir_.Write("Communicator/msgdat/message.dat", table);
    dir_.Write("COMMAND1.CMD", "USB,N920J001\r\n/30-00/\r\n");
  }

  void Run(std::vector<std::string> arguments) {
    // Each run gets a fresh scripted library sharing state_, so settings such as openResult carry
    // into the next run.
    communicator::RunApplication(arguments, dir_ / "Communicator/",
                                 std::make_unique<ScriptedLibrary>(state_), ui_);
  }
  std::string Command() const { return (dir_ / "COMMAND1.CMD").string(); }

  TempDir dir_;
  // TMP is unset, which leaves Communicator/TMP as the only temporary folder.
  testing_support::ScopedEnv tmp_{"TMP", std::nullopt};
  std::shared_ptr<LibraryState> state_ = std::make_shared<LibraryState>();
  HeadlessUi ui_;
};

TEST(CommandLine, SplitsOptionsCommandFileAndResultFile) {
  using communicator::ParseCommandLine;
  auto line = ParseCommandLine({"/x", "-p", "/tmp/C.CMD", "/tmp/out.txt"});
  // The options are joined, so "/x" and "-p" give "/x-p".
  EXPECT_EQ(line.options, "/x-p");
  EXPECT_EQ(line.commandFile, "/tmp/C.CMD");  // a further "/" makes it a path
  EXPECT_EQ(line.resultFile, "/tmp/out.txt");
  EXPECT_FALSE(line.bad);
  line = ParseCommandLine({"C.CMD", "/p"});
  EXPECT_EQ(line.resultFile, "/p");  // after the command file, whatever it starts with
  EXPECT_TRUE(ParseCommandLine({"a", "b", "c"}).bad);
  // A 64-character option is bad; a 63-character one is not.
  EXPECT_TRUE(ParseCommandLine({"/" + std::string(63, 'x'), "a"}).bad);
  EXPECT_FALSE(ParseCommandLine({"/" + std::string(62, 'x'), "a"}).bad);
  EXPECT_FALSE(ParseCommandLine({"/p"}).commandFile);
  EXPECT_TRUE(communicator::IsQuietRun("/x/P"));
  EXPECT_TRUE(communicator::IsQuietRun("-f"));
  EXPECT_FALSE(communicator::IsQuietRun("/x"));
  EXPECT_TRUE(communicator::HidesCancel("/pan"));
  EXPECT_FALSE(communicator::HidesCancel("/p"));
}

TEST_F(ApplicationTest, WithoutArgumentsNothingRuns) {
  Run({});
  EXPECT_FALSE(dir_.Exists("Communicator/error.txt"));
  EXPECT_EQ(ui_.dialogs, 0);
  // With no arguments, the library is still started and ended, and no result file is written.
  EXPECT_EQ(state_->Calls(), (std::vector<std::string>{"Initialize", "End"}));
}

TEST_F(ApplicationTest, BadArgumentsWrite180) {
  Run({"/p"});
  // Without a result file argument, the result goes to error.txt in the communicator folder; four
  // arguments are one too many.
  EXPECT_EQ(dir_.Read("Communicator/error.txt"), "180\r\n");
  Run({"/p", Command(), (dir_ / "out.txt").string(), "extra"});
  EXPECT_EQ(dir_.Read("out.txt"), "180\r\n");
  EXPECT_EQ(ui_.dialogs, 0);
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(ApplicationTest, AQuietRunWritesItsResultAndShowsNothing) {
  Run({"/x", "/p", Command()});
  EXPECT_EQ(dir_.Read("Communicator/error.txt"), "151\r\n");
  EXPECT_EQ(ui_.dialogs, 1);
  EXPECT_TRUE(ui_.cancelVisible);
  EXPECT_TRUE(ui_.shown.empty());
  // The USB peer has no label, so the single peer report shows an empty text.
  EXPECT_EQ(ui_.peers, (std::vector<std::string>{""}));

  state_->openResult = PW_ERR_USB_OPEN;
  // The third argument names the result file; "-pn" is quiet and also hides cancel.
  Run({"-pn", Command(), (dir_ / "given.txt").string()});
  EXPECT_EQ(dir_.Read("given.txt"), "85\r\n");
  EXPECT_FALSE(ui_.cancelVisible);
}

TEST_F(ApplicationTest, AShownRunShowsItsMessageAndWritesNoFile) {
  Run({Command()});
  EXPECT_FALSE(dir_.Exists("Communicator/error.txt"));
  EXPECT_EQ(ui_.shown, (std::vector<std::string>{"message 151"}));

  dir_.Write("TCP.CMD", "NWK,10.0.0.1,192.168.0.9\r\n/30-00/\r\n");
  Run({(dir_ / "TCP.CMD").string()});
  // For TCP, the label shows the connection line's second address as given, not padded.
  EXPECT_EQ(ui_.peers.back(), "レジスタのIPアドレス = 192.168.0.9");
}

TEST_F(ApplicationTest, ACommandFileThatDoesNotLoadWritesNothing) {
  Run({"/p", (dir_ / "missing.cmd").string()});
  EXPECT_FALSE(dir_.Exists("Communicator/error.txt"));
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(ui_.dialogs, 0);

  Run({(dir_ / "missing.cmd").string()});  // not quiet: the message of 2, no window
  dir_.Write("BAD.CMD", "USB,N920J001\r\n");
  Run({(dir_ / "BAD.CMD").string()});
  // A command file with a connection line but no job line gives message 1.
  EXPECT_EQ(ui_.shown, (std::vector<std::string>{"message 2", "message 1"}));
  EXPECT_FALSE(dir_.Exists("Communicator/error.txt"));
  EXPECT_EQ(ui_.dialogs, 0);
}

TEST(ResultMessages, ReadTheLineOfTheCode) {
  TempDir dir;
  std::string table;
  for (int code = 1; code <= 150; ++code)
    table += "4text " + std::to_string(code) + "\r\n";
  const auto path = dir.Write("message.dat", table);
  const auto found = communicator::ReadResultMessage(path, 113);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->icon, communicator::MessageIcon::kInformation);
  EXPECT_EQ(found->text, "text 113");
  // Code 151 is past the table's 150 lines.
  EXPECT_FALSE(communicator::ReadResultMessage(path, 151));
  EXPECT_FALSE(communicator::ReadResultMessage(dir / "none.dat", 1));
  const auto icons = dir.Write("icons.dat", "0zero\r\n5five\r\n2ask\n");
  // Icon digits 0 and 5 are out of range; a line ending in LF alone still reads.
  EXPECT_FALSE(communicator::ReadResultMessage(icons, 1));
  EXPECT_FALSE(communicator::ReadResultMessage(icons, 2));
  EXPECT_EQ(communicator::ReadResultMessage(icons, 3)->icon, communicator::MessageIcon::kQuestion);
}

TEST(ProgressLogic, SendsOneCancelAndLabelsThePeer) {
  ProgressLogic logic("", true, true);
  EXPECT_TRUE(logic.cancelEnabled());
  // After one press cancel is disabled, so a further press cannot send another cancel.
  logic.CancelPressed();
  EXPECT_FALSE(logic.cancelEnabled());
  logic.PeerShown(LinkMode::kSerial, "000012");
  EXPECT_EQ(logic.peerLabel(), "ターミナル番号 = 000012");
  logic.PeerShown(LinkMode::kUsb, "");
  // A USB peer has no label.
  EXPECT_EQ(logic.peerLabel(), "");
  EXPECT_FALSE(logic.Done(151));  // no table: no message
  EXPECT_TRUE(logic.finished());
}

}  // namespace
}  // namespace communicator_testing
