#include "fieldkit/scrambler.h"

#include <dlfcn.h>
#include <nettle/des.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace fieldkit {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlock = DES_BLOCK_SIZE;
constexpr std::size_t kLengthField = 4;
constexpr std::size_t kMaxKeyText = 7;

des_ctx MakeContext(const DesKey& key) {
  des_ctx context;
  // The parity of the derived key is irrelevant to DES; the derived key is
  // not weak, so the result needs no check.
  des_set_key(&context, key.data());
  return context;
}

// The largest plain content the length field can state.
constexpr uint64_t kMaxLength = UINT32_MAX;
// Files are ciphered a piece at a time through a buffer of this size (whole
// blocks), so that neither a whole file nor a copy of it is ever held.
constexpr std::size_t kChunk = 64 * 1024;
static_assert(kChunk % kBlock == 0);

std::size_t RoundUpToBlock(std::size_t size) {
  return (size + kBlock - 1) / kBlock * kBlock;
}

std::string LengthField(uint64_t length) {
  std::string field(kLengthField, '\0');
  for (std::size_t i = 0; i < kLengthField; ++i)
    field[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
  return field;
}

// The length field read from its bytes; a field cut short counts what it holds.
uint32_t LengthOf(std::string_view field) {
  uint32_t length = 0;
  for (std::size_t i = 0; i < kLengthField && i < field.size(); ++i)
    length |= static_cast<uint32_t>(static_cast<unsigned char>(field[i])) << (8 * i);
  return length;
}

uint8_t* Bytes(std::span<char> chunk) {
  return reinterpret_cast<uint8_t*>(chunk.data());
}

// Reads the bytes of a string in order, as platform::FileReader reads a file.
class ViewReader {
 public:
  explicit ViewReader(std::string_view bytes) : rest_(bytes) {}
  std::optional<std::size_t> operator()(std::span<char> out) {
    const std::size_t count = std::min(out.size(), rest_.size());
    std::copy_n(rest_.begin(), count, out.begin());
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
};

struct StringAppender {
  std::string& out;
  bool operator()(std::string_view bytes) const {
    out.append(bytes);
    return true;
  }
};

// Enciphers everything read, the last block filled up with zeros, and writes
// the blocks. Returns the count of plain bytes read; nullopt when a read or a
// write failed or the content is longer than a length field can state.
template <typename Read, typename Write>
std::optional<uint64_t> EncipherAll(const des_ctx& context, Read&& read, Write&& write) {
  std::vector<char> buffer(kChunk);
  const std::span<char> chunk(buffer);
  uint64_t total = 0;
  while (true) {
    const std::optional<std::size_t> got = read(chunk);
    if (!got)
      return std::nullopt;
    total += *got;
    if (total > kMaxLength)
      return std::nullopt;
    const std::size_t padded = RoundUpToBlock(*got);
    std::fill(chunk.begin() + *got, chunk.begin() + padded, '\0');
    des_encrypt(&context, padded, Bytes(chunk), Bytes(chunk));
    if (!write(std::string_view(chunk.data(), padded)))
      return std::nullopt;
    if (*got < chunk.size())
      return total;
  }
}

// Deciphers the blocks read until length bytes are out or the source ends. A
// block cut short is deciphered with zeros for its missing bytes; blocks
// beyond length are never read. False when a read or a write failed.
template <typename Read, typename Write>
bool DecipherAll(const des_ctx& context, uint32_t length, Read&& read, Write&& write) {
  std::vector<char> buffer(std::min(kChunk, RoundUpToBlock(length)));
  uint64_t left = length;
  while (left > 0) {
    const std::span<char> chunk =
        std::span(buffer).first(std::min<uint64_t>(buffer.size(), RoundUpToBlock(left)));
    const std::optional<std::size_t> got = read(chunk);
    if (!got)
      return false;
    const std::size_t padded = RoundUpToBlock(*got);
    std::fill(chunk.begin() + *got, chunk.begin() + padded, '\0');
    des_decrypt(&context, padded, Bytes(chunk), Bytes(chunk));
    const auto kept = static_cast<std::size_t>(std::min<uint64_t>(padded, left));
    if (!write(std::string_view(chunk.data(), kept)))
      return false;
    left -= kept;
    if (*got < chunk.size())
      break;
  }
  return true;
}

bool EncodeFile(const des_ctx& context, platform::FileReader& source,
                platform::ReplacingFileWriter& output) {
  // A file too long for the length field is not read at all.
  if (const auto size = source.Size(); size && *size > kMaxLength) {
    errno = EFBIG;
    return false;
  }
  auto read = [&](std::span<char> chunk) { return source.Read(chunk); };
  auto write = [&](std::string_view blocks) { return output.Write(blocks); };
  // The length field is written last: it states the bytes actually read,
  // also of a file that changed size while it was read.
  if (!output.Write(LengthField(0)))
    return false;
  const std::optional<uint64_t> length = EncipherAll(context, read, write);
  return length && output.WriteAt(0, LengthField(*length));
}

bool DecodeFile(const des_ctx& context, platform::FileReader& source,
                platform::ReplacingFileWriter& output) {
  char field[kLengthField];
  const std::optional<std::size_t> got = source.Read(field);
  if (!got)
    return false;
  auto read = [&](std::span<char> chunk) { return source.Read(chunk); };
  auto write = [&](std::string_view bytes) { return output.Write(bytes); };
  return DecipherAll(context, LengthOf(std::string_view(field, *got)), read, write);
}

fs::path LibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&LibraryFolder), &info) == 0 || !info.dli_fname)
    return {};
  return fs::path(info.dli_fname).parent_path();
}

}  // namespace

