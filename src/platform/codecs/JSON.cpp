#include "platform/codecs/JSON.h"

#include "platform/codecs/DateFormatter.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform::codecs {

using platform::core::Variant;

namespace {

using JsonType = nlohmann::ordered_json;

// Builds Variants from parser events with an explicit stack, so deep input costs no recursion.
class VariantBuilder : public nlohmann::json_sax<JsonType> {
public:
    Variant result;
    std::string error;

    bool null() override { return add(Variant::null()); }
    bool boolean(bool value) override { return add(Variant(value)); }
    bool number_integer(number_integer_t value) override { return add(Variant(static_cast<double>(value))); }
    bool number_unsigned(number_unsigned_t value) override { return add(Variant(static_cast<double>(value))); }
    bool number_float(number_float_t value, const string_t&) override { return add(Variant(value)); }
    bool string(string_t& value) override { return add(Variant(std::move(value))); }
    bool binary(binary_t&) override { return fail("binary values are not JSON"); }

    bool start_object(std::size_t) override { return open(Variant::object()); }
    bool key(string_t& name) override
    {
        m_keys.back() = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Variant::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override
    {
        return fail(failure.what());
    }

private:
    bool fail(std::string text)
    {
        if (error.empty())
            error = std::move(text);
        return false;
    }

    bool add(Variant value)
    {
        if (m_open.empty()) {
            result = std::move(value);
            return true;
        }
        Variant& container = m_open.back();
        if (container.isArray())
            container.push(std::move(value));
        else
            container.set(m_keys.back(), std::move(value));
        return true;
    }

    bool open(Variant container)
    {
        if (m_open.size() >= static_cast<std::size_t>(JSON::MAX_DEPTH))
            return fail("JSON nests deeper than " + std::to_string(JSON::MAX_DEPTH) + " levels");
        m_open.push_back(std::move(container));
        m_keys.emplace_back();
        return true;
    }

    bool close()
    {
        Variant done = std::move(m_open.back());
        m_open.pop_back();
        m_keys.pop_back();
        return add(std::move(done));
    }

    std::vector<Variant> m_open;
    std::vector<std::string> m_keys;  // the member name awaiting its value, per open container
};

void writeString(std::string& out, std::string_view text)
{
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;  // start of the characters not yet written, none of which needs an escape
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', HEX[(c >> 4) & 0xF], HEX[c & 0xF]};
            out.append(escape, sizeof escape);
        }
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

std::string digits(int value, int width)
{
    std::string text = std::to_string(value);
    if (text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

// 2024-03-05T14:07:00.000Z; years beyond 0..9999 with a sign and six digits.
std::string isoDate(const DateFormatter::Components& t)
{
    std::string year = t.year >= 0 && t.year <= 9999 ? digits(t.year, 4)
                                                     : (t.year < 0 ? "-" : "+") + digits(std::abs(t.year), 6);
    return year + "-" + digits(t.month, 2) + "-" + digits(t.day, 2) + "T" + digits(t.hours, 2) + ":"
        + digits(t.minutes, 2) + ":" + digits(t.seconds, 2) + "." + digits(t.milliseconds, 3) + "Z";
}

bool leftOut(const Variant& value)
{
    return value.isUndefined() || value.isNative();
}

class Writer {
public:
    std::string out;

    void write(const Variant& value)
    {
        switch (value.kind()) {
        case Variant::Kind::UNDEFINED:
        case Variant::Kind::NULL_VALUE:
        case Variant::Kind::NATIVE:
            out += "null";
            return;
        case Variant::Kind::BOOLEAN:
            out += value.asBoolean() ? "true" : "false";
            return;
        case Variant::Kind::INT:
        case Variant::Kind::UINT:
        case Variant::Kind::NUMBER:
            writeNumber(value.asNumber());
            return;
        case Variant::Kind::STRING:
            writeString(out, value.asString());
            return;
        case Variant::Kind::DATE: {
            const double time = value.asDate();
            if (!std::isfinite(time) || std::fabs(time) > 8.64e15)
                out += "null";
            else
                writeString(out, isoDate(DateFormatter::components(time, 0)));
            return;
        }
        case Variant::Kind::XML:
            writeString(out, value.toString());
            return;
        case Variant::Kind::BYTES: {
            enter(value);
            out += '[';
            bool first = true;
            for (const auto byte : value.asBytes()) {
                if (!first)
                    out += ',';
                first = false;
                out += std::to_string(byte);
            }
            out += ']';
            leave();
            return;
        }
        case Variant::Kind::ARRAY:
        case Variant::Kind::LIST: {
            enter(value);
            out += '[';
            const auto& items = value.asArray();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i > 0)
                    out += ',';
                write(items[i]);
            }
            out += ']';
            leave();
            return;
        }
        case Variant::Kind::OBJECT: {
            enter(value);
            out += '{';
            bool first = true;
            for (const auto& [name, member] : value.asObject()) {
                if (leftOut(member))
                    continue;
                if (!first)
                    out += ',';
                first = false;
                writeString(out, name);
                out += ':';
                write(member);
            }
            out += '}';
            leave();
            return;
        }
        }
    }

private:
    void writeNumber(double number)
    {
        // Whole numbers short of 2^53 have exactly their integer's digits.
        constexpr double EXACT = 9007199254740992.0;
        if (number > -EXACT && number < EXACT && number == std::trunc(number)) {
            char buffer[24];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(number)).ptr;
            out.append(buffer, static_cast<std::size_t>(end - buffer));
            return;
        }
        if (std::isfinite(number))
            platform::core::appendNumber(out, number);
        else
            out += "null";
    }

    void enter(const Variant& container)
    {
        const void* identity = container.identity();
        for (const void* open : m_open) {
            if (open == identity)
                throw platform::Error("JSON: the value contains itself");
        }
        if (m_open.size() >= static_cast<std::size_t>(JSON::MAX_DEPTH))
            throw platform::Error("JSON: the value nests deeper than " + std::to_string(JSON::MAX_DEPTH) + " levels");
        m_open.push_back(identity);
    }

    void leave() { m_open.pop_back(); }

    std::vector<const void*> m_open;  // containers being written, outermost first
};

}  // namespace

core::Result<Variant> JSON::parse(std::string_view text)
{
    VariantBuilder builder;
    const bool ok = JsonType::sax_parse(text.begin(), text.end(), &builder);
    if (!ok)
        return core::Result<Variant>::failure(builder.error.empty() ? "JSON: invalid text" : builder.error);
    return core::Result<Variant>::success(std::move(builder.result));
}

std::string JSON::stringify(const Variant& value)
{
    Writer writer;
    writer.write(value);
    return std::move(writer.out);
}

}  // namespace platform::codecs
