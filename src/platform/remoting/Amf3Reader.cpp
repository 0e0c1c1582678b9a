#include "platform/remoting/Amf3Reader.h"

#include "platform/remoting/Amf3Marker.h"
#include "platform/remoting/AmfClassNames.h"
#include "platform/remoting/AmfError.h"
#include "platform/remoting/AmfXMLValue.h"
#include "platform/remoting/CompactMessageReader.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace platform::remoting {

using core::Variant;
using core::VariantObject;

namespace {

// A dictionary key as a field name.
std::string keyText(const Variant& key)
{
    if (!key.isReference())
        return key.toString();
    if (key.isObject() && !key.asObject().className().empty())
        return "[object " + key.asObject().className() + "]";
    return "[object " + std::string(key.kindName()) + "]";
}

// "string reference 3 out of range (2 strings)"
[[noreturn, gnu::cold, gnu::noinline]] void outOfRange(
    const char* table, std::size_t index, std::size_t size, const char* entries)
{
    throw AmfError(std::string(table) + " reference " + std::to_string(index) + " out of range ("
        + std::to_string(size) + " " + entries + ")");
}

[[noreturn, gnu::cold, gnu::noinline]] void tooDeep()
{
    throw AmfError("value nested deeper than " + std::to_string(Amf3Reader::MAX_DEPTH) + " levels");
}

[[noreturn, gnu::cold, gnu::noinline]] void unknownMarker(uint8_t marker, std::size_t at)
{
    throw AmfError("unknown AMF 3 marker " + hexByte(marker) + " at offset " + std::to_string(at));
}

// The header of the empty text, which is never a reference.
constexpr uint8_t EMPTY_TEXT = 0x01;

}  // namespace

Amf3Reader::Amf3Reader(AmfByteReader& input, std::shared_ptr<DecodedGraph> graph)
    : m_in(input),
      m_graph(graph ? std::move(graph) : std::make_shared<DecodedGraph>()),
      m_textBudget(input.size() + TEXT_ALLOWANCE)
{
    if (SpareTables* spare = spareTables()) {
        m_objects.swap(spare->objects);
        m_strings.swap(spare->strings);
    }
}

Amf3Reader::~Amf3Reader()
{
    // Tables no larger than this keep their storage for the thread's next reader.
    constexpr std::size_t KEPT_ENTRIES = 1u << 16;
    m_objects.clear();
    m_strings.clear();
    SpareTables* spare = spareTables();
    if (!spare)
        return;
    if (m_objects.capacity() <= KEPT_ENTRIES && m_objects.capacity() > spare->objects.capacity())
        m_objects.swap(spare->objects);
    if (m_strings.capacity() <= KEPT_ENTRIES && m_strings.capacity() > spare->strings.capacity())
        m_strings.swap(spare->strings);
}

namespace {
thread_local bool t_spareTablesGone = false;
}

Amf3Reader::SpareTables::~SpareTables()
{
    t_spareTablesGone = true;
}

Amf3Reader::SpareTables* Amf3Reader::spareTables()
{
    if (t_spareTablesGone)
        return nullptr;
    thread_local SpareTables spare;
    return &spare;
}

core::Result<Variant> Amf3Reader::decode(std::span<const uint8_t> data, std::shared_ptr<const DecodedGraph>* graph)
{
    AmfByteReader input(data.data(), data.size());
    Amf3Reader reader(input);
    if (graph)
        *graph = reader.graph();
    auto result = reader.read();
    if (result.ok() && input.remaining() != 0)
        return core::Result<Variant>::failure(
            std::to_string(input.remaining()) + " bytes after the value at offset " + std::to_string(input.position()));
    return result;
}

core::Result<Variant> Amf3Reader::read()
{
    const std::size_t objectsBefore = m_objects.size();
    try {
        return core::Result<Variant>::success(readValue(0));
    } catch (const AmfError& error) {
        discardFrom(objectsBefore);
        return core::Result<Variant>::failure(error.what());
    }
}

void Amf3Reader::discardFrom(std::size_t from)
{
    for (std::size_t i = from; i < m_objects.size(); ++i) {
        const Variant& value = m_objects[i];
        if (value.isObject())
            value.asObject().clear();
        else if (value.isArray() || value.isList())
            value.asArray().clear();
    }
}

void Amf3Reader::reset()
{
    m_strings.clear();
    m_objects.clear();
    m_traits.clear();
}

void Amf3Reader::textsTooLarge()
{
    throw AmfError("decoded texts exceed the size limit");
}

inline const Amf3Reader::TextEntry& Amf3Reader::textAt(uint32_t index)
{
    if (index >= m_strings.size()) [[unlikely]]
        outOfRange("string", index, m_strings.size(), "strings");
    const TextEntry& entry = m_strings[index];
    chargeText(entry.size);
    return entry;
}

inline Variant Amf3Reader::readText()
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return textAt(header >> 1).text;
    return readNewText(header >> 1);
}

Variant Amf3Reader::readNewText(uint32_t length)
{
    const std::string_view inPlace = m_in.view(length);
    chargeText(length);
    Variant text(inPlace);
    if (length != 0)
        m_strings.push_back({text, length});
    return text;
}

