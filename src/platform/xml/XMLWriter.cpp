#include "platform/xml/XMLWriter.h"

#include "platform/core/Text.h"

#include "platform/xml/NamespaceRecords.h"
#include "platform/xml/PugiHandles.h"
#include "platform/xml/QualifiedName.h"


#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::xml {

namespace {

bool isBlank(std::string_view text)
{
    return platform::core::trimView(text).empty();
}

bool isCharacterData(pugi::xml_node_type type)
{
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// Characters for which `escape` gives a replacement, as a table to test each character against.
constexpr std::array<bool, 256> escapedBy(std::string_view (*escape)(char))
{
    std::array<bool, 256> escaped{};
    for (int c = 0; c < 256; ++c)
        escaped[static_cast<std::size_t>(c)] = !escape(static_cast<char>(c)).empty();
    return escaped;
}

// Appends `text` with the characters for which `escape` gives a replacement replaced; runs of the others
// go in whole.
template <std::string_view (*escape)(char)>
void appendEscaped(std::string& out, std::string_view text)
{
    static constexpr std::array<bool, 256> escaped = escapedBy(escape);
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!escaped[static_cast<unsigned char>(text[i])])
            continue;
        out.append(text.data() + plain, i - plain);
        out.append(escape(text[i]));
        plain = i + 1;
    }
    out.append(text.data() + plain, text.size() - plain);
}

constexpr std::string_view escapeInText(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\r': return "&#xD;";  // a raw one would read back as a line feed
    default: return {};
    }
}

constexpr std::string_view escapeInAttribute(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '"': return "&quot;";
    // Raw ones would read back as blanks.
    case '\t': return "&#x9;";
    case '\n': return "&#xA;";
    case '\r': return "&#xD;";
    default: return {};
    }
}

void appendEscapedText(std::string& out, std::string_view text)
{
    appendEscaped<escapeInText>(out, text);
}

// The characters of attribute values that the writer replaces, looked up by byte.
constexpr std::array<bool, 256> ESCAPED = escapedBy(escapeInAttribute);

#if defined(__SSE2__)
// The characters that ESCAPED marks, each spread over a vector; unused slots repeat the first one. Empty
// when there are more than fit, and then the check goes byte by byte.
struct EscapedVectors {
    static constexpr std::size_t SLOTS = 8;
    __m128i characters[SLOTS]{};
    bool usable = false;
};
const EscapedVectors ESCAPED_VECTORS = [] {
    EscapedVectors vectors;
    std::size_t count = 0;
    for (int c = 0; c < 256; ++c) {
        if (!ESCAPED[static_cast<std::size_t>(c)])
            continue;
        if (count == EscapedVectors::SLOTS)
            return EscapedVectors{};
        vectors.characters[count++] = _mm_set1_epi8(static_cast<char>(c));
    }
    for (std::size_t i = count; i < EscapedVectors::SLOTS; ++i)
        vectors.characters[i] = count ? vectors.characters[0] : _mm_set1_epi8('a');
    // A byte of zero stands for no character in the short checks below, so it must not be marked.
    vectors.usable = !ESCAPED[0];
    return vectors;
}();

[[gnu::always_inline]] inline bool anyEscapedIn(__m128i bytes)
{
    __m128i hit = _mm_cmpeq_epi8(bytes, ESCAPED_VECTORS.characters[0]);
#pragma GCC unroll 8
    for (std::size_t i = 1; i < EscapedVectors::SLOTS; ++i)
        hit = _mm_or_si128(hit, _mm_cmpeq_epi8(bytes, ESCAPED_VECTORS.characters[i]));
    return _mm_movemask_epi8(hit) != 0;
}
#endif

// Whether `text` holds a character that ESCAPED marks. Reads only within `text`: a short text goes in as
// two overlapping halves.
bool anyEscaped(std::string_view text)
{
    const char* const p = text.data();
    const std::size_t n = text.size();
#if defined(__SSE2__)
    if (ESCAPED_VECTORS.usable) {
        if (n >= 16) {
            for (std::size_t i = 0; i + 16 < n; i += 16)
                if (anyEscapedIn(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))))
                    return true;
            return anyEscapedIn(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)));
        }
        if (n >= 8)
            return anyEscapedIn(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8))));
        if (n >= 4) {
            std::int32_t first = 0;
            std::int32_t last = 0;
            std::memcpy(&first, p, 4);
            std::memcpy(&last, p + n - 4, 4);
            return anyEscapedIn(_mm_set_epi32(0, 0, last, first));
        }
    }
#endif
    for (std::size_t i = 0; i < n; ++i)
        if (ESCAPED[static_cast<unsigned char>(p[i])])
            return true;
    return false;
}

