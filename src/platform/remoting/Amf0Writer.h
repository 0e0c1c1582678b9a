#pragma once

#include "platform/core/Result.h"
#include "platform/core/Variant.h"
#include "platform/remoting/Amf3Writer.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::remoting {

// Writes Variants as AMF 0 values: every numeric kind as number, text as string (long string beyond
// 65535 bytes), date, array and list as strict array, plain objects as object, objects with a class
// name as typed object, XML as XML document, bytes (which AMF 0 lacks) switched to AMF 3. Containers
// met again are written as references. writeAvmPlus() switches one value to AMF 3; the AMF 3 tables
// are shared by every switched value until reset().
class Amf0Writer {
public:
    static constexpr int MAX_DEPTH = 256;

    explicit Amf0Writer(std::vector<uint8_t>& out) : m_out(out), m_amf3(out) {}

    // On failure nothing is appended and error() tells why.
    bool write(const core::Variant& value);
    bool writeAvmPlus(const core::Variant& value);
    const std::string& error() const { return m_error; }
    void reset();

private:
    bool guarded(const core::Variant& value, bool avmPlus);
    void writeValue(const core::Variant& value, int depth);
    void writeSwitched(const core::Variant& value, int depth);
    void writeShortText(const std::string& text);
    void writeObject(const core::Variant& value, int depth);

    std::vector<uint8_t>& m_out;
    Amf3Writer m_amf3;
    std::unordered_map<const void*, uint16_t> m_references;
    std::size_t m_referenceCount = 0;
    std::string m_error;
};

}  // namespace platform::remoting
