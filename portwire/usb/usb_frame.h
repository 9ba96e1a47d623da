#pragma once
// The USB link's frame: every transfer on the device, both ways, is 1024
// bytes: the payload length L (high byte first), L payload bytes, zeros. The
// payload starts with the 22-byte packet header; byte 2 is the packet's kind.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace portwire {

inline constexpr std::size_t kUsbFrameBytes = 1024;
inline constexpr std::size_t kUsbMaxPayload = 1022;
inline constexpr std::size_t kUsbHeaderBytes = 22;
inline constexpr std::size_t kUsbMaxData = kUsbMaxPayload - kUsbHeaderBytes;  // 1000
inline constexpr std::size_t kUsbBlockData = 996;  // data bytes after a block prefix

using UsbFrame = std::array<std::uint8_t, kUsbFrameBytes>;

// The frame of a payload of at most 1022 bytes.
UsbFrame EncodeUsbFrame(std::span<const std::uint8_t> payload);

// The payload of the bytes that arrived for one frame; nullopt when fewer than
// the two length bytes arrived, or when L exceeds 1022 or what arrived.
std::optional<std::span<const std::uint8_t>> DecodeUsbFrame(std::span<const std::uint8_t> arrived);

// The payload of a frame gathered whole from a byte stream, where the frames
// have no bounds of their own: nullopt unless it decodes cleanly (L at most
// 1022 and zeros behind the payload), so that bytes out of step with the
// frames (a stray byte before one) never pass for a payload.
std::optional<std::span<const std::uint8_t>> DecodeStreamedUsbFrame(const UsbFrame& frame);

}  // namespace portwire
