/*
 * Runs one command file. The constructor builds and initialises the RegisterLink, and
 * LoadCommandFile keeps the first non-blank line as the connection line and each later one as a
 * StagedJob. Start runs WorkerMain on its own thread: it stages every job's files, opens the link
 * the connection line names, executes and logs the jobs in order, closes the link, prepares and
 * hands over the received files, deletes the temporaries and stores the mapped result. Cancel sets
 * an atomic flag read by the worker between steps and cancels the library call under way. Wait
 * joins the worker and must come before the session is reloaded or destroyed.
 */
#include "communicator/command_session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "communicator/connection_line.h"
#include "communicator/int_scan.h"
#include "communicator/result_codes.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace communicator {
namespace fs = std::filesystem;
namespace {

// A line longer than 1023 bytes arrives as several pieces, each trimmed and parsed as a line of
// its own.
constexpr int kReadPieceBytes = 1024;  // lines are read in pieces of at most 1023 bytes
constexpr char kSettingsSection[] = "Communication environment";
// The position of a key in this list is the parameter index passed to SetParameter.
constexpr const char* kSettingKeys[kLinkParameterCount] = {
    "RcvTimeout",      "RetryCount",          "ResendInterval", "TextRcvTimeout",
    "IdEnqRetryCount", "IdEnqResendInterval", "FdsTimeout",     "DatTimeout",
    "NwkPortNo",       "RcvTimeoutNWK",       "RetryCountNWK",  "ResendIntervalNWK"};

bool IsLineSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsLineSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsLineSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

CommandSession::CommandSession(fs::path communicatorDir, std::unique_ptr<PortwireLibrary> library,
                               platform::NamedMutex* logLock)
    : communicatorDir_(std::move(communicatorDir)),
      log_(platform::ResolveCase(communicatorDir_ / "Log") / "", logLock) {
  link_ = std::make_unique<RegisterLink>(std::move(library));
  link_->Initialize();
}

CommandSession::~CommandSession() {
  // The worker is joined before the link ends because it may still use link_; destroying a
  // joinable std::thread would also terminate the program.
  Wait();
  link_->End();
  Clear();
}

void CommandSession::ReadSettings(const fs::path& iniPath) {
  for (int index = 0; index < kLinkParameterCount; ++index) {
    const int value =
        platform::GetPrivateProfileInt(kSettingsSection, kSettingKeys[index], -1, iniPath);
    if (value >= 0)
      link_->SetParameter(index, value);
  }
}

int CommandSession::LoadCommandFile(const fs::path& path) {
  // The previous content is dropped even when the new file then cannot be opened.
  Clear();
  if (path.empty())
    return kLoadUnreadable;
  std::unique_ptr<std::FILE, FileCloser> file(
      std::fopen(platform::ResolveCase(path).c_str(), "rb"));
  if (!file)
    return kLoadUnreadable;
  int result = kLoadOk;
  int kept = 0;
  char piece[kReadPieceBytes];
  while (true) {
    if (!std::fgets(piece, sizeof piece, file.get())) {
      if (std::ferror(file.get()))
        result = kLoadUnreadable;
      break;
    }
    // Trimming removes the newline that fgets keeps, together with surrounding spaces; blank lines
    // are skipped and not counted.
    const std::string_view line = Trim(std::string_view(piece, std::strlen(piece)));
    if (line.empty())
      continue;
    // The first kept line is the connection line; every later one is a job.
    const int added = kept == 0 ? SetConnectionLine(line) : AddJob(line);
    if (added != 0) {
      result = kLoadBadContent;
      break;
    }
    ++kept;
  }
  // Fewer than two kept lines means no job at all, so an empty file or a connection line alone is
  // bad content.
  if (result == kLoadOk && kept < 2)
    result = kLoadBadContent;
  return result;
}

int CommandSession::SetConnectionLine(std::string_view text) {
  // Example: a 100-byte line exceeds the 99-byte field and is refused, not cut.
  if (text.empty() || text.size() > kMaxConnectionLineBytes)
    return -1;
  const auto fields = SplitConnectionLine(text);
  if (!fields)
    return -1;
  if (fields->mode == LinkMode::kUsb && fields->linkText.size() > kMaxUsbDeviceNameBytes)
    return -1;
  connectionLine_ = text;
  return 0;
}

int CommandSession::AddJob(std::string_view text) {
  if (text.empty())
    return -1;
  auto job = std::make_unique<StagedJob>(TemporaryFolders(communicatorDir_));
  if (job->Parse(text) != 0)
    return -1;
  jobs_.push_back(std::move(job));
  return 0;
}

int CommandSession::CheckWork() const {
  return !connectionLine_.empty() && !jobs_.empty() ? 0 : -1;
}

void CommandSession::Clear() {
  connectionLine_.clear();
  jobs_.clear();
}

bool CommandSession::LaunchWorker(std::function<void()> body) {
  try {
    // std::thread reports a failed start by throwing std::system_error; worker_ then stays
    // non-joinable.
    worker_ = std::thread(std::move(body));
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

int CommandSession::Start(SessionObserver* observer) {
  observer_ = observer;
  // The flag is reset so that a cancel from an earlier run does not stop this one.
  cancelRequested_ = false;
  if (LaunchWorker([this] { WorkerMain(); }))
    return 0;
  lastResult_ = kResultWorkerNotStarted;
  if (observer_)
    observer_->SessionDone(kResultWorkerNotStarted);
  return -1;
}

void CommandSession::Cancel() {
  cancelRequested_ = true;
  link_->Cancel();
}

void CommandSession::Wait() {
  if (worker_.joinable())
    worker_.join();
}

int CommandSession::WorkerMain() {
  // A connection line without a link, or missing work, ends the run with 1, which skips MapResult,
  // staging and cleanup.
  int result = 1;
  const auto mode = LineModeOf(connectionLine_);
  if (CheckWork() == 0 && mode) {
    lineMode_ = *mode;
    result = StageJobsBeforeSend();
    if (result == 0)
      result = RunJobs();
    if (result == 0)
      result = StageJobsAfterReceive();
    // Temporary files are removed whatever stage failed.
    CleanupJobs();
    result = MapResult(result);
  }
  lastResult_ = result;
  if (observer_)
    observer_->SessionDone(result);
  return result;
}

int CommandSession::RunJobs() {
  // A cancel pressed while the files were staged ends the run before the
  // link is opened: an open may wait long (a port without its register, an
  // address that does not answer).
  if (cancelRequested_)
    return kLibraryCancelled;
  const int opened = Open(connectionLine_);
  if (cancelRequested_) {
    // A cancel pressed while the link opened: the library's open has cleared
    // any earlier request, so the run stops here before any job.
    if (opened == 0)
      Close();
    return kLibraryCancelled;
  }
  if (opened != 0)
    return opened;
  int result = 0;
  for (const auto& job : jobs_) {
    job->SetLink(link_.get());
    const int executed = job->Execute();
    // Each job is logged whether it failed or not; an execution failure then takes precedence over
    // a logging failure.
    const int logged = log_.LogJob(executed, peerText_, job->GetSpec());
    if (executed != 0) {
      result = executed;
      break;
    }
    if (logged != 0) {
      result = logged;
      break;
    }
  }
  // The link is closed however the loop ended; the close result does not change the run's result.
  Close();
  return result;
}

int CommandSession::Open(std::string_view line) {
  // The caller's log is cleared first, so a line that cannot be split logs nowhere instead of to
  // the previous path.
  log_.SetCallerLog({});
  const auto fields = SplitConnectionLine(line);
  if (!fields)
    return -1;
  log_.SetCallerLog(fields->logPath);
  switch (fields->mode) {
    case LinkMode::kSerial:
      return OpenRs(fields->linkText);
    case LinkMode::kTcp:
      return OpenNwk(fields->linkText);
    case LinkMode::kUsb:
      return OpenUsb(fields->linkText);
    case LinkMode::kNone:
      break;
  }
  return -1;
}

int CommandSession::OpenRs(std::string_view text) {
  const auto numbers = ScanInts(text, ',', 4);
  if (!numbers)
    return -1;
  const auto& n = *numbers;
  char terminal[16];
  // The terminal number is shown zero-padded to six digits: 42 becomes "000042".
  std::snprintf(terminal, sizeof terminal, "%06d", n[0]);
  peerText_ = terminal;
  ShowPeer(LinkMode::kSerial);
  // The line's rate code counts from the fastest rate, the library's index from the slowest.
  const int baudIndex = n[2] >= 0 && n[2] <= 4 ? 4 - n[2] : -1;
  return link_->OpenRs(n[0], n[1], baudIndex, n[3]);
}

int CommandSession::OpenNwk(std::string_view text) {
  // Field 0 is the PC address; field 1, the register address, is also the peer text that is shown
  // and logged.
  const std::string pcAddress = GetField(text, 0);
  peerText_ = GetField(text, 1);
  ShowPeer(LinkMode::kTcp);
  return link_->OpenNwk(peerText_, pcAddress);
}

int CommandSession::OpenUsb(std::string_view text) {
  if (text.empty())
    return -1;
  ShowPeer(LinkMode::kUsb);
  return link_->OpenUsb(text);
}

int CommandSession::Close() {
  const int result = link_->Close();
  // peerText_ is cleared so that a later USB open does not show a stale peer.
  peerText_.clear();
  return result;
}

void CommandSession::ShowPeer(LinkMode mode) {
  if (observer_)
    observer_->ShowPeer(mode, peerText_);
}

int CommandSession::StageJobsBeforeSend() {
  for (const auto& job : jobs_) {
    // Staging stops at the first job that fails, and that job's result becomes the run's.
    if (const int result = job->StageBeforeSend(lineMode_))
      return result;
  }
  return 0;
}

int CommandSession::StageJobsAfterReceive() {
  // Every received set is prepared before the first is handed over: a run
  // that fails here changes none of the job lines' files.
  for (const auto& job : jobs_) {
    if (const int result = job->StageAfterReceive(lineMode_))
      return result;
  }
  for (const auto& job : jobs_) {
    if (const int result = job->HandOver())
      return result;
  }
  return 0;
}

void CommandSession::CleanupJobs() {
  // Every job deletes its temporaries, including jobs that staging or the link never reached.
  for (const auto& job : jobs_)
    job->DeleteTempFiles();
}

}  // namespace communicator
