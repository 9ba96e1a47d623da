// Builds msgdat/message.dat from its UTF-8 source: line N of the output is the
// message of result code N (icon digit, then text) in code page 932 with CR LF.
//
// Source lines: "lines N" (the number of lines to write), "* ICON TEXT" (the
// message of every code without its own), "CODE ICON TEXT"; "#" starts a
// comment. Fails when a text cannot be written in code page 932 or is longer
// than the reader takes (98 bytes).
//
//   make_message_table SOURCE OUTPUT

#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/cp932.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kMaxTextBytes = 98;

int Fail(const std::string& what) {
  std::cerr << "make_message_table: " << what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3)
    return Fail("usage: make_message_table SOURCE OUTPUT");
  std::ifstream source(argv[1]);
  if (!source)
    return Fail(std::string("cannot read ") + argv[1]);

  int lineCount = 0;
  std::optional<std::string> fallback;
  std::map<int, std::string> messages;
  std::string line;
  for (int number = 1; std::getline(source, line); ++number) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.empty() || line.front() == '#')
      continue;
    std::istringstream fields(line);
    std::string key;
    std::string icon;
    fields >> key >> icon;
    if (key == "lines") {
      lineCount = std::stoi(icon);
      continue;
    }
    std::string text;
    std::getline(fields >> std::ws, text);
    const auto encoded = platform::Utf8ToCp932(text);
    if (icon.size() != 1 || icon[0] < '1' || icon[0] > '4' || !encoded)
      return Fail("line " + std::to_string(number) + ": bad icon or text");
    if (encoded->size() > kMaxTextBytes)
      return Fail("line " + std::to_string(number) + ": text of " +
                  std::to_string(encoded->size()) + " bytes");
    const std::string message = icon + *encoded;
    if (key == "*")
      fallback = message;
    else
      messages[std::stoi(key)] = message;
  }
  if (lineCount <= 0 || !fallback)
    return Fail("the source needs \"lines\" and \"*\"");

  std::string table;
  for (int code = 1; code <= lineCount; ++code) {
    const auto found = messages.find(code);
    table += (found != messages.end() ? found->second : *fallback) + "\r\n";
  }
  if (!platform::WriteWholeFile(argv[2], table))
    return Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
