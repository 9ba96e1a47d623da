/*
 * Checks, for each kind of entry that can stand where a file should, that a transfer refuses it as
 * its command file. For each entry it clears the path, makes the entry and runs the transfer under
 * a deadline. It then compares the last message, the communicator's run count and the entry itself
 * with what a refusal should leave behind.
 */
#include "tool_common/testing/command_file_refusal.h"

#include <system_error>

#include "platform/cp932.h"
#include "platform/file_failure.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/scoped_deadline.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_communicator.h"
#include "tool_common/testing/scripted_ui.h"

namespace tool::testing {
namespace fs = std::filesystem;

namespace {

std::string Utf8(const std::string& cp932) {
  // Messages are kept in code page 932; text that cannot be converted is reported as its raw bytes
  // rather than dropped.
  return platform::Cp932ToUtf8(cp932).value_or(cp932);
}

}  // namespace

std::vector<std::string> CommandFileRefusalMismatches(const ScriptedUi& ui,
                                                      const FakeCommunicator& communicator,
                                                      const fs::path& commandFile,
                                                      std::string_view title,
                                                      const std::function<void()>& transfer) {
  std::vector<std::string> mismatches;
  // Counted once before all entries, so a run during one case shows up as a mismatch in that case
  // and in every later one.
  const std::size_t runs = communicator.Runs().size();
  for (const testing_support::EntryInTheWay& entry : testing_support::EntriesInTheWay()) {
    const std::string name(entry.name);
    std::error_code ignored;
    // Removes what the previous case left, since a passing case leaves its entry in place.
    fs::remove_all(commandFile, ignored);
    if (!entry.make(commandFile))
      continue;  // a device file, where only root makes one
    // Messages shown before the transfer are not counted, so only a message the transfer shows can
    // satisfy the check.
    const std::size_t shown = ui.messages().size();
    {
      // The deadline covers only the transfer and ends the test program if it blocks, for example
      // while opening the pipe that has no reader.
      const testing_support::ScopedDeadline deadline("a transfer with " + name +
                                                     " at its command file");
      transfer();
    }
    const platform::FileFailure failure{commandFile, entry.error};
    const MessageBox told{
        FixedText("通信用のコマンドファイルを書き込めないため、レジスタと通信できません。") +
            FailureLines(failure),
        FixedText(title), MessageButtons::kOk, MessageIcon::kError};
    const std::vector<MessageBox> messages = ui.messages();
    if (messages.size() == shown)
      mismatches.push_back(name + ": nothing told");
    else if (messages.back() != told)
      mismatches.push_back(name + ": told " + Utf8(messages.back().text));
    if (communicator.Runs().size() != runs)
      mismatches.push_back(name + ": the communicator ran");
    if (!testing_support::IsStillInTheWay(commandFile, entry))
      mismatches.push_back(name + ": not left as it was");
  }
  std::error_code ignored;
  // Leaves nothing at the command file's path after the last case.
  fs::remove_all(commandFile, ignored);
  return mismatches;
}

}  // namespace tool::testing
