#pragma once

#include "platform/core/Result.h"
#include "platform/core/Variant.h"

namespace platform::store {

// Values as the local store keeps them on disk: a JSON-ready value in which null, Booleans, texts and
// finite numbers stand for themselves and every other kind is an object tagged with "$kind", so that
// int, uint, dates, lists, class names, bytes and XML come back as they went in.
class ValueEncoding {
public:
    static constexpr const char* KIND = "$kind";

    // Native objects and values that contain themselves cannot be stored: platform::Error.
    static core::Variant encode(const core::Variant& value);
    // The value again; text of what is wrong for a damaged encoding.
    static core::Result<core::Variant> decode(const core::Variant& encoded);
};

}  // namespace platform::store
