#pragma once

#include "platform/core/Variant.h"

#include <string>

namespace platform::remoting {

// A body (message) of an AMF envelope: where it goes, where its answer goes, and its value.
struct AmfBody {
    std::string targetURI;
    std::string responseURI;
    core::Variant value;
};

}  // namespace platform::remoting
