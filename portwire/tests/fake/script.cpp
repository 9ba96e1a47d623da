/*
 * Turns script text into Steps line by line: Tokens splits a line on blanks and tabs, keeping
 * quoted text as one token, ParseStep looks up the op of the first token and converts the
 * arguments it takes, and ParseScript numbers the lines and rewraps any error with its line. Every
 * data argument goes through ParseData.
 */
#include "portwire/tests/fake/script.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/hex.h"

namespace fake_register {
namespace {

std::vector<std::string> Tokens(std::string_view line) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ' || line[at] == '\t') {
      ++at;
      continue;
    }
    // A '#' starts a comment only at a token's start: "ab#c" stays one token.
    if (line[at] == '#')
      break;
    std::size_t end;
    // A quoted token ends at its closing quote and keeps both quotes, so "'a b'cd" gives "'a b'"
    // and "cd".
    if (line[at] == '\'') {
      end = line.find('\'', at + 1);
      if (end == std::string_view::npos)
        throw std::invalid_argument("unclosed quote");
      ++end;
    } else {
      end = line.find_first_of(" \t", at);
      if (end == std::string_view::npos)
        end = line.size();
    }
    tokens.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return tokens;
}

// Throws on a non-hex character, naming it.
int HexDigit(char c) {
  const int value = platform::HexDigitValue(c);
  if (value < 0)
    throw std::invalid_argument(std::string("not a hexadecimal digit: ") + c);
  return value;
}

// Tried in order: "-" for none, quoted text without its quotes, @path for all of a file's bytes
// read in binary, then hex pairs.
Bytes ParseData(const std::string& token) {
  if (token == "-")
    return {};
  if (token.size() >= 2 && token.front() == '\'')
    return Bytes(token.begin() + 1, token.end() - 1);
  if (token.front() == '@') {
    std::ifstream file(token.substr(1), std::ios::binary);
    if (!file)
      throw std::invalid_argument("cannot read " + token.substr(1));
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  if (token.size() % 2 != 0)
    throw std::invalid_argument("odd hexadecimal data: " + token);
  Bytes bytes;
  for (std::size_t i = 0; i < token.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(HexDigit(token[i]) * 16 + HexDigit(token[i + 1])));
  return bytes;
}

// Any data form is allowed as long as it yields one byte, e.g. "02" or a quoted single character.
std::uint8_t ParseKind(const std::string& token) {
  const Bytes bytes = ParseData(token);
  if (bytes.size() != 1)
    throw std::invalid_argument("a kind is one byte: " + token);
  return bytes[0];
}

void Require(const std::vector<std::string>& tokens, std::size_t least, std::size_t most) {
  // tokens[0] is the op's name, so the arguments exclude it.
  const std::size_t arguments = tokens.size() - 1;
  if (arguments < least || arguments > most)
    throw std::invalid_argument("wrong number of arguments for " + tokens[0]);
}

// The argument limit of steps that take any number of data.
constexpr std::size_t kMany = 1 << 20;

Step ParseStep(const std::vector<std::string>& tokens) {
  // Built once, on the first call.
  static const std::map<std::string, Op> kOps = {{"expect", Op::kExpect},
                                                 {"answer", Op::kAnswer},
                                                 {"usb-header", Op::kUsbHeader},
                                                 {"open", Op::kOpen},
                                                 {"receive-set", Op::kReceiveSet},
                                                 {"expect-set", Op::kExpectSet},
                                                 {"send-set", Op::kSendSet},
                                                 {"send-cut", Op::kSendCut},
                                                 {"receive-text", Op::kReceiveText},
                                                 {"send-text", Op::kSendText},
                                                 {"delay", Op::kDelay},
                                                 {"signal", Op::kSignal},
                                                 {"silence", Op::kSilence},
                                                 {"raw", Op::kRaw},
                                                 {"close", Op::kClose},
                                                 {"accept", Op::kAccept},
                                                 {"unlink", Op::kUnlink}};
  const auto found = kOps.find(tokens[0]);
  if (found == kOps.end())
    throw std::invalid_argument("unknown step " + tokens[0]);
  Step step;
  step.op = found->second;
  switch (step.op) {
    case Op::kExpect:
      Require(tokens, 1, 2);
      step.kind = ParseKind(tokens[1]);
      // A "*" or no data leaves data unset, which matches any data.
      if (tokens.size() == 3 && tokens[2] != "*")
        step.data = ParseData(tokens[2]);
      break;
    case Op::kAnswer:
      Require(tokens, 1, 2);
      step.kind = ParseKind(tokens[1]);
      // An answer without data sends empty data rather than leaving it unset.
      step.data = tokens.size() == 3 ? ParseData(tokens[2]) : Bytes{};
      break;
    case Op::kUsbHeader:
      Require(tokens, 1, 1);
      step.data = ParseData(tokens[1]);
      // usb-header needs exactly 22 bytes, in whichever data form they are given.
      if (step.data->size() != 22)
        throw std::invalid_argument("a USB packet header is 22 bytes");
      break;
    case Op::kSendSet:
    case Op::kExpectSet:
      Require(tokens, 2, kMany);
      // The header stays text; CutSet parses it later, and ParseData here only throws on a bad
      // one.
      step.header = tokens[1];
      ParseData(step.header);  // must be hex text
      for (std::size_t i = 2; i < tokens.size(); ++i)
        step.parts.push_back(ParseData(tokens[i]));
      break;
    case Op::kSendCut:
      Require(tokens, 3, kMany);
      // std::stoi throws on non-numbers; a negative count is refused since SendFiles would then
      // never cut.
      step.blocks = std::stoi(tokens[1]);
      if (step.blocks < 0)
        throw std::invalid_argument("send-cut: a count of blocks");
      step.header = tokens[2];
      ParseData(step.header);
      for (std::size_t i = 3; i < tokens.size(); ++i)
        step.parts.push_back(ParseData(tokens[i]));
      break;
    case Op::kSendText:
      Require(tokens, 2, kMany);
      step.kind = ParseKind(tokens[1]);
      for (std::size_t i = 2; i < tokens.size(); ++i)
        step.parts.push_back(ParseData(tokens[i]));
      break;
    case Op::kDelay:
      Require(tokens, 1, 1);
      step.milliseconds = std::stoi(tokens[1]);
      break;
    case Op::kOpen:
      Require(tokens, 0, 1);
      if (tokens.size() == 2 && tokens[1] != "-")
        throw std::invalid_argument("open takes only -");
      // Bare "open" answers; "open -" does not.
      step.answer = tokens.size() == 1;
      break;
    case Op::kRaw:
      Require(tokens, 1, 1);
      step.data = ParseData(tokens[1]);
      break;
    // All other ops take no arguments.
    default:
      Require(tokens, 0, 0);
      break;
  }
  return step;
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  std::istringstream lines{std::string(text)};
  std::string line;
  // Blank and comment lines are counted too, so the numbers match the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    // Drops a CR left from CRLF line ends.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    try {
      const auto tokens = Tokens(line);
      if (tokens.empty())
        continue;
      Step step = ParseStep(tokens);
      step.line = number;
      script.push_back(std::move(step));
    } catch (const std::exception& error) {
      // Every error, stoi's included, is rethrown as std::invalid_argument prefixed with the line.
      throw std::invalid_argument("script line " + std::to_string(number) + ": " + error.what());
    }
  }
  return script;
}

}  // namespace fake_register
