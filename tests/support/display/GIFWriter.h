#pragma once

#include "platform/codecs/Bytes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace test {

// Writes GIF89a animations of up to four colours. Each frame covers the whole screen and gives each pixel
// a palette index; the LZW stream restarts its table every two codes, so its codes stay three bits wide.
class GIFWriter {
public:
    GIFWriter(int width, int height, std::vector<uint32_t> paletteRgb) : m_width(width), m_height(height)
    {
        paletteRgb.resize(4, 0);
        put("GIF89a");
        putWord(width);
        putWord(height);
        m_bytes.push_back(0xF1);  // global table of 4 colours
        m_bytes.push_back(0);
        m_bytes.push_back(0);
        for (uint32_t rgb : paletteRgb) {
            m_bytes.push_back(static_cast<uint8_t>(rgb >> 16));
            m_bytes.push_back(static_cast<uint8_t>(rgb >> 8));
            m_bytes.push_back(static_cast<uint8_t>(rgb));
        }
        put("\x21\xFF\x0BNETSCAPE2.0\x03\x01");  // loop for ever
        putWord(0);
        m_bytes.push_back(0);
    }

    // One frame shown for `delayMs` (whole hundredths are written).
    GIFWriter& frame(const std::vector<uint8_t>& indices, int delayMs)
    {
        put("\x21\xF9\x04");
        m_bytes.push_back(0x04);  // keep the frame when the next one comes
        putWord(delayMs / 10);
        m_bytes.push_back(0);
        m_bytes.push_back(0);
        m_bytes.push_back(0x2C);
        putWord(0);
        putWord(0);
        putWord(m_width);
        putWord(m_height);
        m_bytes.push_back(0);
        m_bytes.push_back(2);  // minimum code size

        std::vector<uint8_t> packed;
        uint32_t accumulator = 0;
        int bits = 0;
        auto code = [&](uint32_t value) {
            accumulator |= value << bits;
            bits += 3;
            while (bits >= 8) {
                packed.push_back(static_cast<uint8_t>(accumulator));
                accumulator >>= 8;
                bits -= 8;
            }
        };
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i % 2 == 0)
                code(4);  // clear
            code(indices[i] & 3u);
        }
        code(5);  // end
        if (bits > 0)
            packed.push_back(static_cast<uint8_t>(accumulator));
        for (std::size_t at = 0; at < packed.size(); at += 255) {
            const std::size_t size = std::min<std::size_t>(255, packed.size() - at);
            m_bytes.push_back(static_cast<uint8_t>(size));
            m_bytes.insert(m_bytes.end(), packed.begin() + static_cast<long>(at),
                packed.begin() + static_cast<long>(at + size));
        }
        m_bytes.push_back(0);
        return *this;
    }

    // A frame of one colour.
    GIFWriter& filled(uint8_t index, int delayMs)
    {
        return frame(std::vector<uint8_t>(static_cast<std::size_t>(m_width * m_height), index), delayMs);
    }

    platform::codecs::Bytes bytes() const
    {
        auto out = m_bytes;
        out.push_back(0x3B);
        return out;
    }

private:
    void put(const char* text)
    {
        while (*text)
            m_bytes.push_back(static_cast<uint8_t>(*text++));
    }
    void putWord(int value)
    {
        m_bytes.push_back(static_cast<uint8_t>(value));
        m_bytes.push_back(static_cast<uint8_t>(value >> 8));
    }

    int m_width;
    int m_height;
    platform::codecs::Bytes m_bytes;
};

}  // namespace test
