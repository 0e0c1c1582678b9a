#include "platform/text/LegacyHtml.h"

#include "platform/core/Text.h"
#include "platform/text/TextFormatAlign.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace platform::text {

namespace {

std::string upper(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == ':';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

void appendCodePoint(std::u16string& out, uint32_t cp)
{
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
        out += static_cast<char16_t>(cp);
    }
}

// Decodes the entity at markup[pos] == '&'; returns the characters and the length taken, or 0.
std::size_t decodeEntity(std::string_view m, std::size_t pos, std::u16string& out)
{
    // Only a short name can follow: look no further, so that many '&' cost no rescans.
    const auto semi = m.substr(0, std::min(m.size(), pos + 11)).find(';', pos);
    if (semi == std::string_view::npos)
        return 0;
    const std::string_view name = m.substr(pos + 1, semi - pos - 1);
    if (name.empty())
        return 0;
    uint32_t cp = 0;
    if (name[0] == '#') {
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty())
            return 0;
        for (char c : digits) {
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return 0;
            cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(d);
            if (cp > 0x10FFFF)
                return 0;
        }
    } else {
        const std::string n = upper(name);
        if (n == "LT")
            cp = '<';
        else if (n == "GT")
            cp = '>';
        else if (n == "AMP")
            cp = '&';
        else if (n == "QUOT")
            cp = '"';
        else if (n == "APOS")
            cp = '\'';
        else if (n == "NBSP")
            cp = 0xA0;
        else
            return 0;
    }
    appendCodePoint(out, cp);
    return semi - pos + 1;
}

std::u16string decodeText(std::string_view text)
{
    std::u16string out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        std::u16string entity;
        const std::size_t used = decodeEntity(text, i, entity);
        if (!used)
            continue;
        out += core::toUtf16(text.substr(start, i - start));
        out += entity;
        i += used - 1;
        start = i + 1;
    }
    out += core::toUtf16(text.substr(start));
    return out;
}

struct Tag {
    std::string name;  // upper case
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names upper case, values decoded

    const std::string* attribute(const std::string& n) const
    {
        for (const auto& [key, value] : attributes)
            if (key == n)
                return &value;
        return nullptr;
    }
};

// Reads the tag that starts at m[pos] == '<'; returns the position after it, or npos when none starts there.
// What follows a tag's name reads the same whatever tag it belongs to, so `deadEnds` marks the places
// between attributes from which a tag was found to run off the end: a later tag that reaches one of
// them fails at once, and unclosed tags cost one pass over the markup in all.
std::size_t readTag(std::string_view m, std::size_t pos, Tag& tag, std::vector<char>& deadEnds)
{
    std::size_t i = pos + 1;
    if (i < m.size() && m[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < m.size() && isNameChar(m[i]))
        ++i;
    if (i == nameStart || !(std::isalpha(static_cast<unsigned char>(m[nameStart]))))
        return std::string_view::npos;
    tag.name = upper(m.substr(nameStart, i - nameStart));
    std::vector<std::size_t> passed;
    auto runsOff = [&] {
        for (std::size_t at : passed)
            deadEnds[at] = 1;
        return std::string_view::npos;
    };
    while (i < m.size()) {
        if (deadEnds[i])
            return runsOff();
        passed.push_back(i);
        while (i < m.size() && isSpace(m[i]))
            ++i;
        if (i >= m.size())
            return runsOff();
        if (m[i] == '>')
            return i + 1;
        if (m[i] == '/' && i + 1 < m.size() && m[i + 1] == '>') {
            tag.selfClosing = true;
            return i + 2;
        }
        const std::size_t attrStart = i;
        while (i < m.size() && isNameChar(m[i]))
            ++i;
        if (i == attrStart) {
            ++i;  // stray character inside the tag
            continue;
        }
        std::string attrName = upper(m.substr(attrStart, i - attrStart));
        while (i < m.size() && isSpace(m[i]))
            ++i;
        std::string value;
        if (i < m.size() && m[i] == '=') {
            ++i;
            while (i < m.size() && isSpace(m[i]))
                ++i;
            if (i < m.size() && (m[i] == '"' || m[i] == '\'')) {
                const char quote = m[i];
                const auto end = m.find(quote, i + 1);
                if (end == std::string_view::npos)
                    return runsOff();
                value = core::toUtf8(decodeText(m.substr(i + 1, end - i - 1)));
                i = end + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < m.size() && !isSpace(m[i]) && m[i] != '>')
                    ++i;
                value = core::toUtf8(decodeText(m.substr(valueStart, i - valueStart)));
            }
        }
        tag.attributes.emplace_back(std::move(attrName), std::move(value));
    }
    return runsOff();
}

std::optional<uint32_t> parseColor(const std::string& text)
{
    const std::string t = core::trim(text);
    if (t.empty())
        return std::nullopt;
    double value;
    if (t[0] == '#')
        value = core::parseLeadingInt(t.substr(1), 16);
    else
        value = core::parseNumber(t);
    if (std::isnan(value) || value < 0)
        return std::nullopt;
    // The low 24 bits, also of numbers too large for an integer type.
    return static_cast<uint32_t>(std::fmod(std::floor(value), 16777216.0));
}

