#pragma once
// The register's units as hexadecimal text for "raw" script steps: whole or
// broken on purpose (a checksum off, a length that does not fit).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fake_register {

// A serial block: STX, the sequence digit, data, the checksum (off by
// checksumError), CR.
std::string SerialBlockHex(int sequence, std::string_view data, int checksumError = 0);

// A TCP packet of the register: length, header (id 0, sequence 0, kind, 0),
// data and the checksum (off by checksumError).
std::string TcpPacketHex(std::uint8_t kind, std::string_view data, int checksumError = 0);

// What arrives of a USB frame whose length field says length: its first
// arrived bytes (1024 for a whole frame), zeros behind the length field.
std::string UsbFrameHex(std::uint16_t length, std::size_t arrived);

}  // namespace fake_register
