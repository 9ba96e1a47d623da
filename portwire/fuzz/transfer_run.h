#pragma once
// What the three transfer fuzzers share: one whole transfer through the
// library's exports against a loopback peer, and the fix-ups that let the
// fuzzer's bytes pass a link's checksums or length fields when the input
// asks for them (so that mutations reach beyond the framing).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "portwire/fuzz/loopback_peer.h"

namespace portwire_fuzz {

// The folder of the jobs' files, with the files that send jobs read; the
// library's fixed times are set to a thousandth before the first transfer.
const std::filesystem::path& FuzzFolder();

// Pw_Initialize, open(), the job that choice picks (FuzzJob) while the peer
// plays messages, Pw_Close, Pw_End.
void RunTransfer(LoopbackPeer& peer, std::vector<Bytes> messages, std::uint8_t choice,
                 const std::function<int32_t()>& open);

// TCP: each packet's checksum byte made right (length, header and data as given).
void FixTcpChecksums(Bytes& stream);
// Serial: each unit from STX to CR gets the right checksum characters.
void FixSerialChecksums(Bytes& stream);
// USB: messages cut from bytes, each led by its own two-byte length; with
// fixFrames each message's frame length field matches its payload and the
// frame is padded to 1024 bytes.
std::vector<Bytes> UsbMessages(std::span<const std::uint8_t> bytes, bool fixFrames);

}  // namespace portwire_fuzz