std::string Amf3Reader::readString()
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return textAt(header >> 1).text.asString();
    const std::string_view inPlace = m_in.view(header >> 1);
    chargeText(inPlace.size());
    if (!inPlace.empty())
        m_strings.push_back({Variant(inPlace), inPlace.size()});
    return std::string(inPlace);
}

const Variant& Amf3Reader::objectAt(uint32_t index)
{
    if (index >= m_objects.size())
        outOfRange("object", index, m_objects.size(), "objects");
    const Variant& found = m_objects[index];
    if (!m_tracking && (found.isObject() || found.isArray() || found.isList())) {
        // The first reference to a container may close a cycle: from now on the graph keeps them all.
        m_tracking = true;
        for (const Variant& value : m_objects)
            m_graph->add(value);
    }
    return found;
}

void Amf3Reader::setObject(std::size_t slot, const Variant& value)
{
    if (m_tracking)
        m_graph->add(value);
    m_objects[slot] = value;
}

Variant Amf3Reader::readValue(int depth)
{
    if (depth > MAX_DEPTH) [[unlikely]]
        tooDeep();
    const uint8_t marker = m_in.u8();
    switch (static_cast<Amf3Marker>(marker)) {
    case Amf3Marker::UNDEFINED:
        return {};
    case Amf3Marker::NULL_VALUE:
        return nullptr;
    case Amf3Marker::FALSE_VALUE:
        return false;
    case Amf3Marker::TRUE_VALUE:
        return true;
    case Amf3Marker::INTEGER:
        return readInteger();
    case Amf3Marker::DOUBLE:
        return m_in.float64();
    case Amf3Marker::STRING:
        return readText();
    case Amf3Marker::XML_DOCUMENT:
    case Amf3Marker::XML:
        return readXML(static_cast<Amf3Marker>(marker) == Amf3Marker::XML_DOCUMENT);
    case Amf3Marker::DATE:
        return readDate();
    case Amf3Marker::ARRAY:
        return readArray(depth);
    case Amf3Marker::OBJECT:
        return readObject(depth);
    case Amf3Marker::BYTE_ARRAY:
        return readByteArray();
    case Amf3Marker::VECTOR_INT:
    case Amf3Marker::VECTOR_UINT:
    case Amf3Marker::VECTOR_DOUBLE:
    case Amf3Marker::VECTOR_OBJECT:
        return readVector(marker, depth);
    case Amf3Marker::DICTIONARY:
        return readDictionary(depth);
    }
    unknownMarker(marker, m_in.position() - 1);
}

Variant Amf3Reader::readXML(bool legacyDocument)
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return objectAt(header >> 1);
    const std::size_t at = m_in.position();
    const std::string text = m_in.text(header >> 1);
    return m_objects[addObject(readXMLValue(text, at, legacyDocument))];
}

Variant Amf3Reader::readDate()
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return objectAt(header >> 1);
    const Variant date = Variant::date(m_in.float64());
    addObject(date);
    return date;
}

Variant Amf3Reader::readArray(int depth)
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return objectAt(header >> 1);
    const uint32_t denseCount = header >> 1;
    // The key is a text: reading it first leaves the object table as it was.
    std::string key;
    if (m_in.remaining() != 0 && m_in.data()[m_in.position()] == EMPTY_TEXT)
        m_in.advance(1);
    else
        key = readString();
    if (key.empty()) {
        m_in.need(denseCount);  // every element takes at least one byte
        Variant array = Variant::array();
        addObject(array);
        Variant::Array& items = array.asArray();
        items.reserve(std::min<std::size_t>(denseCount, RESERVE_LIMIT));
        for (uint32_t i = 0; i < denseCount; ++i)
            items.emplace_back(NextValue{*this, depth + 1});
        return array;
    }
    // Named entries: a plain object of the named entries, then the dense ones by index.
    Variant object = Variant::object();
    addObject(object);
    while (!key.empty()) {
        Variant entry = readValue(depth + 1);
        object.set(std::move(key), std::move(entry));
        key = readString();
    }
    m_in.need(denseCount);
    for (uint32_t i = 0; i < denseCount; ++i)
        object.set(std::to_string(i), readValue(depth + 1));
    return object;
}

std::size_t Amf3Reader::readTraits(uint32_t header)
{
    if (!(header & 2)) {
        const std::size_t index = header >> 2;
        if (index >= m_traits.size()) [[unlikely]]
            outOfRange("traits", index, m_traits.size(), "traits");
        return index;
    }
    Traits read;
    read.externalizable = (header & 4) != 0;
    read.className = readText();
    if (!read.externalizable) {
        read.dynamic = (header & 8) != 0;
        const uint32_t sealedCount = header >> 4;
        m_in.need(sealedCount);  // every name takes at least one byte
        read.sealedNames.reserve(sealedCount);
        for (uint32_t i = 0; i < sealedCount; ++i) {
            std::string name = readString();
            for (const std::string& earlier : read.sealedNames)
                if (earlier == name)
                    read.distinctNames = false;
            read.namesSize += name.size();
            read.sealedNames.push_back(std::move(name));
        }
        if (read.distinctNames && sealedCount > 0)
            read.sharedNames = core::FieldNames(std::move(read.sealedNames));
    }
    m_traits.push_back(std::move(read));
    return m_traits.size() - 1;
}

