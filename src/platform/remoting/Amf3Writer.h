#pragma once

#include "platform/core/Result.h"
#include "platform/core/Variant.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::remoting {

class Amf0Writer;

// Writes Variants as AMF 3 values. The string, object and traits reference tables last from one
// write to the next until reset(), so that several values can share them (one message).
// Mapping: undefined, null, Booleans; int and uint within 29 signed bits as integer, other ints
// and every number as double; text; date; array as a dense array; list as the server's collection
// kind (an externalizable wrapper of one array); plain objects as dynamic anonymous objects; objects
// with a class name as sealed typed objects; bytes as byte array; XML as an XML value. Containers met
// again, cycles included, are written as references. Native values cannot be written.
class Amf3Writer {
public:
    static constexpr int MAX_DEPTH = 256;
    static constexpr int32_t INTEGER_MIN = -(1 << 28);
    static constexpr int32_t INTEGER_MAX = (1 << 28) - 1;

    explicit Amf3Writer(std::vector<uint8_t>& out) : m_out(out) {}

    // One value in its own tables.
    static core::Result<std::vector<uint8_t>> encode(const core::Variant& value);

    // Appends one value. On failure nothing is appended and error() tells why.
    bool write(const core::Variant& value);
    const std::string& error() const { return m_error; }
    void reset();

private:
    friend class Amf0Writer;

    void writeValue(const core::Variant& value, int depth);
    void writeU29(uint32_t value);
    void writeInteger(int32_t value);
    void writeDouble(double value);
    void writeStringData(const std::string& text);
    // True when the container was written before: its reference went out instead.
    bool writeReference(const void* identity);
    void countObject() { ++m_tables.objectCount; }
    void writeTraits(const std::string& key, const std::string& className, bool externalizable,
        bool dynamic, const std::vector<const std::string*>& sealedNames);
    void writeArray(const core::Variant& value, int depth);
    void writeList(const core::Variant& value, int depth);
    void writeObject(const core::Variant& value, int depth);

    struct Tables {
        std::unordered_map<std::string, uint32_t> strings;
        std::unordered_map<const void*, uint32_t> objects;
        uint32_t objectCount = 0;
        std::unordered_map<std::string, uint32_t> traits;
    };

    std::vector<uint8_t>& m_out;
    Tables m_tables;
    std::string m_error;
};

}  // namespace platform::remoting
