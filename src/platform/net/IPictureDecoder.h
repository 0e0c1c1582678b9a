#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/net/PictureContent.h"

#include <memory>

namespace platform::net {

// Turns loaded bytes into picture content; kept in the service hub, installed by the display module.
class IPictureDecoder {
public:
    virtual ~IPictureDecoder() = default;
    // Null for bytes of no kind it knows.
    virtual std::shared_ptr<PictureContent> decode(const codecs::Bytes& bytes) = 0;
};

}  // namespace platform::net
