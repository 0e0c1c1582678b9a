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

#if defined(__SSE2__)
// The characters that `escape` replaces, each spread over a vector; unused slots repeat the first one.
// Not usable when there are more than fit, and then the check goes byte by byte.
struct EscapedVectors {
    static constexpr std::size_t SLOTS = 8;
    __m128i characters[SLOTS]{};
    bool usable = false;
};

EscapedVectors vectorsOf(const std::array<bool, 256>& escaped)
{
    EscapedVectors vectors;
    std::size_t count = 0;
    for (int c = 0; c < 256; ++c) {
        if (!escaped[static_cast<std::size_t>(c)])
            continue;
        if (count == EscapedVectors::SLOTS)
            return EscapedVectors{};
        vectors.characters[count++] = _mm_set1_epi8(static_cast<char>(c));
    }
    for (std::size_t i = count; i < EscapedVectors::SLOTS; ++i)
        vectors.characters[i] = count ? vectors.characters[0] : _mm_set1_epi8('a');
    // A byte of zero stands for no character in the short checks below, so it must not be marked.
    vectors.usable = !escaped[0];
    return vectors;
}

[[gnu::always_inline]] inline bool anyEscapedIn(const EscapedVectors& vectors, __m128i bytes)
{
    __m128i hit = _mm_cmpeq_epi8(bytes, vectors.characters[0]);
#pragma GCC unroll 8
    for (std::size_t i = 1; i < EscapedVectors::SLOTS; ++i)
        hit = _mm_or_si128(hit, _mm_cmpeq_epi8(bytes, vectors.characters[i]));
    return _mm_movemask_epi8(hit) != 0;
}
#endif

// Whether `text` holds a character that `escape` replaces. Reads only within `text`: a short text goes in
// as two overlapping halves.
template <std::string_view (*escape)(char)>
bool anyEscaped(std::string_view text)
{
    static constexpr std::array<bool, 256> escaped = escapedBy(escape);
    const char* const p = text.data();
    const std::size_t n = text.size();
#if defined(__SSE2__)
    static const EscapedVectors vectors = vectorsOf(escaped);
    if (vectors.usable) {
        if (n >= 16) {
            for (std::size_t i = 0; i + 16 < n; i += 16)
                if (anyEscapedIn(vectors, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))))
                    return true;
            return anyEscapedIn(vectors, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)));
        }
        if (n >= 8)
            return anyEscapedIn(vectors, _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8))));
        if (n >= 4) {
            std::int32_t first = 0;
            std::int32_t last = 0;
            std::memcpy(&first, p, 4);
            std::memcpy(&last, p + n - 4, 4);
            return anyEscapedIn(vectors, _mm_set_epi32(0, 0, last, first));
        }
    }
#endif
    for (std::size_t i = 0; i < n; ++i)
        if (escaped[static_cast<unsigned char>(p[i])])
            return true;
    return false;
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

