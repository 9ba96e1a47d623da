#include "tallyview/screens/testing/staged_suite.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/testing/register_data.h"
#include "tool_common/launch_token.h"

namespace tallyview::testing {
namespace fs = std::filesystem;

StagedSuite::StagedSuite() {
  const fs::path suite = register_data::SuiteDir();
  for (const char* relative : {"INI-data", "DATA/Sales-Report", "Communicator/_CNVFILTB.INI",
                               "Communicator/_CNVRAMTB.INI", "QR_M910Manual1.chm"}) {
    std::error_code error;
    fs::create_directories((app.path() / relative).parent_path(), error);
    fs::copy(suite / relative, app.path() / relative,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
      throw std::runtime_error("cannot copy " + std::string(relative) + ": " + error.message());
  }
  const std::vector<std::string> arguments{std::string(tool::kLaunchToken)};
  session = TallyviewSession::Start(arguments, ui, app.path());
  if (!session)
    throw std::runtime_error("the sales tool did not start on the staged installation");
  acquisition = std::make_unique<Acquisition>(*session, waiter, chooser);
}

StagedSuite::~StagedSuite() = default;

}  // namespace tallyview::testing
