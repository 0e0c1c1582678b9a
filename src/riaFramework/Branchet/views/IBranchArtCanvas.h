/*
 * Lets a caller check a canvas for a branch, ask for the next slide and list the possible ones
 * without depending on the canvas's class.
 */
#pragma once

#include <memory>
#include <vector>

namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::Branchet::views {

// A canvas that branches to other slides.
class IBranchArtCanvas {
public:
    virtual ~IBranchArtCanvas() = default;

    virtual void checkForBranch() = 0;
    virtual std::shared_ptr<riaFramework::data::SlideData> detectNextBranch() const = 0;
    virtual std::vector<std::shared_ptr<riaFramework::data::SlideData>> branches() const = 0;
};

}  // namespace riaFramework::Branchet::views
