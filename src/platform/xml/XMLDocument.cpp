#include "platform/xml/XMLDocument.h"

#include "platform/core/Text.h"
#include "platform/core/Variant.h"

#include "platform/core/Error.h"
#include "platform/xml/NamespaceRecords.h"
#include "platform/xml/PugiHandles.h"
#include "platform/xml/QualifiedName.h"
#include "platform/xml/XMLParseResult.h"
#include "platform/xml/XMLWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace platform::xml {

struct XMLDocument::Impl {
    pugi::xml_document tree;
    NamespaceRecords namespaces;
    std::string declaration;
    bool legacyDocument = false;
    // About how long the document's text is: as parsed, then as last written. The next text is made with
    // that room from the start.
    mutable std::size_t textSize = 0;

    Impl() { addHolder(); }
    // Detached nodes live under a hidden first element of the tree.
    void addHolder() { tree.prepend_child(pugi::node_element).set_name(XMLNode::DETACHED_HOLDER); }
    pugi::xml_node holder() const { return tree.first_child(); }
    XMLNode handle(pugi::xml_node node) { return XMLNode(&namespaces, node); }
};

namespace {

constexpr int MAX_DEPTH = 1000;

bool isXMLChar(unsigned long c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Writes the UTF-8 form of c at out; returns its length.
std::size_t appendUtf8(char* out, unsigned long c)
{
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

struct Failure {
    std::string message;
    std::size_t offset = 0;
};

// What reading an element at the top of a text, and everything below it, came to.
struct ReadElement {
    std::size_t nameOffset = 0;
    bool held = true;
    std::size_t elements = 0;
    Failure failure;
};

// The longest name between '&' and ';' that can resolve: "#x" and eight digits.
constexpr std::size_t LONGEST_REFERENCE_NAME = 10;

// The character that the name of a reference (what stands between '&' and ';') resolves to: one of the
// predefined entities or a character reference to a character XML allows; 0 when it resolves to none.
unsigned long referencedCharacter(std::string_view name)
{
    if (name == "amp")
        return '&';
    if (name == "lt")
        return '<';
    if (name == "gt")
        return '>';
    if (name == "quot")
        return '"';
    if (name == "apos")
        return '\'';
    if (name.size() < 2 || name[0] != '#')
        return 0;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8)
        return 0;
    unsigned long code = 0;
    for (char d : digits) {
        int v = d >= '0' && d <= '9'           ? d - '0'
                : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                              : -1;
        if (v < 0)
            return 0;
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(v);
    }
    return isXMLChar(code) ? code : 0;
}

// Resolves the predefined entities and character references of raw text in place, leaving its new
// length in `length`: no reference is shorter than the characters it stands for. Anything else after an
// ampersand is an error, and so is a less-than sign in an attribute value.
bool resolveReferences(char* raw, std::size_t rawLength, bool attribute, std::size_t& length,
    std::size_t& errorIndex, std::string& message)
{
    const std::string_view in(raw, rawLength);
    char* const out = raw;
    std::size_t w = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The characters up to the next ampersand (or less-than sign) go in whole.
        std::size_t plain = i;
        if (attribute) {
            while (plain < in.size() && in[plain] != '&' && in[plain] != '<')
                ++plain;
        } else {
            const void* ampersand = std::memchr(raw + i, '&', in.size() - i);
            plain = ampersand ? static_cast<std::size_t>(static_cast<const char*>(ampersand) - raw) : in.size();
        }
        if (w != i)
            std::memmove(out + w, raw + i, plain - i);
        w += plain - i;
        i = plain;
        if (i == in.size())
            break;
        if (in[i] == '<') {
            errorIndex = i;
            message = "'<' in an attribute value";
            return false;
        }
        auto end = in.find(';', i + 1);
        if (end == std::string_view::npos) {
            errorIndex = i;
            message = "'&' that begins no reference";
            return false;
        }
        std::string_view name = in.substr(i + 1, end - i - 1);
        const unsigned long code = referencedCharacter(name);
        if (!code) {
            errorIndex = i;
            if (name.size() >= 2 && name[0] == '#')
                message = "invalid character reference '&" + std::string(name) + ";'";
            else
                message = name.empty() || name.find_first_of(" \t\r\n<&\"'") != std::string_view::npos
                              ? "'&' that begins no reference"
                              : "reference to an undeclared entity '&" + std::string(name) + ";'";
            return false;
        }
        w += appendUtf8(out + w, code);
        i = end;
    }
    out[w] = 0;
    length = w;
    return true;
}

// The ampersands of a whole text. Where each of them, wherever it stands, begins a reference that
// resolves, the parser's own resolution gives what resolveReferences would: references then need no
// second look, and only a '<' in an attribute value is left to find.
struct ReferenceScan {
    bool resolvable = true;
    bool standsForLess = false;  // one of them resolves to '<', which cannot be told from a written one
};

ReferenceScan scanReferences(std::string_view text)
{
    ReferenceScan scan;
    const char* p = text.data();
    const char* const end = p + text.size();
    while ((p = static_cast<const char*>(std::memchr(p, '&', static_cast<std::size_t>(end - p))))) {
        // References are short: their end is looked for in place.
        const std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(end - p - 1), LONGEST_REFERENCE_NAME + 1);
        const char* semicolon = nullptr;
        for (std::size_t i = 1; i <= room; ++i)
            if (p[i] == ';') {
                semicolon = p + i;
                break;
            }
        const unsigned long code =
            semicolon ? referencedCharacter(std::string_view(p + 1, static_cast<std::size_t>(semicolon - p - 1))) : 0;
        if (!code)
            return {false, false};
        scan.standsForLess |= code == '<';
        p = semicolon + 1;
    }
    return scan;
}

// Whether the text written at `offset`, up to the next tag, holds a reference.
bool writtenWithReference(std::string_view text, std::size_t offset)
{
    for (std::size_t i = offset; i < text.size() && text[i] != '<'; ++i)
        if (text[i] == '&')
            return true;
    return false;
}