DesKey DeriveKey(std::string_view keyText) {
  DesKey block;
  block.fill(0x20);
  const std::size_t length = std::min(keyText.size(), kMaxKeyText);
  std::copy_n(keyText.begin(), length, block.begin());
  block[length] = 0x00;
  for (uint8_t& byte : block) {
    const bool evenLowBits = std::popcount(static_cast<unsigned>(byte & 0x7F)) % 2 == 0;
    byte = static_cast<uint8_t>((evenLowBits ? 0x80 : 0x00) | (byte >> 7));
  }
  return block;
}

std::optional<std::string> ConfiguredKeyText(const fs::path& settingsFile) {
  std::string text;
  if (const char* fromEnvironment = std::getenv("QRM910_SCRAMBLE_KEY")) {
    text = fromEnvironment;
  } else {
    if (!settingsFile.has_parent_path())
      return std::nullopt;
    text = platform::GetPrivateProfileString("Scrambler", "KeyText", "", 64, settingsFile);
  }
  if (text.empty() || text.size() > kMaxKeyText)
    return std::nullopt;
  return text;
}

std::string Scramble(std::string_view plain, const DesKey& key) {
  std::string out = LengthField(plain.size());
  out.reserve(kLengthField + RoundUpToBlock(plain.size()));
  EncipherAll(MakeContext(key), ViewReader(plain), StringAppender{out});
  return out;
}

std::string Unscramble(std::string_view scrambled, const DesKey& key) {
  ViewReader reader(scrambled);
  char field[kLengthField];
  const std::size_t got = *reader(field);
  const uint32_t length = LengthOf(std::string_view(field, got));
  std::string out;
  out.reserve(std::min<std::size_t>(length, scrambled.size()));
  DecipherAll(MakeContext(key), length, reader, StringAppender{out});
  return out;
}

bool ScrambleFile(const fs::path& source, const fs::path& output, const DesKey& key,
                  ScrambleDirection direction, platform::ReplaceFlush flush,
                  platform::FileFailure& failure) {
  platform::FileReader reader(source);
  if (!reader.IsOpen()) {
    failure = reader.failure();
    return false;
  }
  platform::ReplacingFileWriter writer(output, flush);
  if (!writer.IsOpen()) {
    failure = writer.failure();
    return false;
  }
  const des_ctx context = MakeContext(key);
  errno = 0;
  const bool done = direction == ScrambleDirection::kEncode ? EncodeFile(context, reader, writer)
                                                            : DecodeFile(context, reader, writer);
  // What failed without a write is the source's reading.
  if (!done && !writer.failure()) {
    failure = platform::FailureAt(source);
    return false;
  }
  if (done && writer.Commit())
    return true;
  failure = writer.failure();
  return false;
}

int ScrambleFiles(const fs::path& sourcePattern, const fs::path& destination, const DesKey& key,
                  ScrambleDirection direction) {
  const fs::path sourceFolder = sourcePattern.parent_path();
  const bool intoFolder = platform::IsFolder(destination);
  int written = 0;
  for (const platform::FoundEntry& entry : platform::FindEntries(sourcePattern)) {
    if (entry.isFolder)
      continue;
    // The output goes beside its target and replaces it only once complete,
    // so an output that is also the source is read whole before it goes. A
    // new output is not flushed to the device: the tools decode their stores
    // into new files at every start, and those are gone again at the end.
    platform::FileFailure ignored;
    if (ScrambleFile(sourceFolder / entry.name, intoFolder ? destination / entry.name : destination,
                     key, direction, platform::ReplaceFlush::kOverAFile, ignored))
      ++written;
  }
  return written;
}

std::optional<std::string> ConfiguredKeyText() {
  return ConfiguredKeyText(LibraryFolder() / "fieldkit.cfg");
}

}  // namespace fieldkit
