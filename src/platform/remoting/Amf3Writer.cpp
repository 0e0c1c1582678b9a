#include "platform/remoting/Amf3Writer.h"

#include "platform/remoting/Amf3Marker.h"
#include "platform/remoting/AmfByteWriter.h"
#include "platform/remoting/AmfClassNames.h"
#include "platform/remoting/AmfError.h"
#include "platform/xml/XMLDocument.h"

namespace platform::remoting {

using core::Variant;

namespace {

constexpr uint32_t U29_MAX = 0x1FFFFFFF;
constexpr uint32_t MAX_LENGTH = U29_MAX >> 1;  // lengths and counts travel as (n << 1) | 1

void checkLength(std::size_t length, const char* what)
{
    if (length > MAX_LENGTH)
        throw AmfError(std::string(what) + " too long for AMF 3: " + std::to_string(length));
}

uint8_t marker(Amf3Marker m)
{
    return static_cast<uint8_t>(m);
}

}  // namespace

core::Result<std::vector<uint8_t>> Amf3Writer::encode(const Variant& value)
{
    std::vector<uint8_t> out;
    Amf3Writer writer(out);
    if (!writer.write(value))
        return core::Result<std::vector<uint8_t>>::failure(writer.error());
    return core::Result<std::vector<uint8_t>>::success(std::move(out));
}

bool Amf3Writer::write(const Variant& value)
{
    const std::size_t start = m_out.size();
    Tables saved = m_tables;
    try {
        writeValue(value, 0);
        m_error.clear();
        return true;
    } catch (const AmfError& error) {
        m_out.resize(start);
        m_tables = std::move(saved);
        m_error = error.what();
        return false;
    }
}

void Amf3Writer::reset()
{
    m_tables = {};
}

void Amf3Writer::writeU29(uint32_t value)
{
    if (value > U29_MAX)
        throw AmfError("value beyond 29 bits: " + std::to_string(value));
    if (value < 0x80) {
        m_out.push_back(static_cast<uint8_t>(value));
    } else if (value < 0x4000) {
        m_out.push_back(static_cast<uint8_t>((value >> 7) | 0x80));
        m_out.push_back(static_cast<uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        m_out.push_back(static_cast<uint8_t>((value >> 14) | 0x80));
        m_out.push_back(static_cast<uint8_t>(((value >> 7) & 0x7F) | 0x80));
        m_out.push_back(static_cast<uint8_t>(value & 0x7F));
    } else {
        m_out.push_back(static_cast<uint8_t>((value >> 22) | 0x80));
        m_out.push_back(static_cast<uint8_t>(((value >> 15) & 0x7F) | 0x80));
        m_out.push_back(static_cast<uint8_t>(((value >> 8) & 0x7F) | 0x80));
        m_out.push_back(static_cast<uint8_t>(value & 0xFF));
    }
}

void Amf3Writer::writeInteger(int32_t value)
{
    m_out.push_back(marker(Amf3Marker::INTEGER));
    writeU29(static_cast<uint32_t>(value) & U29_MAX);
}

void Amf3Writer::writeDouble(double value)
{
    m_out.push_back(marker(Amf3Marker::DOUBLE));
    AmfByteWriter::float64(m_out, value);
}

void Amf3Writer::writeStringData(const std::string& text)
{
    if (text.empty()) {
        writeU29(1);
        return;
    }
    if (auto found = m_tables.strings.find(text); found != m_tables.strings.end()) {
        writeU29(found->second << 1);
        return;
    }
    checkLength(text.size(), "text");
    const auto index = static_cast<uint32_t>(m_tables.strings.size());
    m_tables.strings.emplace(text, index);
    writeU29((static_cast<uint32_t>(text.size()) << 1) | 1);
    AmfByteWriter::raw(m_out, text);
}

bool Amf3Writer::writeReference(const void* identity)
{
    if (auto found = m_tables.objects.find(identity); found != m_tables.objects.end()) {
        writeU29(found->second << 1);
        return true;
    }
    m_tables.objects.emplace(identity, m_tables.objectCount++);
    return false;
}

void Amf3Writer::writeTraits(const std::string& key, const std::string& className, bool externalizable,
    bool dynamic, const std::vector<const std::string*>& sealedNames)
{
    if (auto found = m_tables.traits.find(key); found != m_tables.traits.end()) {
        writeU29((found->second << 2) | 0x01);
        return;
    }
    const auto index = static_cast<uint32_t>(m_tables.traits.size());
    m_tables.traits.emplace(key, index);
    if (sealedNames.size() > (U29_MAX >> 4))
        throw AmfError("too many sealed members: " + std::to_string(sealedNames.size()));
    uint32_t header = 0x03;
    if (externalizable)
        header |= 0x04;
    if (dynamic)
        header |= 0x08;
    header |= static_cast<uint32_t>(sealedNames.size()) << 4;
    writeU29(header);
    writeStringData(className);
    for (const std::string* name : sealedNames)
        writeStringData(*name);
}

void Amf3Writer::writeValue(const Variant& value, int depth)
{
    if (depth > MAX_DEPTH)
        throw AmfError("value nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    switch (value.kind()) {
    case Variant::Kind::UNDEFINED:
        m_out.push_back(marker(Amf3Marker::UNDEFINED));
        return;
    case Variant::Kind::NULL_VALUE:
        m_out.push_back(marker(Amf3Marker::NULL_VALUE));
        return;
    case Variant::Kind::BOOLEAN:
        m_out.push_back(marker(value.asBoolean() ? Amf3Marker::TRUE_VALUE : Amf3Marker::FALSE_VALUE));
        return;
    case Variant::Kind::INT: {
        const int32_t n = value.asInt();
        if (n >= INTEGER_MIN && n <= INTEGER_MAX)
            writeInteger(n);
        else
            writeDouble(n);
        return;
    }
    case Variant::Kind::UINT: {
        const uint32_t n = value.asUint();
        if (n <= static_cast<uint32_t>(INTEGER_MAX))
            writeInteger(static_cast<int32_t>(n));
        else
            writeDouble(n);
        return;
    }
    case Variant::Kind::NUMBER:
        writeDouble(value.asNumber());
        return;
    case Variant::Kind::STRING:
        m_out.push_back(marker(Amf3Marker::STRING));
        writeStringData(value.asString());
        return;
    case Variant::Kind::DATE:
        // Dates are values here, so each is written in full; it still takes an object table slot.
        m_out.push_back(marker(Amf3Marker::DATE));
        writeU29(1);
        countObject();
        AmfByteWriter::float64(m_out, value.asDate());
        return;
    case Variant::Kind::ARRAY:
        writeArray(value, depth);
        return;
    case Variant::Kind::LIST:
        writeList(value, depth);
        return;
    case Variant::Kind::OBJECT:
        writeObject(value, depth);
        return;
    case Variant::Kind::BYTES: {
        m_out.push_back(marker(Amf3Marker::BYTE_ARRAY));
        if (writeReference(value.identity()))
            return;
        const auto& bytes = value.asBytes();
        checkLength(bytes.size(), "byte array");
        writeU29((static_cast<uint32_t>(bytes.size()) << 1) | 1);
        m_out.insert(m_out.end(), bytes.begin(), bytes.end());
        return;
    }
    case Variant::Kind::XML: {
        m_out.push_back(marker(value.asXML()->isLegacyDocument() ? Amf3Marker::XML_DOCUMENT : Amf3Marker::XML));
        if (writeReference(value.identity()))
            return;
        const std::string text = value.asXML()->toString();
        checkLength(text.size(), "XML text");
        writeU29((static_cast<uint32_t>(text.size()) << 1) | 1);
        AmfByteWriter::raw(m_out, text);
        return;
    }
    case Variant::Kind::NATIVE:
        throw AmfError("a native value (" + value.asNativeRecord().tag + ") cannot be written as AMF");
    }
    throw AmfError("unknown value kind");
}

void Amf3Writer::writeArray(const Variant& value, int depth)
{
    m_out.push_back(marker(Amf3Marker::ARRAY));
    if (writeReference(value.identity()))
        return;
    const auto& items = value.asArray();
    checkLength(items.size(), "array");
    writeU29((static_cast<uint32_t>(items.size()) << 1) | 1);
    writeStringData({});  // no associative part
    for (std::size_t i = 0; i < items.size(); ++i)
        writeValue(items[i], depth + 1);
}

void Amf3Writer::writeList(const Variant& value, int depth)
{
    m_out.push_back(marker(Amf3Marker::OBJECT));
    if (writeReference(value.identity()))
        return;
    writeTraits("\x02" + AmfClassNames::ARRAY_COLLECTION, AmfClassNames::ARRAY_COLLECTION, true, false, {});
    // The wrapped array is a value of its own: a fresh slot, never met again.
    const auto& items = value.asArray();
    m_out.push_back(marker(Amf3Marker::ARRAY));
    countObject();
    checkLength(items.size(), "list");
    writeU29((static_cast<uint32_t>(items.size()) << 1) | 1);
    writeStringData({});
    for (std::size_t i = 0; i < items.size(); ++i)
        writeValue(items[i], depth + 1);
}

void Amf3Writer::writeObject(const Variant& value, int depth)
{
    m_out.push_back(marker(Amf3Marker::OBJECT));
    if (writeReference(value.identity()))
        return;
    const core::VariantObject& object = value.asObject();
    const std::string& className = object.className();
    if (className.empty()) {
        writeTraits(std::string("\x01"), {}, false, true, {});
        for (const auto& [name, field] : object) {
            if (name.empty())
                throw AmfError("a field of a plain object has an empty name");
            writeStringData(name);
            writeValue(field, depth + 1);
        }
        writeStringData({});
        return;
    }
    std::string key = "\x03" + className;
    std::vector<const std::string*> names;
    names.reserve(object.size());
    for (const auto& field : object) {
        key += '\0';
        key += field.first;
        names.push_back(&field.first);
    }
    writeTraits(key, className, false, false, names);
    for (const auto& field : object)
        writeValue(field.second, depth + 1);
}

}  // namespace platform::remoting
