#include "foundation/utils/StringTools.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/Zlib.h"
#include "platform/core/Text.h"
#include "platform/runtime/RandomNumbers.h"

#include <cmath>
#include <regex>

namespace foundation::utils {

namespace core = platform::core;
namespace codecs = platform::codecs;

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Text content where "br" and "p" elements end with a line feed.
void appendTextContent(const platform::xml::XMLNode& node, std::string& out)
{
    for (const auto& child : node.children()) {
        if (child.isText()) {
            out += child.value();
        } else if (child.isElement()) {
            appendTextContent(child, out);
            if (child.localName() == "br" || child.localName() == "p")
                out += '\n';
        }
    }
}

void appendXMLText(std::string_view text, std::string& out)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
}

// Both texts lower-cased already.
int compareLowered(std::u16string a, std::u16string b)
{
    while (a != b) {
        bool digitA = !a.empty() && isDigit(a[0]);
        bool digitB = !b.empty() && isDigit(b[0]);
        if (!digitA && !digitB)
            return a < b ? -1 : 1;
        if (!digitB)
            return -1;
        if (!digitA)
            return 1;

        auto runLength = [](const std::u16string& s) {
            std::size_t n = 0;
            while (n < s.size() && isDigit(s[n]))
                ++n;
            return n;
        };
        std::u16string runA = a.substr(0, runLength(a));
        std::u16string runB = b.substr(0, runLength(b));
        double valueA = core::parseNumber(core::toUtf8(runA));
        double valueB = core::parseNumber(core::toUtf8(runB));
        if (valueA > valueB)
            return 1;
        if (valueA < valueB)
            return -1;

        // The rest runs up to the next occurrence of the same digits.
        auto rest = [](const std::u16string& s, const std::u16string& run) {
            auto next = s.find(run, run.size());
            return s.substr(run.size(), next == std::u16string::npos ? std::u16string::npos : next - run.size());
        };
        a = rest(a, runA);
        b = rest(b, runB);
    }
    return 0;
}

}  // namespace

std::map<std::string, std::string> StringTools::URLParamsToObject(std::string_view url)
{
    std::map<std::string, std::string> result;
    auto question = url.find('?');
    result["base_url"] = std::string(question == std::string_view::npos ? std::string_view{} : url.substr(0, question));
    std::string_view query = question == std::string_view::npos ? url : url.substr(question + 1);

    auto take = [&result](std::string_view piece) {
        auto equals = piece.find('=');
        result[std::string(piece.substr(0, equals))] = std::string(piece.substr(equals + 1));
    };
    for (auto amp = query.find('&'); amp != std::string_view::npos; amp = query.find('&')) {
        std::string_view piece = query.substr(0, amp);
        query = query.substr(amp + 1);
        if (piece.find('=') == std::string_view::npos)
            break;
        take(piece);
    }
    if (query.find('=') != std::string_view::npos)
        take(query);
    return result;
}

std::string StringTools::getValidXMLString(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string StringTools::validateXMLAttributes(std::string_view text, const std::vector<std::string>& names)
{
    std::string result(text);
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        result = validateXMLAttribute(result, *name);
    return result;
}

std::string StringTools::validateXMLAttribute(std::string_view text, std::string_view name)
{
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    std::string out;
    out.reserve(text.size());
    while (true) {
        auto start = text.find(open);
        // The closing tag that follows the opening one.
        auto end = start == std::string_view::npos ? start : text.find(close, start + open.size());
        if (end == std::string_view::npos) {
            out += text;
            return out;
        }
        auto contentStart = start + open.size();
        out += text.substr(0, contentStart);
        out += core::escape(text.substr(contentStart, end - contentStart));
        out += close;
        text = text.substr(end + close.size());
    }
}

std::string StringTools::replace_char(std::string_view pattern, std::string_view replacement, std::string_view text)
{
    std::regex expression;
    try {
        expression = std::regex(pattern.begin(), pattern.end(), std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        logging::CustomLogger::getInstance().warn("StringTools.replace_char invalid pattern " + std::string(pattern));
        return std::string(text);
    }
    std::string out;
    auto last = text.begin();
    using Iterator = std::regex_iterator<std::string_view::const_iterator>;
    for (Iterator match(text.begin(), text.end(), expression), done; match != done; ++match) {
        auto matchStart = text.begin() + match->position(0);
        out.append(last, matchStart);
        out.append(replacement);
        last = matchStart + match->length(0);
    }
    out.append(last, text.end());
    return out;
}

std::string StringTools::replace_group(const std::vector<std::string>& pairs, std::string_view text)
{
    std::string result(text);
    for (const auto& pair : pairs) {
        auto bar = pair.find('|');
        if (bar == std::string::npos)
            continue;
        result = replace_char(std::string_view(pair).substr(0, bar), std::string_view(pair).substr(bar + 1), result);
    }
    return result;
}

std::string StringTools::trimAllWhiteSpaces(std::string_view text)
{
    std::string spaced;
    spaced.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            spaced += ' ';
            ++i;
        } else {
            spaced += text[i];
        }
    }
    return core::trim(spaced);
}

