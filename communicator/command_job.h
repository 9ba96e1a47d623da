#pragma once
// One job line of a command file: "<job jobSpec text>[;<file base>]". The
// whole job jobSpec text goes to the register as the command text; its code
// field, between the first two slashes, reads "<code>-<sub-code>".

#include <filesystem>
#include <string>
#include <string_view>

namespace communicator {

class RegisterLink;

// The widths of the command file's fixed fields; longer text is refused, never
// cut, so that no job runs on a name or code it did not ask for.
inline constexpr std::size_t kMaxJobSpecBytes = 99;
inline constexpr std::size_t kMaxFileBaseBytes = 255;
inline constexpr std::size_t kMaxCodeFieldBytes = 5;

class CommandJob {
 public:
  CommandJob() = default;
  virtual ~CommandJob() = default;
  CommandJob(const CommandJob&) = delete;
  CommandJob& operator=(const CommandJob&) = delete;

  void SetLink(RegisterLink* link) { link_ = link; }

  // Reads the job line; 0, or -1 for a line that cannot be a job.
  virtual int Parse(std::string_view line);

  // Runs the job on the link: -1 without a link, with code 0 or an empty
  // JobSpec; else the link's result for this job.
  virtual int Execute();

  const std::string& GetSpec() const { return spec_; }
  int code() const { return code_; }
  // The file base as written in the job line (code page 932), and as a path.
  const std::string& fileBaseText() const { return fileBaseText_; }
  const std::filesystem::path& fileBase() const { return fileBase_; }
  bool hasFileBase() const { return !fileBaseText_.empty(); }

 protected:
  // The base path (code page 932) whose files the library works on.
  virtual std::string TransferBase() const { return fileBaseText_; }
  RegisterLink* link() const { return link_; }

 private:
  int ParseCode(std::string_view jobSpec);

  int code_ = 0;
  std::string spec_;
  std::string fileBaseText_;
  std::filesystem::path fileBase_;
  RegisterLink* link_ = nullptr;
};

// Reads the job code from the code field of a job jobSpec text; false when
// the field is missing, longer than 5 characters or not "<number>-<number>".
bool ReadJobCode(std::string_view jobSpec, int& code);

}  // namespace communicator
