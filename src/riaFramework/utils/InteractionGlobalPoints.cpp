/*
 * Keeps the points scored per slide uid and adds them up, over everything stored or branch by
 * branch. Playing a slide writes the table, and the sums only read it. Branches are not stored:
 * each call works them out afresh from the slide list and the branch targets the slides' canvases
 * name, so they follow the list as it stands.
 */
#include "riaFramework/utils/InteractionGlobalPoints.h"

#include "riaFramework/Branchet/data/IBranchetSlideData.h"
#include "riaFramework/Branchet/views/IBranchArtCanvas.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/views/ArtCanvas.h"

#include <algorithm>
#include <set>

namespace riaFramework::utils {

namespace {

InteractionGlobalPoints::Slides slidesOf(const managers::SlideManager& slideManager)
{
    InteractionGlobalPoints::Slides slides;
    for (const auto& item : slideManager.slides().toArray())
        if (auto slide = item.asNative<data::SlideData>())
            slides.push_back(std::move(slide));
    return slides;
}

}  // namespace

InteractionGlobalPoints& InteractionGlobalPoints::instance()
{
    static InteractionGlobalPoints points;
    return points;
}

bool InteractionGlobalPoints::isPlayerMode(const views::ArtCanvas* canvas)
{
    // A missing canvas, factory or drawing manager counts as playing; only a drawing manager in
    // another mode says otherwise.
    auto factory = canvas ? canvas->factory() : nullptr;
    auto drawing = factory ? factory->drawingManager() : nullptr;
    return !drawing || drawing->currentDrawingMode() == enums::DrawingModes::NAVIGATION_MODE;
}

void InteractionGlobalPoints::updateInteractionPointsForSlide(const std::shared_ptr<data::ISlideData>& slide)
{
    if (!slide || !isPlayerMode(slide->view().get()))
        return;
    auto branchet = std::dynamic_pointer_cast<Branchet::data::IBranchetSlideData>(slide);
    if (!branchet || !branchet->interactionSlideModel())
        return;
    // Assigned, not added, so playing a slide again replaces its score instead of counting it
    // twice.
    m_points[slide->uid()] = views::FeedbackUtils::getScoreFromSlide(slide).scored;
}

int32_t InteractionGlobalPoints::currentPoints() const
{
    int32_t sum = 0;
    for (const auto& [uid, points] : m_points)
        sum += points;
    return sum;
}

const int32_t* InteractionGlobalPoints::pointsForSlide(const std::string& uid) const
{
    // The pointer leads into the map: it stays valid until resetPoints, and a later update of the
    // same slide changes the value behind it.
    auto found = m_points.find(uid);
    return found == m_points.end() ? nullptr : &found->second;
}

InteractionGlobalPoints::Branches InteractionGlobalPoints::getBranches(const managers::SlideManager& slideManager) const
{
    const auto slides = slidesOf(slideManager);
    std::set<const data::SlideData*> heads;
    // The first slide is a head even when no branch leads to it, so the grouping loop below has a
    // group open before it adds a slide.
    if (!slides.empty())
        heads.insert(slides.front().get());
    for (const auto& slide : slides) {
        auto canvas = std::dynamic_pointer_cast<Branchet::views::IBranchArtCanvas>(slide->view());
        if (!canvas)
            continue;
        for (const auto& branch : canvas->branches())
            if (branch)
                heads.insert(branch.get());
    }
    Branches branches;
    for (const auto& slide : slides) {
        // A head opens a group that runs up to the next head. For slides A, B, C, D, E with
        // branches to C and E the groups are A B, C D and E.
        if (heads.count(slide.get()))
            branches.emplace_back(slide, Slides());
        branches.back().second.push_back(slide);
    }
    return branches;
}

InteractionGlobalPoints::BranchScores InteractionGlobalPoints::getBranchesScore(
    const managers::SlideManager& slideManager) const
{
    BranchScores scores;
    for (const auto& [head, slides] : getBranches(slideManager)) {
        int32_t sum = 0;
        // Slides without stored points add nothing, so an unplayed branch is listed with 0.
        for (const auto& slide : slides)
            if (const auto* points = pointsForSlide(slide->uid()))
                sum += *points;
        scores.emplace_back(head, sum);
    }
    return scores;
}

}  // namespace riaFramework::utils
