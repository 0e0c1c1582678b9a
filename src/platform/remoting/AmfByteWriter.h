#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform::remoting {

// Appends big-endian numbers and raw bytes to a byte buffer.
class AmfByteWriter {
public:
    static void u8(std::vector<uint8_t>& out, uint8_t value) { out.push_back(value); }
    static void u16(std::vector<uint8_t>& out, uint16_t value)
    {
        out.push_back(static_cast<uint8_t>(value >> 8));
        out.push_back(static_cast<uint8_t>(value));
    }
    static void u32(std::vector<uint8_t>& out, uint32_t value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(value >> shift));
    }
    // Overwrites four bytes at `at` (a length written once the value behind it is known).
    static void patchU32(std::vector<uint8_t>& out, std::size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
    static void float64(std::vector<uint8_t>& out, double value)
    {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int shift = 56; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(bits >> shift));
    }
    static void raw(std::vector<uint8_t>& out, std::string_view bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
};

}  // namespace platform::remoting