// The length of an XML declaration at the start of the text, 0 when there is none.
std::size_t declarationLength(std::string_view text)
{
    if (text.size() < 6 || text.substr(0, 5) != "<?xml" || !std::strchr(" \t\r\n?", text[5]))
        return 0;
    const auto end = text.find("?>");
    return end == std::string_view::npos ? 0 : end + 2;
}

// The less-than signs of a text after its declaration, the "/>" among its characters, and the "<!" and "<?".
// Every element of a parsed tree was written with one '<' and, unless its tag closes itself with "/>", a
// second one for its end tag; anything else with a '<' in it begins with "<!" or "<?". So where a text
// holds neither of those and no more '<' than two per element less one per "/>", no attribute value
// holds one.
struct MarkupCount {
    std::size_t lessThan = 0;
    std::size_t greaterThan = 0;
    std::size_t selfClosing = 0;
    std::size_t openers = 0;
    // No '&', tab or carriage return, and every line break right after a '>' or another line break.
    bool plainCharacters = true;
    bool ampersand = false;  // in the whole text, declaration included

    bool leavesNoLessThanForValues(std::size_t elements) const
    {
        return openers == 0 && lessThan + selfClosing <= 2 * elements;
    }
    // Where no value holds a '<' and every '>' closes a tag, a plain text has no line break in a value
    // either: it has nothing to resolve or turn into blanks.
    bool plain() const { return plainCharacters && openers == 0 && greaterThan == lessThan; }
};

void countMarkupScalar(const unsigned char* text, std::size_t from, std::size_t to, unsigned char first,
    MarkupCount& count, char* copy)
{
    for (std::size_t i = from; i < to; ++i) {
        const unsigned char c = text[i], before = i ? text[i - 1] : first;
        copy[i] = static_cast<char>(c);
        count.lessThan += c == '<';
        count.greaterThan += c == '>';
        count.ampersand |= c == '&';
        count.selfClosing += c == '>' && before == '/';
        count.openers += (c == '!' || c == '?') && before == '<';
        count.plainCharacters &=
            c != '&' && c != '\t' && c != '\r' && (c != '\n' || before == '>' || before == '\n');
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Adds up the per-byte counts and clears them.
__attribute__((target("avx2"))) inline void addBytes(__m256i& bytes, std::size_t& total)
{
    const __m256i wide = _mm256_sad_epu8(bytes, _mm256_setzero_si256());
    total += static_cast<std::size_t>(_mm256_extract_epi64(wide, 0) + _mm256_extract_epi64(wide, 1) +
                                      _mm256_extract_epi64(wide, 2) + _mm256_extract_epi64(wide, 3));
    bytes = _mm256_setzero_si256();
}

// Thirty-two characters at a time, each against the one before it.
__attribute__((target("avx2"))) std::size_t countMarkupWide(
    const unsigned char* text, std::size_t size, MarkupCount& count, char* copy)
{
    std::size_t i = 1;
    const __m256i zero = _mm256_setzero_si256();
    __m256i lessThan = zero, greaterThan = zero, selfClosing = zero, openers = zero, unplain = zero, ampersands = zero;
    unsigned rounds = 0;
    for (; i + 32 <= size; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i - 1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(copy + i), v);
        const __m256i lt = _mm256_cmpeq_epi8(v, _mm256_set1_epi8('<'));
        const __m256i gt = _mm256_cmpeq_epi8(v, _mm256_set1_epi8('>'));
        const __m256i sc = _mm256_and_si256(gt, _mm256_cmpeq_epi8(w, _mm256_set1_epi8('/')));
        const __m256i op = _mm256_and_si256(_mm256_cmpeq_epi8(w, _mm256_set1_epi8('<')),
            _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('!')), _mm256_cmpeq_epi8(v, _mm256_set1_epi8('?'))));
        const __m256i breakAfterTag = _mm256_or_si256(
            _mm256_cmpeq_epi8(w, _mm256_set1_epi8('>')), _mm256_cmpeq_epi8(w, _mm256_set1_epi8('\n')));
        const __m256i strayBreak = _mm256_andnot_si256(breakAfterTag, _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n')));
        const __m256i ampersand = _mm256_cmpeq_epi8(v, _mm256_set1_epi8('&'));
        ampersands = _mm256_or_si256(ampersands, ampersand);
        const __m256i special = _mm256_or_si256(ampersand,
            _mm256_or_si256(
                _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\t')), _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r'))));
        unplain = _mm256_or_si256(unplain, _mm256_or_si256(strayBreak, special));
        lessThan = _mm256_sub_epi8(lessThan, lt);
        greaterThan = _mm256_sub_epi8(greaterThan, gt);
        selfClosing = _mm256_sub_epi8(selfClosing, sc);
        openers = _mm256_sub_epi8(openers, op);
        if (++rounds == 255) {  // before a byte's count overflows
            addBytes(lessThan, count.lessThan);
            addBytes(greaterThan, count.greaterThan);
            addBytes(selfClosing, count.selfClosing);
            addBytes(openers, count.openers);
            rounds = 0;
        }
    }
    addBytes(lessThan, count.lessThan);
    addBytes(greaterThan, count.greaterThan);
    addBytes(selfClosing, count.selfClosing);
    addBytes(openers, count.openers);
    count.plainCharacters &= _mm256_testz_si256(unplain, unplain) != 0;
    count.ampersand |= _mm256_testz_si256(ampersands, ampersands) == 0;
    return i;
}
#endif

// Counts the text while it copies it to `copy`, which has room for it.
MarkupCount countMarkup(std::string_view whole, char* copy)
{
    const std::size_t declaration = declarationLength(whole);
    const std::string_view text = whole.substr(declaration);
    const unsigned char first = declaration ? '>' : 0;  // what stands before the text
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    MarkupCount count;
    count.ampersand = declaration && std::memchr(whole.data(), '&', declaration);
    if (declaration)
        std::memcpy(copy, whole.data(), declaration);
    copy += declaration;
    std::size_t done = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    if (wide && text.size() > 64) {
        countMarkupScalar(bytes, 0, 1, first, count, copy);
        done = countMarkupWide(bytes, text.size(), count, copy);
    }
#endif
    countMarkupScalar(bytes, done, text.size(), first, count, copy);
    return count;
}