// The output, written through a cursor into room made ahead in the string; the string holds only what
// was written once the output is done.
class Output {
public:
    explicit Output(std::string& out)
        : m_out(out), m_start(out.size()), m_cursor(out.data() + out.size()), m_end(m_cursor)
    {
    }
    ~Output() { m_out.resize(static_cast<std::size_t>(m_cursor - m_out.data())); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for n more characters at the cursor.
    char* room(std::size_t n)
    {
        if (static_cast<std::size_t>(m_end - m_cursor) < n) [[unlikely]]
            grow(n);
        return m_cursor;
    }
    void moveTo(char* cursor) { m_cursor = cursor; }

    void put(char c)
    {
        *room(1) = c;
        ++m_cursor;
    }
    void put(std::string_view text)
    {
        if (text.empty())
            return;
        char* to = room(text.size());
        std::memcpy(to, text.data(), text.size());
        m_cursor = to + text.size();
    }
    // Copies a name, which ends at its zero, and gives it back with where its first colon stands.
    std::string_view putName(const char* name, std::size_t& colon)
    {
        static constexpr std::array<bool, 256> stops = [] {
            std::array<bool, 256> stops{};
            stops[0] = stops[':'] = true;
            return stops;
        }();
        char* const to = room(NAME_ROOM);
        std::size_t i = 0;
        for (; i < NAME_ROOM && !stops[static_cast<unsigned char>(name[i])]; ++i)
            to[i] = name[i];
        colon = std::string_view::npos;
        if (i < NAME_ROOM && name[i] == ':') {
            colon = i;
            for (; i < NAME_ROOM && name[i]; ++i)
                to[i] = name[i];
        }
        m_cursor = to + i;
        if (i < NAME_ROOM) [[likely]]
            return {name, i};
        return putRestOfName(name, i, colon);
    }

    // Copies a text that ends at its zero, with the characters that `escape` replaces replaced, in one pass.
    template <std::string_view (*escape)(char)>
    void putEscaped(const char* text)
    {
        static constexpr std::array<bool, 256> stops = stopsOf(escape);
        for (;;) {
            char* to = room(CHUNK * LONGEST_ESCAPE);
            for (std::size_t i = 0; i < CHUNK; ++i) {
                const char c = *text++;
                if (!stops[static_cast<unsigned char>(c)]) [[likely]] {
                    *to++ = c;
                    continue;
                }
                if (c == 0) {
                    m_cursor = to;
                    return;
                }
                const std::string_view replacement = escape(c);
                std::memcpy(to, replacement.data(), replacement.size());
                to += replacement.size();
            }
            m_cursor = to;
        }
    }

    // The same for a text of known length.
    template <std::string_view (*escape)(char)>
    void putEscaped(std::string_view text)
    {
        if (!anyEscaped<escape>(text)) {
            put(text);
            return;
        }
        static constexpr std::array<bool, 256> escaped = escapedBy(escape);
        for (std::size_t done = 0; done < text.size();) {
            const std::size_t part = std::min(text.size() - done, CHUNK);
            char* to = room(part * LONGEST_ESCAPE);
            for (const char c : text.substr(done, part)) {
                if (!escaped[static_cast<unsigned char>(c)]) [[likely]] {
                    *to++ = c;
                    continue;
                }
                const std::string_view replacement = escape(c);
                std::memcpy(to, replacement.data(), replacement.size());
                to += replacement.size();
            }
            m_cursor = to;
            done += part;
        }
    }

private:
    static constexpr std::size_t CHUNK = 64;  // characters escaped between looks at the room
    static constexpr std::size_t LONGEST_ESCAPE = 6;
    static constexpr std::size_t NAME_ROOM = 128;  // names copied in one go; longer ones go on in a second

    // The escaped characters and the zero that ends a text.
    static constexpr std::array<bool, 256> stopsOf(std::string_view (*escape)(char))
    {
        std::array<bool, 256> stops = escapedBy(escape);
        stops[0] = true;
        return stops;
    }

    [[gnu::noinline]] std::string_view putRestOfName(const char* name, std::size_t done, std::size_t& colon)
    {
        const std::string_view rest(name + done);
        if (const std::size_t at = rest.find(':'); colon == std::string_view::npos && at != std::string_view::npos)
            colon = done + at;
        put(rest);
        return {name, done + rest.size()};
    }

    // The room doubles what this output has written, so that appending a little to a long text costs little;
    // room the string has reserved is taken whole.
    [[gnu::noinline]] void grow(std::size_t n)
    {
        const std::size_t used = static_cast<std::size_t>(m_cursor - m_out.data());
        m_out.resize(std::max(used + std::max(n, m_out.size() - m_start) + 256, m_out.capacity()));
        m_cursor = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }

    std::string& m_out;
    const std::size_t m_start;
    char* m_cursor;
    char* m_end;
};

// "xmlns" or "xmlns:p", given where the name's first colon stands.
bool isDeclaration(std::string_view name, std::size_t colon)
{
    return (colon == 5 || name.size() == 5) && name.substr(0, 5) == "xmlns";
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
        writeNode(node, node.type(), 0);
    }

private:
    struct Declaration {
        std::string_view prefix;  // "" for the default namespace
        std::string_view uri;
    };
    // A prefix that an element or attribute is written with, whose namespace must be bound there.
    struct Use {
        std::string_view prefix;
        const void* item;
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
        for (auto a = element.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view name = a.name();
            const std::size_t colon = name.find(':');
            if (isDeclaration(name, colon))
                m_document.push_back({name.substr(colon == std::string_view::npos ? 5 : 6), a.value()});
        }
        std::reverse(m_document.begin() + static_cast<std::ptrdiff_t>(mark), m_document.end());
    }

