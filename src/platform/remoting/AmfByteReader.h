#pragma once

#include "platform/remoting/AmfError.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace platform::remoting {

// A bounds-checked cursor over big-endian bytes. Reading past the end throws AmfError.
class AmfByteReader {
public:
    AmfByteReader(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::size_t position() const { return m_position; }
    std::size_t size() const { return m_size; }
    std::size_t remaining() const { return m_size - m_position; }
    const uint8_t* data() const { return m_data; }

    void need(std::size_t count) const
    {
        if (count > remaining()) [[unlikely]]
            truncated(count);
    }
    void skip(std::size_t count)
    {
        need(count);
        m_position += count;
    }
    // Moves on over bytes already checked with need().
    void advance(std::size_t count) { m_position += count; }
    uint8_t peek() const
    {
        need(1);
        return m_data[m_position];
    }
    uint8_t u8()
    {
        need(1);
        return m_data[m_position++];
    }
    uint16_t u16()
    {
        need(2);
        const uint8_t* p = m_data + m_position;
        m_position += 2;
        return static_cast<uint16_t>((p[0] << 8) | p[1]);
    }
    uint32_t u32()
    {
        need(4);
        const uint8_t* p = m_data + m_position;
        m_position += 4;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    }
    double float64()
    {
        need(8);
        uint64_t bits;
        std::memcpy(&bits, m_data + m_position, sizeof bits);
        if constexpr (std::endian::native == std::endian::little)
            bits = __builtin_bswap64(bits);
        m_position += 8;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string text(std::size_t length) { return std::string(view(length)); }
    // The next `length` bytes in place.
    std::string_view view(std::size_t length)
    {
        need(length);
        std::string_view result(reinterpret_cast<const char*>(m_data + m_position), length);
        m_position += length;
        return result;
    }

private:
    [[noreturn, gnu::cold, gnu::noinline]] void truncated(std::size_t count) const
    {
        throw AmfError("truncated input: " + std::to_string(count) + " bytes needed at offset "
            + std::to_string(m_position) + ", " + std::to_string(remaining()) + " left");
    }

    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// Elements reserved ahead while decoding; beyond that a container grows as its elements are read.
constexpr std::size_t RESERVE_LIMIT = 4096;

// "0x1F": a marker byte in decode errors.
inline std::string hexByte(uint8_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

}  // namespace platform::remoting
