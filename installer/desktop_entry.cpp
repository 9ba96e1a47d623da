/*
 * Builds the text of a desktop entry that starts the program folder's menu program, writes it into
 * the user's applications folder, and reads back which program folder an existing entry points at.
 * DesktopEntry escapes its Exec and Icon values through ExecArgument and EscapedValue.
 * EntryProgramFolder undoes that escaping with UnescapedValue on the Icon line and takes the
 * icon's folder as the program folder, so the absolute Icon path written by DesktopEntry is what
 * links the two. WriteDesktopEntry writes a side file first and renames it over the entry only
 * when the write succeeded.
 */
#include "installer/desktop_entry.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "installer/user_folders.h"
#include "platform/files.h"
#include "tool_common/failure_words.h"

namespace installer {

namespace fs = std::filesystem;

namespace {

// A value of the string type: the backslash is escaped.
std::string EscapedValue(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Each backslash is doubled, so "a\b" becomes "a\\b"; no other character changes.
    if (c == '\\')
      escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// The program as one argument of the Exec key: quoted when it holds a
// reserved character, with '"', '`', '$' and '\' escaped inside the quotes,
// and '%' doubled (it starts a field code).
std::string ExecArgument(std::string_view program) {
  // Every character escaped below is also in this set, so escaping only ever happens inside
  // quotes; '%' is not in it, so "a%b" comes out unquoted as "a%%b".
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string argument;
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\')
      argument += '\\';
    if (c == '%')
      argument += '%';
    argument += c;
  }
  if (program.find_first_of(kReserved) != std::string_view::npos)
    argument = '"' + argument + '"';
  // The quoted argument is escaped once more as a string value, so "/a b$" becomes "/a b\$" in
  // quotes and then "/a b\\$" in quotes.
  return EscapedValue(argument);
}

// A value of the string type read back: \s, \n, \t, \r and \\ stand for
// their characters.
std::string UnescapedValue(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    switch (const char next = value[++i]) {
      case 's':
        text += ' ';
        break;
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case 'r':
        text += '\r';
        break;
      // Any other escaped character stands for itself, which is how "\\" reads back as one
      // backslash.
      default:
        text += next;
    }
  }
  return text;
}

}  // namespace

std::string DesktopEntry(const fs::path& programFolder) {
  std::string entry;
  entry += "[Desktop Entry]\n";
  entry += "Type=Application\n";
  entry += "Version=1.0\n";
  entry += "Name=QR-M910 Miltona\n";
  entry += "Name[ja]=ミルトナ\n";
  entry += "GenericName=QR-M910 PC tools\n";
  entry += "GenericName[ja]=QR-M910 PCツール\n";
  entry += "Comment=Programming, sales reports, electronic journal and logos of the register\n";
  entry += "Comment[ja]=レジスタの設定、売上集計、電子ジャーナル、ロゴ作成\n";
  entry += "Exec=" + ExecArgument((programFolder / "menu").string()) + "\n";
  // The icon path stays absolute because EntryProgramFolder takes its parent folder as the program
  // folder.
  entry += "Icon=" + EscapedValue((programFolder / kMenuIconName).string()) + "\n";
  entry += "Terminal=false\n";
  entry += "Categories=Office;Finance;\n";
  return entry;
}

fs::path ApplicationsFolder() {
  return DataHome() / "applications";
}

std::optional<fs::path> EntryProgramFolder(const fs::path& applicationsFolder) {
  // When the entry is missing, the first getline fails and the loop falls through to nullopt.
  std::ifstream in(applicationsFolder / kDesktopEntryName, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Drops the carriage return of a line that ends with CRLF, so the Icon value does not end with
    // '\r'.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    // Only the first Icon line is considered, whatever follows it.
    if (!line.starts_with("Icon="))
      continue;
    const fs::path icon = UnescapedValue(std::string_view(line).substr(5));
    // An icon of another name or a relative path names no program folder.
    if (icon.filename() != kMenuIconName || !icon.is_absolute())
      return std::nullopt;
    return icon.parent_path();
  }
  return std::nullopt;
}

std::string WriteDesktopEntry(const fs::path& programFolder, const fs::path& applicationsFolder) {
  std::error_code ec;
  // A failure here leaves ec set, so the write and rename below are skipped.
  fs::create_directories(applicationsFolder, ec);
  const fs::path entry = applicationsFolder / kDesktopEntryName;
  const fs::path fresh = entry.string() + ".setup-new";
  // The rename runs only after the whole text was written, so a failed write leaves the old entry
  // as it was.
  if (!ec && platform::WriteWholeFile(fresh, DesktopEntry(programFolder), ec))
    fs::rename(fresh, entry, ec);
  if (ec) {
    std::error_code ignored;
    // A separate error code keeps ec holding the first failure for the message.
    fs::remove(fresh, ignored);
    return "デスクトップのメニュー項目を作れません「" + entry.string() + "」：" +
           tool::WriteFailureReason(ec);
  }
  return {};
}

}  // namespace installer