// The first eight characters of a name, zeros after a shorter one.
uint64_t headOf(std::string_view name)
{
    uint64_t head = 0;
    if (name.size() >= sizeof head) {
        std::memcpy(&head, name.data(), sizeof head);
    } else {
        // Put together in a register: bytes stored one by one and read back as a word would wait.
        for (std::size_t i = 0; i < name.size(); ++i)
            head |= uint64_t{static_cast<unsigned char>(name[i])}
                    << (std::endian::native == std::endian::little ? 8 * i : 8 * (sizeof head - 1 - i));
    }
    return head;
}

// Where c first stands in the text from `from` on, npos where it does not: eight characters at a time,
// reading none outside the text.
std::size_t findByte(std::string_view text, char c, std::size_t from = 0)
{
    std::size_t i = from;
    for (; i + sizeof(uint64_t) <= text.size(); i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (const uint64_t found = bytesEqual(word, static_cast<unsigned char>(c)))
            return i + static_cast<std::size_t>(std::endian::native == std::endian::little ? std::countr_zero(found)
                                                                                         : std::countl_zero(found)) / 8;
    }
    for (; i < text.size(); ++i)
        if (text[i] == c)
            return i;
    return std::string_view::npos;
}

// Room after a parser buffer's final zero, so that a name in it can be read two words at a time.
constexpr std::size_t BUFFER_SLACK = NamespaceRecords::BUFFER_SLACK;
static_assert(BUFFER_SLACK >= 2 * sizeof(uint64_t));

// A name as the parser left it, zero-terminated: its length, its first eight characters (zeros after a
// shorter one) and where its first colon stands (npos where it has none).
struct NameRead {
    std::size_t length;
    uint64_t head;
    std::size_t colon;
};

// A name that lies in the parser's buffer (which has BUFFER_SLACK bytes after its end) is read as one
// word or two, its end and colon found in them (one longer than fifteen characters is measured from its
// seventeenth on); any other by its bytes.
[[gnu::always_inline]] inline NameRead readName(const char* name, const char* bufferBegin, const char* bufferEnd)
{
    if (name >= bufferBegin && name < bufferEnd) {
        uint64_t word;
        std::memcpy(&word, name, sizeof word);
        if constexpr (std::endian::native == std::endian::little) {
            const uint64_t zero = bytesEqual(word, 0);
            if (!zero) {
                uint64_t second;
                std::memcpy(&second, name + sizeof word, sizeof second);
                const uint64_t secondZero = bytesEqual(second, 0);
                const std::size_t length = secondZero
                                               ? sizeof word + static_cast<std::size_t>(std::countr_zero(secondZero)) / 8
                                               : 2 * sizeof word + std::strlen(name + 2 * sizeof word);
                const uint64_t colon = bytesEqual(word, ':');
                // Zeros are no colons: the bytes after the end need no mask.
                const uint64_t secondColon = secondZero ? bytesEqual(second & (secondZero - 1), ':') : bytesEqual(second, ':');
                return {length, word,
                    colon         ? static_cast<std::size_t>(std::countr_zero(colon)) / 8
                    : secondColon ? sizeof word + static_cast<std::size_t>(std::countr_zero(secondColon)) / 8
                    : secondZero  ? std::string_view::npos
                                  : findByte(std::string_view(name, length), ':', 2 * sizeof word)};
            }
            const auto length = static_cast<std::size_t>(std::countr_zero(zero)) / 8;
            const uint64_t head = word & ((uint64_t{1} << (8 * length)) - 1);
            const uint64_t colon = bytesEqual(head, ':');
            return {length, head, colon ? static_cast<std::size_t>(std::countr_zero(colon)) / 8 : std::string_view::npos};
        }
    }
    const std::string_view view(name);
    return {view.size(), headOf(view), findByte(view, ':')};
}

// How the characters of a tag read: those that may begin a name (a colon aside), white space, and the rest.
enum class TagCharacter : unsigned char { Name, Space, Other };

constexpr std::array<TagCharacter, 256> TAG_CHARACTERS = [] {
    std::array<TagCharacter, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool name = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '-' || c == '.' || c >= 0x80;
        table[c] = name ? TagCharacter::Name : TagCharacter::Other;
    }
    for (unsigned char c : {' ', '\t', '\n', '\r'})
        table[c] = TagCharacter::Space;
    return table;
}();

inline TagCharacter tagCharacter(char c)
{
    return TAG_CHARACTERS[static_cast<unsigned char>(c)];
}

// Whether a character ends a name: a name of a tag that the parser took is followed by white space, '=',
// '/' or '>', and holds no control character.
inline bool endsName(char c)
{
    return static_cast<unsigned char>(c) < 0x21 || c == '=' || c == '/' || c == '>';
}

// The name that begins at `at`, where one does: its length, first eight characters and first colon. Its
// first `known` characters are known to be a name's, with its first colon at `colon` among them where
// they hold one.
inline bool readTagName(
    const char* at, const char* end, NameRead& read, std::size_t known = 0, std::size_t colon = std::string_view::npos)
{
    const char* p = at + known;
    for (; p != end && !endsName(*p); ++p)
        if (*p == ':' && colon == std::string_view::npos)
            colon = static_cast<std::size_t>(p - at);
    const std::string_view name(at, static_cast<std::size_t>(p - at));
    read = {name.size(), headOf(name), colon};
    return !name.empty() && p != end;
}

// Where c first stands from `p` on, null where it does not: the first sixteen characters are looked at
// in place, as most values are shorter.
inline const char* findInTag(const char* p, const char* end, char c)
{
    constexpr std::size_t WORD = sizeof(uint64_t);
    if (std::endian::native == std::endian::little && static_cast<std::size_t>(end - p) >= 2 * WORD) {
        uint64_t first, second;
        std::memcpy(&first, p, WORD);
        std::memcpy(&second, p + WORD, WORD);
        if (const uint64_t found = bytesEqual(first, static_cast<unsigned char>(c)))
            return p + std::countr_zero(found) / 8;
        if (const uint64_t found = bytesEqual(second, static_cast<unsigned char>(c)))
            return p + WORD + std::countr_zero(found) / 8;
        p += 2 * WORD;
    }
    return static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p)));
}

