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

}  // namespace

Amf3Reader::Amf3Reader(AmfByteReader& input, std::shared_ptr<DecodedGraph> graph)
    : m_in(input),
      m_graph(graph ? std::move(graph) : std::make_shared<DecodedGraph>()),
      m_textBudget(input.size() + TEXT_ALLOWANCE)
{
}

codecs::Result<Variant> Amf3Reader::decode(std::span<const uint8_t> data, std::shared_ptr<const DecodedGraph>* graph)
{
    AmfByteReader input(data.data(), data.size());
    Amf3Reader reader(input);
    if (graph)
        *graph = reader.graph();
    auto result = reader.read();
    if (result.ok() && input.remaining() != 0)
        return codecs::Result<Variant>::failure(
            std::to_string(input.remaining()) + " bytes after the value at offset " + std::to_string(input.position()));
    return result;
}

codecs::Result<Variant> Amf3Reader::read()
{
    const std::size_t objectsBefore = m_objects.size();
    try {
        return codecs::Result<Variant>::success(readValue(0));
    } catch (const AmfError& error) {
        discardFrom(objectsBefore);
        return codecs::Result<Variant>::failure(error.what());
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

inline const Variant* Amf3Reader::readTextEntry(std::string_view& inPlace)
{
    const uint32_t header = readU29();
    if (!(header & 1)) {
        const uint32_t index = header >> 1;
        if (index >= m_strings.size())
            outOfRange("string", index, m_strings.size(), "strings");
        chargeText(m_strings[index].asString().size());
        return &m_strings[index];
    }
    inPlace = m_in.view(header >> 1);
    chargeText(inPlace.size());
    return nullptr;
}

Variant Amf3Reader::readText()
{
    std::string_view inPlace;
    if (const Variant* entry = readTextEntry(inPlace))
        return *entry;
    Variant text(inPlace);
    if (!inPlace.empty())
        m_strings.push_back(text);
    return text;
}

std::string Amf3Reader::readString()
{
    std::string_view inPlace;
    if (const Variant* entry = readTextEntry(inPlace))
        return entry->asString();
    if (!inPlace.empty())
        m_strings.emplace_back(inPlace);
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

std::size_t Amf3Reader::addObject(Variant value)
{
    if (m_tracking)
        m_graph->add(value);
    m_objects.push_back(std::move(value));
    return m_objects.size() - 1;
}

void Amf3Reader::setObject(std::size_t slot, const Variant& value)
{
    if (m_tracking)
        m_graph->add(value);
    m_objects[slot] = value;
}

Variant Amf3Reader::readValue(int depth)
{
    if (depth > MAX_DEPTH)
        throw AmfError("value nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    const std::size_t at = m_in.position();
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
    case Amf3Marker::INTEGER: {
        const uint32_t bits = readU29();
        // 29-bit two's complement
        return static_cast<int32_t>(bits & 0x10000000 ? static_cast<int64_t>(bits) - 0x20000000 : bits);
    }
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
    throw AmfError("unknown AMF 3 marker " + hexByte(marker) + " at offset " + std::to_string(at));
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
    return m_objects[addObject(Variant::date(m_in.float64()))];
}

Variant Amf3Reader::readArray(int depth)
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return objectAt(header >> 1);
    const uint32_t denseCount = header >> 1;
    const std::size_t slot = addObject(nullptr);
    std::string key = readString();
    if (key.empty()) {
        m_in.need(denseCount);  // every element takes at least one byte
        Variant array = Variant::array();
        setObject(slot, array);
        array.asArray().reserve(std::min<std::size_t>(denseCount, RESERVE_LIMIT));
        for (uint32_t i = 0; i < denseCount; ++i)
            array.push(readValue(depth + 1));
        return array;
    }
    // Named entries: a plain object of the named entries, then the dense ones by index.
    Variant object = Variant::object();
    setObject(slot, object);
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

Variant Amf3Reader::readObject(int depth)
{
    const uint32_t header = readU29();
    if (!(header & 1))
        return objectAt(header >> 1);

    std::size_t traitsIndex;
    if (!(header & 2)) {
        traitsIndex = header >> 2;
        if (traitsIndex >= m_traits.size())
            outOfRange("traits", traitsIndex, m_traits.size(), "traits");
    } else {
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
        traitsIndex = m_traits.size() - 1;
    }
    // The traits table may grow while the members are read: the traits are looked up by index each time.
    if (m_traits[traitsIndex].externalizable) {
        const std::string className = m_traits[traitsIndex].className.asString();
        return readExternal(className, depth);
    }

    Variant object = Variant::object();
    VariantObject& fields = object.asObject();
    fields.shareClassName(m_traits[traitsIndex].className);
    addObject(object);
    const Traits& traits = m_traits[traitsIndex];
    const bool shared = !traits.sharedNames.empty();
    const std::size_t sealedCount = shared ? traits.sharedNames.size() : traits.sealedNames.size();
    m_in.need(sealedCount);  // every value takes at least one byte
    fields.reserve(sealedCount);
    chargeText(traits.namesSize);  // the names count as copied: a member added later copies them
    if (shared) {
        fields.shareNames(traits.sharedNames);  // the traits table may grow while the members are read
        for (std::size_t i = 0; i < sealedCount; ++i)
            fields.addNext(readValue(depth + 1));
    } else {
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
