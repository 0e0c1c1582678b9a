#include "platform/ui/StyleSheet.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <cctype>
#include <cmath>
#include <map>
#include <optional>

namespace platform::ui {

namespace {

class Parser {
public:
    Parser(const std::string& text, std::string folder, int densityClass)
        : m_text(text), m_folder(std::move(folder)), m_density(densityClass) {}


    void run(std::vector<StyleDeclarationPtr>& rules, std::vector<StyleDeclarationPtr>& fontFaces)
    {
        for (;;) {
            skipSpace();
            if (m_pos >= m_text.size())
                return;
            if (m_text[m_pos] == '@') {
                atRule(fontFaces);
                continue;
            }
            const std::size_t start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != '{') {
                if (m_text[m_pos] == '}' || m_text[m_pos] == ';')
                    fail("a selector must be followed by '{'", m_pos);
                ++m_pos;
            }
            if (m_pos >= m_text.size())
                fail("a rule has no '{'", start);
            std::vector<std::string> selectors = splitSelectors(m_text.substr(start, m_pos - start), start);
            ++m_pos;
            StyleDeclaration block;
            body(block);
            for (const auto& selector : selectors) {
                auto rule = std::make_shared<StyleDeclaration>(selector);
                for (const auto& name : block.styleNames())
                    rule->setStyle(name, block.getStyle(name));
                rules.push_back(std::move(rule));
            }
        }
    }

private:
    [[noreturn]] void fail(const std::string& what, std::size_t at) const
    {
        int line = 1;
        for (std::size_t i = 0; i < at && i < m_text.size(); ++i)
            if (m_text[i] == '\n')
                ++line;
        throw Error("style sheet line " + std::to_string(line) + ": " + what);
    }

    // Skips white space and comments.
    void skipSpace()
    {
        for (;;) {
            while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
                ++m_pos;
            if (m_text.compare(m_pos, 2, "/*") != 0)
                return;
            auto end = m_text.find("*/", m_pos + 2);
            if (end == std::string::npos)
                fail("a comment is not closed", m_pos);
            m_pos = end + 2;
        }
    }

