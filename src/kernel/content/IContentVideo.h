#pragma once

#include "kernel/content/IContentStream.h"

#include <memory>

namespace kernel::content {

class Stream;

// A stream that is also a displayable video.
class IContentVideo : public virtual IContentStream {
public:
    // The metadata has arrived.
    virtual bool isInitialized() const = 0;
    virtual bool isSeeking() const = 0;
    // The last load failed because the media was not found; the next loadMedia clears it.
    virtual bool notFound() const = 0;
    // The position last requested or recorded by the stream itself.
    virtual uint32_t getPosition() const = 0;
    virtual const std::shared_ptr<Stream>& stream() const = 0;
    virtual double orgWidth() const = 0;
    virtual double orgHeight() const = 0;
};

using IContentVideoPtr = std::shared_ptr<IContentVideo>;

}  // namespace kernel::content
