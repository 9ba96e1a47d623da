/*
 * Reads and writes a data set's header file through InputFile and OutputFile. The CSV form is
 * converted to and from the hex text with the dataset helpers.
 */
#include "portwire/forms/header_file.h"

#include "portwire/forms/data_set_header.h"
#include "portwire/forms/file_io.h"

namespace portwire {

PwResult ReadHeaderFile(const PwHeaderFileParams& params, std::size_t limit, std::string& hex) {
  if (params.csvFormat != 0 && params.csvFormat != 1)
    return PW_ERR_STATE;
  const auto path = CallerPath(params.path);
  if (!path)
    return PW_ERR_HEADER_FILE;
  auto file = InputFile::Open(*path);
  if (!file)
    return PW_ERR_HEADER_FILE;
  std::string text;
  // Characters past limit stay unread. A read error is caught by failed() below, not by the count.
  file->Read(text, limit);
  if (file->failed())
    return PW_ERR_HEADER_FILE;
  // A CSV file holding only separators and line ends also becomes empty text and is refused.
  hex = params.csvFormat == 1 ? dataset::HeaderCsvToHex(text) : std::move(text);
  return hex.empty() ? PW_ERR_HEADER_FILE : PW_OK;
}

PwResult WriteHeaderFile(const PwHeaderFileParams& params, std::string_view hex) {
  const auto path = CallerPath(params.path);
  if (!path)
    return PW_ERR_HEADER_FILE;
  auto file = OutputFile::Create(*path);
  if (!file)
    return PW_ERR_HEADER_FILE;
  const bool written =
      file->Write(params.csvFormat != 0 ? dataset::HeaderHexToCsv(hex) : std::string(hex));
  // Close runs even after a failed write, and both must succeed.
  return (file->Close() && written) ? PW_OK : PW_ERR_HEADER_FILE;
}

}  // namespace portwire