void appendEscapedAttribute(std::string& out, std::string_view text)
{
    appendEscaped<escapeInAttribute>(out, text);
}

void appendCData(std::string& out, std::string_view text)
{
    out += "<![CDATA[";
    std::size_t start = 0;
    for (auto end = text.find("]]>"); end != std::string_view::npos; end = text.find("]]>", start)) {
        out.append(text.substr(start, end + 2 - start));
        out += "]]><![CDATA[";
        start = end + 2;
    }
    out.append(text.substr(start));
    out += "]]>";
}

// The prefix a namespace declaration's name declares ("" for "xmlns"), or nothing for another name.
bool declaredPrefix(std::string_view name, std::string_view& prefix)
{
    if (name == "xmlns") {
        prefix = {};
        return true;
    }
    if (name.substr(0, 6) == "xmlns:") {
        prefix = name.substr(6);
        return true;
    }
    return false;
}

// Writes straight from the tree. Two scopes are kept while descending: the declarations written so far
// (which decide where one must be added), and the declarations of the document in force at the element
// being written (which give the namespace of a prefix, as XMLNode::lookupNamespaceURI does).
class TreeWriter {
public:
    TreeWriter(std::string& out, const XMLWriteOptions& options, const NamespaceRecords& records,
        const char* holderName)
        : m_out(out), m_options(options), m_records(records), m_holderName(holderName)
    {
    }

    void write(pugi::xml_node node)
    {
        // The declarations of the elements above the node, outermost first.
        std::vector<pugi::xml_node> above;
        for (auto p = node.parent(); p && p.type() == pugi::node_element && !isHolder(p); p = p.parent())
            above.push_back(p);
        for (auto it = above.rbegin(); it != above.rend(); ++it)
            enterDocumentScope(*it);
        writeNode(node, 0);
    }

private:
    struct Declaration {
        std::string_view name;  // "xmlns" or "xmlns:p", as written
        std::string_view uri;
    };

    // The element under which the document keeps its detached nodes.
    bool isHolder(pugi::xml_node node) const
    {
        return node.parent().type() == pugi::node_document && std::strcmp(node.name(), m_holderName) == 0;
    }

    // An element's declarations, the last first: looked up from the end, the first of a name wins, as
    // an attribute look-up by name finds it.
    void enterDocumentScope(pugi::xml_node element)
    {
        const std::size_t mark = m_document.size();
        for (auto a = element.first_attribute(); objectOf(a); a = a.next_attribute()) {
            std::string_view prefix;
            if (declaredPrefix(a.name(), prefix))
                m_document.push_back({a.name(), a.value()});
        }
        std::reverse(m_document.begin() + static_cast<std::ptrdiff_t>(mark), m_document.end());
    }

    std::string_view lookup(std::string_view prefix) const
    {
        if (prefix == "xml")
            return XMLNode::XML_NAMESPACE;
        if (prefix == "xmlns")
            return XMLNode::XMLNS_NAMESPACE;
        for (auto it = m_document.rbegin(); it != m_document.rend(); ++it) {
            const std::string_view name = it->name;
            if (prefix.empty() ? name == "xmlns"
                               : name.size() == 6 + prefix.size() && name.substr(0, 6) == "xmlns:" &&
                                     name.substr(6) == prefix)
                return it->uri;
        }
        return {};
    }

    std::string_view recorded(const void* item) const
    {
        if (m_records.empty())
            return {};
        const std::string* uri = m_records.find(item);
        return uri ? std::string_view(*uri) : std::string_view();
    }

    std::string_view writtenText(pugi::xml_node node) const
    {
        const std::string_view value = node.value();
        return m_options.trimText ? platform::core::trimView(value) : value;
    }

    void writeNode(pugi::xml_node node, int level)
    {
        switch (node.type()) {
        case pugi::node_element:
            writeElement(node, level);
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            writeText(node.type(), writtenText(node));
            break;
        case pugi::node_comment:
            m_out += "<!--";
            m_out += node.value();
            m_out += "-->";
            break;
        case pugi::node_pi: {
            m_out += "<?";
            m_out += node.name();
            const std::string_view value = node.value();
            if (!value.empty()) {
                m_out += ' ';
                m_out += value;
            }
            m_out += "?>";
            break;
        }
        default:
            break;
        }
    }

    void writeText(pugi::xml_node_type type, std::string_view text)
    {
        if (type == pugi::node_pcdata)
            appendEscapedText(m_out, text);
        else
            appendCData(m_out, text);
    }

