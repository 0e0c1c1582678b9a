#pragma once

#include "platform/core/Variant.h"

#include <cstddef>
#include <string_view>

namespace platform::remoting {

// The XML value of an AMF stream: any sequence of nodes, top-level text and the declaration kept,
// marked as the legacy document form when it came as one. Text that is not well formed throws an
// AmfError naming the offset, counted from `at`.
core::Variant readXMLValue(std::string_view text, std::size_t at, bool legacyDocument);

}  // namespace platform::remoting
