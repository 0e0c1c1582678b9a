#pragma once

#include "platform/core/Result.h"
#include "platform/core/Variant.h"
#include "platform/remoting/Amf3Marker.h"
#include "platform/remoting/AmfByteReader.h"
#include "platform/remoting/AmfError.h"
#include "platform/remoting/DecodedGraph.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::remoting {

class Amf0Reader;
class CompactMessageReader;

// Reads AMF 3 values into Variants. The reference tables last from one read to the next until
// reset(). Integers become int, doubles number, dates date, dense arrays and vectors array, arrays
// with named entries and dictionaries plain objects, the server's list kinds (ArrayCollection,
// ArrayList) list, an ObjectProxy the value it wraps, the compact message forms typed message objects,
// byte arrays bytes, XML and XML documents xml. Malformed input (truncation, bad markers, references
// out of range, lengths beyond the data, nesting beyond MAX_DEPTH, an unknown externalizable class)
// is an error, never a crash. A value may refer to itself: the containers a reader makes go into its
// DecodedGraph, which cuts the cycles nobody holds when its last holder (the reader, or whoever took
// graph()) goes. Only a reference to a container can close a cycle, so until the first one the
// containers stay out of the graph.
class Amf3Reader {
public:
    static constexpr int MAX_DEPTH = 256;
    // Texts taken from the string table are copies: beyond this many bytes over the input size the
    // input is refused, so that a few bytes of references cannot ask for gigabytes.
    static constexpr std::size_t TEXT_ALLOWANCE = 64u << 20;

    // Without a graph the reader makes its own.
    explicit Amf3Reader(AmfByteReader& input, std::shared_ptr<DecodedGraph> graph = nullptr);
    Amf3Reader(const Amf3Reader&) = delete;
    Amf3Reader& operator=(const Amf3Reader&) = delete;
    ~Amf3Reader();

    const std::shared_ptr<DecodedGraph>& graph() const { return m_graph; }

    // Exactly one value; trailing bytes are an error. A holder of a value that may refer to itself
    // takes the graph with it, to be dropped after the value.
    static core::Result<core::Variant> decode(
        std::span<const uint8_t> data, std::shared_ptr<const DecodedGraph>* graph = nullptr);

    // The next value; on failure the input position is undefined and the containers made by this
    // read are emptied, so that a half-read cycle cannot keep itself alive.
    core::Result<core::Variant> read();
    void reset();

private:
    friend class Amf0Reader;
    friend class CompactMessageReader;

    struct Traits {
        core::Variant className;  // a text, shared by the objects of these traits
        bool externalizable = false;
        bool dynamic = false;
        std::vector<std::string> sealedNames;  // when a name comes twice
        core::FieldNames sharedNames;  // otherwise: the objects of these traits share them
        bool distinctNames = true;
        std::size_t namesSize = 0;  // of all sealed names
    };

    // A text of the string table, with its size at hand for the text budget.
    struct TextEntry {
        core::Variant text;
        std::size_t size = 0;
    };

    // The storage of the tables of the thread's last reader, for the next one.
    struct SpareTables {
        std::vector<core::Variant> objects;
        std::vector<TextEntry> strings;
        ~SpareTables();
    };
    // Null once the thread's spare tables are gone (while the thread ends).
    static SpareTables* spareTables();

    core::Variant readValue(int depth);
    // readValue(), with the commonest member, a text, read without the dispatch.
    core::Variant readMember(int depth);
    // The next value, read straight into the place of the Variant it converts to.
    struct NextValue {
        Amf3Reader& reader;
        int depth;
        operator core::Variant() && { return reader.readMember(depth); }
    };
    // Empties the containers in the object table from `from` on.
    void discardFrom(std::size_t from);
    uint32_t readU29();
    int32_t readInteger();
    // A text, sharing the characters of the string table's entry when it is a reference.
    core::Variant readText();
    core::Variant readNewText(uint32_t length);
    std::string readString();
    const TextEntry& textAt(uint32_t index);
    void chargeText(std::size_t bytes)
    {
        if (bytes > m_textBudget) [[unlikely]]
            textsTooLarge();
        m_textBudget -= bytes;
    }
    [[noreturn]] static void textsTooLarge();
    // Starts tracking the containers when the reference is to one.
    const core::Variant& objectAt(uint32_t index);
    // The object table slot of a value whose contents follow.
    std::size_t addObject(const core::Variant& value)
    {
        if (m_tracking) [[unlikely]]
            m_graph->add(value);
        m_objects.push_back(value);
        return m_objects.size() - 1;
    }
    void setObject(std::size_t slot, const core::Variant& value);
    // The traits of an object: read in place (after the header's bits) or by reference.
    std::size_t readTraits(uint32_t header);
    core::Variant readXML(bool legacyDocument);
    core::Variant readDate();
    core::Variant readArray(int depth);
    core::Variant readObject(int depth);
    core::Variant readExternal(const std::string& className, int depth);
    core::Variant readByteArray();
    core::Variant readVector(uint8_t marker, int depth);
    core::Variant readDictionary(int depth);

    AmfByteReader& m_in;
    std::shared_ptr<DecodedGraph> m_graph;  // outlives the tables below
    std::vector<TextEntry> m_strings;
    std::vector<core::Variant> m_objects;
    std::vector<Traits> m_traits;
    std::size_t m_textBudget;
    bool m_tracking = false;  // the containers go into the graph
};

[[gnu::always_inline]] inline uint32_t Amf3Reader::readU29()
{
    if (m_in.remaining() >= 4) [[likely]] {
        // Enough input for the longest form: no bounds checks byte by byte.
        const uint8_t* p = m_in.data() + m_in.position();
        if (p[0] < 0x80) {
            m_in.advance(1);
            return p[0];
        }
        uint32_t value = p[0] & 0x7F;
        if (p[1] < 0x80) {
            m_in.advance(2);
            return (value << 7) | p[1];
        }
        value = (value << 7) | (p[1] & 0x7F);
        if (p[2] < 0x80) {
            m_in.advance(3);
            return (value << 7) | p[2];
        }
        value = (value << 7) | (p[2] & 0x7F);
        m_in.advance(4);
        return (value << 8) | p[3];
    }
    uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const uint8_t byte = m_in.u8();
        if (!(byte & 0x80))
            return (value << 7) | byte;
        value = (value << 7) | (byte & 0x7F);
    }
    return (value << 8) | m_in.u8();
}

inline core::Variant Amf3Reader::readMember(int depth)
{
    if (depth <= MAX_DEPTH && m_in.remaining() != 0 && m_in.data()[m_in.position()] == static_cast<uint8_t>(Amf3Marker::STRING)) {
        m_in.advance(1);
        return readText();
    }
    return readValue(depth);
}

inline int32_t Amf3Reader::readInteger()
{
    const uint32_t bits = readU29();
    // 29-bit two's complement
    return static_cast<int32_t>(bits << 3) >> 3;
}

}  // namespace platform::remoting