    std::string_view lookup(std::string_view prefix) const
    {
        if (prefix == "xml")
            return XMLNode::XML_NAMESPACE;
        if (prefix == "xmlns")
            return XMLNode::XMLNS_NAMESPACE;
        for (auto it = m_document.rbegin(); it != m_document.rend(); ++it)
            if (QualifiedName::same(it->prefix, prefix))
                return it->uri;
        return {};
    }

    std::string_view recorded(const void* item) const
    {
        const std::string* uri = m_records.find(item);
        return uri ? std::string_view(*uri) : std::string_view();
    }

    std::string_view writtenText(pugi::xml_node node) const
    {
        const std::string_view value = node.value();
        return m_options.trimText ? platform::core::trimView(value) : value;
    }

    void writeNode(pugi::xml_node node, pugi::xml_node_type type, int level)
    {
        switch (type) {
        case pugi::node_element:
            writeElement(node, level);
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            writeText(node, type);
            break;
        case pugi::node_comment:
            m_out.put("<!--");
            m_out.put(node.value());
            m_out.put("-->");
            break;
        case pugi::node_pi: {
            m_out.put("<?");
            m_out.put(node.name());
            const std::string_view value = node.value();
            if (!value.empty()) {
                m_out.put(' ');
                m_out.put(value);
            }
            m_out.put("?>");
            break;
        }
        default:
            break;
        }
    }

    void writeText(pugi::xml_node text, pugi::xml_node_type type)
    {
        if (type == pugi::node_pcdata && !m_options.trimText)
            m_out.putEscaped<escapeInText>(text.value());
        else if (type == pugi::node_pcdata)
            m_out.putEscaped<escapeInText>(writtenText(text));
        else
            writeCData(writtenText(text));
    }

    void writeCData(std::string_view text)
    {
        std::string cdata;
        appendCData(cdata, text);
        m_out.put(cdata);
    }

    void writeElement(pugi::xml_node element, int level)
    {
        m_out.put('<');
        std::size_t colon;
        const std::string_view name = m_out.putName(element.name(), colon);
        const std::size_t scopeMark = m_scope.size();
        const std::size_t documentMark = m_document.size();
        const std::size_t usesMark = m_uses.size();
        const bool records = !m_records.empty();
        // An unprefixed element is in the default namespace, which must be bound too.
        m_uses.push_back({name.substr(0, colon == std::string_view::npos ? 0 : colon), element.internal_object()});
        for (auto a = element.first_attribute();; a = a.next_attribute()) {
            const char* const written = a.name();
            if (isEnd(written))
                break;
            m_out.put(' ');
            const std::string_view attributeName = m_out.putName(written, colon);
            m_out.put('=');
            m_out.put('"');
            const char* const value = a.value();
            m_out.putEscaped<escapeInAttribute>(value);
            m_out.put('"');
            if (isDeclaration(attributeName, colon)) {
                const std::string_view prefix = attributeName.substr(colon == std::string_view::npos ? 5 : 6);
                m_scope.push_back({prefix, value});
                m_document.push_back({prefix, value});
                ++m_generation;
            } else if (colon != std::string_view::npos && colon > 0) {  // a leading colon is no prefix
                // Attributes mostly share one prefix: a prefix just used needs no second look, unless
                // attributes carry namespaces of their own.
                const std::string_view prefix = attributeName.substr(0, colon);
                if (records || !QualifiedName::same(m_uses.back().prefix, prefix))
                    m_uses.push_back({prefix, a.internal_object()});
            }
        }
        // Looked up from the end, the first declaration of a name on an element wins, as an attribute
        // look-up by name finds it.
        std::reverse(m_document.begin() + static_cast<std::ptrdiff_t>(documentMark), m_document.end());
        for (std::size_t i = usesMark; i < m_uses.size(); ++i)
            bind(m_uses[i], records);
        m_uses.resize(usesMark);

        // Children other than character data put each child on a line of its own, when indenting.
        bool complex = false;
        if (m_options.indent) {
            for (auto child = element.first_child(); child; child = child.next_sibling())
                if (!isCharacterData(child.type())) {
                    complex = true;
                    break;
                }
        }

        bool open = false;
        // The null node after the last child has the null type.
        for (auto child = element.first_child();; child = child.next_sibling()) {
            const auto type = child.type();
            if (type == pugi::node_null)
                break;
            if (isCharacterData(type)) {
                // Texts that write as nothing are no content; in an indented block, blank texts are only layout.
                if (m_options.trimText || complex) {
                    const std::string_view text = writtenText(child);
                    if (text.empty() || (complex && type == pugi::node_pcdata && isBlank(text)))
                        continue;
                } else if (!*child.value()) {
                    continue;
                }
                openContent(open, complex, level);
                writeText(child, type);
                continue;
            }
            openContent(open, complex, level);
            writeNode(child, type, level + 1);
        }
        if (!open) {
            m_out.put("/>");
        } else {
            if (complex)
                newLine(level);
            char* to = m_out.room(name.size() + 3);
            to[0] = '<';
            to[1] = '/';
            std::memcpy(to + 2, name.data(), name.size());
            to[name.size() + 2] = '>';
            m_out.moveTo(to + name.size() + 3);
        }
        if (m_scope.size() != scopeMark || m_document.size() != documentMark) {
            m_scope.resize(scopeMark);
            m_document.resize(documentMark);
            ++m_generation;
        }
    }

