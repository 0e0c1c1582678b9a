#pragma once

#include "kernel/filters/IFilter.h"

namespace kernel::filters {

// A filter told the pixel size of the picture it lies over before its display filters are taken.
class IUpdatebleFilter : public virtual IFilter {
public:
    virtual void update(double width, double height) = 0;
};

}  // namespace kernel::filters
