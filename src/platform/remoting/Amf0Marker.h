#pragma once

#include <cstdint>

namespace platform::remoting {

// Type markers of AMF 0 values.
enum class Amf0Marker : uint8_t {
    NUMBER = 0x00,
    BOOLEAN = 0x01,
    STRING = 0x02,
    OBJECT = 0x03,
    MOVIECLIP = 0x04,  // reserved, never read
    NULL_VALUE = 0x05,
    UNDEFINED = 0x06,
    REFERENCE = 0x07,
    ECMA_ARRAY = 0x08,
    OBJECT_END = 0x09,
    STRICT_ARRAY = 0x0A,
    DATE = 0x0B,
    LONG_STRING = 0x0C,
    UNSUPPORTED = 0x0D,
    RECORDSET = 0x0E,  // reserved, never read
    XML_DOCUMENT = 0x0F,
    TYPED_OBJECT = 0x10,
    AVMPLUS_OBJECT = 0x11,  // the value that follows is AMF 3
};

}  // namespace platform::remoting
