#pragma once

#include "platform/core/Variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::remoting {

class Amf3Reader;

// Reads the body of a compact externalized message ("DSK" acknowledge, "DSA" async, "DSC" command):
// per message level, flag bytes (the high bit of each says another follows) then the flagged fields
// in a fixed order. Gives a typed object of the full message class with the fields that were present
// (body null when absent); identifiers sent as 16 bytes become their text form.
class CompactMessageReader {
public:
    CompactMessageReader(Amf3Reader& reader, int depth) : m_reader(reader), m_depth(depth) {}

    // `className` is one of the three compact aliases; the message object takes the reader's next
    // object table slot.
    core::Variant read(const std::string& className);

private:
    std::vector<uint8_t> readFlags();
    core::Variant readField();
    // Reads and drops the values flagged from bit `from` on, as later protocol versions may add.
    void skipFlagged(uint8_t flags, int from);
    void readAbstractMessage(core::Variant& message);
    void readAsyncMessage(core::Variant& message);
    void readAcknowledgeMessage();
    void readCommandMessage(core::Variant& message);

    Amf3Reader& m_reader;
    int m_depth;
};

}  // namespace platform::remoting
