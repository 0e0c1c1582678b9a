/*
 * Holds the less common paths of writing text: escaping attribute values, numbers that need a
 * closer look, and enlarging the buffer. Escaped text and fractions are first made in a shared
 * scratch string and then put into the output, so each use clears it beforehand.
 */
#include "applications/cinefold/serialization/SMILTextOut.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace applications::cinefold::serialization {

void SMILTextOut::appendAttributeText(std::string& out, std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    const auto reference = [&out](uint32_t codePoint) {
        if (codePoint == 0xFFFE || codePoint == 0xFFFF)
            codePoint = 0xFFFD;
        char digits[8];
        int n = 0;
        // Digits come out lowest first and are appended backwards: 0xE9 gives '9', 'E' and so
        // "&#xE9;".
        do {
            digits[n++] = HEX[codePoint & 0xF];
            codePoint >>= 4;
        } while (codePoint);
        out += "&#x";
        while (n > 0)
            out += digits[--n];
        out += ';';
    };
    // Each round takes an ASCII run and then a run of other bytes. No UTF-8 sequence is cut,
    // because all bytes of a multi-byte character are 0x80 or above.
    while (!text.empty()) {
        std::size_t ascii = 0;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80)
            ++ascii;
        platform::xml::XMLWriter::appendAttributeValue(out, text.substr(0, ascii));
        text.remove_prefix(ascii);
        std::size_t beyond = 0;
        while (beyond < text.size() && static_cast<unsigned char>(text[beyond]) >= 0x80)
            ++beyond;
        const std::u16string units = platform::core::toUtf16(text.substr(0, beyond));
        for (std::size_t i = 0; i < units.size(); ++i) {
            const char16_t unit = units[i];
            // A surrogate pair becomes one reference: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. A half without its partner becomes U+FFFD.
            if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
                reference(0x10000 + ((uint32_t(unit) - 0xD800) << 10) + (uint32_t(units[++i]) - 0xDC00));
            else
                reference(unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
        }
        text.remove_prefix(beyond);
    }
}

void SMILTextOut::escapedWithin(std::string_view text)
{
    m_scratch.clear();
    appendAttributeText(m_scratch, text);
    put(m_scratch);
}

void SMILTextOut::otherNumber(double value)
{
    // Below 2^53 a whole double converts to int64_t exactly, so 3.0 is written as "3". NaN and the
    // infinities fail this test.
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
        char* const to = room(24);
        m_cursor = std::to_chars(to, to + 24, static_cast<int64_t>(value)).ptr;
        return;
    }
    m_scratch.clear();
    platform::core::appendNumber(m_scratch, value);
    put(m_scratch);
}

void SMILTextOut::grow(std::size_t n)
{
    // The length is read before the resize, which may move the characters, and the write position
    // is set from it afterwards.
    const std::size_t used = size();
    m_text.resize(used + std::max(n, BLOCK));
    point(used);
}

}  // namespace applications::cinefold::serialization
