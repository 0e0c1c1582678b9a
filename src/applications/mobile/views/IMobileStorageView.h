#pragma once

namespace applications::mobile::views {

// The storage gauge as the upload controller drives it: the storage figure in, the fill level out.
class IMobileStorageView {
public:
    virtual ~IMobileStorageView() = default;

    // The percentage of the storage in use.
    virtual void setUsedSpace(double percent) = 0;
    // 0 to 1; 1 means full.
    virtual double percentage() const = 0;
};

}  // namespace applications::mobile::views
