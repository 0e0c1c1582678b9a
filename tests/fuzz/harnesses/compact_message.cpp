// The compact forms of the acknowledge, async and command messages: the first byte picks the form,
// the rest is the message's flags and fields.
#include "platform/remoting/AcknowledgeMessage.h"
#include "platform/remoting/Amf3Reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace platform::remoting;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const FORMS[] = {"DSK", "DSA", "DSC"};
    const std::string form = FORMS[data[0] % 3];
    std::vector<uint8_t> bytes = {0x0A, 0x07, 0x07};  // externalizable object, inline traits, 3-byte name
    bytes.insert(bytes.end(), form.begin(), form.end());
    bytes.insert(bytes.end(), data + 1, data + size);
    std::shared_ptr<const DecodedGraph> graph;  // dropped after the value
    auto value = Amf3Reader::decode(bytes, &graph);
    if (value.ok()) {
        (void)value.value().toDebugString();
        (void)AcknowledgeMessage::fromVariant(value.value());
    }
    return 0;
}