inline const char* skipSpace(const char* p, const char* end)
{
    while (p != end && tagCharacter(*p) == TagCharacter::Space)
        ++p;
    return p;
}

// Checks a freshly parsed tree and brings it to the form the options ask for: references resolved,
// namespace prefixes bound, attributes unique, texts trimmed or dropped. Where the parser has resolved
// the references, a '<' in an attribute value that a reference may have made leaves the check undecided.
// Where the whole text has been counted, no value is looked at: the caller weighs the count against the
// elements checked. Where nothing in the tree is to be changed or looked at but names, the names can be
// read from the text instead, tag after tag (see readTops).
class TreeChecker {
public:
    TreeChecker(const XMLParseOptions& options, const ReferenceScan& references, bool lookAtValues,
        std::string_view buffer)
        : m_bufferBegin(buffer.data()), m_bufferEnd(buffer.data() + buffer.size()), m_options(options), m_references(references),
          m_checkTexts(!references.resolvable || options.trimText || options.dropWhitespaceText),
          m_lookAtValues(lookAtValues || !references.resolvable)
    {
    }

    // Whether the check needs nothing from the tree but names: then readTops can stand for it.
    bool readsNamesOnly() const { return !m_checkTexts && !m_lookAtValues; }
    // Checks an element at the top of the tree and everything below it, unless the text has been read
    // for it (`read`, null where it has not).
    bool checkTop(pugi::xml_node element, const ReadElement* read);
    bool checkText(pugi::xml_node text, pugi::xml_node parent);
    // Reads the elements at the top of a text from `from` on, in order, with the checks check() makes;
    // up to the first that fails or that reads otherwise than the parser can have read it, and only the
    // first where the text is not a fragment.
    std::vector<ReadElement> readTops(std::string_view text, std::size_t from);
    const Failure& failure() const { return m_failure; }
    bool undecided() const { return m_undecided; }
    std::size_t elements() const { return m_elements; }

private:
    // What an element's attributes have shown so far, as their names are checked one by one.
    struct AttributeNames {
        // A bit for the hash of each name so far: hashes are compared only where their bits meet, and
        // names only where their hashes do.
        uint64_t seen[2] = {0, 0};
        std::size_t count = 0;
        bool prefixed = false;
        bool mixedPrefixes = false;
        std::string_view sharedPrefix;  // the prefix of the prefixed attributes, while they share one
        // The shared prefix with its colon as the first 8 bytes of a name, where it fits: a name that
        // begins so is told by one comparison.
        uint64_t head = 0, headMask = 0;
    };

    bool fail(std::string message, std::size_t offset)
    {
        m_failure.message = std::move(message);
        m_failure.offset = offset;
        return false;
    }
    bool fail(std::string message, pugi::xml_node at, std::size_t extra = 0)
    {
        auto offset = at.offset_debug();
        return fail(std::move(message), offset < 0 ? 0 : static_cast<std::size_t>(offset) + extra);
    }
    bool check(pugi::xml_node element, int depth);
    bool scan(std::string_view text, std::size_t nameOffset, std::size_t& after);
    template <typename Site>
    bool checkElementName(std::string_view written, std::size_t colon, int depth, const Site& at);
    template <typename Look, typename Value, typename Site>
    bool checkAttribute(
        AttributeNames& names, std::string_view name, const NameRead& read, Look&& look, Value&& value, const Site& at);
    template <typename Site>
    bool checkPrefixes(const AttributeNames& names, std::string_view elementName, std::size_t colon, const Site& at);
    [[gnu::noinline]] bool checkValue(pugi::xml_attribute attribute, std::string_view name, pugi::xml_node element);
    template <typename Site>
    [[gnu::cold]] [[gnu::noinline]] bool failName(std::string_view name, const Site& element)
    {
        return fail("invalid attribute name '" + std::string(name) + "'", element);
    }
    template <typename Site>
    [[gnu::cold]] [[gnu::noinline]] bool failTwice(std::string_view name, const Site& element)
    {
        return fail("attribute '" + std::string(name) + "' appears twice", element);
    }
    [[gnu::noinline]] void declare(std::string_view name, std::string_view uri)
    {
        m_scope.emplace_back(name.size() > 5 ? std::string(name.substr(6)) : std::string(), std::string(uri));
    }
    template <typename Site>
    bool checkExpandedNames(std::size_t count, const Site& element);
    // The URI bound to a prefix, or null where none is or it is bound to "".
    const std::string* bound(std::string_view prefix) const
    {
        if (prefix == "xml")
            return &XMLNode::XML_NAMESPACE;
        for (auto it = m_scope.rbegin(); it != m_scope.rend(); ++it)
            if (QualifiedName::same(it->first, prefix))
                return it->second.empty() ? nullptr : &it->second;
        return nullptr;
    }

    const char* const m_bufferBegin;  // the parser's buffer, BUFFER_SLACK bytes after it readable
    const char* const m_bufferEnd;
    const XMLParseOptions& m_options;
    const ReferenceScan m_references;
    const bool m_checkTexts;  // texts have references to resolve, or are trimmed or dropped
    const bool m_lookAtValues;
    bool m_undecided = false;
    bool m_unread = false;  // the text read otherwise than the parser read it
    std::size_t m_elements = 0;
    std::vector<std::pair<std::string, std::string>> m_scope;
    std::vector<std::size_t> m_open;  // the scope marks of the elements open where the text is read
    Failure m_failure;
    // Kept between elements, so that checking allocates little.
    std::vector<std::pair<uint32_t, std::string_view>> m_names;  // (hash, name) of an element's attributes so far
    std::vector<std::pair<const std::string*, std::string_view>> m_expanded;  // (URI, local name) of prefixed ones
    std::size_t m_errorIndex = 0;
    std::string m_message;
    std::string m_resolved;  // a text or value with its references resolved
};

bool TreeChecker::checkTop(pugi::xml_node element, const ReadElement* read)
{
    if (read && read->nameOffset == static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, element.offset_debug()))) {
        m_elements += read->elements;
        if (!read->held)
            m_failure = read->failure;
        return read->held;
    }
    return check(element, 1);
}