    void writeElement(pugi::xml_node element, int level)
    {
        const std::string_view name = element.name();
        m_out += '<';
        m_out += name;
        const std::size_t scopeMark = m_scope.size();
        const std::size_t documentMark = m_document.size();
        bool prefixedAttributes = false;
        for (auto a = element.first_attribute(); objectOf(a); a = a.next_attribute()) {
            const std::string_view attributeName = a.name();
            const std::string_view value = a.value();
            m_out += ' ';
            m_out += attributeName;
            m_out += "=\"";
            appendEscapedAttribute(m_out, value);
            m_out += '"';
            std::string_view prefix;
            if (declaredPrefix(attributeName, prefix)) {
                m_scope.emplace_back(prefix, value);
                m_document.push_back({attributeName, value});
            } else if (attributeName.find(':') != std::string_view::npos) {
                prefixedAttributes = true;
            }
        }
        // Looked up from the end, the first declaration of a name on an element wins, as an attribute
        // look-up by name finds it.
        std::reverse(m_document.begin() + static_cast<std::ptrdiff_t>(documentMark), m_document.end());

        const std::string_view elementPrefix = QualifiedName::split(name).prefix;
        std::string_view uri = recorded(objectOf(element));
        declareIfUnbound(elementPrefix, uri.data() ? uri : lookup(elementPrefix));
        if (prefixedAttributes) {
            for (auto a = element.first_attribute(); objectOf(a); a = a.next_attribute()) {
                const std::string_view attributeName = a.name();
                const std::string_view prefix = QualifiedName::split(attributeName).prefix;
                if (prefix.empty() || QualifiedName::isNamespaceDeclaration(attributeName))
                    continue;
                uri = recorded(objectOf(a));
                declareIfUnbound(prefix, uri.data() ? uri : lookup(prefix));
            }
        }

        // Children other than character data put each child on a line of its own, when indenting.
        bool complex = false;
        if (m_options.indent) {
            for (auto child = element.first_child(); objectOf(child); child = child.next_sibling())
                if (!isCharacterData(child.type())) {
                    complex = true;
                    break;
                }
        }

        bool open = false;
        for (auto child = element.first_child(); objectOf(child); child = child.next_sibling()) {
            const auto type = child.type();
            const bool characters = isCharacterData(type);
            std::string_view text;
            if (characters) {
                // Texts that write as nothing are no content; in an indented block, blank texts are only layout.
                text = writtenText(child);
                if (text.empty() || (complex && type == pugi::node_pcdata && isBlank(text)))
                    continue;
            }
            if (!open) {
                m_out += '>';
                open = true;
            }
            if (complex)
                newLine(level + 1);
            if (characters)
                writeText(type, text);
            else
                writeNode(child, level + 1);
        }
        if (!open) {
            m_out += "/>";
        } else {
            if (complex)
                newLine(level);
            m_out += "</";
            m_out += name;
            m_out += '>';
        }
        m_scope.resize(scopeMark);
        m_document.resize(documentMark);
    }

    void declareIfUnbound(std::string_view prefix, std::string_view namespaceURI)
    {
        if (namespaceURI.empty() || prefix == "xml" || prefix == "xmlns" || boundURI(prefix) == namespaceURI)
            return;
        m_out += ' ';
        m_out += prefix.empty() ? "xmlns" : "xmlns:";
        m_out += prefix;
        m_out += "=\"";
        appendEscapedAttribute(m_out, namespaceURI);
        m_out += '"';
        m_scope.emplace_back(prefix, namespaceURI);
    }

    std::string_view boundURI(std::string_view prefix) const
    {
        for (auto it = m_scope.rbegin(); it != m_scope.rend(); ++it)
            if (it->first == prefix)
                return it->second;
        return {};
    }

    void newLine(int level)
    {
        if (!m_options.indent)
            return;
        m_out += '\n';
        m_out.append(static_cast<std::size_t>(level) * 2, ' ');
    }

    std::string& m_out;
    const XMLWriteOptions& m_options;
    const NamespaceRecords& m_records;
    const char* m_holderName;
    std::vector<std::pair<std::string_view, std::string_view>> m_scope;  // (prefix, URI) declared in the output so far
    std::vector<Declaration> m_document;
};

}  // namespace

bool XMLWriter::needsAttributeEscape(std::string_view value)
{
    return anyEscaped(value);
}

void XMLWriter::appendAttributeValue(std::string& out, std::string_view value)
{
    appendEscapedAttribute(out, value);
}

std::string XMLWriter::write(const XMLNode& node, const XMLWriteOptions& options)
{
    std::string out = options.declaration.value_or("");
    append(out, node, options);
    return out;
}

void XMLWriter::append(std::string& out, const XMLNode& node, const XMLWriteOptions& options)
{
    if (!node.m_node)
        return;
    static const NamespaceRecords none;
    TreeWriter writer(out, options, node.m_records ? *node.m_records : none, XMLNode::DETACHED_HOLDER);
    writer.write(pugiNode(node.m_node));
}

}  // namespace platform::xml
