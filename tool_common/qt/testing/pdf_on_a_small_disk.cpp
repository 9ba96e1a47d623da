/*
 * Runs a tool's print paths into a PDF on a small mounted file system and reports how a print on a
 * full disk differs from the expected failure. Mount builds the disk and then the object, whose
 * ScopedEnv points kPrintPdfVariable at the target file for as long as the object lives.
 * FullDiskMismatch prints once with room to get a reference PDF, fills the disk to leave half that
 * PDF's size, and prints again. It then compares the message shown and the folder contents before
 * and after. FullDiskMismatches runs it for each path at both targets and gathers the results into
 * lines.
 */
#include "tool_common/qt/testing/pdf_on_a_small_disk.h"

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/testing/folder_contents.h"
#include "tool_common/qt/qt_printer.h"
#include "tool_common/testing/message_lines.h"
#include "tool_common/testing/pdf_text.h"
#include "tool_common/testing/scripted_ui.h"
#include "tool_common/tool_paths.h"

namespace tool::testing {
namespace fs = std::filesystem;

namespace {

// What the disk holds but the filler.
testing_support::FolderTree Holds(const fs::path& folder) {
  // Dropping .filler keeps the before/after comparison in FullDiskMismatch blind to the filling
  // done between the two readings.
  testing_support::FolderTree tree = testing_support::FolderContents(folder);
  tree.erase(".filler");
  return tree;
}

std::string Readable(const std::string& cp932) {
  // Where the CP932 text cannot be converted, the raw bytes are kept so the report still says
  // something.
  return platform::Cp932ToUtf8(cp932).value_or(cp932);
}

// The names on the disk, for a mismatch.
std::string Names(const testing_support::FolderTree& tree) {
  std::string names;
  for (const auto& [name, content] : tree)
    names += " " + name + " (" + std::to_string(content.size()) + " bytes)";
  // An empty tree reads " nothing", so a report reads e.g. "the disk held a.pdf (10 bytes), now
  // nothing".
  return names.empty() ? " nothing" : names;
}

}  // namespace

std::unique_ptr<PdfOnASmallDisk> PdfOnASmallDisk::Mount(const fs::path& folder,
                                                        const std::string& fileName,
                                                        std::uint64_t bytes, std::string& whyNot) {
  auto disk = testing_support::SmallFileSystem::Mount(folder, bytes, whyNot);
  if (!disk)
    return nullptr;
  // Built with new rather than make_unique because the constructor is private.
  return std::unique_ptr<PdfOnASmallDisk>(
      new PdfOnASmallDisk(std::move(disk), folder, folder / fileName));
}

PdfOnASmallDisk::PdfOnASmallDisk(std::unique_ptr<testing_support::SmallFileSystem> disk,
                                 fs::path folder, fs::path file)
    : disk_(std::move(disk)),
      folder_(std::move(folder)),
      file_(std::move(file)),
      variable_(kPrintPdfVariable, file_.string()) {}

std::string PdfOnASmallDisk::FullDiskMismatch(ScriptedUi& ui, const PdfPrintPath& path,
                                              PdfTarget target) const {
  std::error_code error;
  // The first print starts with no file, so the reference PDF is a fresh one; the error_code keeps
  // an absent file from throwing.
  fs::remove(file_, error);
  ui.ClearCalls();
  path.print();
  // With room, any message means the print itself failed, and the full-disk run would then prove
  // nothing.
  if (!ui.messages().empty())
    return "told with room: " + Readable(ui.messages()[0].text);
  const std::optional<std::string> old = platform::ReadWholeFile(file_);
  const auto pages = PdfPages(file_);
  if (!old || !pages || pages->empty())
    return "no whole PDF printed with room";
  // For a new name the reference PDF goes again; for kOverAnOldPdf it stays as the old file the
  // second print must leave byte for byte.
  if (target == PdfTarget::kNewName)
    fs::remove(file_, error);
  // before is read after that choice, so it holds the old PDF only for kOverAnOldPdf, and the
  // check at the end treats both targets alike.
  const testing_support::FolderTree before = Holds(folder_);
  // Leaving half the reference size, e.g. 40000 bytes for an 80000-byte PDF, means the same print
  // cannot fit.
  if (!disk_->FillLeaving(old->size() / 2))
    return "the disk could not be filled";

  ui.ClearCalls();
  path.print();
  std::string mismatch;
  // Each finding is joined with "; " so that several mismatches make one line.
  const auto note = [&mismatch](const std::string& what) {
    mismatch += (mismatch.empty() ? "" : "; ") + what;
  };
  const std::vector<MessageBox> shown = ui.messages();
  if (shown.size() != 1) {
    note("told " + std::to_string(shown.size()) + " messages");
  } else {
    const std::string told =
        FailureMessageMismatch(shown[0].text, path.ownLines, folder_, FullDiskReason());
    if (!told.empty())
      note(Readable(told));
    else if (MessageLines(shown[0].text)[path.ownLines.size()] != NarrowPath(file_))
      note("not the PDF file named: " + Readable(shown[0].text));
  }
  const testing_support::FolderTree after = Holds(folder_);
  if (after != before)
    note("the disk held" + Names(before) + ", now" + Names(after));
  // Every return before this point happens before the disk is filled, or when filling failed, so
  // only this path needs to unfill.
  disk_->Unfill();
  return mismatch;
}

std::string PdfOnASmallDisk::FullDiskMismatches(ScriptedUi& ui,
                                                std::span<const PdfPrintPath> paths) const {
  std::string mismatches;
  for (const PdfPrintPath& path : paths) {
    // Both targets run for every path, the new name first, and each run removes the file before
    // its first print.
    for (const PdfTarget target : {PdfTarget::kNewName, PdfTarget::kOverAnOldPdf}) {
      const std::string mismatch = FullDiskMismatch(ui, path, target);
      if (!mismatch.empty())
        mismatches += std::string(path.what) +
                      (target == PdfTarget::kNewName ? ", a new name: " : ", an old PDF: ") +
                      mismatch + "\n";
    }
  }
  return mismatches;
}

}  // namespace tool::testing
