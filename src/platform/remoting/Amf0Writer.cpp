#include "platform/remoting/Amf0Writer.h"

#include "platform/remoting/Amf0Marker.h"
#include "platform/remoting/AmfByteWriter.h"
#include "platform/remoting/AmfError.h"
#include "platform/xml/XMLDocument.h"

#include <limits>

namespace platform::remoting {

using core::Variant;

namespace {

uint8_t marker(Amf0Marker m)
{
    return static_cast<uint8_t>(m);
}

}  // namespace

bool Amf0Writer::write(const Variant& value)
{
    return guarded(value, false);
}

bool Amf0Writer::writeAvmPlus(const Variant& value)
{
    return guarded(value, true);
}

bool Amf0Writer::guarded(const Variant& value, bool avmPlus)
{
    const std::size_t start = m_out.size();
    const auto references = m_references;
    const auto referenceCount = m_referenceCount;
    const auto amf3Tables = m_amf3.m_tables;
    try {
        if (avmPlus)
            writeSwitched(value, 0);
        else
            writeValue(value, 0);
        m_error.clear();
        return true;
    } catch (const AmfError& error) {
        m_out.resize(start);
        m_references = references;
        m_referenceCount = referenceCount;
        m_amf3.m_tables = amf3Tables;
        m_error = error.what();
        return false;
    }
}

void Amf0Writer::reset()
{
    m_references.clear();
    m_referenceCount = 0;
    m_amf3.reset();
}

void Amf0Writer::writeSwitched(const Variant& value, int depth)
{
    m_out.push_back(marker(Amf0Marker::AVMPLUS_OBJECT));
    m_amf3.writeValue(value, depth + 1);
}

void Amf0Writer::writeShortText(const std::string& text)
{
    if (text.size() > std::numeric_limits<uint16_t>::max())
        throw AmfError("name too long for AMF 0: " + std::to_string(text.size()) + " bytes");
    AmfByteWriter::u16(m_out, static_cast<uint16_t>(text.size()));
    AmfByteWriter::raw(m_out, text);
}

void Amf0Writer::writeValue(const Variant& value, int depth)
{
    if (depth > MAX_DEPTH)
        throw AmfError("value nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    switch (value.kind()) {
    case Variant::Kind::UNDEFINED:
        m_out.push_back(marker(Amf0Marker::UNDEFINED));
        return;
    case Variant::Kind::NULL_VALUE:
        m_out.push_back(marker(Amf0Marker::NULL_VALUE));
        return;
    case Variant::Kind::BOOLEAN:
        m_out.push_back(marker(Amf0Marker::BOOLEAN));
        m_out.push_back(value.asBoolean() ? 1 : 0);
        return;
    case Variant::Kind::INT:
    case Variant::Kind::UINT:
    case Variant::Kind::NUMBER:
        m_out.push_back(marker(Amf0Marker::NUMBER));
        AmfByteWriter::float64(m_out, value.asNumber());
        return;
    case Variant::Kind::STRING: {
        const std::string& text = value.asString();
        if (text.size() <= std::numeric_limits<uint16_t>::max()) {
            m_out.push_back(marker(Amf0Marker::STRING));
            writeShortText(text);
        } else {
            if (text.size() > std::numeric_limits<uint32_t>::max())
                throw AmfError("text too long for AMF 0");
            m_out.push_back(marker(Amf0Marker::LONG_STRING));
            AmfByteWriter::u32(m_out, static_cast<uint32_t>(text.size()));
            AmfByteWriter::raw(m_out, text);
        }
        return;
    }
    case Variant::Kind::DATE:
        m_out.push_back(marker(Amf0Marker::DATE));
        AmfByteWriter::float64(m_out, value.asDate());
        AmfByteWriter::u16(m_out, 0);  // time zone, unused
        return;
    case Variant::Kind::ARRAY:
    case Variant::Kind::LIST: {
        if (auto found = m_references.find(value.identity()); found != m_references.end()) {
            m_out.push_back(marker(Amf0Marker::REFERENCE));
            AmfByteWriter::u16(m_out, found->second);
            return;
        }
        if (m_referenceCount <= std::numeric_limits<uint16_t>::max())
            m_references.emplace(value.identity(), static_cast<uint16_t>(m_referenceCount));
        ++m_referenceCount;
        const auto& items = value.asArray();
        if (items.size() > std::numeric_limits<uint32_t>::max())
            throw AmfError("array too long for AMF 0");
        m_out.push_back(marker(Amf0Marker::STRICT_ARRAY));
        AmfByteWriter::u32(m_out, static_cast<uint32_t>(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i)
            writeValue(items[i], depth + 1);
        return;
    }
    case Variant::Kind::OBJECT:
        writeObject(value, depth);
        return;
    case Variant::Kind::BYTES:
        writeSwitched(value, depth);
        return;
    case Variant::Kind::XML: {
        const std::string text = value.asXML()->toString();
        if (text.size() > std::numeric_limits<uint32_t>::max())
            throw AmfError("XML text too long for AMF 0");
        m_out.push_back(marker(Amf0Marker::XML_DOCUMENT));
        AmfByteWriter::u32(m_out, static_cast<uint32_t>(text.size()));
        AmfByteWriter::raw(m_out, text);
        return;
    }
    case Variant::Kind::NATIVE:
        throw AmfError("a native value (" + value.asNativeRecord().tag + ") cannot be written as AMF");
    }
    throw AmfError("unknown value kind");
}

void Amf0Writer::writeObject(const Variant& value, int depth)
{
    if (auto found = m_references.find(value.identity()); found != m_references.end()) {
        m_out.push_back(marker(Amf0Marker::REFERENCE));
        AmfByteWriter::u16(m_out, found->second);
        return;
    }
    if (m_referenceCount <= std::numeric_limits<uint16_t>::max())
        m_references.emplace(value.identity(), static_cast<uint16_t>(m_referenceCount));
    ++m_referenceCount;
    const core::VariantObject& object = value.asObject();
    if (object.className().empty()) {
        m_out.push_back(marker(Amf0Marker::OBJECT));
    } else {
        m_out.push_back(marker(Amf0Marker::TYPED_OBJECT));
        writeShortText(object.className());
    }
    for (const auto& [name, field] : object) {
        if (name.empty())
            throw AmfError("an object field has an empty name");
        writeShortText(name);
        writeValue(field, depth + 1);
    }
    AmfByteWriter::u16(m_out, 0);
    m_out.push_back(marker(Amf0Marker::OBJECT_END));
}

}  // namespace platform::remoting
