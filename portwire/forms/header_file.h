#pragma once
// The header file of a data set in its two PC forms: hexadecimal text, or CSV
// with the header's fields separated by ",".

#include <cstddef>
#include <string>
#include <string_view>

#include "portwire/portwire.h"

namespace portwire {

// Reads the header file to send: at most limit characters (the rest is not
// read); the CSV form loses every ",", CR and LF. PW_ERR_STATE for a csvFormat
// other than 0 or 1, PW_ERR_HEADER_FILE when the file cannot be opened or
// holds nothing.
PwResult ReadHeaderFile(const PwHeaderFileParams& params, std::size_t limit, std::string& hex);

// Creates (replaces) the header file with a received header's hex text, in
// the CSV form when csvFormat is non-zero. PW_ERR_HEADER_FILE on failure.
PwResult WriteHeaderFile(const PwHeaderFileParams& params, std::string_view hex);

}  // namespace portwire
