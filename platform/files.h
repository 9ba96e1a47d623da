#pragma once
// Whole-file helpers. Every path is resolved without regard to letter case
// before it is used (see ResolveCase).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/file_failure.h"
#include "platform/unique_fd.h"

namespace platform {

// How OpenFile opens a file.
enum class FileAccess {
  kRead,
  kWrite,      // created, or emptied
  kAppend,     // created, or written on at its end
  kReadWrite,  // created, or kept as it is
};

// Opens the file at path (found without regard to case, its link followed)
// and never waits: what stands there and is no file (a folder, a named pipe,
// a socket, a device file) is refused at once, unopened, and so is one that
// takes its place while it is opened. Invalid when refused or when the
// open failed, failure then naming path (and where its link leads) and
// saying why (NotAFileError, else the system's error).
UniqueFd OpenFile(const std::filesystem::path& path, FileAccess access, FileFailure& failure);

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// The same, failure then naming the file and saying why.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileFailure& failure);

// A file read from its start a piece at a time, for files too big to hold whole.
class FileReader {
 public:
  explicit FileReader(const std::filesystem::path& path);

  // False when the file could not be opened for reading (OpenFile: a
  // folder, a named pipe, a socket or a device file in its place is none).
  bool IsOpen() const { return fd_.valid(); }
  // Why it is not open.
  const FileFailure& failure() const { return failure_; }
  // The file's size as it is now (it may still change); nullopt when unknown.
  std::optional<std::uint64_t> Size() const;
  // Fills bytes from the file and returns how many were read: fewer only at
  // the file's end. Nullopt on a read error.
  std::optional<std::size_t> Read(std::span<char> bytes);

 private:
  FileFailure failure_;
  UniqueFd fd_;
};

// Creates or empties the file and writes content; false when any byte failed.
// A link there is followed; what is no file there (a named pipe, a socket, a
// device file, a folder) is refused at once and nothing is written
// (OpenFile).
bool WriteWholeFile(const std::filesystem::path& path, std::string_view content);
// The same, error then saying why (a full disk as no_space_on_device, an
// entry in the way as NotAFileError).
bool WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                    std::error_code& error);
// The same, failure then naming path (as it lies on disk, and where its link
// leads) and saying why.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view content,
                    FileFailure& failure);

// Appends content; false when the file cannot be opened (as WriteWholeFile)
// or written.
bool AppendToFile(const std::filesystem::path& path, std::string_view content);

// Writes content beside the target and renames it into place, so readers see
// the old file or the new one, never a part of either (ReplacingFileWriter).
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content);
// The same, failure then saying why (ReplacingFileWriter::failure).
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content,
                           FileFailure& failure);

// Whether Commit flushes the new content to the device before the rename.
enum class ReplaceFlush {
  kAlways,
  // Only when it replaces a file, whose content a crash before the write-back
  // could otherwise take; a new file is written back as any plain write is.
  kOverAFile,
  // Never: a work file that a crash may take.
  kNever,
};

// The streaming form of ReplaceFileAtomically: bytes go to a temporary file
// ".~<name>.qrm910-<number>" beside the target, and Commit puts it in place
// (exchanged with the old file where the file system can, else renamed over
// it); a flushed replacement also flushes the folder's entry. Destroyed
// without a successful Commit, it removes the temporary file and leaves the
// target as it was.
// A bare name (no folder part) is a file of the current folder. A target
// that is a symbolic link keeps it: the file the link names is
// replaced. A replaced file keeps its permission bits (and its owner and
// group, where the program may set them); a new file is made 0644 less the
// umask. The temporary file stays locked (flock) while it is written, and
// temporary files (never folders) in the target's folder that stopped
// programs left are removed when the writer starts (replacement_work.h).
class ReplacingFileWriter {
 public:
  explicit ReplacingFileWriter(const std::filesystem::path& target,
                               ReplaceFlush flush = ReplaceFlush::kAlways);
  ~ReplacingFileWriter();
  ReplacingFileWriter(const ReplacingFileWriter&) = delete;
  ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;

  // False when the temporary file could not be created, the target is a
  // loop of links, or what is at the target is no file (NotAFileError): a
  // folder, or a named pipe, a socket or a device file, which no write ever
  // takes the place of (one that comes before the commit fails it).
  bool IsOpen() const { return fd_.valid(); }
  bool Write(std::string_view bytes);
  // Overwrites bytes already written, from offset on; the end of the file
  // where Write goes on stays where it was.
  bool WriteAt(std::uint64_t offset, std::string_view bytes);
  // Flushes to the device (as asked) and puts the file in place; false on
  // any failure (a write that failed before too), the target then as it
  // was. A folder that cannot be flushed after the new file is in place
  // fails the commit too: the old file is put back, or, where the file
  // system could not exchange the two, the new one stays in place,
  // unflushed, and a power cut may take it back.
  bool Commit();
  // Why the writer is not open, or why the first write or the commit that
  // failed did: the target as it was named (with where its link leads), or
  // its folder where that could not be flushed, and the system's error (a
  // full disk as no_space_on_device), or what the entry at the target is
  // (NotAFileError: a folder as is_a_directory).
  const FileFailure& failure() const { return failure_; }

 private:
  void Discard();
  // Notes the failure (the first one noted stays); false.
  bool Fail(FileFailure failure);
  // Notes the failure of the call that just failed on the target; false.
  bool FailOnTarget();

  // The target as it was named (its case found), and the file it names.
  std::filesystem::path named_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  ReplaceFlush flush_;
  FileFailure failure_;
  UniqueFd fd_;
  // Held from the temporary file's creation until it is renamed or removed.
  UniqueFd lock_;
};

// Removes a file or a link (never what the link names); whatever else stands
// under the name (a folder, a named pipe, a socket, a device file) stays. A
// missing file or any error is ignored.
void DeleteFileQuietly(const std::filesystem::path& path);

// Removes every file (or link) of path's folder whose name is path's without
// regard to ASCII case (a folder may hold "error.txt" and "ERROR.TXT" at
// once), so that no lookup finds one afterwards. What is still there under
// the name, in name order, each with why: an entry that is no file, which is
// never removed (NotAFileError: a folder as is_a_directory, a named pipe,
// socket or device file as such), and a file that could not be removed (the
// removal's error).
std::vector<FileFailure> DeleteFileInEveryCase(const std::filesystem::path& path);

// Flushes a folder's entries (names made, renamed or removed in it) to the
// device, so that they outlive a power cut; false when that failed.
bool FlushFolder(const std::filesystem::path& folder);

// Whether a file (NotAFileError) or a folder stands at path, its link followed.
bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

// Copies one file (overwriting); false on any failure.
bool CopyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to);
// The same, error then saying why: a full disk is no_space_on_device (or the
// user's quota exceeded) whichever write ran short, never an I/O error.
bool CopyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::error_code& error);
// The same, failure then naming from where it could not be read, else to (as
// they lie on disk).
bool CopyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to,
                   FileFailure& failure);

}  // namespace platform
