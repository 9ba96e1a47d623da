/*
 * Builds the test installation in a fixed order. It copies the staged files into the program
 * folder, then starts the session with the launch token, and only then creates the acquisition,
 * which needs the started session.
 */
#include "tallyview/screens/testing/staged_suite.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/testing/staged_installation.h"
#include "tool_common/launch_token.h"

namespace tallyview::testing {

StagedSuite::StagedSuite() {
  register_data::CopyFromSuite({"INI-data", "DATA/Sales-Report", "Communicator/_CNVFILTB.INI",
                                "Communicator/_CNVRAMTB.INI", "QR_M910Manual1.html"},
                               app.path());
  const std::vector<std::string> arguments{std::string(tool::kLaunchToken)};
  session = TallyviewSession::Start(arguments, ui, app.path());
  // Start returns null on failure; the throw keeps tests from running on a missing session.
  if (!session)
    throw std::runtime_error("the sales tool did not start on the staged installation");
  acquisition = std::make_unique<Acquisition>(*session, waiter, chooser);
}

StagedSuite::~StagedSuite() = default;

}  // namespace tallyview::testing
