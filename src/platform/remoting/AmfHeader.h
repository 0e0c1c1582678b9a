#pragma once

#include "platform/core/Variant.h"

#include <string>

namespace platform::remoting {

// A header of an AMF envelope.
struct AmfHeader {
    std::string name;
    bool mustUnderstand = false;
    core::Variant value;
};

}  // namespace platform::remoting
