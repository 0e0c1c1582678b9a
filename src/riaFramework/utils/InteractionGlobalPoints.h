#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace riaFramework::data {
class ISlideData;
class SlideData;
}
namespace riaFramework::managers {
class SlideManager;
}
namespace riaFramework::views {
class ArtCanvas;
}

namespace riaFramework::utils {

// The points scored on each quiz slide while the slides are played, by slide uid, and their sums per branch of
// a branching presentation. One object for the whole process.
class InteractionGlobalPoints {
public:
    using SlidePtr = std::shared_ptr<data::SlideData>;
    using Slides = std::vector<SlidePtr>;
    // Each branch's first slide with the branch's slides in list order, branches in list order.
    using Branches = std::vector<std::pair<SlidePtr, Slides>>;
    using BranchScores = std::vector<std::pair<SlidePtr, int32_t>>;

    static InteractionGlobalPoints& instance();

    // Stores the points scored on a branching quiz slide whose canvas plays, replacing an earlier value.
    void updateInteractionPointsForSlide(const std::shared_ptr<data::ISlideData>& slide);
    void resetPoints() { m_points.clear(); }
    // The sum of every stored value.
    int32_t currentPoints() const;
    // None when nothing is stored for the slide.
    const int32_t* pointsForSlide(const std::string& uid) const;

    Branches getBranches(const managers::SlideManager& slideManager) const;
    BranchScores getBranchesScore(const managers::SlideManager& slideManager) const;

    // False while the canvas's factory has a drawing manager in another mode than "navigationMode".
    static bool isPlayerMode(const views::ArtCanvas* canvas);

private:
    InteractionGlobalPoints() = default;

    std::map<std::string, int32_t, std::less<>> m_points;
};

}  // namespace riaFramework::utils
