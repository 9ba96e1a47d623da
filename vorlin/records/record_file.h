#pragma once
// The data files of the work data sets: hexadecimal text, two characters a
// byte, fixed-size records back to back with no separators. No file stays
// open between two calls.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_failure.h"

namespace vorlin {

// The file of a work data set: dataDir + name + extension, the name (code
// page 932) turned into the file system's form; nullopt when it is not valid
// code page 932.
std::optional<std::filesystem::path> DataSetFilePath(const std::filesystem::path& dataDir,
                                                     std::string_view name,
                                                     std::string_view extension);

// The characters a file holds; nullopt when it is not a readable file.
std::optional<uint64_t> DataFileChars(const std::filesystem::path& path);

// Up to count characters from offset (fewer at the end of the file); nullopt
// when the file cannot be opened or read.
std::optional<std::string> ReadDataChars(const std::filesystem::path& path, uint64_t offset,
                                         std::size_t count);

// Writes text at offset in place, creating the file when it does not exist;
// the file keeps its other characters and is never shortened. A gap between
// the file's end and offset is filled with "0". False on any failure, which
// failure then names with its reason.
bool WriteDataChars(const std::filesystem::path& path, uint64_t offset, std::string_view text,
                    platform::FileFailure& failure);
bool WriteDataChars(const std::filesystem::path& path, uint64_t offset, std::string_view text);

// Writes text as record number record of a file of records of recordSize
// bytes. A record beyond the file's whole records is preceded by records of
// zeros, which take the place of anything after the whole records (a line
// end, a cut record).
bool WriteRecord(const std::filesystem::path& path, int recordSize, int32_t record,
                 std::string_view text, platform::FileFailure& failure);

// Whole records of recordSize bytes in chars characters; a shorter tail is no
// record. 0 when recordSize is not positive.
int32_t WholeRecords(uint64_t chars, int recordSize);

// The character offset of record number record (from 1).
uint64_t RecordOffset(int recordSize, int32_t record);

// text cut, or padded with "0" (zero bytes), to 2 * recordSize characters.
std::string FittedRecord(std::string_view text, int recordSize);

}  // namespace vorlin