std::vector<ReadElement> TreeChecker::readTops(std::string_view text, std::size_t from)
{
    std::vector<ReadElement> tops;
    for (std::size_t at = from;;) {
        const auto* less = static_cast<const char*>(std::memchr(text.data() + at, '<', text.size() - at));
        if (!less || less + 1 == text.data() + text.size() || tagCharacter(less[1]) != TagCharacter::Name)
            return tops;
        const std::size_t nameOffset = static_cast<std::size_t>(less + 1 - text.data());
        m_elements = 0;
        m_scope.clear();
        const bool held = scan(text, nameOffset, at);
        if (m_unread)
            return tops;
        tops.push_back({nameOffset, held, m_elements, m_failure});
        if (!held || !m_options.fragment)
            return tops;
    }
}

// The element's own name: where its first colon stands, and whether another follows.
template <typename Site>
[[gnu::always_inline]] inline bool TreeChecker::checkElementName(std::string_view written, std::size_t colon, int depth, const Site& at)
{
    if (depth > MAX_DEPTH)
        return fail("elements nested too deeply", at);
    ++m_elements;
    constexpr std::size_t NONE = std::string_view::npos;
    const std::size_t length = written.size();
    const bool secondColon = colon != NONE && findByte(written, ':', colon + 1) != NONE;
    const std::string_view prefix = written.substr(0, colon == NONE ? 0 : colon);
    if (prefix == "xmlns" || length == (colon == NONE ? 0 : colon + 1) || secondColon)
        return fail("invalid element name '" + std::string(written) + "'", at);
    return true;
}

// One attribute's name, after those before it: `look` checks its value, once the name is known to be
// new, and `value` gives it, for a declaration.
template <typename Look, typename Value, typename Site>
[[gnu::always_inline]] inline bool TreeChecker::checkAttribute(
    AttributeNames& names, std::string_view name, const NameRead& read, Look&& look, Value&& value, const Site& at)
{
    constexpr std::size_t NONE = std::string_view::npos;
    static const uint64_t XMLNS = headOf("xmlns");
    static const uint64_t FIVE = headOf("\xFF\xFF\xFF\xFF\xFF");
    const std::size_t n = name.size();
    const uint64_t first8 = read.head;
    uint64_t last8 = 0;
    if (n > sizeof last8)
        std::memcpy(&last8, name.data() + n - sizeof last8, sizeof last8);
    const uint64_t mixed = (first8 * 0x9E3779B97F4A7C15ull) ^ (last8 * 0xC2B2AE3D27D4EB4Full) ^ n;
    const auto hash = static_cast<uint32_t>(mixed >> 32);
    const uint64_t bit = uint64_t{1} << (hash & 63);
    uint64_t& word = names.seen[(hash >> 6) & 1];
    if (word & bit)
        for (std::size_t i = 0; i < names.count; ++i)
            if (m_names[i].first == hash && m_names[i].second == name)
                return failTwice(name, at);
    word |= bit;
    if (names.count == m_names.size())
        m_names.resize(2 * names.count + 16);
    m_names[names.count++] = {hash, name};
    if (!look())
        return false;
    const bool underShared = names.headMask && n >= 8 && (first8 & names.headMask) == names.head;
    const std::size_t nameColon = underShared ? names.sharedPrefix.size() : read.colon;
    if (nameColon + 1 == n && nameColon > 0)  // a prefix and no local name, "xmlns:" among them
        return failName(name, at);
    if (n >= 5 && (first8 & FIVE) == XMLNS && (n == 5 || nameColon == 5)) {
        declare(name, value());
    } else if (nameColon != NONE && nameColon > 0) {  // a name that begins with its colon has no prefix
        const std::string_view attributePrefix = name.substr(0, nameColon);
        if (!names.prefixed) {
            names.sharedPrefix = attributePrefix;
            if (nameColon + 1 <= sizeof names.head && n >= 8) {
                names.headMask = headOf(std::string_view("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", nameColon + 1));
                names.head = first8 & names.headMask;
            }
        } else if (!underShared && !names.mixedPrefixes && !QualifiedName::same(attributePrefix, names.sharedPrefix)) {
            names.mixedPrefixes = true;
        }
        names.prefixed = true;
    }
    return true;
}

// The prefixes of an element and of its attributes, once they have all been read.
template <typename Site>
[[gnu::always_inline]] inline bool TreeChecker::checkPrefixes(const AttributeNames& names, std::string_view elementName, std::size_t colon, const Site& at)
{
    const std::string_view prefix = elementName.substr(0, colon == std::string_view::npos ? 0 : colon);
    if (!prefix.empty() && !bound(prefix))
        return fail("namespace prefix '" + std::string(prefix) + "' is not declared", at);
    // Under one prefix, names written apart are apart once expanded: only the prefix needs a look.
    if (names.prefixed && !names.mixedPrefixes && !bound(names.sharedPrefix))
        return fail("namespace prefix '" + std::string(names.sharedPrefix) + "' is not declared", at);
    return !names.mixedPrefixes || checkExpandedNames(names.count, at);
}

bool TreeChecker::check(pugi::xml_node element, int depth)
{
    const char* const elementName = element.name();
    const NameRead read = readName(elementName, m_bufferBegin, m_bufferEnd);
    const std::string_view written(elementName, read.length);
    if (!checkElementName(written, read.colon, depth, element))
        return false;

    const std::size_t scopeMark = m_scope.size();
    AttributeNames names;
    for (auto a = element.first_attribute();; a = a.next_attribute()) {
        const char* const rawName = a.name();
        if (isEnd(rawName))
            break;
        const NameRead read = readName(rawName, m_bufferBegin, m_bufferEnd);
        const std::string_view name(rawName, read.length);
        const auto look = [&] {
            return !m_lookAtValues || (m_references.resolvable && !std::strchr(a.value(), '<')) ||
                   checkValue(a, name, element);
        };
        if (!checkAttribute(names, name, read, look, [&] { return std::string_view(a.value()); }, element))
            return false;
    }
    if (!checkPrefixes(names, written, read.colon, element))
        return false;

    // The null node after the last child has the null type.
    for (auto child = element.first_child();;) {
        const auto type = child.type();
        if (type == pugi::node_null)
            break;
        const auto next = child.next_sibling();  // checkText may take the child out
        if (type == pugi::node_element) {
            if (!check(child, depth + 1))
                return false;
        } else if (m_checkTexts && (type == pugi::node_pcdata || type == pugi::node_cdata)) {
            if (!checkText(child, element))
                return false;
        }
        child = next;
    }
    m_scope.resize(scopeMark);
    return true;
}


