#include "platform/profile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/ascii_text.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/paths.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

fs::path ProfilePath(const fs::path& file) {
  if (!file.has_parent_path())
    return WindowsDir() / file;
  return file;
}

// One line of an INI file, classified once.
struct ProfileLine {
  enum class Kind { kSection, kEntry, kOther };
  Kind kind = Kind::kOther;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // entry value, trimmed, quotes kept
  std::string_view raw;    // the whole line including its line end
};

// A line ends at CR LF, LF or CR alone, as in the Windows profile functions.
std::size_t LineLength(std::string_view content) {
  const std::size_t end = content.find_first_of("\r\n");
  if (end == std::string_view::npos)
    return content.size();
  if (content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n')
    return end + 2;
  return end + 1;
}

std::vector<ProfileLine> SplitProfile(std::string_view content) {
  std::vector<ProfileLine> lines;
  while (!content.empty()) {
    const std::size_t length = LineLength(content);
    ProfileLine line;
    line.raw = content.substr(0, length);
    content.remove_prefix(length);

    std::string_view text = line.raw;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
      text.remove_suffix(1);
    text = TrimBlanks(text);
    if (text.empty() || text.front() == ';') {
      line.kind = ProfileLine::Kind::kOther;
    } else if (text.front() == '[') {
      const std::size_t close = text.find(']');
      line.kind = ProfileLine::Kind::kSection;
      line.name = TrimBlanks(
          text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
      line.kind = ProfileLine::Kind::kEntry;
      line.name = TrimBlanks(text.substr(0, equals));
      line.value = TrimBlanks(text.substr(equals + 1));
    }
    // A line without "=" is no key: Windows skips it.
    lines.push_back(line);
  }
  return lines;
}

bool EndsLine(std::string_view text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<std::string> FindValue(std::string_view section, std::string_view key,
                                     const fs::path& file) {
  const auto content = ReadWholeFile(ProfilePath(file));
  if (!content)
    return std::nullopt;
  bool inSection = false;
  for (const ProfileLine& line : SplitProfile(*content)) {
    if (line.kind == ProfileLine::Kind::kSection) {
      inSection = EqualsIgnoringAsciiCase(line.name, section);
    } else if (inSection && line.kind == ProfileLine::Kind::kEntry &&
               EqualsIgnoringAsciiCase(line.name, key)) {
      return std::string(Unquote(line.value));
    }
  }
  return std::nullopt;
}

// The file's content to write over: empty for a file that does not exist,
// nullopt for one there that cannot be read (its settings would be lost).
std::optional<std::string> ContentToRewrite(const fs::path& path) {
  if (auto content = ReadWholeFile(path))
    return content;
  std::error_code error;
  if (fs::status(ResolveCase(path), error).type() == fs::file_type::not_found)
    return std::string();
  return std::nullopt;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize,
                                    const fs::path& file) {
  if (bufferSize == 0)
    return {};
  std::string value;
  if (auto found = FindValue(section, key, file)) {
    value = std::move(*found);
  } else {
    // Windows drops the default's trailing blanks.
    while (!defaultValue.empty() && defaultValue.back() == ' ')
      defaultValue.remove_suffix(1);
    value = defaultValue;
  }
  if (value.size() > bufferSize - 1)
    value.resize(bufferSize - 1);
  return value;
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const fs::path& file) {
  const auto found = FindValue(section, key, file);
  if (!found || found->empty())
    return defaultValue;
  const char* text = found->c_str();
  bool negative = false;
  if (*text == '-' || *text == '+')
    negative = (*text++ == '-');
  int base = 10;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text += 2;
  }
  // Windows keeps the number modulo 2^32 as it reads the digits; a 64-bit
  // accumulator holds every step before it is cut back to 32 bits.
  std::uint64_t value = 0;
  for (; *text; ++text) {
    int digit;
    const char c = *text;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    value = (value * base + digit) & 0xFFFFFFFFu;
  }
  auto bits = static_cast<std::uint32_t>(value);
  if (negative)
    bits = 0u - bits;
  return static_cast<int>(bits);  // two's complement, as the Windows call returns it
}

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const fs::path& file) {
  const fs::path path = ProfilePath(file);
  const std::optional<std::string> existing = ContentToRewrite(path);
  if (!existing)
    return false;
  const std::string& content = *existing;
  const std::vector<ProfileLine> lines = SplitProfile(content);
  // Line ends of new lines follow the file's, CR LF for a new file.
  const bool useCrLf =
      content.find('\n') == std::string::npos || content.find("\r\n") != std::string::npos;
  const std::string_view eol = useCrLf ? "\r\n" : "\n";

  std::string out;
  out.reserve(content.size() + 64);
  bool sectionFound = false;
  bool inSection = false;
  bool done = false;
  std::size_t insertAt = std::string::npos;  // end of the section's last entry in out

  auto entryLine = [&] { return std::string(*key) + "=" + std::string(*value) + std::string(eol); };
  auto ensureEnds = [&] {
    if (!out.empty() && !EndsLine(out))
      out += eol;
  };

  for (const ProfileLine& line : lines) {
    if (line.kind == ProfileLine::Kind::kSection) {
      inSection = !sectionFound && EqualsIgnoringAsciiCase(line.name, section);
      if (inSection) {
        sectionFound = true;
        if (!key)
          continue;  // drop the whole section
      }
    }
    if (inSection && !done) {
      if (!key)
        continue;
      if (line.kind == ProfileLine::Kind::kEntry && EqualsIgnoringAsciiCase(line.name, *key)) {
        if (value) {
          ensureEnds();
          out += std::string(line.name) + "=" + std::string(*value) + std::string(eol);
        }
        done = true;
        continue;
      }
    }
    out += line.raw;
    if (inSection && (line.kind != ProfileLine::Kind::kOther))
      insertAt = out.size();
  }

  if (key && value && !done) {
    if (sectionFound) {
      std::string addition = entryLine();
      if (insertAt != std::string::npos && insertAt > 0 &&
          !EndsLine(std::string_view(out).substr(0, insertAt)))
        addition = std::string(eol) + addition;
      out.insert(insertAt, addition);
    } else {
      ensureEnds();
      out += "[" + std::string(section) + "]" + std::string(eol) + entryLine();
    }
  } else if (!key && !sectionFound) {
    return true;  // nothing to remove
  } else if (key && !value && !done) {
    return true;
  }
  return ReplaceFileAtomically(path, out);
}

}  // namespace platform
