#pragma once
// The job codes of a command file's job lines and what each one moves.

namespace communicator {

enum class JobForm {
  kDataSet,      // 10, 11, 20, 21: the layout header and its data files
  kCommandOnly,  // 30, 31, 32, 34, 35, 36, 91: the command text alone
  kLoneData,     // 40, 50, 90, 99: "<base>.dat" alone
  kUnknown,      // every other code: the library is not called
};

constexpr JobForm FormOfJob(int code) {
  switch (code) {
    case 10:
    case 11:
    case 20:
    case 21:
      return JobForm::kDataSet;
    case 30:
    case 31:
    case 32:
    case 34:
    case 35:
    case 36:
    case 91:
      return JobForm::kCommandOnly;
    case 40:
    case 50:
    case 90:
    case 99:
      return JobForm::kLoneData;
    default:
      return JobForm::kUnknown;
  }
}

// Whether the job line must carry a file base after its semicolon.
constexpr bool NeedsFileBase(int code) {
  const JobForm form = FormOfJob(code);
  return form == JobForm::kDataSet || form == JobForm::kLoneData;
}

// Whether the PC sends (the others receive or move nothing).
constexpr bool PcSends(int code) {
  switch (code) {
    case 10:
    case 11:
    case 30:
    case 31:
    case 32:
    case 34:
    case 35:
    case 36:
    case 40:
    case 91:
      return true;
    default:
      return false;
  }
}

}  // namespace communicator
