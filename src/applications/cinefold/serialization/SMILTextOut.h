#pragma once

#include "foundation/utils/TimeFormatter.h"
#include "platform/xml/XMLWriter.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace applications::cinefold::serialization {

// The text of a write, laid out in the string it goes to, after what that string holds: room is made ahead
// in blocks, so each piece costs one check for room instead of a call. finish() cuts the string to what
// was written.
class SMILTextOut {
public:
    explicit SMILTextOut(std::string& text) : m_text(text) { point(text.size()); }

    // Whether an attribute value is written otherwise than it stands: XML's escapes, or characters outside ASCII.
    static bool needsEscape(std::string_view text)
    {
        return platform::xml::XMLWriter::needsAttributeEscape(text) || anyBeyondASCII(text);
    }
    // Appends an attribute value as it stands between the quotes. The document declares ISO-8859-1, so every
    // character outside ASCII is written as a character reference: the text then reads the same to a reader
    // that honours the declaration and to one that takes the bytes as UTF-8. Bytes that are no UTF-8, and
    // code points that XML does not allow, are written as U+FFFD.
    static void appendAttributeText(std::string& out, std::string_view text);

    std::size_t size() const { return static_cast<std::size_t>(m_cursor - m_text.data()); }
    // Drops what was written after `size`.
    void truncate(std::size_t size) { m_cursor = m_text.data() + size; }
    // Capacity for n more characters, made now.
    void reserve(std::size_t n)
    {
        const std::size_t used = size();
        m_text.reserve(used + n);
        point(used);
    }
    void finish() { m_text.resize(size()); }

    template <std::size_t N>
    [[gnu::always_inline]] void literal(const char (&text)[N])
    {
        char* const to = room(N - 1);
        std::memcpy(to, text, N - 1);
        m_cursor = to + N - 1;
    }
    [[gnu::always_inline]] void put(char c)
    {
        char* const to = room(1);
        *to = c;
        m_cursor = to + 1;
    }
    [[gnu::always_inline]] void put(std::string_view text)
    {
        const std::size_t n = text.size();
        const char* const from = text.data();
        char* const to = room(n);
        // Short texts as two overlapping moves of a fixed width, without a call.
        if (n >= 16 && n <= 32) {
            std::memcpy(to, from, 16);
            std::memcpy(to + n - 16, from + n - 16, 16);
        } else if (n >= 8 && n < 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else {
            std::memcpy(to, from, n);
        }
        m_cursor = to + n;
    }
    // The first n characters of a text that is readable for at least `width` characters.
    static constexpr std::size_t PADDED = 32;
    template <std::size_t width = PADDED>
    [[gnu::always_inline]] void putPadded(const char* text, std::size_t n)
    {
        char* const to = room(width);
        std::memcpy(to, text, width);
        m_cursor = to + n;
    }
    void escaped(std::string_view text)
    {
        if (!needsEscape(text)) {
            put(text);
            return;
        }
        escapedWithin(text);
    }
    [[gnu::noinline]] void escapedWithin(std::string_view text);
    void number(double value)
    {
        // Whole numbers that a double holds exactly print as their digits, as core::appendNumber has them.
        if (value >= 0 && value < 4294967296.0) {
            if (const auto whole = static_cast<uint32_t>(value); whole == value) {
                char* const to = room(10);
                m_cursor = putDigits(to, whole);
                return;
            }
        }
        otherNumber(value);
    }
    void clock(uint32_t ms)
    {
        char* const to = room(foundation::utils::TimeFormatter::DECIMAL_FORMAT_ROOM);
        m_cursor = foundation::utils::TimeFormatter::putDecimalFormatMs(to, ms);
    }
    void newLine(int level)
    {
        static constexpr char LINE[PADDED + 1] = "\n                               ";
        const std::size_t width = static_cast<std::size_t>(level) * 2;
        if (width < PADDED) {
            putPadded(LINE, width + 1);
            return;
        }
        put('\n');
        char* const to = room(width);
        std::memset(to, ' ', width);
        m_cursor = to + width;
    }

private:
    // The string is kept at least as long as what is written; the room past it is made in blocks.
    static constexpr std::size_t BLOCK = 8192;

    // Whether a text holds a byte outside ASCII, read a word at a time.
    static bool anyBeyondASCII(std::string_view text)
    {
        const char* const p = text.data();
        const std::size_t n = text.size();
        uint64_t bits = 0;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t word;
            std::memcpy(&word, p + i, sizeof word);
            bits |= word;
        }
        for (; i < n; ++i)
            bits |= static_cast<unsigned char>(p[i]);
        return (bits & 0x8080808080808080ull) != 0;
    }
    // The digits of a whole number below 2^32, pairs at a time from the end; its end.
    static char* putDigits(char* out, uint32_t value)
    {
        static constexpr char PAIRS[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        static constexpr uint32_t POWERS[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
        // The number of digits from the number of bits: log10(2) is about 1233 / 4096.
        const auto below = static_cast<std::size_t>((std::bit_width(value | 1) * 1233) >> 12);
        char* const end = out + below + ((value | 1) >= POWERS[below] ? 1 : 0);
        char* at = end;
        while (value >= 100) {
            const uint32_t pair = value % 100;
            value /= 100;
            at -= 2;
            std::memcpy(at, PAIRS + 2 * pair, 2);
        }
        if (value >= 10) {
            at -= 2;
            std::memcpy(at, PAIRS + 2 * value, 2);
        } else {
            *--at = static_cast<char>('0' + value);
        }
        return end;
    }
    // A number that is not a whole one below 2^32.
    void otherNumber(double value);
    void point(std::size_t used)
    {
        m_cursor = m_text.data() + used;
        m_end = m_text.data() + m_text.size();
    }
    [[gnu::always_inline]] char* room(std::size_t n)
    {
        if (static_cast<std::size_t>(m_end - m_cursor) < n)
            grow(n);
        return m_cursor;
    }
    [[gnu::noinline]] void grow(std::size_t n);

    std::string& m_text;  // at least as long as what is written, which ends at m_cursor
    char* m_cursor = nullptr;
    char* m_end = nullptr;  // the end of the string
    std::string m_scratch;
};

}  // namespace applications::cinefold::serialization
