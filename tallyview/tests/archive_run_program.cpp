// The sales tool storing one fetched reading as its first window does after
// a fetch, the overwrite question answered はい, on the tool's application
// object with its handling of the desktop's termination signals; it can be
// held at any step of the reading's replacement, so that a test kills it or
// ends it as the desktop does at that very moment.
//
//   tallyview_archive_run <fetched> <stop> <marker> [go-on]
//
// fetched: a folder with the fetched data sets, copied into TEMP/ once the
// tool has started (its start clears TEMP/). stop: the step to be held at,
// its number (counted from 1 over every step) or its name (the first step
// of that name); 0 for none. At that step the program writes the step's
// name into the file marker and waits: for good, or with go-on, until a
// signal comes, then goes on. The exit code is 0 when the reading was stored.
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/replacement_work.h"
#include "tallyview/core/archive_step.h"
#include "tallyview/core/tallyview_session.h"
#include "tool_common/launch_token.h"
#include "tool_common/qt/termination_signals.h"
#include "tool_common/qt/tool_application.h"
#include "tool_common/testing/scripted_ui.h"

namespace {

std::string stopAt;
std::filesystem::path marker;
bool goOn = false;
int steps = 0;

void HoldAtTheStep(std::string_view step) {
  ++steps;
  if (stopAt != std::to_string(steps) && stopAt != step)
    return;
  stopAt.clear();
  platform::WriteWholeFile(marker, step);
  if (goOn) {
    ::pause();
    return;
  }
  while (true)
    ::pause();
}

}  // namespace

int main(int argc, char** argv) {
  tool::ToolApplication application(argc, argv);
  const std::vector<std::string>& arguments = application.arguments();
  if (arguments.size() < 3)
    return 2;
  const std::filesystem::path fetched = arguments[0];
  stopAt = arguments[1];
  marker = arguments[2];
  goOn = arguments.size() > 3 && arguments[3] == "go-on";

  tool::testing::ScriptedUi ui;
  const std::vector<std::string> token{std::string(tool::kLaunchToken)};
  const auto session = tallyview::TallyviewSession::Start(token, ui, platform::AppDir());
  if (!session)
    return 3;
  for (const auto& entry : std::filesystem::directory_iterator(fetched)) {
    if (!platform::CopyWholeFile(entry.path(), session->paths().tempDir / entry.path().filename()))
      return 4;
  }

  int result = 5;
  QTimer::singleShot(0, [&] {
    ui.QueueAnswer(tool::Answer::kYes);  // asked only when the reading is stored
    platform::SetReplaceStepHook(HoldAtTheStep);
    result = tallyview::ArchiveReading(*session) == tallyview::ArchiveOutcome::kStored ? 0 : 1;
    QCoreApplication::exit(0);
  });
  tool::ExecUnlessTerminated();
  return result;
}
