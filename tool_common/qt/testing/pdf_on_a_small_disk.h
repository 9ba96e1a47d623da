#pragma once
// A print into a PDF file on a small file system of its own, for the tests
// of the prints on a full disk: while it lives, QRM910_PRINT_PDF names the
// file there. Each tool's table of its print paths runs every path on it on
// a new name and over an old PDF.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"

namespace tool::testing {

class ScriptedUi;

// A print path of a tool (a row of its table).
struct PdfPrintPath {
  const char* what;
  std::function<void()> print;        // prints into the file QRM910_PRINT_PDF names
  std::vector<std::string> ownLines;  // its message's own lines on a failure (UTF-8)
};

// Where the print's file lies.
enum class PdfTarget { kNewName, kOverAnOldPdf };

class PdfOnASmallDisk {
 public:
  // A file system of bytes mounted on folder (made when missing), holding
  // the file fileName (UTF-8); null when it cannot be mounted, whyNot then
  // saying why.
  static std::unique_ptr<PdfOnASmallDisk> Mount(const std::filesystem::path& folder,
                                                const std::string& fileName, std::uint64_t bytes,
                                                std::string& whyNot);

  const std::filesystem::path& file() const { return file_; }

  // Prints once with room, which must write a whole PDF and tell nothing,
  // then again with half the room that PDF took, at target (that PDF is the
  // old one). Tells how that differs from a print told as failed as a store
  // is (one message: its own lines, the PDF file, 「ディスクに空きがありません」)
  // that leaves the disk as it was (no file at a new name, the old PDF
  // byte for byte, nothing else); empty when it does not.
  std::string FullDiskMismatch(ScriptedUi& ui, const PdfPrintPath& path, PdfTarget target) const;

  // FullDiskMismatch for every path, on a new name and over an old PDF: a
  // line for each that differs, naming the path and where its file lay.
  std::string FullDiskMismatches(ScriptedUi& ui, std::span<const PdfPrintPath> paths) const;

 private:
  PdfOnASmallDisk(std::unique_ptr<testing_support::SmallFileSystem> disk,
                  std::filesystem::path folder, std::filesystem::path file);

  std::unique_ptr<testing_support::SmallFileSystem> disk_;
  std::filesystem::path folder_;
  std::filesystem::path file_;
  testing_support::ScopedEnv variable_;
};

}  // namespace tool::testing
