/*
 * Parses and runs one job line. Parse splits the line at its first semicolon, keeps the text
 * before it whole as the job text, and reads the code from the field between its first two
 * slashes. For codes that need a file base, it converts the text after the semicolon from code
 * page 932 into a path. Execute later passes the code, the job text and TransferBase() to the
 * RegisterLink given by SetLink.
 */
#include "communicator/command_job.h"

#include "communicator/int_scan.h"
#include "communicator/job_codes.h"
#include "communicator/register_link.h"
#include "platform/paths.h"

namespace communicator {

bool ReadJobCode(std::string_view jobSpec, int& code) {
  const std::size_t first = jobSpec.find('/');
  if (first == std::string_view::npos)
    return false;
  const std::size_t second = jobSpec.find('/', first + 1);
  if (second == std::string_view::npos)
    return false;
  // Example: "A/12-3/B" gives the field "12-3", whose first number 12 becomes the code; the
  // sub-code is checked but dropped.
  const std::string_view field = jobSpec.substr(first + 1, second - first - 1);
  if (field.size() > kMaxCodeFieldBytes)
    return false;
  // Both numbers must be present with a '-' between them; any text after the second number is not
  // checked.
  const auto numbers = ScanInts(field, '-', 2);
  if (!numbers)
    return false;
  code = (*numbers)[0];
  return true;
}

int CommandJob::ParseCode(std::string_view jobSpec) {
  int code = 0;
  if (!ReadJobCode(jobSpec, code))
    return -1;
  code_ = code;
  return 0;
}

int CommandJob::Parse(std::string_view line) {
  // Every part is reset first, so a refused line leaves nothing of an earlier one.
  code_ = 0;
  spec_.clear();
  fileBaseText_.clear();
  fileBase_.clear();

  const std::size_t semicolon = line.find(';');
  // Without a semicolon, substr(0, npos) takes the whole line as the job text.
  const std::string_view jobSpec = line.substr(0, semicolon);
  if (jobSpec.size() > kMaxJobSpecBytes)
    return -1;
  spec_ = jobSpec;
  if (ParseCode(spec_) != 0)
    return -1;
  if (!NeedsFileBase(code_))
    return 0;

  // A code that needs a file base is refused when there is no semicolon or nothing follows it.
  if (semicolon == std::string_view::npos || semicolon + 1 == line.size())
    return -1;
  const std::string_view base = line.substr(semicolon + 1);
  if (base.size() > kMaxFileBaseBytes)
    return -1;
  const auto path = platform::PathFromCp932(base);
  if (!path)
    return -1;
  fileBaseText_ = base;
  fileBase_ = *path;
  return 0;
}

int CommandJob::Execute() {
  // code_ stays 0 when Parse failed before reading the code.
  if (!link_ || code_ == 0 || spec_.empty())
    return -1;
  return link_->WriteRead(code_, spec_, TransferBase());
}

}  // namespace communicator