    void atRule(std::vector<StyleDeclarationPtr>& fontFaces)
    {
        const std::size_t start = m_pos;
        std::size_t end = m_pos + 1;
        while (end < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[end])) || m_text[end] == '-'))
            ++end;
        const std::string keyword = m_text.substr(m_pos + 1, end - m_pos - 1);
        m_pos = end;
        if (keyword == "namespace") {
            auto semicolon = findOutsideQuotes(';');
            if (semicolon == std::string::npos)
                fail("@namespace has no ';'", start);
            m_pos = semicolon + 1;
            return;
        }
        if (keyword == "font-face") {
            skipSpace();
            if (m_pos >= m_text.size() || m_text[m_pos] != '{')
                fail("@font-face must be followed by '{'", start);
            ++m_pos;
            auto face = std::make_shared<StyleDeclaration>("@font-face");
            body(*face);
            fontFaces.push_back(std::move(face));
            return;
        }
        fail("unsupported rule @" + keyword, start);
    }

    std::size_t findOutsideQuotes(char wanted) const
    {
        return scanOutsideQuotes(m_text, m_pos, [wanted](char c, int) { return c == wanted; }).at;
    }

    // Where a scan outside quoted texts stopped (npos at the end), a quote left open at the end, and
    // the parentheses open there.
    struct Scan {
        std::size_t at = std::string::npos;
        char openQuote = 0;
        int depth = 0;
    };

    // Steps over quoted texts (with backslash escapes inside them) and offers every other character,
    // with the parentheses open after it, to `stop`; ends at the first it takes.
    template <class Stop>
    static Scan scanOutsideQuotes(const std::string& text, std::size_t from, Stop stop)
    {
        Scan scan;
        for (std::size_t i = from; i < text.size(); ++i) {
            const char c = text[i];
            if (scan.openQuote) {
                if (c == '\\')
                    ++i;
                else if (c == scan.openQuote)
                    scan.openQuote = 0;
                continue;
            }
            if (c == '"' || c == '\'') {
                scan.openQuote = c;
                continue;
            }
            if (c == '(')
                ++scan.depth;
            else if (c == ')')
                --scan.depth;
            if (stop(c, scan.depth)) {
                scan.at = i;
                return scan;
            }
        }
        return scan;
    }

    std::vector<std::string> splitSelectors(const std::string& text, std::size_t at) const
    {
        std::vector<std::string> out;
        std::size_t begin = 0;
        for (;;) {
            auto comma = text.find(',', begin);
            std::string selector = core::trim(stripComments(text.substr(begin, comma - begin)));
            if (auto bar = selector.find('|'); bar != std::string::npos)
                selector = selector.substr(bar + 1);
            if (selector.empty())
                fail("empty selector", at);
            out.push_back(selector);
            if (comma == std::string::npos)
                return out;
            begin = comma + 1;
        }
    }

    static std::string stripComments(std::string text)
    {
        for (auto open = text.find("/*"); open != std::string::npos; open = text.find("/*")) {
            auto close = text.find("*/", open + 2);
            text.erase(open, close == std::string::npos ? std::string::npos : close + 2 - open);
        }
        return text;
    }

    // "name: value; ..." up to the closing brace.
    void body(StyleDeclaration& into)
    {
        for (;;) {
            skipSpace();
            if (m_pos >= m_text.size())
                fail("a rule is not closed with '}'", m_pos);
            if (m_text[m_pos] == '}') {
                ++m_pos;
                return;
            }
            if (m_text[m_pos] == ';') {
                ++m_pos;
                continue;
            }
            const std::size_t nameStart = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != ':' && m_text[m_pos] != ';' && m_text[m_pos] != '}')
                ++m_pos;
            if (m_pos >= m_text.size() || m_text[m_pos] != ':')
                fail("a style has no ':'", nameStart);
            const std::string name = camelCase(core::trim(m_text.substr(nameStart, m_pos - nameStart)));
            if (name.empty() || !validName(name))
                fail("bad style name", nameStart);
            ++m_pos;
            const std::size_t valueStart = m_pos;
            const std::size_t valueEnd = valueExtent();
            const std::string raw = core::trim(stripComments(m_text.substr(valueStart, valueEnd - valueStart)));
            if (raw.empty())
                fail("the style " + name + " has no value", valueStart);
            into.setStyle(name, value(raw, valueStart));
            m_pos = valueEnd;
        }
    }

    // The end of a value: the ';' or '}' outside quotes and parentheses.
    std::size_t valueExtent() const
    {
        const auto end = scanOutsideQuotes(
            m_text, m_pos, [](char c, int depth) { return depth <= 0 && (c == ';' || c == '}'); }).at;
        if (end == std::string::npos)
            fail("a value is not ended", m_pos);
        return end;
    }

    static bool validName(const std::string& name)
    {
        for (char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                return false;
        return true;
    }

    static std::string camelCase(const std::string& name)
    {
        std::string out;
        bool upper = false;
        for (char c : name) {
            if (c == '-') {
                upper = !out.empty();
                continue;
            }
            out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
        return out;
    }

    // Splits at commas outside quotes and parentheses.
    std::vector<std::string> splitList(const std::string& text, std::size_t at) const
    {
        std::vector<std::string> out;
        for (std::size_t begin = 0;;) {
            const Scan scan = scanOutsideQuotes(
                text, begin, [](char c, int depth) { return depth < 0 || (c == ',' && depth == 0); });
            if (scan.at == std::string::npos) {
                if (scan.openQuote)
                    fail("a text is not closed", at);
                if (scan.depth != 0)
                    fail("unbalanced '('", at);
                out.push_back(core::trim(text.substr(begin)));
                break;
            }
            if (scan.depth < 0)
                fail("unbalanced ')'", at);
            out.push_back(core::trim(text.substr(begin, scan.at - begin)));
            begin = scan.at + 1;
        }
        for (const auto& item : out)
            if (item.empty())
                fail("empty list item", at);
        return out;
    }

    StyleValue value(const std::string& raw, std::size_t at) const
    {
        if (!startsWith(raw, "image-set(")) {
            auto items = splitList(raw, at);
            if (items.size() > 1) {
                std::vector<StyleValue> values;
                for (const auto& item : items)
                    values.push_back(single(item, at));
                return StyleValue(std::move(values));
            }
        }
        return single(raw, at);
    }

    static bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

    // The text inside "name(" ... ")".
    std::string callArgument(const std::string& item, std::size_t nameLength, std::size_t at) const
    {
        if (item.back() != ')')
            fail("'" + item + "' is not closed with ')'", at);
        return core::trim(item.substr(nameLength, item.size() - nameLength - 1));
    }

    std::string unquote(const std::string& text, std::size_t at) const
    {
        if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'')) {
            if (text.back() != text[0])
                fail("a text is not closed", at);
            std::string out;
            for (std::size_t i = 1; i + 1 < text.size(); ++i) {
                if (text[i] == '\\' && i + 2 < text.size())
                    ++i;
                out += text[i];
            }
            return out;
        }
        return text;
    }

    StyleValue picture(const std::string& argument, std::size_t at) const
    {
        const std::string file = unquote(argument, at);
        if (file.empty())
            fail("url() names no file", at);
        if (file.find("://") != std::string::npos)
            fail("pictures are read from local files only: " + file, at);
        const std::string path = (!file.empty() && file[0] == '/') ? file : m_folder + file;
        try {
            return StyleValue(ClassFactory::pictureFile(path));
        } catch (const Error& e) {
            fail(e.what(), at);
        }
    }

    StyleValue imageSet(const std::string& argument, std::size_t at) const
    {
        std::string chosen;
        double chosenDpi = -1;
        std::string smallest;
        double smallestDpi = INFINITY;
        for (const auto& item : splitList(argument, at)) {
            if (!startsWith(item, "url("))
                fail("image-set() takes url() entries", at);
            auto close = item.rfind(')');
            const std::string url = callArgument(item.substr(0, close + 1), 4, at);
            const std::string resolution = core::trim(item.substr(close + 1));
            double dpi = 160;
            if (!resolution.empty()) {
                const double n = core::parseLeadingFloat(resolution);
                if (std::isnan(n) || n <= 0)
                    fail("bad resolution " + resolution, at);
                if (resolution.size() > 3 && resolution.compare(resolution.size() - 3, 3, "dpi") == 0)
                    dpi = n;
                else if (resolution.back() == 'x')
                    dpi = n * 160;
                else
                    fail("bad resolution " + resolution, at);
            }
            if (dpi <= m_density && dpi > chosenDpi) {
                chosen = url;
                chosenDpi = dpi;
            }
            if (dpi < smallestDpi) {
                smallest = url;
                smallestDpi = dpi;
            }
        }
        return picture(chosenDpi >= 0 ? chosen : smallest, at);
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    }

    std::optional<uint32_t> hexColor(const std::string& digits) const
    {
        uint32_t rgb = 0;
        for (char c : digits) {
            const int d = hexDigit(c);
            if (d < 0)
                return std::nullopt;
            rgb = rgb * 16 + static_cast<uint32_t>(d);
        }
        return rgb;
    }

    StyleValue single(const std::string& item, std::size_t at) const
    {
        if (item[0] == '"' || item[0] == '\'')
            return StyleValue(unquote(item, at));
        if (startsWith(item, "url("))
            return picture(callArgument(item, 4, at), at);
        if (startsWith(item, "image-set("))
            return imageSet(callArgument(item, 10, at), at);
        if (startsWith(item, "ClassReference(")) {
            const std::string argument = callArgument(item, 15, at);
            if (argument == "null")
                return StyleValue();
            const std::string name = unquote(argument, at);
            if (name.empty())
                fail("ClassReference() names no class", at);
            return StyleValue(ClassFactory::byName(name));
        }
        if (item[0] == '#') {
            std::string digits = item.substr(1);
            if (digits.size() == 3)
                digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
            auto rgb = digits.size() == 6 ? hexColor(digits) : std::nullopt;
            if (!rgb)
                fail("bad colour " + item, at);
            return StyleValue::color(*rgb);
        }
        if (item.size() > 2 && item[0] == '0' && (item[1] == 'x' || item[1] == 'X')) {
            auto rgb = item.size() <= 10 ? hexColor(item.substr(2)) : std::nullopt;
            if (!rgb)
                fail("bad colour " + item, at);
            return StyleValue::color(*rgb);
        }
        if (item == "true" || item == "false")
            return StyleValue(item == "true");
        static const std::map<std::string, uint32_t> named{{"black", 0x000000}, {"silver", 0xC0C0C0},
            {"gray", 0x808080}, {"grey", 0x808080}, {"white", 0xFFFFFF}, {"maroon", 0x800000}, {"red", 0xFF0000},
            {"purple", 0x800080}, {"fuchsia", 0xFF00FF}, {"green", 0x008000}, {"lime", 0x00FF00},
            {"olive", 0x808000}, {"yellow", 0xFFFF00}, {"navy", 0x000080}, {"blue", 0x0000FF},
            {"teal", 0x008080}, {"aqua", 0x00FFFF}};
        if (auto it = named.find(item); it != named.end())
            return StyleValue::color(it->second);
        const char first = item[0];
        if (std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+' || first == '.') {
            std::string number = item;
            for (const char* unit : {"px", "pt"})
                if (number.size() > 2 && number.compare(number.size() - 2, 2, unit) == 0)
                    number.resize(number.size() - 2);
            const double n = core::parseNumber(number);
            if (!std::isnan(n))
                return StyleValue(n);
        }
        return StyleValue(item);
    }

    const std::string& m_text;
    std::string m_folder;
    int m_density;
    std::size_t m_pos = 0;
};

}  // namespace

StyleSheet StyleSheet::parse(const std::string& text, const std::string& pictureFolder, int densityClass)
{
    StyleSheet sheet;
    std::string folder = pictureFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    Parser(text, folder, densityClass).run(sheet.m_rules, sheet.m_fontFaces);
    return sheet;
}

}  // namespace platform::ui