// The same checks as check(), in the same order, on the tags of the text from the element whose name
// stands at `nameOffset` to its end tag, and where that ends in `after`. Leaves m_unread set where a
// tag reads otherwise than expected.
bool TreeChecker::scan(std::string_view text, std::size_t nameOffset, std::size_t& after)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin + nameOffset;
    const auto unread = [&] {
        m_unread = true;
        return false;
    };

    m_open.clear();
    for (;;) {
        // At the name of a start tag.
        const std::size_t at = static_cast<std::size_t>(p - begin);
        NameRead read;
        if (!readTagName(p, end, read))
            return unread();
        const std::string_view written(p, read.length);
        if (!checkElementName(written, read.colon, static_cast<int>(m_open.size()) + 1, at))
            return false;
        p += read.length;
        const std::size_t scopeMark = m_scope.size();
        AttributeNames names;
        for (;;) {
            const char* const afterName = p;
            p = skipSpace(p, end);
            if (p == end)
                return unread();
            if (*p == '>' || *p == '/')
                break;
            if (p == afterName)  // attributes stand apart
                return unread();
            // A name under the prefix that the names before it share is read from its colon on.
            uint64_t first8 = 0;
            if (names.headMask && end - p >= static_cast<std::ptrdiff_t>(sizeof first8))
                std::memcpy(&first8, p, sizeof first8);
            const bool underShared = names.headMask && (first8 & names.headMask) == names.head;
            NameRead attributeRead;
            if (!(underShared ? readTagName(p, end, attributeRead, names.sharedPrefix.size() + 1, names.sharedPrefix.size())
                              : readTagName(p, end, attributeRead)))
                return unread();
            const std::string_view name(p, attributeRead.length);
            p = skipSpace(p + attributeRead.length, end);
            if (p == end || *p != '=')
                return unread();
            p = skipSpace(p + 1, end);
            if (p == end || (*p != '"' && *p != '\''))
                return unread();
            const char quote = *p++;
            const char* const close = findInTag(p, end, quote);
            if (!close)
                return unread();
            const std::string_view value(p, static_cast<std::size_t>(close - p));
            p = close + 1;
            bool asWritten = true;
            const auto declared = [&] {
                // Declared URIs are compared as the parser leaves them: where that may differ from the
                // text, the tree is asked.
                asWritten = value.find_first_of("&\t\n\r") == std::string_view::npos;
                return value;
            };
            if (!checkAttribute(names, name, attributeRead, [] { return true; }, declared, at))
                return false;
            if (!asWritten)
                return unread();
        }
        if (!checkPrefixes(names, written, read.colon, at))
            return false;
        if (*p == '/') {
            if (end - p < 2 || p[1] != '>')
                return unread();
            m_scope.resize(scopeMark);
            p += 2;
            if (m_open.empty()) {
                after = static_cast<std::size_t>(p - begin);
                return true;
            }
        } else {
            m_open.push_back(scopeMark);
            ++p;
        }
        // Texts and end tags up to the next start tag.
        for (;;) {
            p = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
            if (!p || end - p < 2)
                return unread();
            ++p;
            if (*p != '/')
                break;
            if (m_open.empty())
                return unread();
            m_scope.resize(m_open.back());
            m_open.pop_back();
            p = static_cast<const char*>(std::memchr(p, '>', static_cast<std::size_t>(end - p)));
            if (!p)
                return unread();
            ++p;
            if (m_open.empty()) {
                after = static_cast<std::size_t>(p - begin);
                return true;
            }
        }
        if (tagCharacter(*p) != TagCharacter::Name)  // "<!" and "<?" are not counted on here
            return unread();
    }
}

// Names under different prefixes may be one name once their prefixes are expanded: the element's first
// `count` attributes, as check() and scan() have gathered them.
template <typename Site>
bool TreeChecker::checkExpandedNames(std::size_t count, const Site& element)
{
    const std::size_t expandedMark = m_expanded.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view written = m_names[i].second;
        auto name = QualifiedName::split(written);
        if (name.prefix.empty() || QualifiedName::isNamespaceDeclaration(written))
            continue;
        const std::string* uri = bound(name.prefix);
        if (!uri)
            return fail("namespace prefix '" + std::string(name.prefix) + "' is not declared", element);
        for (std::size_t j = expandedMark; j < m_expanded.size(); ++j)
            if (m_expanded[j].second == name.localName &&
                (m_expanded[j].first == uri || *m_expanded[j].first == *uri))
                return fail("attribute '" + std::string(written) + "' appears twice", element);
        m_expanded.emplace_back(uri, name.localName);
    }
    m_expanded.resize(expandedMark);
    return true;
}

bool TreeChecker::checkValue(pugi::xml_attribute attribute, std::string_view name, pugi::xml_node element)
{
    const char* const value = attribute.value();
    if (m_references.resolvable) {
        if (!std::strchr(value, '<'))
            return true;
        if (m_references.standsForLess) {
            m_undecided = true;
            return false;
        }
        return fail("'<' in an attribute value in attribute '" + std::string(name) + "'", element);
    }
    const char* c = value;
    while (*c && *c != '&' && *c != '<')
        ++c;
    if (!*c)
        return true;
    m_resolved.assign(value);
    std::size_t length = 0;
    if (!resolveReferences(m_resolved.data(), m_resolved.size(), true, length, m_errorIndex, m_message))
        return fail(m_message + " in attribute '" + std::string(name) + "'", element);
    attribute.set_value(m_resolved.data(), length);
    return true;
}