Variant Amf3Reader::readObject(int depth)
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return objectAt(header >> 1);
    // The traits table may grow while the members are read: the traits are looked up by index after.
    const std::size_t traitsIndex = readTraits(header);
    const Traits& traits = m_traits[traitsIndex];
    if (traits.externalizable) [[unlikely]] {
        const std::string className = traits.className.asString();
        return readExternal(className, depth);
    }

    Variant object = Variant::object();
    VariantObject& fields = object.asObject();
    fields.shareClassName(traits.className);
    addObject(object);
    chargeText(traits.namesSize);  // the names count as copied: a member added later copies them
    if (!traits.sharedNames.empty()) {
        const std::size_t sealedCount = traits.sharedNames.size();
        m_in.need(sealedCount);  // every value takes at least one byte
        fields.shareNames(traits.sharedNames);
        fields.reserve(sealedCount);
        for (std::size_t i = 0; i < sealedCount; ++i)
            fields.addNext(NextValue{*this, depth + 1});
    } else {
        const std::size_t sealedCount = traits.sealedNames.size();
        m_in.need(sealedCount);
        fields.reserve(sealedCount);
        for (std::size_t i = 0; i < sealedCount; ++i) {
            Variant member = readValue(depth + 1);
            fields.set(m_traits[traitsIndex].sealedNames[i], std::move(member));
        }
    }
    if (m_traits[traitsIndex].dynamic) {
        for (std::string name = readString(); !name.empty(); name = readString()) {
            Variant member = readValue(depth + 1);
            fields.set(std::move(name), std::move(member));
        }
    }
    return object;
}

Variant Amf3Reader::readExternal(const std::string& className, int depth)
{
    if (className == AmfClassNames::ARRAY_COLLECTION || className == AmfClassNames::ARRAY_LIST) {
        Variant list = Variant::list();
        addObject(list);
        Variant source = readValue(depth + 1);
        if (source.isArray())
            list.asArray() = source.asArray();
        else if (!source.isNullOrUndefined())
            throw AmfError(className + " wraps a " + std::string(source.kindName()) + ", not an array");
        return list;
    }
    if (className == AmfClassNames::OBJECT_PROXY) {
        const std::size_t slot = addObject(nullptr);
        Variant wrapped = readValue(depth + 1);
        setObject(slot, wrapped);
        return wrapped;
    }
    if (className == AmfClassNames::ACKNOWLEDGE_MESSAGE_EXT || className == AmfClassNames::ASYNC_MESSAGE_EXT
        || className == AmfClassNames::COMMAND_MESSAGE_EXT)
        return CompactMessageReader(*this, depth).read(className);
    throw AmfError("unknown externalizable class \"" + className + "\"");
}

Variant Amf3Reader::readByteArray()
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return objectAt(header >> 1);
    const uint32_t length = header >> 1;
    m_in.need(length);
    const uint8_t* begin = m_in.data() + m_in.position();
    Variant bytes = Variant::bytes(Variant::Bytes(begin, begin + length));
    m_in.skip(length);
    return m_objects[addObject(bytes)];
}

Variant Amf3Reader::readVector(uint8_t marker, int depth)
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return objectAt(header >> 1);
    const uint32_t count = header >> 1;
    m_in.u8();  // fixed-length flag
    Variant array = Variant::array();
    addObject(array);
    auto& items = array.asArray();
    switch (static_cast<Amf3Marker>(marker)) {
    case Amf3Marker::VECTOR_INT:
        m_in.need(std::size_t(count) * 4);
        items.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            items.emplace_back(static_cast<int32_t>(m_in.u32()));
        break;
    case Amf3Marker::VECTOR_UINT:
        m_in.need(std::size_t(count) * 4);
        items.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            items.emplace_back(m_in.u32());
        break;
    case Amf3Marker::VECTOR_DOUBLE:
        m_in.need(std::size_t(count) * 8);
        items.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            items.emplace_back(m_in.float64());
        break;
    default:
        readString();  // element type name
        m_in.need(count);
        items.reserve(std::min<std::size_t>(count, RESERVE_LIMIT));
        for (uint32_t i = 0; i < count; ++i)
            array.push(readValue(depth + 1));
        break;
    }
    return array;
}

Variant Amf3Reader::readDictionary(int depth)
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return objectAt(header >> 1);
    const uint32_t count = header >> 1;
    m_in.u8();  // weak-keys flag
    m_in.need(std::size_t(count) * 2);
    Variant object = Variant::object();
    addObject(object);
    for (uint32_t i = 0; i < count; ++i) {
        std::string key = keyText(readValue(depth + 1));
        chargeText(key.size());
        Variant value = readValue(depth + 1);
        object.set(std::move(key), std::move(value));
    }
    return object;
}

}  // namespace platform::remoting
