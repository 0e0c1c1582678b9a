#pragma once

namespace kernel::content {

// A visual stream that knows the original size of its content.
class IDimensionProvider {
public:
    virtual ~IDimensionProvider() = default;
    virtual double orgWidth() const = 0;
    virtual double orgHeight() const = 0;
    // The content is in place and its size known; otherwise wait for "complete".
    virtual bool isInitialized() const = 0;
};

}  // namespace kernel::content