bool TreeChecker::checkText(pugi::xml_node text, pugi::xml_node parent)
{
    std::string_view value = text.value();
    const bool resolve = !m_references.resolvable && text.type() == pugi::node_pcdata &&
                         std::memchr(value.data(), '&', value.size());
    if (resolve) {
        m_resolved.assign(value);
        std::size_t length = 0;
        if (!resolveReferences(m_resolved.data(), m_resolved.size(), false, length, m_errorIndex, m_message))
            return fail(m_message, text, m_errorIndex);
        value = std::string_view(m_resolved.data(), length);
    }
    std::string_view kept = value;
    if (m_options.trimText)
        kept = platform::core::trimView(kept);
    bool drop = (m_options.trimText && kept.empty()) || (m_options.dropWhitespaceText && platform::core::trimView(kept).empty());
    if (drop) {
        parent.remove_child(text);
    } else if (resolve) {
        text.set_value(kept.data(), kept.size());
    } else if (kept.size() != value.size()) {
        // Through a copy: `kept` lies in the node's own text.
        const std::string copy(kept);
        text.set_value(copy.data(), copy.size());
    }
    return true;
}

}  // namespace

namespace {

// Lets XML values held in a Variant print and deep-copy themselves; done once the first document exists.
void installVariantHooks()
{
    static const bool installed = [] {
        core::Variant::XMLHooks hooks;
        hooks.toText = [](const XMLDocument& document) { return document.toString(); };
        hooks.clone = [](const XMLDocument& document) {
            return std::make_shared<XMLDocument>(document.clone());
        };
        core::Variant::setXMLHooks(hooks);
        return true;
    }();
    (void)installed;
}

}  // namespace

XMLDocument::XMLDocument() : m_impl(std::make_unique<Impl>())
{
    installVariantHooks();
}
XMLDocument::~XMLDocument() = default;
XMLDocument::XMLDocument(XMLDocument&&) noexcept = default;
XMLDocument& XMLDocument::operator=(XMLDocument&&) noexcept = default;

namespace {

// What reading a text into a tree came to.
struct Load {
    // Undecided: a '<' in a value may have come from a reference; ValuesUnseen: values went unlooked at,
    // and the count of the text does not rule out a '<' in one, or the check failed.
    enum class State { Done, Failed, Undecided, ValuesUnseen };
    State state = State::Done;
    Failure failure;

    static Load failed(std::string message, std::size_t offset) { return {State::Failed, {std::move(message), offset}}; }
    static Load of(const TreeChecker& checker)
    {
        return {checker.undecided() ? State::Undecided : State::Failed, checker.failure()};
    }
};

// Checks each node at the top of a parsed tree, counting the elements checked.
Load checkTree(pugi::xml_document& tree, std::string_view text, std::string_view buffer,
    const XMLParseOptions& options, const ReferenceScan& references, bool lookAtValues,
    const std::vector<ReadElement>& read, std::size_t& elements)
{
    // The elements read from the text come in the order of the tree's.
    std::size_t nextRead = 0;
    const auto readFor = [&] { return nextRead < read.size() ? &read[nextRead++] : nullptr; };
    pugi::xml_node root;
    for (auto node = tree.first_child(); node;) {
        auto next = node.next_sibling();
        auto offset = [&] { return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, node.offset_debug())); };
        switch (node.type()) {
        case pugi::node_element:
            if (options.fragment) {
                TreeChecker checker(options, references, lookAtValues, buffer);
                const bool held = checker.checkTop(node, readFor());
                elements += checker.elements();
                if (!held)
                    return Load::of(checker);
                break;
            }
            if (root)
                return Load::failed("more than one root element", offset());
            root = node;
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            if (options.fragment) {
                TreeChecker checker(options, references, lookAtValues, buffer);
                if (!checker.checkText(node, tree))
                    return Load::of(checker);
                break;
            }
            if (node.type() == pugi::node_cdata)
                return Load::failed("CDATA outside the root element", offset());
            // A resolved reference may have made it blank.
            if (!platform::core::trimView(node.value()).empty() ||
                (references.resolvable && writtenWithReference(text, offset())))
                return Load::failed("text outside the root element", offset());
            tree.remove_child(node);
            break;
        case pugi::node_doctype:
            if (root)
                return Load::failed("document type declaration after the root element", offset());
            if (std::strstr(node.value(), "<!ENTITY"))
                return Load::failed("entity declarations are not supported", offset());
            tree.remove_child(node);
            break;
        default:
            break;
        }
        node = next;
    }
    if (options.fragment)
        return {};
    if (!root)
        return Load::failed("no root element", text.size());

    TreeChecker checker(options, references, lookAtValues, buffer);
    const bool held = checker.checkTop(root, readFor());
    elements += checker.elements();
    return held ? Load{} : Load::of(checker);
}


// A buffer for the parser to parse a copy of the text in and then keep: room for the text and the zero
// that ends it, as the parser lays out its own copies, and BUFFER_SLACK zeros after. Null where there is
// no memory for it.
char* parserBuffer(std::string_view text)
{
    auto* buffer = static_cast<char*>(pugi::get_memory_allocation_function()(text.size() + 1 + BUFFER_SLACK));
    if (buffer)
        std::memset(buffer + text.size(), 0, 1 + BUFFER_SLACK);
    return buffer;
}

char* parserCopy(std::string_view text)
{
    char* buffer = parserBuffer(text);
    if (buffer && !text.empty())
        std::memcpy(buffer, text.data(), text.size());
    return buffer;
}

