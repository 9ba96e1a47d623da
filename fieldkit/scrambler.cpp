#include "fieldkit/scrambler.h"

#include <dlfcn.h>
#include <nettle/des.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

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

std::optional<std::string> ConfiguredKeyText() {
  std::string text;
  if (const char* fromEnvironment = std::getenv("QRM910_SCRAMBLE_KEY")) {
    text = fromEnvironment;
  } else {
    const fs::path folder = LibraryFolder();
    if (folder.empty())
      return std::nullopt;
    text =
        platform::GetPrivateProfileString("Scrambler", "KeyText", "", 64, folder / "fieldkit.cfg");
  }
  if (text.empty() || text.size() > kMaxKeyText)
    return std::nullopt;
  return text;
}

std::string Scramble(std::string_view plain, const DesKey& key) {
  const std::size_t padded = (plain.size() + kBlock - 1) / kBlock * kBlock;
  std::string out(kLengthField + padded, '\0');
  const auto length = static_cast<uint32_t>(plain.size());
  for (std::size_t i = 0; i < kLengthField; ++i)
    out[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
  std::copy(plain.begin(), plain.end(), out.begin() + kLengthField);
  const des_ctx context = MakeContext(key);
  auto* blocks = reinterpret_cast<uint8_t*>(out.data() + kLengthField);
  des_encrypt(&context, padded, blocks, blocks);
  return out;
}

std::string Unscramble(std::string_view scrambled, const DesKey& key) {
  uint32_t length = 0;
  for (std::size_t i = 0; i < kLengthField && i < scrambled.size(); ++i)
    length |= static_cast<uint32_t>(static_cast<unsigned char>(scrambled[i])) << (8 * i);
  const std::string_view body =
      scrambled.size() > kLengthField ? scrambled.substr(kLengthField) : std::string_view();
  // A body cut inside a block is read with zeros for the missing bytes; blocks
  // beyond the stated length are ignored, and a short body ends the content.
  const std::size_t needed = (std::size_t{length} + kBlock - 1) / kBlock * kBlock;
  const std::size_t present = (body.size() + kBlock - 1) / kBlock * kBlock;
  std::string out(std::min(needed, present), '\0');
  // The body of an empty or cut file is empty: copy_n takes no bytes from it,
  // where memcpy would be handed its null data.
  std::copy_n(body.begin(), std::min(out.size(), body.size()), out.begin());
  const des_ctx context = MakeContext(key);
  auto* blocks = reinterpret_cast<uint8_t*>(out.data());
  des_decrypt(&context, out.size(), blocks, blocks);
  if (out.size() > length)
    out.resize(length);
  return out;
}

int ScrambleFiles(const fs::path& sourcePattern, const fs::path& destination, const DesKey& key,
                  ScrambleDirection direction) {
  const fs::path sourceFolder = sourcePattern.parent_path();
  const bool intoFolder = platform::IsFolder(destination);
  int written = 0;
  for (const platform::FoundEntry& entry : platform::FindEntries(sourcePattern)) {
    if (entry.isFolder)
      continue;
    const auto content = platform::ReadWholeFile(sourceFolder / entry.name);
    if (!content)
      continue;
    const std::string output = direction == ScrambleDirection::kEncode ? Scramble(*content, key)
                                                                       : Unscramble(*content, key);
    const fs::path target = intoFolder ? destination / entry.name : destination;
    if (platform::ReplaceFileAtomically(target, output))
      ++written;
  }
  return written;
}

}  // namespace fieldkit