std::string StringTools::prepareFilename(std::string_view text)
{
    std::u16string units = core::toUtf16(text);
    for (auto& c : units) {
        bool keep = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || isDigit(c) || c == u'.';
        if (!keep)
            c = u'_';
    }
    return core::toUtf8(units);
}

std::string StringTools::preserveSpaceCharEscape(std::string_view text)
{
    return core::escape(text);
}

std::string StringTools::preserveSpaceCharUnscape(std::string_view text)
{
    std::string plus;
    plus.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "%20") {
            plus += '+';
            i += 2;
        } else {
            plus += text[i];
        }
    }
    return core::unescape(plus);
}

codecs::Bytes StringTools::zipCompressString(std::string_view text)
{
    return codecs::Zlib::compress(codecs::Bytes(text.begin(), text.end()));
}

std::string StringTools::zipCompressStringAsString(std::string_view text)
{
    return codecs::Base64::encode(zipCompressString(text), codecs::Base64::LINE_LENGTH);
}

core::Result<std::string> StringTools::zipUncompressStringFromString(std::string_view base64)
{
    auto decoded = codecs::Base64::decode(base64);
    if (!decoded)
        return core::Result<std::string>::failure(decoded.error());
    return zipUncompressStringFromByteArray(decoded.value());
}

core::Result<std::string> StringTools::zipUncompressStringFromByteArray(codecs::Bytes& bytes)
{
    auto inflated = codecs::Zlib::uncompress(bytes);
    if (!inflated)
        return core::Result<std::string>::failure(inflated.error());
    bytes = std::move(inflated).value();
    // Malformed UTF-8 becomes U+FFFD rather than passing on.
    return core::Result<std::string>::success(
        core::toUtf8(core::toUtf16(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))));
}

bool StringTools::hasPropertyValue(const core::Variant& object, std::string_view path, const core::Variant& value,
    bool notEqual)
{
    if (path.empty())
        return false;
    std::vector<std::string_view> segments;
    for (std::size_t from = 0;;) {
        auto dot = path.find('.', from);
        segments.push_back(path.substr(from, dot == std::string_view::npos ? dot : dot - from));
        if (dot == std::string_view::npos)
            break;
        from = dot + 1;
    }
    core::Variant current = object;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        if (!current.isNullOrUndefined() && current.has(segments[i]))
            current = current.get(segments[i]);
    }
    if (current.isNullOrUndefined() || !current.has(segments.back()))
        return false;
    bool equal = core::Variant::looseEquals(current.get(segments.back()), value);
    return notEqual ? !equal : equal;
}

std::string StringTools::getText(const platform::xml::XMLNode& element)
{
    for (const auto& child : element.elements()) {
        if (child.localName() == "p") {
            std::string out;
            appendTextContent(child, out);
            return out;
        }
    }
    return {};
}

std::string StringTools::createRandomText(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        int code = 65 + static_cast<int>(std::floor(platform::runtime::RandomNumbers::random() * 25));
        if (platform::runtime::RandomNumbers::random() < 0.5)
            code += 32;
        out += static_cast<char>(code);
    }
    return out;
}

int StringTools::getMaxStringIndex(const std::vector<core::Variant>& list)
{
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::size_t length = core::utf16Length(list[i].toString());
        if (length > bestLength) {
            best = static_cast<int>(i);
            bestLength = length;
        }
    }
    return best;
}

std::string StringTools::getTLFHtmlText(std::string_view text)
{
    std::string out = "<TextFlow whiteSpaceCollapse=\"preserve\" xmlns=\"";
    out += TEXT_FLOW_NS;
    out += "\">";
    // One paragraph per line; CR LF, LF and CR each end a line.
    std::size_t from = 0;
    while (true) {
        auto end = text.find_first_of("\r\n", from);
        out += "<p><span>";
        appendXMLText(text.substr(from, end == std::string_view::npos ? end : end - from), out);
        out += "</span></p>";
        if (end == std::string_view::npos)
            break;
        from = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    out += "</TextFlow>";
    return out;
}

double StringTools::getContentItemIdFromLogicalName(std::string_view logicalName)
{
    static constexpr std::string_view PREFIX = "content_item_";
    if (logicalName.substr(0, PREFIX.size()) != PREFIX)
        return -1;
    logging::CustomLogger::getInstance().warn(
        "StringTools.getContentItemIdFromLogicalName logicalName " + std::string(logicalName));
    return core::parseLeadingInt(logicalName.substr(logicalName.rfind('_') + 1), 10);
}

int StringTools::compareStrings(std::string_view a, std::string_view b)
{
    if (a == b)
        return 0;
    return compareLowered(core::toUtf16(core::toLowerCase(a)), core::toUtf16(core::toLowerCase(b)));
}

}  // namespace foundation::utils
