/*
 * Converts text between code page 932, UTF-8 and UTF-16. Code page conversions go through iconv,
 * using one thread-local descriptor per direction. UTF-8 and UTF-16 are converted by hand. The
 * UTF-16 forms chain through UTF-8, so Cp932ToUtf16 runs iconv first and then Utf8ToUtf16. Pure
 * ASCII text skips iconv and comes back as a copy. CutCp932 and Cp932Characters work on raw code
 * page 932 bytes by their lead-byte ranges and never convert.
 */
#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace platform {
namespace {

// One iconv descriptor per direction and thread: iconv_open is costly and a
// descriptor keeps shift state, so it must not be shared between threads.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1))
      iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in one go; nullopt on any byte the target cannot hold.
  std::optional<std::string> Convert(std::string_view in) {
    if (handle_ == reinterpret_cast<iconv_t>(-1))
      return std::nullopt;
    // Resets the shift state, because the thread's descriptor is reused across calls and an
    // earlier call may have stopped in mid-sequence.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    // Starts at twice the input plus slack. On E2BIG the buffer doubles and iconv resumes where
    // inPtr and inLeft stopped: 10 input bytes give 28 output bytes, then 56.
    std::string out(in.size() * 2 + 8, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    std::size_t produced = 0;
    while (true) {
      char* outPtr = out.data() + produced;
      std::size_t outLeft = out.size() - produced;
      const std::size_t rc = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
      // Recomputed before any exit, so the bytes already written are kept across the resize below.
      produced = out.size() - outLeft;
      if (rc != static_cast<std::size_t>(-1))
        break;
      // Any error but E2BIG, such as an unconvertible or cut-off sequence, fails the whole
      // conversion; nothing is replaced.
      if (errno != E2BIG)
        return std::nullopt;
      out.resize(out.size() * 2);
    }
    // Flush any pending state.
    char* outPtr = out.data() + produced;
    std::size_t outLeft = out.size() - produced;
    if (iconv(handle_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
      return std::nullopt;
    // Drops the unused tail, so the string's size equals the bytes produced.
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t handle_;
};

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  }
  return true;
}

Converter& ToUtf8() {
  // Each thread gets its own descriptor, opened on first use and closed when the thread ends.
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}
Converter& FromUtf8() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp;
    std::size_t len;
    // The only caller passes iconv output, so the lead byte alone picks the length: 0xE3 has top
    // nibble 0xE, which gives 3 bytes with payload 0x3.
    if (b < 0x80) {
      cp = b;
      len = 1;
    } else if ((b >> 5) == 0x6) {
      cp = b & 0x1F;
      len = 2;
    } else if ((b >> 4) == 0xE) {
      cp = b & 0x0F;
      len = 3;
    } else {
      cp = b & 0x07;
      len = 4;
    }
    for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += len;
    // Code points above 0xFFFF become a surrogate pair: U+1F600 minus 0x10000 is 0xF600, which
    // gives 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// Nullopt on unpaired surrogates, which no encoding can hold.
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (i + 1 >= utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF)
        return std::nullopt;
      // Joins the pair: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i
      // consumes the low half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[++i] - 0xDC00);
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      return std::nullopt;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
  // ASCII bytes mean the same in both encodings, so such text is copied without iconv.
  if (IsAscii(cp932))
    return std::string(cp932);
  return ToUtf8().Convert(cp932);
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8))
    return std::string(utf8);
  return FromUtf8().Convert(utf8);
}

std::optional<std::u16string> Cp932ToUtf16(std::string_view cp932) {
  auto utf8 = Cp932ToUtf8(cp932);
  if (!utf8)
    return std::nullopt;
  return Utf8ToUtf16(*utf8);
}

std::optional<std::string> Utf16ToCp932(std::u16string_view utf16) {
  auto utf8 = Utf16ToUtf8(utf16);
  if (!utf8)
    return std::nullopt;
  return Utf8ToCp932(*utf8);
}

// Counts by encoding the whole text, so the count costs a full conversion.
std::optional<std::size_t> Cp932ByteLength(std::u16string_view utf16) {
  auto encoded = Utf16ToCp932(utf16);
  if (!encoded)
    return std::nullopt;
  return encoded->size();
}

std::string_view CutCp932(std::string_view cp932, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < cp932.size()) {
    // A lead byte takes two bytes, and a character that would pass maxBytes stops the cut. With
    // bytes 0x41, 0x82, 0xA0 and maxBytes 2, 'A' fits, the two-byte character would reach 3, and
    // the result is "A".
    const std::size_t width = IsCp932LeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    if (end + width > maxBytes || end + width > cp932.size())
      break;
    end += width;
  }
  return cp932.substr(0, end);
}

std::vector<std::string_view> Cp932Characters(std::string_view cp932) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < cp932.size();) {
    const bool lead = IsCp932LeadByte(static_cast<unsigned char>(cp932[at]));
    // A lead byte in the last position has no partner, so it stands alone as one character.
    const std::size_t width = lead && at + 1 < cp932.size() ? 2 : 1;
    characters.push_back(cp932.substr(at, width));
    at += width;
  }
  return characters;
}

}  // namespace platform
