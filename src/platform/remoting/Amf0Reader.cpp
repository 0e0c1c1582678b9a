#include "platform/remoting/Amf0Reader.h"

#include "platform/remoting/Amf0Marker.h"
#include "platform/remoting/AmfError.h"
#include "platform/remoting/AmfXMLValue.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace platform::remoting {

using core::Variant;

core::Result<Variant> Amf0Reader::read()
{
    const std::size_t referencesBefore = m_references.size();
    const std::size_t amf3ObjectsBefore = m_amf3.m_objects.size();
    try {
        return core::Result<Variant>::success(readValue(0));
    } catch (const AmfError& error) {
        // Empty what this read made, so that a half-read cycle cannot keep itself alive.
        for (std::size_t i = referencesBefore; i < m_references.size(); ++i) {
            const Variant& value = m_references[i];
            if (value.isObject())
                value.asObject().clear();
            else if (value.isArray())
                value.asArray().clear();
        }
        m_amf3.discardFrom(amf3ObjectsBefore);
        return core::Result<Variant>::failure(error.what());
    }
}

void Amf0Reader::addReference(const Variant& container)
{
    m_amf3.m_graph->add(container);
    m_references.push_back(container);
}

void Amf0Reader::reset()
{
    m_references.clear();
    m_amf3.reset();
}

std::string Amf0Reader::readShortText()
{
    const uint16_t length = m_in.u16();
    return m_in.text(length);
}

void Amf0Reader::readFields(Variant& object, int depth)
{
    for (;;) {
        std::string name = readShortText();
        if (name.empty() && m_in.peek() == static_cast<uint8_t>(Amf0Marker::OBJECT_END)) {
            m_in.u8();
            return;
        }
        if (m_in.peek() == static_cast<uint8_t>(Amf0Marker::OBJECT_END))
            throw AmfError("object end marker after the field name \"" + name + "\" at offset "
                + std::to_string(m_in.position()));
        Variant field = readValue(depth + 1);
        object.set(std::move(name), std::move(field));
    }
}

Variant Amf0Reader::readValue(int depth)
{
    if (depth > MAX_DEPTH)
        throw AmfError("value nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    const std::size_t at = m_in.position();
    const uint8_t marker = m_in.u8();
    switch (static_cast<Amf0Marker>(marker)) {
    case Amf0Marker::NUMBER:
        return m_in.float64();
    case Amf0Marker::BOOLEAN:
        return m_in.u8() != 0;
    case Amf0Marker::STRING:
        return readShortText();
    case Amf0Marker::LONG_STRING: {
        const uint32_t length = m_in.u32();
        return m_in.text(length);
    }
    case Amf0Marker::NULL_VALUE:
        return nullptr;
    case Amf0Marker::UNDEFINED:
    case Amf0Marker::UNSUPPORTED:
        return {};
    case Amf0Marker::REFERENCE: {
        const uint16_t index = m_in.u16();
        if (index >= m_references.size())
            throw AmfError("reference " + std::to_string(index) + " out of range (" + std::to_string(m_references.size())
                + " objects)");
        return m_references[index];
    }
    case Amf0Marker::OBJECT: {
        Variant object = Variant::object();
        addReference(object);
        readFields(object, depth);
        return object;
    }
    case Amf0Marker::TYPED_OBJECT: {
        std::string className = readShortText();
        Variant object = Variant::typedObject(std::move(className));
        addReference(object);
        readFields(object, depth);
        return object;
    }
    case Amf0Marker::ECMA_ARRAY: {
        m_in.u32();  // associative count, a hint only: the entries end with the end marker
        Variant object = Variant::object();
        addReference(object);
        readFields(object, depth);
        return object;
    }
    case Amf0Marker::STRICT_ARRAY: {
        const uint32_t count = m_in.u32();
        m_in.need(count);  // every element takes at least one byte
        Variant array = Variant::array();
        addReference(array);
        array.asArray().reserve(std::min<std::size_t>(count, RESERVE_LIMIT));
        for (uint32_t i = 0; i < count; ++i)
            array.push(readValue(depth + 1));
        return array;
    }
    case Amf0Marker::DATE: {
        const double ms = m_in.float64();
        m_in.u16();  // time zone, unused
        return Variant::date(ms);
    }
    case Amf0Marker::XML_DOCUMENT: {
        const uint32_t length = m_in.u32();
        const std::size_t textAt = m_in.position();
        return readXMLValue(m_in.text(length), textAt, false);
    }
    case Amf0Marker::AVMPLUS_OBJECT:
        return m_amf3.readValue(depth + 1);
    case Amf0Marker::MOVIECLIP:
    case Amf0Marker::RECORDSET:
    case Amf0Marker::OBJECT_END:
        break;
    }
    throw AmfError("unsupported AMF 0 marker " + hexByte(marker) + " at offset " + std::to_string(at));
}

}  // namespace platform::remoting
