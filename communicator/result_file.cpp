/*
 * Writes the mapped result code as decimal text followed by CR LF, so 0 becomes "151\r\n".
 */
#include "communicator/result_file.h"

#include <string>

#include "communicator/result_codes.h"
#include "platform/files.h"

namespace communicator {

bool WriteResultFile(int code, const std::filesystem::path& path) {
  return platform::WriteWholeFile(path, std::to_string(MapResult(code)) + "\r\n");
}

}  // namespace communicator
