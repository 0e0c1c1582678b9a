#include "platform/remoting/AmfPacket.h"

#include "platform/remoting/Amf0Marker.h"
#include "platform/remoting/Amf0Reader.h"
#include "platform/remoting/Amf0Writer.h"
#include "platform/remoting/AmfByteReader.h"
#include "platform/remoting/AmfByteWriter.h"
#include "platform/remoting/AmfError.h"

#include <limits>
#include <unordered_set>

namespace platform::remoting {

using core::Variant;

namespace {

void writeShortText(std::vector<uint8_t>& out, const std::string& text, const char* what)
{
    if (text.size() > std::numeric_limits<uint16_t>::max())
        throw AmfError(std::string(what) + " too long: " + std::to_string(text.size()) + " bytes");
    AmfByteWriter::u16(out, static_cast<uint16_t>(text.size()));
    AmfByteWriter::raw(out, text);
}

// A value behind its four-byte length.
void writeValue(std::vector<uint8_t>& out, const Variant& value, uint16_t version)
{
    const std::size_t lengthAt = out.size();
    AmfByteWriter::u32(out, 0);
    Amf0Writer writer(out);
    bool written = true;
    if (version < AmfPacket::AMF3_VERSION) {
        written = writer.write(value);
    } else if (value.isArray()) {
        const auto& items = value.asArray();
        if (items.size() > std::numeric_limits<uint32_t>::max())
            throw AmfError("too many values");
        out.push_back(static_cast<uint8_t>(Amf0Marker::STRICT_ARRAY));
        AmfByteWriter::u32(out, static_cast<uint32_t>(items.size()));
        for (std::size_t i = 0; i < items.size() && written; ++i)
            written = writer.writeAvmPlus(items[i]);
    } else {
        written = writer.writeAvmPlus(value);
    }
    if (!written)
        throw AmfError(writer.error());
    const std::size_t length = out.size() - lengthAt - 4;
    AmfByteWriter::patchU32(out, lengthAt,
        length < AmfPacket::UNKNOWN_LENGTH ? static_cast<uint32_t>(length) : AmfPacket::UNKNOWN_LENGTH);
}

std::string readShortText(AmfByteReader& in)
{
    const uint16_t length = in.u16();
    return in.text(length);
}

Variant readValue(AmfByteReader& in, const std::shared_ptr<DecodedGraph>& graph)
{
    const uint32_t length = in.u32();
    std::size_t end = in.size();
    if (length != AmfPacket::UNKNOWN_LENGTH) {
        in.need(length);
        end = in.position() + length;
    }
    AmfByteReader bounded(in.data(), end);
    bounded.skip(in.position());
    Amf0Reader reader(bounded, graph);
    auto value = reader.read();
    if (!value.ok())
        throw AmfError(value.error());
    in.skip((length != AmfPacket::UNKNOWN_LENGTH ? end : bounded.position()) - in.position());
    return std::move(value).value();
}

}  // namespace

core::Result<std::vector<uint8_t>> AmfPacket::encode() const
{
    try {
        if (headers.size() > std::numeric_limits<uint16_t>::max() || bodies.size() > std::numeric_limits<uint16_t>::max())
            throw AmfError("too many headers or bodies");
        std::vector<uint8_t> out;
        AmfByteWriter::u16(out, version);
        AmfByteWriter::u16(out, static_cast<uint16_t>(headers.size()));
        for (const AmfHeader& header : headers) {
            writeShortText(out, header.name, "header name");
            out.push_back(header.mustUnderstand ? 1 : 0);
            writeValue(out, header.value, version);
        }
        AmfByteWriter::u16(out, static_cast<uint16_t>(bodies.size()));
        for (const AmfBody& body : bodies) {
            writeShortText(out, body.targetURI, "target URI");
            writeShortText(out, body.responseURI, "response URI");
            writeValue(out, body.value, version);
        }
        return core::Result<std::vector<uint8_t>>::success(std::move(out));
    } catch (const AmfError& error) {
        return core::Result<std::vector<uint8_t>>::failure(error.what());
    }
}

core::Result<AmfPacket> AmfPacket::decode(std::span<const uint8_t> data)
{
    AmfPacket packet;
    auto graph = std::make_shared<DecodedGraph>();
    packet.graph = graph;
    try {
        AmfByteReader in(data.data(), data.size());
        packet.version = in.u16();
        if (packet.version > AMF3_VERSION)
            throw AmfError("unsupported AMF version " + std::to_string(packet.version));
        const uint16_t headerCount = in.u16();
        for (uint16_t i = 0; i < headerCount; ++i) {
            AmfHeader header;
            header.name = readShortText(in);
            header.mustUnderstand = in.u8() != 0;
            header.value = readValue(in, graph);
            packet.headers.push_back(std::move(header));
        }
        const uint16_t bodyCount = in.u16();
        for (uint16_t i = 0; i < bodyCount; ++i) {
            AmfBody body;
            body.targetURI = readShortText(in);
            body.responseURI = readShortText(in);
            body.value = readValue(in, graph);
            packet.bodies.push_back(std::move(body));
        }
        if (in.remaining() != 0)
            throw AmfError(std::to_string(in.remaining()) + " bytes after the last body");
        return core::Result<AmfPacket>::success(std::move(packet));
    } catch (const AmfError& error) {
        // The values read before the failure go with the packet, and their cycles with its graph.
        return core::Result<AmfPacket>::failure(error.what());
    }
}

}  // namespace platform::remoting
