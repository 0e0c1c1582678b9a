#pragma once

#include "kernel/dataModel/IContentRevision.h"

#include <cstdint>

namespace kernel::contentModels {

// A sound or video model as players read and write it.
class IStreamModel : public virtual dataModel::IContentRevision {
public:
    virtual uint32_t duration() const = 0;
    virtual void setDuration(uint32_t ms) = 0;
    virtual double orgWidth() const = 0;
    virtual void setOrgWidth(double width) = 0;
    virtual double orgHeight() const = 0;
    virtual void setOrgHeight(double height) = 0;
    virtual uint32_t channels() const = 0;
    virtual void setChannels(uint32_t channels) = 0;
    virtual bool isLoopable() const = 0;
    virtual void setIsLoopable(bool loopable) = 0;
};

}  // namespace kernel::contentModels