// Parses the text, copied to `copy` (a parserBuffer, which the tree takes over), into the tree and checks
// it. With every reference resolvable the parser resolves them. Given a count of the text's markup,
// attribute values are looked at only where it leaves them in doubt.
Load loadTree(pugi::xml_document& tree, char* copy, std::string_view text, const XMLParseOptions& options,
    const ReferenceScan& references, const MarkupCount* markup)
{
    if (!copy)
        return Load::failed("Out of memory", 0);
    // Values with references that the parser leaves alone are looked at anyway.
    const bool lookAtValues = !markup || markup->openers > 0 || !references.resolvable;
    // Fragment mode keeps text outside the root, so that it can be refused below.
    unsigned flags = pugi::parse_cdata | pugi::parse_doctype | pugi::parse_fragment;
    // A plain text has nothing to convert, as long as the check then finds no '<' in a value.
    const bool plain = !lookAtValues && markup->plain();
    if (!plain)
        flags |= pugi::parse_eol | pugi::parse_wconv_attribute;
    // Texts of white space alone as written would be dropped below: the parser leaves them out. Those
    // that only references make blank are still dropped by the check.
    if (!options.dropWhitespaceText && !options.trimText)
        flags |= pugi::parse_ws_pcdata;
    if (references.resolvable && !plain)
        flags |= pugi::parse_escapes;
    if (!options.ignoreComments)
        flags |= pugi::parse_comments;
    if (!options.ignoreProcessingInstructions)
        flags |= pugi::parse_pi;
    auto parsed = tree.load_buffer_inplace_own(copy, text.size() + 1, flags, pugi::encoding_utf8);
    if (!parsed)
        return Load::failed(parsed.description(), static_cast<std::size_t>(parsed.offset));
    // Where the check needs nothing but names, they are read from the text, in order, rather than from
    // the tree, which a large text makes too large to walk in the cache.
    std::vector<ReadElement> read;
    if (TreeChecker reader(options, references, lookAtValues, {}); reader.readsNamesOnly())
        read = reader.readTops(text, declarationLength(text));
    std::size_t elements = 0;
    Load load = checkTree(
        tree, text, std::string_view(copy, text.size() + 1), options, references, lookAtValues, read, elements);
    if (lookAtValues || (load.state == Load::State::Done && markup->leavesNoLessThanForValues(elements)))
        return load;
    return {Load::State::ValuesUnseen, {}};
}

}  // namespace

XMLParseResult XMLDocument::parse(std::string_view text, const XMLParseOptions& options)
{
    XMLDocument document;
    if (options.fragment) {
        const std::size_t length = declarationLength(text);
        document.m_impl->declaration = std::string(text.substr(0, length));
    }
    auto& tree = document.m_impl->tree;
    // The text is counted as it is copied for the parser.
    char* const copy = parserBuffer(text);
    const MarkupCount markup = copy ? countMarkup(text, copy) : MarkupCount{};
    const ReferenceScan references = markup.ampersand ? scanReferences(text) : ReferenceScan{};
    // The tree keeps the buffer of its last load.
    char* kept = copy;
    Load load = loadTree(tree, kept, text, options, references, &markup);
    if (load.state == Load::State::ValuesUnseen)
        load = loadTree(tree, kept = parserCopy(text), text, options, references, nullptr);
    if (load.state == Load::State::Undecided)
        load = loadTree(tree, kept = parserCopy(text), text, options, ReferenceScan{false, false}, nullptr);
    if (load.state != Load::State::Done)
        return XMLParseResult::failure(load.failure.message, load.failure.offset);
    document.m_impl->namespaces.keepParsedBuffer(kept, text.size() + 1);
    document.m_impl->addHolder();
    document.m_impl->textSize = text.size();
    return XMLParseResult::success(std::move(document));
}

XMLNode XMLDocument::root() const
{
    for (auto node = m_impl->holder().next_sibling(); node; node = node.next_sibling())
        if (node.type() == pugi::node_element)
            return m_impl->handle(node);
    return {};
}

void XMLDocument::setRoot(const XMLNode& element)
{
    auto node = element.m_node;
    if (node.type() != pugi::node_element)
        throw Error("XMLDocument::setRoot: not an element");
    if (node.root() != m_impl->tree)
        throw Error("XMLDocument::setRoot: the element belongs to another document; import it first");
    XMLNode current = root();
    if (current == element)
        return;
    if (current) {
        m_impl->tree.insert_move_after(node, current.m_node);
        current.remove();
    } else {
        m_impl->tree.append_move(node);
    }
}

XMLNode XMLDocument::createElement(std::string_view qualifiedName, std::string_view namespaceURI)
{
    auto name = QualifiedName::split(qualifiedName);
    if (name.localName.empty() || name.localName.find(':') != std::string_view::npos || name.prefix == "xmlns")
        throw Error("XMLDocument::createElement: invalid name '" + std::string(qualifiedName) + "'");
    auto node = m_impl->holder().append_child(pugi::node_element);
    node.set_name(TerminatedName(qualifiedName).c_str());
    if (!namespaceURI.empty())
        m_impl->namespaces.record(node.internal_object(), std::string(namespaceURI));
    return m_impl->handle(node);
}

XMLNode XMLDocument::createTextNode(std::string_view text)
{
    auto node = m_impl->holder().append_child(pugi::node_pcdata);
    node.set_value(text.data(), text.size());
    return m_impl->handle(node);
}

XMLNode XMLDocument::importNode(const XMLNode& node)
{
    return node.copyTo(&m_impl->namespaces, m_impl->holder());
}

XMLDocument XMLDocument::clone() const
{
    XMLDocument copy;
    for (auto node = m_impl->holder().next_sibling(); node; node = node.next_sibling()) {
        XMLNode placed = copy.importNode(m_impl->handle(node));
        copy.m_impl->tree.append_move(placed.m_node);
    }
    copy.m_impl->declaration = m_impl->declaration;
    copy.m_impl->legacyDocument = m_impl->legacyDocument;
    return copy;
}

const std::string& XMLDocument::declaration() const
{
    return m_impl->declaration;
}

bool XMLDocument::isLegacyDocument() const
{
    return m_impl->legacyDocument;
}

void XMLDocument::setLegacyDocument(bool legacy)
{
    m_impl->legacyDocument = legacy;
}

std::string XMLDocument::toString(const XMLWriteOptions& options) const
{
    std::string out;
    out.reserve(m_impl->textSize + m_impl->textSize / 8 + 64);
    out = options.declaration.value_or(m_impl->declaration);
    bool first = true;
    for (auto node = m_impl->holder().next_sibling(); node; node = node.next_sibling()) {
        if (!first && options.indent)
            out += '\n';
        XMLWriter::append(out, m_impl->handle(node), options);
        first = false;
    }
    m_impl->textSize = out.size();
    return out;
}

}  // namespace platform::xml
