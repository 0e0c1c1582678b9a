#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Byte fixtures written by hand: hex text and the few composite pieces that recur.
namespace amf_test {

using Bytes = std::vector<uint8_t>;

// "0A 0B 01" (blanks optional).
inline Bytes hex(std::string_view text)
{
    Bytes out;
    int high = -1;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            continue;
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return out;
}

inline Bytes raw(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

// An inline AMF 3 string of fewer than 64 bytes: its one-byte header (length << 1 | 1) and bytes.
inline Bytes str3(std::string_view text)
{
    Bytes out{static_cast<uint8_t>((text.size() << 1) | 1)};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// An AMF 0 short string body: 16-bit length and bytes.
inline Bytes str0(std::string_view text)
{
    Bytes out{static_cast<uint8_t>(text.size() >> 8), static_cast<uint8_t>(text.size())};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

inline Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline std::string toHex(const Bytes& bytes)
{
    static const char* DIGITS = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            out += ' ';
        out += DIGITS[bytes[i] >> 4];
        out += DIGITS[bytes[i] & 15];
    }
    return out;
}

}  // namespace amf_test
