/*
 * Starts the journal tool for tests on a temporary copy of the staged installation, then reads
 * files back from its program folder.
 */
#include "rollkeep/core/testing/staged_rollkeep.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/testing/staged_installation.h"
#include "platform/files.h"
#include "tool_common/launch_token.h"

namespace rollkeep::testing {
namespace fs = std::filesystem;

StagedRollkeep::StagedRollkeep() {
  register_data::CopyFromSuite(
      {"INI-data/Rollkeep", "INI-data/preset.ini", "Communicator/_CNVFILTB.INI",
       "Communicator/_CNVRAMTB.INI", "QR_M910Manual1.html"},
      app.path());
  // The listed files do not include a DATA folder, so the archive folder is made here, empty.
  fs::create_directories(app.path() / "DATA/Rollkeep");
  const std::vector<std::string> arguments{std::string(tool::kLaunchToken)};
  session = RollkeepSession::Start(arguments, ui, waiter, chooser, app.path());
  // A null session from Start becomes an exception, so no test runs on a tool that did not start.
  if (!session)
    throw std::runtime_error("the journal tool did not start on the staged installation");
  // today is set after Start, so every date the tests reach through the session is kToday.
  session->today = [] { return kToday; };
}

StagedRollkeep::~StagedRollkeep() = default;

bool StagedRollkeep::Has(std::string_view relative) const {
  return platform::IsFile(app.path() / relative);
}

std::string StagedRollkeep::Read(std::string_view relative) const {
  // A missing or unreadable file reads as "<missing>", so a comparison fails on the value instead
  // of at the read.
  return platform::ReadWholeFile(app.path() / relative).value_or("<missing>");
}

}  // namespace rollkeep::testing
