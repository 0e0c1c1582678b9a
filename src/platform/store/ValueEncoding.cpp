#include "platform/store/ValueEncoding.h"

#include "platform/codecs/Base64.h"
#include "platform/core/Error.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>

namespace platform::store {

using core::Variant;

namespace {

Variant tagged(const char* kind)
{
    return Variant::object({{ValueEncoding::KIND, kind}});
}

// Finite numbers as themselves; NaN, the infinities and -0 as texts.
Variant encodeNumber(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0 && std::signbit(number))
        return "-0";
    return number;
}

bool decodeNumber(const Variant& encoded, double& out)
{
    if (encoded.isNumber()) {
        out = encoded.asNumber();
        return true;
    }
    if (!encoded.isString())
        return false;
    const std::string& text = encoded.asString();
    if (text == "NaN")
        out = std::numeric_limits<double>::quiet_NaN();
    else if (text == "Infinity")
        out = std::numeric_limits<double>::infinity();
    else if (text == "-Infinity")
        out = -std::numeric_limits<double>::infinity();
    else if (text == "-0")
        out = -0.0;
    else
        return false;
    return true;
}

class Encoder {
public:
    Variant encode(const Variant& value)
    {
        switch (value.kind()) {
        case Variant::Kind::NULL_VALUE:
        case Variant::Kind::BOOLEAN:
        case Variant::Kind::STRING:
            return value;
        case Variant::Kind::UNDEFINED:
            return tagged("undefined");
        case Variant::Kind::INT:
            return withValue("int", value.asInt());
        case Variant::Kind::UINT:
            return withValue("uint", value.asUint());
        case Variant::Kind::NUMBER: {
            const double number = value.asNumber();
            if (std::isfinite(number) && !(number == 0 && std::signbit(number)))
                return number;
            return withValue("number", encodeNumber(number));
        }
        case Variant::Kind::DATE:
            return withValue("date", encodeNumber(value.asDate()));
        case Variant::Kind::ARRAY:
        case Variant::Kind::LIST: {
            Enter enter(*this, value);
            Variant items = Variant::array();
            for (const Variant& item : value.asArray())
                items.push(encode(item));
            Variant out = tagged(value.isArray() ? "array" : "list");
            out.set("items", items);
            return out;
        }
        case Variant::Kind::OBJECT: {
            Enter enter(*this, value);
            Variant fields = Variant::object();
            for (const auto& [name, field] : value.asObject())
                fields.set(name, encode(field));
            Variant out = tagged("object");
            if (!value.asObject().className().empty())
                out.set("class", value.asObject().className());
            out.set("fields", fields);
            return out;
        }
        case Variant::Kind::BYTES:
            return withValue("bytes", codecs::Base64::encode(value.asBytes()));
        case Variant::Kind::XML: {
            const auto& hooks = Variant::xmlHooks();
            if (!hooks.toText)
                throw Error("an XML value cannot be written");
            return withValue("xml", hooks.toText(*value.asXML()));
        }
        case Variant::Kind::NATIVE:
            break;
        }
        throw Error("a native object cannot be stored");
    }

private:
    // Marks a container as being written, so that one holding itself is refused.
    class Enter {
    public:
        Enter(Encoder& encoder, const Variant& value) : m_encoder(encoder), m_identity(value.identity())
        {
            if (!m_encoder.m_open.insert(m_identity).second)
                throw Error("a value that contains itself cannot be stored");
        }
        ~Enter() { m_encoder.m_open.erase(m_identity); }
        Enter(const Enter&) = delete;
        Enter& operator=(const Enter&) = delete;

    private:
        Encoder& m_encoder;
        const void* m_identity;
    };

    static Variant withValue(const char* kind, Variant value)
    {
        Variant out = tagged(kind);
        out.set("value", std::move(value));
        return out;
    }

    std::unordered_set<const void*> m_open;
};

class Decoder {
public:
    Variant decode(const Variant& encoded, int depth = 0)
    {
        if (depth > MAX_DEPTH)
            return fail("nested too deeply");
        if (encoded.isNull() || encoded.isBoolean() || encoded.isString() || encoded.isNumber())
            return encoded.isNumber() ? Variant(encoded.asNumber()) : encoded;
        if (!encoded.isObject() || !encoded.get(ValueEncoding::KIND).isString())
            return fail("a value without its kind");
        const std::string kind = encoded.get(ValueEncoding::KIND).asString();
        const Variant value = encoded.get("value");
        double number = 0;
        if (kind == "undefined")
            return Variant();
        if (kind == "int" || kind == "uint") {
            if (!value.isNumber() || std::trunc(value.asNumber()) != value.asNumber())
                return fail("an integer that is not whole");
            const double whole = value.asNumber();
            if (kind == "int" && whole >= INT32_MIN && whole <= INT32_MAX)
                return Variant(static_cast<int32_t>(whole));
            if (kind == "uint" && whole >= 0 && whole <= UINT32_MAX)
                return Variant(static_cast<uint32_t>(whole));
            return fail("an integer out of range");
        }
        if (kind == "number" || kind == "date") {
            if (!decodeNumber(value, number))
                return fail("a number that cannot be read");
            return kind == "number" ? Variant(number) : Variant::date(number);
        }
        if (kind == "array" || kind == "list") {
            const Variant items = encoded.get("items");
            if (!items.isArray())
                return fail("a list without items");
            Variant out = kind == "array" ? Variant::array() : Variant::list();
            for (const Variant& item : items.asArray())
                out.push(decode(item, depth + 1));
            return out;
        }
        if (kind == "object") {
            const Variant fields = encoded.get("fields");
            const Variant className = encoded.get("class");
            if (!fields.isObject() || !(className.isUndefined() || className.isString()))
                return fail("an object without fields");
            Variant out = className.isString() ? Variant::typedObject(className.asString()) : Variant::object();
            for (const auto& [name, field] : fields.asObject())
                out.set(name, decode(field, depth + 1));
            return out;
        }
        if (kind == "bytes") {
            auto bytes = value.isString() ? codecs::Base64::decode(value.asString())
                                          : core::Result<codecs::Bytes>::failure("not a text");
            if (!bytes)
                return fail("bytes that cannot be read");
            return Variant::bytes(std::move(bytes).value());
        }
        if (kind == "xml") {
            if (!value.isString())
                return fail("XML without its text");
            auto parsed = xml::XMLDocument::parse(value.asString());
            if (!parsed)
                return fail("XML that cannot be read: " + parsed.error());
            return Variant::xml(std::make_shared<xml::XMLDocument>(std::move(parsed).document()));
        }
        return fail("an unknown kind \"" + kind + "\"");
    }

    const std::string& error() const { return m_error; }

private:
    static constexpr int MAX_DEPTH = 512;

    Variant fail(const std::string& what)
    {
        if (m_error.empty())
            m_error = what;
        return Variant();
    }

    std::string m_error;
};

}  // namespace

Variant ValueEncoding::encode(const Variant& value)
{
    return Encoder().encode(value);
}

core::Result<Variant> ValueEncoding::decode(const Variant& encoded)
{
    Decoder decoder;
    Variant value = decoder.decode(encoded);
    if (!decoder.error().empty())
        return core::Result<Variant>::failure(decoder.error());
    return core::Result<Variant>::success(std::move(value));
}

}  // namespace platform::store
