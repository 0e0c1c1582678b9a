#include "platform/codecs/Base64.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace platform::codecs {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string describe(char c)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7F)
        return std::string("'") + c + "'";
    return std::string("byte 0x") + HEX[byte >> 4] + HEX[byte & 0xF];
}

}  // namespace

std::string Base64::encode(const Bytes& bytes, int lineLength)
{
    if (lineLength < 0)
        throw platform::Error("Base64 line length must not be negative");

    std::string plain((bytes.size() + 2) / 3 * 4, '\0');
    char* out = plain.data();
    const std::uint8_t* in = bytes.data();
    const std::size_t whole = bytes.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; i += 3, out += 4) {
        const std::uint32_t n = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out[0] = ALPHABET[(n >> 18) & 63];
        out[1] = ALPHABET[(n >> 12) & 63];
        out[2] = ALPHABET[(n >> 6) & 63];
        out[3] = ALPHABET[n & 63];
    }
    const std::size_t rest = bytes.size() - whole;
    if (rest > 0) {
        std::uint32_t n = in[whole] << 16;
        if (rest == 2)
            n |= in[whole + 1] << 8;
        out[0] = ALPHABET[(n >> 18) & 63];
        out[1] = ALPHABET[(n >> 12) & 63];
        out[2] = rest == 2 ? ALPHABET[(n >> 6) & 63] : '=';
        out[3] = '=';
    }

    if (lineLength == 0 || plain.size() <= static_cast<std::size_t>(lineLength))
        return plain;

    const auto length = static_cast<std::size_t>(lineLength);
    std::string lines;
    lines.reserve(plain.size() + plain.size() / length);
    for (std::size_t start = 0; start < plain.size(); start += length) {
        if (start > 0)
            lines += '\n';
        lines.append(plain, start, length);
    }
    return lines;
}

std::string Base64::encodeText(std::string_view text, TextBytes mode, int lineLength)
{
    return encode(textToBytes(text, mode), lineLength);
}

core::Result<Bytes> Base64::decode(std::string_view text)
{
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int pending = 0;  // sextets in `buffer`
    int padding = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isSkipped(c))
            continue;
        if (c == '=') {
            // Padding completes a group of two or three characters.
            if (pending < 2 || pending + padding >= 4)
                return core::Result<Bytes>::failure("Invalid Base64 padding at position " + std::to_string(pos));
            ++padding;
            continue;
        }
        const int value = sextet(c);
        if (value < 0)
            return core::Result<Bytes>::failure("Invalid Base64 character " + describe(c) + " at position "
                                          + std::to_string(pos));
        if (padding > 0)
            return core::Result<Bytes>::failure("Base64 data after padding at position " + std::to_string(pos));
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        if (++pending == 4) {
            out.push_back(static_cast<std::uint8_t>(buffer >> 16));
            out.push_back(static_cast<std::uint8_t>(buffer >> 8));
            out.push_back(static_cast<std::uint8_t>(buffer));
            buffer = 0;
            pending = 0;
        }
    }

    if (padding > 0 && pending + padding != 4)
        return core::Result<Bytes>::failure("Invalid Base64 padding at the end");
    if (pending == 1)
        return core::Result<Bytes>::failure("Base64 data ends inside a byte");
    if (pending == 2) {
        out.push_back(static_cast<std::uint8_t>(buffer >> 4));
    } else if (pending == 3) {
        out.push_back(static_cast<std::uint8_t>(buffer >> 10));
        out.push_back(static_cast<std::uint8_t>(buffer >> 2));
    }
    return core::Result<Bytes>::success(std::move(out));
}

Bytes Base64::textToBytes(std::string_view text, TextBytes mode)
{
    if (mode == TextBytes::UTF8)
        return Bytes(text.begin(), text.end());
    const std::u16string units = platform::core::toUtf16(text);
    Bytes out;
    out.reserve(units.size());
    for (const char16_t unit : units)
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    return out;
}

}  // namespace platform::codecs