    // Before an element's first content: the end of its start tag, and in an indented block a new line.
    void openContent(bool& open, bool complex, int level)
    {
        if (!open) {
            m_out.put('>');
            open = true;
        }
        if (complex)
            newLine(level + 1);
    }

    // Declares the namespace of a use where the text written so far leaves it unbound. Where neither
    // scope has changed since a prefix was last seen bound, it still is.
    void bind(const Use& use, bool records)
    {
        const std::string_view uri = records ? recorded(use.item) : std::string_view();
        if (!uri.data()) {
            Bound& bound = m_bound[use.prefix.empty() ? 0 : 1];
            if (bound.generation == m_generation && QualifiedName::same(bound.prefix, use.prefix))
                return;
            declareIfUnbound(use.prefix, lookup(use.prefix));
            bound = {use.prefix, m_generation};
            return;
        }
        declareIfUnbound(use.prefix, uri);
    }

    void declareIfUnbound(std::string_view prefix, std::string_view namespaceURI)
    {
        if (namespaceURI.empty() || prefix == "xml" || prefix == "xmlns" || boundURI(prefix) == namespaceURI)
            return;
        m_out.put(prefix.empty() ? " xmlns" : " xmlns:");
        m_out.put(prefix);
        m_out.put("=\"");
        m_out.putEscaped<escapeInAttribute>(namespaceURI);
        m_out.put('"');
        m_scope.push_back({prefix, namespaceURI});
        ++m_generation;
    }

    std::string_view boundURI(std::string_view prefix) const
    {
        for (auto it = m_scope.rbegin(); it != m_scope.rend(); ++it)
            if (QualifiedName::same(it->prefix, prefix))
                return it->uri;
        return {};
    }

    void newLine(int level)
    {
        const std::size_t indent = static_cast<std::size_t>(level) * 2;
        char* to = m_out.room(1 + indent);
        *to = '\n';
        std::memset(to + 1, ' ', indent);
        m_out.moveTo(to + 1 + indent);
    }

    // A prefix found bound (or unbound in both scopes alike), and the state of the scopes then.
    struct Bound {
        std::string_view prefix;
        uint64_t generation = ~uint64_t{0};
    };

    Output m_out;
    const XMLWriteOptions& m_options;
    const NamespaceRecords& m_records;
    const char* m_holderName;
    std::vector<Declaration> m_scope;  // declared in the output so far
    std::vector<Declaration> m_document;
    std::vector<Use> m_uses;  // of the element being written
    uint64_t m_generation = 0;  // counts the changes of the two scopes
    Bound m_bound[2];  // the default namespace, the last prefix
};

}  // namespace

bool XMLWriter::needsAttributeEscape(std::string_view value)
{
    return anyEscaped<escapeInAttribute>(value);
}

void XMLWriter::appendAttributeValue(std::string& out, std::string_view value)
{
    Output(out).putEscaped<escapeInAttribute>(value);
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
    writer.write(node.m_node);
}

}  // namespace platform::xml
