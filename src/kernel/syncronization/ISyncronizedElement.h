#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::syncronization {

// An element placed in time on the timeline.
class ISyncronizedElement {
public:
    virtual ~ISyncronizedElement() = default;

    virtual uint32_t startTime() const = 0;
    virtual uint32_t endTime() const = 0;
    virtual std::string contentType() const = 0;
    virtual std::shared_ptr<ISyncronizedElement> cloneElement() const = 0;
};

using ISyncronizedElementPtr = std::shared_ptr<ISyncronizedElement>;

}  // namespace kernel::syncronization