class Parser {
public:
    Parser(const TextFormat& base, bool condenseWhite) : m_condense(condenseWhite)
    {
        m_stack.push_back({"", base});
        m_lastClosed = base;
        m_inner = base;
    }

    StyledText run(std::string_view m)
    {
        std::size_t textStart = 0;
        std::size_t i = 0;
        std::vector<char> deadEnds(m.size() + 1, 0);
        while (i < m.size()) {
            if (m[i] != '<') {
                ++i;
                continue;
            }
            if (m.substr(i, 4) == "<!--") {
                text(m.substr(textStart, i - textStart));
                const auto end = m.find("-->", i + 4);
                i = end == std::string_view::npos ? m.size() : end + 3;
                textStart = i;
                continue;
            }
            Tag tag;
            const std::size_t after = readTag(m, i, tag, deadEnds);
            if (after == std::string_view::npos) {
                ++i;  // a "<" that opens no tag is text
                continue;
            }
            text(m.substr(textStart, i - textStart));
            handle(tag);
            i = textStart = after;
        }
        text(m.substr(textStart));
        if (m_pendingBreak)
            m_out.endFormat = m_lastClosed;
        else if (m_out.text.empty() || m_out.text.back() == u'\r')
            m_out.endFormat = m_inner;
        else
            m_out.endFormat = current();
        return std::move(m_out);
    }

private:
    const TextFormat& current() const { return m_stack.back().second; }

    void put(char16_t c, const TextFormat& format)
    {
        m_out.text += c;
        m_out.formats.push_back(format);
    }

    void flushBreak()
    {
        if (m_pendingBreak) {
            put(u'\r', m_lastClosed);
            m_pendingBreak = false;
            m_lastWasSpace = true;
        }
    }

    void text(std::string_view raw)
    {
        if (raw.empty())
            return;
        const std::u16string decoded = decodeText(raw);
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            char16_t c = decoded[i];
            if (m_condense) {
                if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f') {
                    if (m_lastWasSpace || m_pendingBreak || m_out.text.empty())
                        continue;
                    c = u' ';
                }
            } else if (c == u'\n' || c == u'\r') {
                if (c == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n')
                    ++i;
                flushBreak();
                put(u'\r', current());
                continue;
            }
            flushBreak();
            put(c, current());
            m_lastWasSpace = c == u' ';
        }
    }

    void handle(const Tag& tag)
    {
        if (tag.name == "BR") {
            if (!tag.closing) {
                flushBreak();
                put(u'\r', current());
                m_lastWasSpace = true;
            }
            return;
        }
        if (tag.closing) {
            close(tag.name);
            return;
        }
        TextFormat f = current();
        if (tag.name == "P") {
            if (m_pendingBreak)
                flushBreak();
            else if (!m_out.text.empty() && m_out.text.back() != u'\r')
                put(u'\r', current());
            if (auto* align = tag.attribute("ALIGN")) {
                const std::string a = core::toLowerCase(*align);
                if (TextFormatAlign::isValid(a))
                    f.align = a;
            }
        } else if (tag.name == "FONT") {
            if (auto* face = tag.attribute("FACE"); face && !face->empty())
                f.font = *face;
            if (auto* size = tag.attribute("SIZE")) {
                const std::string s = core::trim(*size);
                const double n = core::parseLeadingFloat(s);
                if (!std::isnan(n)) {
                    const bool relative = !s.empty() && (s[0] == '+' || s[0] == '-');
                    const double value = relative ? f.size.value_or(12) + n : n;
                    if (value > 0)
                        f.size = value;
                }
            }
            if (auto* color = tag.attribute("COLOR"))
                if (auto c = parseColor(*color))
                    f.color = *c;
            if (auto* spacing = tag.attribute("LETTERSPACING")) {
                const double n = core::parseLeadingFloat(core::trim(*spacing));
                if (!std::isnan(n))
                    f.letterSpacing = n;
            }
            if (auto* kerning = tag.attribute("KERNING")) {
                const std::string k = core::toLowerCase(core::trim(*kerning));
                f.kerning = k == "true" || (!k.empty() && k != "false" && core::parseNumber(k) != 0);
            }
        } else if (tag.name == "B" || tag.name == "STRONG") {
            f.bold = true;
        } else if (tag.name == "I" || tag.name == "EM") {
            f.italic = true;
        } else if (tag.name == "U") {
            f.underline = true;
        } else if (tag.name == "A") {
            const std::string* href = tag.attribute("HREF");
            const std::string* target = tag.attribute("TARGET");
            f.url = href ? *href : "";
            f.target = target ? *target : "";
        } else {
            return;  // unknown tags leave the format alone
        }
        if (tag.name == "P")
            m_paragraphStart = m_out.text.size();
        m_inner = f;
        if (tag.selfClosing) {
            if (tag.name == "P") {
                m_lastClosed = f;
                m_pendingBreak = true;
            }
            return;
        }
        m_stack.emplace_back(tag.name, std::move(f));
    }

    void close(const std::string& name)
    {
        for (std::size_t i = m_stack.size(); i-- > 1;) {
            if (m_stack[i].first != name)
                continue;
            if (name == "P") {
                // The break after a paragraph carries what its end shows: the innermost format of an
                // empty paragraph, else its last character's.
                if (m_out.text.size() == m_paragraphStart) {
                    m_lastClosed = m_inner;
                } else {
                    m_lastClosed = m_out.formats.back();
                    m_lastClosed.apply(m_stack[i].second.paragraphPart());
                }
                m_pendingBreak = true;
            }
            m_stack.resize(i);
            return;
        }
    }

    bool m_condense;
    std::vector<std::pair<std::string, TextFormat>> m_stack;
    StyledText m_out;
    TextFormat m_lastClosed;
    TextFormat m_inner;  // the format of the element opened last
    std::size_t m_paragraphStart = 0;
    bool m_pendingBreak = false;
    bool m_lastWasSpace = false;
};

