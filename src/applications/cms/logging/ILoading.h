#pragma once

#include <functional>

namespace applications::cms::logging {

// The loading blocker as the log targets see it.
class ILoading {
public:
    virtual ~ILoading() = default;
    // Drops every block at once.
    virtual void forceUnblock() = 0;
};

// Finds the installed blocker; answers null while none is installed.
using LoadingLookup = std::function<ILoading*()>;

}  // namespace applications::cms::logging