std::string colorText(uint32_t rgb)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", rgb & 0xFFFFFF);
    return buffer;
}

bool sameFont(const TextFormat& a, const TextFormat& b)
{
    return a.font == b.font && a.size == b.size && a.color == b.color && a.letterSpacing == b.letterSpacing
        && a.kerning == b.kerning;
}

bool sameStyle(const TextFormat& a, const TextFormat& b)
{
    return a.url == b.url && a.target == b.target && a.bold == b.bold && a.italic == b.italic
        && a.underline == b.underline;
}

void openFont(std::string& out, const TextFormat& f)
{
    out += "<FONT FACE=\"" + LegacyHtml::escape(f.font.value_or(""), true) + "\" SIZE=\""
        + core::numberToString(f.size.value_or(12)) + "\" COLOR=\"" + colorText(f.color.value_or(0))
        + "\" LETTERSPACING=\"" + core::numberToString(f.letterSpacing.value_or(0)) + "\" KERNING=\""
        + (f.kerning.value_or(false) ? "1" : "0") + "\">";
}

void writeSegment(std::string& out, const TextFormat& f, std::u16string_view text)
{
    const bool link = !f.url.value_or("").empty();
    if (link)
        out += "<A HREF=\"" + LegacyHtml::escape(*f.url, true) + "\" TARGET=\""
            + LegacyHtml::escape(f.target.value_or(""), true) + "\">";
    if (f.bold.value_or(false))
        out += "<B>";
    if (f.italic.value_or(false))
        out += "<I>";
    if (f.underline.value_or(false))
        out += "<U>";
    out += LegacyHtml::escape(core::toUtf8(text));
    if (f.underline.value_or(false))
        out += "</U>";
    if (f.italic.value_or(false))
        out += "</I>";
    if (f.bold.value_or(false))
        out += "</B>";
    if (link)
        out += "</A>";
}

}  // namespace

StyledText LegacyHtml::parse(std::string_view markup, const TextFormat& base, bool condenseWhite)
{
    return Parser(base, condenseWhite).run(markup);
}

std::string LegacyHtml::write(const StyledText& s)
{
    std::string out;
    const std::size_t n = s.text.size();
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        while (end < n && s.text[end] != u'\r')
            ++end;
        const TextFormat& paragraph
            = start < end ? s.formats[start] : (end < n ? s.formats[end] : s.endFormat);
        out += "<P ALIGN=\"" + escape(paragraph.align.value_or(TextFormatAlign::LEFT), true) + "\">";
        if (start == end) {
            openFont(out, paragraph);
            out += "</FONT>";
        }
        std::size_t i = start;
        while (i < end) {
            std::size_t fontEnd = i + 1;
            while (fontEnd < end && sameFont(s.formats[fontEnd], s.formats[i]))
                ++fontEnd;
            openFont(out, s.formats[i]);
            std::size_t j = i;
            while (j < fontEnd) {
                std::size_t segmentEnd = j + 1;
                while (segmentEnd < fontEnd && sameStyle(s.formats[segmentEnd], s.formats[j]))
                    ++segmentEnd;
                writeSegment(out, s.formats[j], std::u16string_view(s.text).substr(j, segmentEnd - j));
                j = segmentEnd;
            }
            out += "</FONT>";
            i = fontEnd;
        }
        out += "</P>";
        if (end >= n)
            break;
        start = end + 1;
    }
    return out;
}

std::string LegacyHtml::plainText(std::string_view markup)
{
    return core::toUtf8(parse(markup, TextFormat::defaults()).text);
}

std::string LegacyHtml::escape(std::string_view text, bool attribute)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            if (attribute)
                out += "&quot;";
            else
                out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace platform::text
